#pragma once
// Forces one immediate layout rebuild of each of its roots, in list order, at the end of its
// first frame (after every update), once.
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::UI {

class LayoutForceRebuilder : public engine::GameBehaviour {
    ENGINE_OBJECT(LayoutForceRebuilder, engine::GameBehaviour)
public:
    std::vector<engine::Ref<engine::RectTransform>> layoutRoots;

protected:
    void Start() override;

private:
    engine::Routine RebuildAtEndOfFrame();
};

}  // namespace Tamblin::UI
