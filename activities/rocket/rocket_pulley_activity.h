#pragma once
// The rocket pulley: a rocket stands high on a pulley pole. Each cycle the cow runs into the pole
// and the rocket falls; the child has a hero carry the wheel up onto the pole, Quib brings a
// rope, and the child puts the heroes at the rope one after another until three pull together and
// the rocket rises again. The party cheers and the next cycle starts. It loops while active and
// never completes.
//
// The class and its set-up are in pulley/rocket_pulley_activity.cpp, the scripted opening and
// closing states in pulley/rocket_pulley_scenes.cpp, the wheel phase in
// pulley/rocket_pulley_wheel.cpp, the rope, the pulling and the taps in
// pulley/rocket_pulley_rope.cpp. The heroes' pole add-ons reach it through IRocketPulleyActivity.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/rocket/i_rocket_pulley_activity.h"
#include "activities/rocket/pulley/pulley_rocket_activity_config.h"
#include "activities/rocket/pulley/rocket_pulley_state.h"
#include "core/state_machines/lil_fsm.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/actors/i_actor.h"
#include "levels/activities/activity_base.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace Game::Interaction::Affordances {
class Affordance;
}
namespace Game::Interaction::Touch {
class ITouchInputService;
}
namespace Game::Levels::Internal::Systems::Anchors::ActorAnchors {
class IActorAnchors;
}
namespace Game::Levels::Internal::Systems::Anchors::Registry {
class IActorAnchorsRegistry;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}
namespace Tamblin::Levels::Drone {
class VorboModelerUIController;
}
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}

namespace Tamblin::Activities::Rocket {

class RocketPulleyActivity : public Levels::Activities::ActivityBase, public IRocketPulleyActivity {
    ENGINE_OBJECT(RocketPulleyActivity, Levels::Activities::ActivityBase)
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using CharacterMovement = ::Tamblin::Levels::Characters::Movement::CharacterMovement;
    using AnimationConfig = ::Game::Interaction::Actors::Animation::AnimationConfig;
    using AnimEventKind = ::Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind;
    using IActorAnchors = ::Game::Levels::Internal::Systems::Anchors::ActorAnchors::IActorAnchors;
    using Affordance = ::Game::Interaction::Affordances::Affordance;

    // The source of the level interaction and touch input holds the activity takes.
    static constexpr const char* kLockSource = "RocketPulleyActivity";
    static constexpr float kHintSeconds = 8;
    static constexpr float kLookSeconds = 2.5f;
    static constexpr float kLookAngle = 15;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    // A party hero took the pole: the other heroes look at it.
    void OnCharacterPerformPoleAction(IActor* actor) override;

    // Read by tests and sessions.
    RocketPulleyState CurrentState() const;
    bool HasConfig() const { return _pulleyRocketConfig != nullptr; }
    bool IsFirstStartReward() const { return _isFirstStartReward; }
    bool IsWheelAttached() const { return _isWheelAttached; }
    bool IsRopeAttached() const { return _isRopeAttached; }
    bool ReachedWheelDestination() const { return _reachedWheelDestination; }
    bool ReachedRopeDestination() const { return _reachedRopeDestination; }
    int SlotsFilledCount() const { return _slotsFilledCount; }
    bool IsPrepared() const { return _isActivated; }
    CharacterComponent* WheelHolder() const { return _wheelHolder.get(); }

    // The designer fields, for scenes built in code (set before the component starts).
    struct Names {
        std::string quib, cow, pole, wheel, rope, rocket, poleSlot, pullSlot1, pullSlot2, pullSlot3;
        std::string hitAnchor, restAnchor, ropeHiddenAnchor, ropeShownAnchor,
            ropeDropLocationAnchor, ropeDropAnchor, ropeStartAnchor, vorboStartAnchor;
    };
    struct Scene {
        Names names;
        Levels::Drone::VorboModelerUIController* modeller = nullptr;
        engine::Transform* wheelTransform = nullptr;
        engine::Transform* ropeTransform = nullptr;
        engine::Transform* poleWheelTransform = nullptr;
        engine::Transform* poleTransform = nullptr;
        engine::Transform* cowRestLookAtTransform = nullptr;
        engine::SceneObject* rocketMobSceneObject = nullptr;
        Affordance* dragSelfAffordance = nullptr;
        Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* vorboStartAnchors = nullptr;
    };
    void SetScene(const Scene& scene);

private:
    using Fsm = QXVCore::Harrowfen::LilFSM::LilFSM<RocketPulleyState>;
    using State = RocketPulleyState;

