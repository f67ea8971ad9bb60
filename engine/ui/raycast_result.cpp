#include "engine/ui/raycast_result.h"

#include <algorithm>

#include "engine/camera/camera.h"

namespace engine {

bool RaycastComesFirst(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        Camera* ca = a.eventCamera.get();
        Camera* cb = b.eventCamera.get();
        if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
        if (a.sortOrderPriority != b.sortOrderPriority)
            return a.sortOrderPriority > b.sortOrderPriority;
        if (a.renderOrderPriority != b.renderOrderPriority)
            return a.renderOrderPriority > b.renderOrderPriority;
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth && a.rootModule && a.rootModule == b.rootModule)
        return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void SortRaycastResults(std::vector<RaycastResult>& results) {
    std::stable_sort(results.begin(), results.end(), RaycastComesFirst);
}

}  // namespace engine
