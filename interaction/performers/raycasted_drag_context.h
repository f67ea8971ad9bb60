#pragma once
// Where a drag point was found; passed with every drag update to the dragged object.

namespace Game::Interaction::Performers {

enum class RaycastedDragContext {
    Ground = 0,
    Sky = 1,
    InfrontOfDragColliderRegular = 2,
    InfrontOfColliderNavMeshAgent = 3
};

}  // namespace Game::Interaction::Performers