    // --- set-up and clean-up (rocket_pulley_activity.cpp) ---------------------------------------
    void ActivateAll();
    void DeactivateAll();
    void GetActivityActors();
    void ActivateRope();
    void ActivateWheel();
    void ActivateSlots();
    void SetupSignalling();
    void ActorInteractionSetup();
    void FreeCharacters();
    void UnsetupCharacters();
    void ActorInteractionCleanup();
    void DeactivatePole();
    void DeactivateRope();
    void DeactivateWheel();
    void DeactivateRocket();
    void DeactivateSlots();
    void DeactivateSignalling();
    void AddAnimationAddons();
    void RemoveAnimationAddons();
    void SetAnimationAddons(bool endow);

    // --- shared operations
    // ------------------------------------------------------------------------ Throws
    // std::runtime_error for an actor without a CharacterMovement.
    void ActorGoToPosition(IActor* actor, const engine::Vector3& position, float speedFactor);
    void PlayActorAnimation(IActor* actor, const AnimationConfig* config, float value,
                            std::function<void(AnimEventKind)> onEvent);
    void MakeOtherVorboLookAt(engine::Transform* target, CharacterComponent* excluded, bool force);
    void CharactersPlayAnimation(const AnimationConfig* config);
    void ActorsMoveToWaitSpot();
    void SetNewPartyLeader();
    void PullSlotSetState(IActor* slot, bool state);
    void ActivatePoleSlotActor();
    void SetRopeDraggableState(bool state);
    void RegisterVorboOverrideTapBehavior();
    void UnregisterVorboOverrideTapBehavior();
    void SetAffordance(IActor* actor, const Affordance* affordance, bool state);
    void SetOverlapCollider(IActor* actor, bool state);
    void SetDragPerformerLocked(IActor* actor, bool locked);
    void LockInteraction();
    void UnlockInteraction();
    void LockTouch();
    void UnlockTouch();
    // The anchors of an actor; throws "Unable to get IActorAnchors component from actor: ".
    IActorAnchors* RequireAnchors(IActor* actor) const;
    IActorAnchors* FindAnchors(IActor* actor) const;
    static CharacterMovement* RequireMovement(IActor* actor);
    std::vector<CharacterComponent*> Heroes() const;
    CharacterComponent* Leader() const;
    engine::Vector3 MainCameraPosition() const;
    CharacterComponent* FirstHeroCapturing(IActor* held) const;
    static bool IsCapturing(IActor* actor, IActor* held);
    static bool IsBeingCaptured(IActor* actor);
    // Being captured, or taken by a pull slot.
    bool IsHeld(CharacterComponent* hero) const;
    bool IsNamed(IActor* actor, IActor* other) const;
    std::string ActionId(const PulleyRocketActivityConfig::ActionRef& action) const;
    // Runs a step; an exception ends the step with its message logged as an error.
    void Guard(const std::function<void()>& step);

    // --- hints
    // --------------------------------------------------------------------------------------
    void StopAllSignals();
    void StartSignal(engine::Object* target);
    void StartWheelSignal();
    void StartWheelPositionSignal();
    void StartRopeSignal();
    void StartPoleSignal();
    void StartVorboSlotSignal();
    void StartSlotSignal();

    // --- opening and closing scenes (rocket_pulley_scenes.cpp)
    // --------------------------------------
    void Initialization_Start();
    engine::Task<> InitializeFirstPositions();
    void RocketUp_Start();
    engine::Routine RocketUp_StartRoutine();
    void VorbosGreetQuib();
    void RocketUp_OnMovementChanged(bool moving);
    void RocketUp_OnDestinationReached();
    void RocketUp_CowBump();
    void RocketUp_RocketFallAnimTrigger(AnimEventKind kind);
    void RocketUp_RocketFallEvent(AnimEventKind kind);
    void ReturnCowAfterStartle(AnimEventKind kind);
    void RocketUp_CowRest();
    void RocketUp_End();
    void RocketUp_Deactivate();
    void UnsubscribeCowMovement();
    void OnShowModeler_Start();
    engine::Routine WaitAndShowModeler();
    void OnShowModeler_ShowModeler();
    void OnShowModeler_End();
    void RocketRise_Start();
    void RocketRise_ResetStates();
    engine::Routine RocketRise_Celebration();
    void RocketRise_End();
    void RocketExit_Start();

    // --- the wheel (rocket_pulley_wheel.cpp)
    // ---------------------------------------------------------
    void OnRocketDown_Start();
    void OnRocketDown_Deactivate();
    engine::Routine WaitUntilPoleCaptureWheel();
    void OnRocketDown_WheelOnActionEvent(const IActor::ActionEvent& event);
    void OnRocketDown_GoToWheelDestination();
    void OnRocketDown_ActorCatched(IActor* actor);
    void OnRocketDown_ManualWheelPerformAction();
    void RocketDown_OnMovementChanged(bool moving);
    bool ActorCheckWheelAction(IActor* actor);
    void TellOverlapNotifier(IActor* target, IActor* hero);

