#pragma once
// What the sort-it-out activity does with Quib's truck.
#include <functional>
#include <vector>

#include "engine/tasks/task.h"

namespace engine {
class Transform;
}

namespace Tamblin::Activities::Rocket::SortItOut {

class IQuibTruckController {
public:
    virtual ~IQuibTruckController() = default;

    virtual std::vector<engine::Transform*> SpawnPoints() const = 0;
    virtual engine::Transform* TrunkRoot() const = 0;
    virtual void ResetToLoadingPosition() = 0;
    // One drive along the spline, calling onDrop once per object with its index, in order.
    virtual engine::Task<> PlaySpline(int objectsToDrop, std::function<void(int)> onDrop,
                                      engine::CancellationToken token) = 0;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
