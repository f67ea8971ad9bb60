#pragma once
// Shows one child of its object at a time; Next steps to the following child, wrapping to the
// first. Called by scene controls and animation events.
#include "engine/scene/component.h"

namespace Tamblin::DeformableSlime {

class ChildTransformToggler : public engine::GameBehaviour {
    ENGINE_OBJECT(ChildTransformToggler, engine::GameBehaviour)
public:
    int Index() const { return m_Index; }

    void Start() override;
    // Needs at least one child.
    void Next();

private:
    int m_Index = 0;
};

}  // namespace Tamblin::DeformableSlime
