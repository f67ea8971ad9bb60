#pragma once
// A rocket as the activity, its toys and the heroes' handlers see it. Locked by named sources,
// its grabber catches nothing.
#include "activities/rocket/sort_it_out/sortable_color.h"
#include "core/views/lockable.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"

namespace engine {
class Transform;
}
namespace Game::Interaction::Actors {
class IActor;
}

namespace Tamblin::Activities::Rocket::SortItOut {

class IRocketController : public ::Core::Interfaces::ILockableWithSource {
public:
    ~IRocketController() override = default;

    virtual ::Game::Interaction::Actors::IActor* Actor() const = 0;
    virtual engine::Vector3 PickingPoint() const = 0;
    virtual engine::Transform* RocketBodyToAnimate() const = 0;
    virtual SortableColor GetSortableColor() const = 0;
    // Repaints the rocket and hands the colour to its grabber.
    virtual void SetSortableColor(SortableColor color) = 0;
    virtual bool IsFullySorted() const = 0;
    // Full, its grabber's collider is off.
    virtual void SetIsFullySorted(bool value) = 0;
    // Unsorted, hidden under the ground, locked, its door closed.
    virtual engine::Task<> ResetRocket() = 0;
    // Rises, opens its door, then unlocks.
    virtual engine::Task<> AnimateRocketIn(engine::CancellationToken token) = 0;
    virtual engine::Task<> AnimateFlyOff(float delay, engine::CancellationToken token) = 0;
    virtual engine::Task<> AnimateDoorOpen(engine::CancellationToken token) = 0;
    virtual engine::Task<> AnimateDoorClose(engine::CancellationToken token) = 0;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
