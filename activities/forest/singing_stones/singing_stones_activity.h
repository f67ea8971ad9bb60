#pragma once
// The singing stones. A tap on a stone starts its song, the next tap stops it; while any stone
// sings the heroes and the visitor dance and the background music stops, and a tap on a dancing
// hero makes it do its special tap with a line and dance on. Idle, silent stones sneeze and the
// heroes laugh. The first activation walks the heroes to their places (Initialization), then all
// stones sing together once as an invitation (InvitationToPlay) and the visitor walks to its
// place; the machine stays in InvitationToPlay for the rest of the visit.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activities/forest/singing_stones/singing_stones_activity_config.h"
#include "core/state_machines/lil_fsm.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "interaction/actors/i_actor.h"
#include "interaction/actors/live_actor.h"
#include "levels/activities/activity_base.h"

namespace engine {
class Transform;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}

namespace Tamblin::Activities::Forest::SingingStones {

class SingingStone;

class SingingStonesActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(SingingStonesActivity, Levels::Activities::ActivityBase)
public:
    enum class SingingStonesState : std::int32_t { Initialization = 0, InvitationToPlay = 1 };
    using IActor = ::Game::Interaction::Actors::IActor;
    using ILevelInteractionSystem =
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;

    // The hold this activity puts on the level's tap router.
    static constexpr const char* kInteractionHold = "SingingStonesActivity";
    static constexpr float kHintPeriod = 8;
    static constexpr float kTapLockSeconds = 1;
    static constexpr float kInvitationSeconds = 1;
    static constexpr float kRestartDancingSeconds = 2;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    void StoneTapped(IActor* stoneActor);
    void NPCTapped(IActor* npc);
    void Actor_SpecialTap(IActor* heroActor);
    void SneezingStones(engine::Object* target);
    // The silent stones, shuffled, cut to a random count below their number.
    std::vector<SingingStone*> GetRandomStones() const;

    SingingStonesState CurrentState() const { return _fsm.CurrentStateName(); }
    bool IsDancing() const { return _isDancing; }
    bool FirstActivation() const { return _firstActivation; }
    const std::vector<engine::Ref<SingingStone>>& Stones() const { return SingingStonesList; }

    // The scene's parts, for activities built in code (before Start).
    struct Scene {
        std::vector<SingingStone*> stones;
        engine::Transform* reachPoint = nullptr;
        float npcSpeedFactor = 1;
        std::string npcActorName;
        Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* vorboStartAnchors = nullptr;
    };
    void SetScene(const Scene& scene);
    void SetInteractionSystem(std::shared_ptr<ILevelInteractionSystem> system) {
        _interactionSystem = std::move(system);
    }

private:
    void Initialize_Start();
    engine::Task<> Initialize_FirstWalk();
    void InvitationToPlay_Start();
    engine::Routine InvitationToPlay();
    engine::Routine LockActorForDuration(::Game::Interaction::Actors::LiveActor actor);
    engine::Routine WaitAndStartDancing(::Game::Interaction::Actors::LiveActor hero);
    void RegisterStonesForHints();
    void SetStonesLocked(bool locked);
    void PlayStoneAudio(SingingStone* stone);
    void StopStoneAudio(SingingStone* stone);
    void SetVorbosAnim();
    void SetNPCWalking();
    void RegisterVorboOverrideTapBehavior();
    void UnregisterVorboOverrideTapBehavior();
    IActor* Npc() const { return _npcActor.Get(); }
    engine::Transform* MainCameraTransform() const;

    std::shared_ptr<ILevelInteractionSystem> _interactionSystem;
    SingingStonesActivityConfig* _singingStonesConfig = nullptr;
    std::vector<engine::Ref<SingingStone>> SingingStonesList;
    engine::Ref<engine::Transform> reachPoint;
    float npcSpeedFactor = 1;
    std::string npcActorName;
    ::Game::Interaction::Actors::LiveActor _npcActor{nullptr};
    engine::Ref<Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent> _vorboStartAnchors;
    QXVCore::Harrowfen::LilFSM::LilFSM<SingingStonesState> _fsm;
    bool _firstActivation = true;
    bool _isDancing = false;
    // The invitation, when the first walk ended while the activity was leaving.
    bool invitationPending_ = false;

    std::vector<engine::Subscription> activationSubscriptions_;
};

}  // namespace Tamblin::Activities::Forest::SingingStones
