#pragma once
// Hides its own object at start when none of parentObject's children is active itself (an empty
// row of a scroll view). It checks once.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

class ScrollViewRowHider : public engine::GameBehaviour {
    ENGINE_OBJECT(ScrollViewRowHider, engine::GameBehaviour)
public:
    void Start() override;

    engine::Ref<engine::Transform> parentObject;
};

}  // namespace Tamblin::UI