    // --- the rope and the pull (rocket_pulley_rope.cpp)
    // ------------------------------------------------
    void Actor_OnActorTap(IActor* actor);
    void Actor_OnActionEvent(const IActor::ActionEvent& event);
    void OnInteractableActorTapped(IActor* actor);
    void OnSlotActorTapped(IActor* actor);
    void Character_OnCaptureEvent(IActor* actor);
    bool ActorCheckRopeAction(IActor* actor);
    void RocketInteraction_ManualRopePerformAction();
    void OnRopeEnter_Start();
    void OnRopeEnter_ActorBringRope();
    void OnRopeEnter_OnMovementChanged(bool moving);
    void OnRopeEnter_OnDestinationReached();
    void OnRopeEnter_QuibStopped();
    void UnsubscribeQuibMovement();
    engine::Routine WaveAndDrop();
    engine::Routine WaitAndGo();
    void OnRopeEnter_Deactivate();
    void OnRope_Reactivate();
    void RopeInteraction_Start();
    void RopeInteraction_ReachOnActionEvent(const IActor::ActionEvent& event);
    void RopeInteraction_GoToPolePosition();
    void RopeInteraction_SlotReached(IActor* actor);
    void RopeInteraction_RocketPullEvent(const IActor::ActionEvent& event);
    void RopeInteraction_PullSetup();
    void RopeInteraction_AddActor();
    engine::Routine WaitAndPlay();
    void RopeInteraction_PullRocket();
    engine::Routine TryPull();
    void RopeInteraction_TryPull();
    void RopeInteraction_RocketAnimationEnd();
    void RopeInteraction_Deactivate();
    void SubscribeSlotReached(IActor* slot);
    void UnsubscribeSlotReached(IActor* slot);

    // Designer fields.
    std::string _quibActorName, _cowActorName, _poleActorName, _wheelActorName, _ropeActorName,
        _rocketActorName, _poleSlotActorName, _pullSlot1ActorName, _pullSlot2ActorName,
        _pullSlot3ActorName;
    std::string _hitAnchorName, _restAnchorName, _ropeHiddenAnchorName, _ropeShownAnchorName,
        _ropeDropLocationAnchorName, _ropeDropAnchorName, _ropeStartAnchorName, _vorboStartAnchor;
    engine::Ref<Levels::Drone::VorboModelerUIController> _vorboModellerUI;
    engine::Ref<engine::Transform> _wheelTransform, _ropeTransform, _poleWheelTransform,
        _poleTransform, _cowRestLookAtTransform;
    engine::Ref<engine::SceneObject> _rocketMobSceneObject;
    engine::Ref<Affordance> _dragSelfAffordance;
    engine::Ref<Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent> _vorboStartAnchors;

    // Injected.
    std::shared_ptr<
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem>
        _interactionSystem;
    std::shared_ptr<::Game::Levels::Internal::Systems::Anchors::Registry::IActorAnchorsRegistry>
        _actorAnchorsRegistry;
    std::shared_ptr<::Game::Interaction::Touch::ITouchInputService> _touchInputService;

    // Run-time state. Actors are looked up by name and kept as live references.
    engine::Ref<CharacterComponent> _zinni, _bunjo, _pibbo;
    struct ActorRef {
        engine::Ref<engine::Object> object;
        IActor* actor = nullptr;
        IActor* get() const { return object ? actor : nullptr; }
        explicit operator bool() const { return get() != nullptr; }
        IActor* operator->() const { return get(); }
    };
    ActorRef _quibActor, _cowActor, _poleActor, _wheelActor, _ropeActor, _rocketActor,
        _poleSlotActor, _pullSlot1Actor, _pullSlot2Actor, _pullSlot3Actor;
    std::unique_ptr<Fsm> _fsm;
    engine::Ref<PulleyRocketActivityConfig> _pulleyRocketConfig;
    bool _isFirstStartReward = true;
    bool _firstActivation = true;
    bool _firstPlaythrough = true;
    int _slotsFilledCount = 0;
    engine::Coroutine _waitForWheelRoutine;
    engine::Coroutine _startRoutine;
    engine::Ref<CharacterMovement> _ropeActorCharacterMovement;
    engine::Ref<CharacterMovement> _knockingActorCharacterMovement;
    engine::Ref<CharacterComponent> _wheelHolder;
    bool _isWheelAttached = false;
    bool _isRopeAttached = false;
    bool _isActivated = false;
    bool _reachedWheelDestination = false;
    bool _reachedRopeDestination = false;
    bool _quibReachStartDestination = false;
    bool _wheelDestinationEventSubscribed = false;
    bool _ropeDestinationEventSubscribed = false;
    // The holds this activity has taken (released by its deactivation).
    bool _holdsInteraction = false;
    bool _holdsTouch = false;
    // The cow's rest walk, followed whatever the state.
    engine::Ref<CharacterMovement> _restingCowMovement;
};

}  // namespace Tamblin::Activities::Rocket
