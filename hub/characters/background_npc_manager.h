#pragma once
// One per level scene: hands distinct characters drawn at random from the pool to the routes,
// passes every celebration of the listed activities to every route, and passes a route's
// on-screen arrival to the active ones among them.
#include <vector>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "levels/contracts/celebration_kind.h"

namespace engine {
class SceneObject;
}
namespace Tamblin::Levels::Activities {
class ActivityBase;
}

namespace Tamblin::Hub {

class NPCWayPointManager;

class BackgroundNPCManager : public engine::GameBehaviour {
    ENGINE_OBJECT(BackgroundNPCManager, engine::GameBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;

    // Designer data, set before the manager wakes.
    void SetPool(std::vector<engine::SceneObject*> pool) { pool_.assign(pool.begin(), pool.end()); }
    void SetRoutes(std::vector<NPCWayPointManager*> routes);
    void SetActivities(std::vector<Levels::Activities::ActivityBase*> activities);

    void HandleCelebration(Levels::Activities::CelebrationKind kind);
    void HandleNPCInteractionRequest(NPCWayPointManager* route);

private:
    void PopulateNPcs();
    // False, after an error naming it, when a pool entry lacks a part a route drives.
    static bool IsWhole(engine::SceneObject* character);

    std::vector<engine::Ref<engine::SceneObject>> pool_;
    std::vector<engine::Ref<NPCWayPointManager>> routes_;
    std::vector<engine::Ref<Levels::Activities::ActivityBase>> activities_;
    std::vector<engine::Subscription> subscriptions_;  // the routes' and the activities'
};

}  // namespace Tamblin::Hub
