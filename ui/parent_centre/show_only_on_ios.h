#pragma once
// Hides its object when created: what it holds belongs to another store's edition and is never
// shown here.
#include "engine/scene/component.h"

namespace Tamblin::UI {

class ShowOnlyOnIos : public engine::GameBehaviour {
    ENGINE_OBJECT(ShowOnlyOnIos, engine::GameBehaviour)
public:
    void Awake() override;
};

}  // namespace Tamblin::UI
