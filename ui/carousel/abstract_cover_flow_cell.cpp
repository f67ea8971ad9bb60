/*
 * Copies a cell from its template and switches it between in use and free, resetting its entry and
 * indices when it is freed.
 */
#include "ui/carousel/abstract_cover_flow_cell.h"

#include "engine/content/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

AbstractCoverFlowCell* AbstractCoverFlowCell::CreateCell() const {
    return engine::Instantiate(const_cast<AbstractCoverFlowCell*>(this));
}

void AbstractCoverFlowCell::SetActive(bool value, engine::SceneObject* owner) {
    if (value) {
        if (owner) transform()->SetParent(owner->transform(), false);
        // The pool looks for a free cell by this flag, so both branches change it together with
        // the object's active state.
        IsActive = true;
        sceneObject()->SetActive(true);
        return;
    }
    data_.reset();
    IsActive = false;
    FlowIndexOffset = 0;
    Index = 0;
    transform()->SetParent(nullptr);
    sceneObject()->SetActive(false);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::AbstractCoverFlowCell, Tamblin::Input::AbstractTappable,
                "Tamblin.UI.AbstractCoverFlowCell")
