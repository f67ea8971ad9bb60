#pragma once
// Recycles carousel cells by template id: a cell returned to the pool (inactive) is taken again
// before a new copy is made. Cells are never destroyed here; they live as long as their scene.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "ui/carousel/abstract_cover_flow_cell.h"

namespace Tamblin::UI {

class CoverFlowCellPool : public engine::GameBehaviour {
    ENGINE_OBJECT(CoverFlowCellPool, engine::GameBehaviour)
public:
    // Replaces an earlier template with the same id.
    void RegisterCell(AbstractCoverFlowCell* cellTemplate);
    // Null, after an error naming the id, when no template has it.
    AbstractCoverFlowCell* CreateCell(const std::string& id, engine::SceneObject* owner);

    std::size_t PooledCount(const std::string& id) const;

private:
    std::unordered_map<std::string, engine::Ref<AbstractCoverFlowCell>> cells;
    std::unordered_map<std::string, std::vector<engine::Ref<AbstractCoverFlowCell>>> pools;
};

}  // namespace Tamblin::UI
