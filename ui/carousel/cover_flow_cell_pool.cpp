/*
 * Hands out cells by template id, reusing an inactive copy before making a new one. A cell stays
 * in its list while in use, and clearing its IsActive flag is all it takes to return it.
 */
#include "ui/carousel/cover_flow_cell_pool.h"

#include "engine/content/field_codec.h"
#include "engine/log/log.h"

namespace Tamblin::UI {

void CoverFlowCellPool::RegisterCell(AbstractCoverFlowCell* cellTemplate) {
    if (!cellTemplate) return;
    // Copies already pooled under this id stay and are still handed out.
    cells[cellTemplate->ID()] = cellTemplate;
}

AbstractCoverFlowCell* CoverFlowCellPool::CreateCell(const std::string& id,
                                                     engine::SceneObject* owner) {
    auto found = cells.find(id);
    // A template reference that has become null is treated like an unknown id.
    if (found == cells.end() || !found->second) {
        engine::Debug::LogError(
            "[CoverFlowCellPool] No cell template registered for id '" + id + "'", this);
        return nullptr;
    }
    auto& pool = pools[id];
    for (auto& cell : pool) {
        if (cell && !cell->IsActive) {
            cell->SetActive(true, owner);
            return cell.get();
        }
    }
    AbstractCoverFlowCell* cell = found->second->CreateCell();
    cell->SetActive(true, owner);
    pool.push_back(cell);
    return cell;
}

std::size_t CoverFlowCellPool::PooledCount(const std::string& id) const {
    auto found = pools.find(id);
    // Counts cells in use as well as free ones.
    return found == pools.end() ? 0 : found->second.size();
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::CoverFlowCellPool, engine::GameBehaviour,
                "Tamblin.UI.CoverFlowCellPool")
