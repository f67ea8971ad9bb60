#pragma once
// One background character's route: walks the character handed over by the manager along the
// waypoints (looping, or back and forth), runs each waypoint's arrival, waves and speaks when
// tapped while walking, and cheers when a listed activity celebrates. An arrival that plays its
// animation on screen asks the active activities to react (OnWaypointReachAndInteract).
#include <vector>

#include "core/views/visibility_changer.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "levels/contracts/celebration_kind.h"
#include "levels/contracts/i_npc_way_point_manager.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Renderer;
}  // namespace engine
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Game::Interaction::Actors {
class Actor;
}

namespace Tamblin::Hub {

class BackgroundNPC;
class NPCWaypoint;

class NPCWayPointManager : public engine::GameBehaviour,
                           public IVisibilityChangeHandler,
                           public Levels::Activities::INPCWayPointManager {
    ENGINE_OBJECT(NPCWayPointManager, engine::GameBehaviour)
public:
    static constexpr float kArrivalDistance = 0.25f;
    static constexpr float kReactionDelay = 0.75f;
    static constexpr float kWaveSeconds = 1.0f;
    static constexpr float kCheerSeconds = 2.2f;
    static constexpr float kFaceCameraRate = 3.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The hand-over from the manager. The route takes its current waypoint first when it has
    // none yet, so the character starts on it whatever the order of creation.
    void SetNPC(engine::NavMeshAgent* agent);
    void Celebrate(Levels::Activities::CelebrationKind kind);
    void OnTapped();
    void HandleVisibilityChanged(bool visible) override;

    bool IsVisible() const override { return isVisible_; }
    engine::Transform* AgentTransform() const override;
    Levels::Activities::IBackgroundCharacter* Character() const override;

    // Designer data, for code that builds a route.
    void SetWaypoints(std::vector<NPCWaypoint*> waypoints);
    void SetLooping(bool value) { isLooping_ = value; }
    void SetTappable(bool value) { isTappable_ = value; }
    void SetSFX(Audio::SoundConfig* sfx);

    bool HasCharacter() const { return static_cast<bool>(agent_); }
    bool IsTappable() const { return isTappable_; }
    int Index() const { return index_; }
    NPCWaypoint* CurrentWaypoint() const { return currentWaypoint_.get(); }
    bool IsTapped() const { return isTapped_; }
    bool IsCelebrating() const { return isCelebrating_; }
    bool ArrivedAtWayPoint() const { return arrivedAtWayPoint_; }

    engine::Event<NPCWayPointManager*>& OnVisible() { return onVisible_; }
    engine::Event<NPCWayPointManager*>& OnWaypointReachAndInteract() {
        return onWaypointReachAndInteract_;
    }

    void SetAgentDestination(NPCWaypoint* waypoint);
    void PlayWayPointAnimation(NPCWaypoint* waypoint);
    void PlaySound(NPCWaypoint* waypoint);

private:
    void EnsureCurrentWaypoint();
    void CheckNextWaypointAfterArrival();
    void UpdateRotateAroundLocalY(float rate, engine::Vector3 direction);
    void PlayVoice();
    bool RendererVisible() const;

    engine::Routine ArrivedAtWayPoint(NPCWaypoint* waypoint);
    engine::Routine NPCTapped();
    engine::Routine NPCCelebrate();

    // Designer data.
    std::vector<engine::Ref<NPCWaypoint>> waypoints_;
    bool isLooping_ = false;
    bool isTappable_ = true;
    engine::Ref<Audio::SoundConfig> sfx_;

    // Handed over.
    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<::Game::Interaction::Actors::Actor> actor_;
    engine::Ref<BackgroundNPC> npc_;
    engine::Ref<engine::Renderer> renderer_;

    int index_ = 0;
    engine::Ref<NPCWaypoint> currentWaypoint_;
    bool inReverse_ = false;
    bool moving_ = true;
    bool isLooking_ = false;
    bool isTapped_ = false;
    bool isCelebrating_ = false;
    bool arrivedAtWayPoint_ = false;
    bool isVisible_ = false;
    engine::Subscription tapSubscription_;

    engine::Event<NPCWayPointManager*> onVisible_;
    engine::Event<NPCWayPointManager*> onWaypointReachAndInteract_;
};

}  // namespace Tamblin::Hub
