#pragma once
// Letting the bird back into its cave. The first activation walks the heroes to their places and
// plays the bird's introduction (Initialization): it steps out, the door slams, it knocks, jumps
// and turns sad by its basket. The hint drone is introduced (ShowModeller), the heroes open the
// door (OpenDoor: two hold it, a rock rolls in, the third breaks it and wedges a piece in), and
// the bird celebrates, carries its basket in and hides (BirdGoInside); every later cycle starts
// with the bird bringing the basket back (BirdEntry). Coming back replays the introduction,
// which ends in ShowModeller.
//
// The bird's scenes are chains of walk and animation steps. Leaving ends the chain that runs:
// a late arrival, animation end or paced step of it does nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/forest/let_the_cave_bird_in/let_the_cave_bird_in_activity_config.h"
#include "core/state_machines/lil_fsm.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/actors/i_actor.h"
#include "levels/activities/activity_base.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine
namespace Game::Interaction::Touch {
class ITouchInputService;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Drone {
class VorboModelerUIController;
}

namespace Tamblin::Activities::Forest::LetTheCaveBirdIn {

class LetTheCaveBirdInActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(LetTheCaveBirdInActivity, Levels::Activities::ActivityBase)
public:
    enum class CaveBirdState : std::int32_t {
        Initialization = 0,
        BirdEntry = 1,
        ShowModeller = 2,
        OpenDoor = 3,
        BirdGoInside = 4,
    };
    // One hero holding a door slot (1 or 2).
    struct CapturePositions {
        int slotIndex = 1;
        Levels::Characters::CharacterComponent* characterComponent = nullptr;
    };
    using IActor = ::Game::Interaction::Actors::IActor;
    using CharacterComponent = Levels::Characters::CharacterComponent;
    using AnimEventKind = ::Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind;
    using AnimationConfig = ::Game::Interaction::Actors::Animation::AnimationConfig;
    using ILevelInteractionSystem =
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
    using ITouchInputService = ::Game::Interaction::Touch::ITouchInputService;
    using ActorAnchorsComponent = Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;

    // The hold this activity puts on the level's taps and on the touch service.
    static constexpr const char* kInputHold = "LetTheCaveBirdInActivity";
    static constexpr float kHintPeriod = 8;
    static constexpr float kBasketBelowPeak = 1.4f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    // Shared steps of the scenes and the door task.
    void MakeAllVorboSurprised(engine::Transform* target, bool force);
    void MakeAllVorboUhOh();
    void OnActorTapped(IActor* tapped);
    void BirdActorTapped(IActor* actor);
    void PushSlotSetState(IActor* slot, bool on);
    void SetRockState(IActor* rock, bool on);
    void StopAllSignals();
    void SignalSlotAt(int position);
    void SignalSpot();
    void SignalRock();

    CaveBirdState CurrentState() const { return _fsm.CurrentStateName(); }
    bool FirstActivation() const { return _firstActivation; }
    bool IsFirstStartReward() const { return _isFirstStartReward; }
    bool BasketCapturedByBird() const { return _basketCapturedByBird; }
    int SlotsFilledCount() const { return _slotsFilledCount; }
    const std::vector<CapturePositions>& Holders() const { return _slotCapturedActor; }

    // The scene's parts, for activities built in code (before Start).
    struct Scene {
        std::string door, rock, bird, pushSlot, putRockPosition, openDoorSlot1, openDoorSlot2;
        ActorAnchorsComponent* birdAnchors = nullptr;
        ActorAnchorsComponent* vorboStartAnchors = nullptr;
        ActorAnchorsComponent* slotsAnchors = nullptr;
        // Bird anchors: hide, welcome 1, before basket, welcome 2, door 1, door 2, return scare,
        // hit door.
        std::vector<std::string> birdAnchorNames;
        // Slot anchors: slot 1, slot 2, reset, wait 1, wait 2.
        std::vector<std::string> slotAnchorNames;
        Levels::Drone::VorboModelerUIController* modellerUI = nullptr;
        engine::Transform* rockHide = nullptr;
        engine::Transform* rockDoorOpen = nullptr;
        engine::Transform* rockStart = nullptr;
        engine::SceneObject* rockReference = nullptr;
        std::string rockEntryTrigger, rockResetTrigger;
        engine::Transform* basketHidden = nullptr;
        engine::Transform* basketIdle = nullptr;
        engine::Transform* birdPeakCapture = nullptr;
        engine::SceneObject* basket = nullptr;
        engine::SceneObject* rockVisual = nullptr;
        engine::ParticleSystem* birdVfx = nullptr;
        engine::ParticleSystem* rockSmashVfx = nullptr;
        engine::ParticleSystem* doorFrameVfx = nullptr;
        engine::ParticleSystem* doorBottomVfx = nullptr;
    };
    void SetScene(const Scene& scene);
    void SetInputs(std::shared_ptr<ILevelInteractionSystem> interaction,
                   std::shared_ptr<ITouchInputService> touch) {
        _interactionSystem = std::move(interaction);
        _touchInputService = std::move(touch);
    }

private:
    using Step = void (LetTheCaveBirdInActivity::*)();
    using AnimStep = void (LetTheCaveBirdInActivity::*)(AnimEventKind);

    // Set-up and reset.
    void ActivateAll();
    void DeactivateAll();
    void GetActivityActors();
    // The rock, the push slot and the put-rock place, each null when it is missing.
    std::array<engine::Transform*, 3> HintTargets() const;
    void SetupSignalling();
    void DeactivateSignalling();
    void StopAllSounds();
    void Activity_Exit();
    void LockInputs();
    void UnlockInputs();

    // The bird's chain: a walk whose arrival runs `next`, an animation whose Exit runs `next`
    // (and whose clip's null event runs `onNull`); each dropped when the chain has ended since.
    void BirdWalk(const std::string& anchor, bool quick, const Tamblin::Audio::SoundConfig* sound,
                  Step next);
    void BirdAnimation(const AnimationConfig* config, AnimStep next, Step onNull = nullptr);
    void EndBirdChain();
    engine::Vector3 SlotAnchorPosition(int index) const;
    engine::Transform* SlotAnchorTransform(int index) const;
    void PlayAtDoor(const Tamblin::Audio::SoundConfig* sound);
    void PlayAtBird(const Tamblin::Audio::SoundConfig* sound);
    void SetDoorTrigger(const char* trigger);
    void HideRockInDoorway();
    engine::Transform* MainCameraTransform() const;

    // Initialization: the heroes' walk and the bird's introduction.
    void Initialize_Start();
    engine::Task<> Initialize_FirstPositions(int chain);
    void Initialize_BirdIntro();
    void Initialize_BackToReachedEndpoint01();
    void Initialize_BackToReachedStart02();
    engine::Task<> Initialize_DoorSlams(int chain);
    void Initialize_ResumeRestart(AnimEventKind kind);
    void Initialize_HitDoor();
    void Initialize_ResumeRestart02(AnimEventKind kind);
    void Initialize_ResumeRestart03(AnimEventKind kind);
    void Initialize_ResumeRestart04(AnimEventKind kind);
    void Initialize_BackToBasket();
    void Initialize_BasketReached();

    // BirdEntry: the bird brings the basket back.
    void BirdEntry_Start();
    void BirdEntry_ReachedEndpoint01();
    void BirdEntry_BirdWelcomeReached();
    void BirdEntry_BasketDropoff();
    void BirdEntry_PlaceBasketDown(AnimEventKind kind);

    // ShowModeller: the hint drone.
    void ShowModeller_Start();
    engine::Routine WaitAndShowModeler();
    void ShowModeller_ShowModeler();

    // BirdGoInside: the celebration and the bird's going in and back.
    void BirdGoInside_Start();
    engine::Routine BirdGoInside_Celebration();
    void BirdGoInside_TriggerEntrySequence(AnimEventKind kind);
    void BirdGoInside_BasketPickup();
    void BirdGoInside_PlaceBasketDown(AnimEventKind kind);
    void BirdGoInside_ReachedEndpoint01();
    void BirdGoInside_ReachedEndpoint02();
    void BirdGoInside_BackToReachedEndpoint01();
    void BirdGoInside_BackToReachedStart02();
    engine::Task<> BirdGoInside_DoorCloses(int chain);
    void BirdGoInside_ResumeRestart(AnimEventKind kind);
    void BirdGoInside_BackToReachedStart03();
    void BirdGoInside_BackToReachedRest();

    // OpenDoor: the door slots, the rock and the wedge.
    void OpenDoor_Start();
    void OpenDoor_ActivateSlots();
    void OpenDoor_DeactivateSlots();
    void ArmPushSlot();
    void ArmPutRockPlace();
    void SetGoToTarget(IActor* place, bool on);
    void OpenDoor_SlotReached(IActor* place);
    engine::Task<> OpenDoor_RepositionActor(IActor* place);
    void AddHolder(CharacterComponent* hero, int slot);
    engine::Task<> OpenDoor_Progress();
    void OpenDoor_AddActor();
    engine::Routine WaitAndPlay();
    void OpenDoor_OnKeepOpenDoor(AnimEventKind kind);
    void OpenDoor_OnRockDrop(AnimEventKind kind);
    void OpenDoor_OnRockActionEvent(const IActor::ActionEvent& event);
    engine::Task<> OpenDoor_RockCarried(int chain);
    engine::Task<> OpenDoor_RockAnimTrigger(int chain);
    void OpenDoor_InteractWithHoldingVorbo(IActor* hero);
    void OpenDoor_DragWithHoldingVorbo(IActor* hero);
    void OpenDoor_ClearCapturedSlot(IActor* hero);
    void OpenDoor_ClearAllVorbosInteractionEvent();
    engine::Task<> OpenDoor_Cleanup(int chain);
    engine::Task<> OpenDoor_End(int chain);
    void MoveVorbosToWaitZone();
    void SetNewPartyLeader();
    void RegisterVorboOverrideTapBehavior();
    void UnregisterVorboOverrideTapBehavior();
    void OnVorboTapped(IActor* hero);
    bool IsHolder(const CharacterComponent* hero) const;
    void ReleaseHero(CharacterComponent* hero);
    void CancelCapture(IActor* actor);
    // The door task's part of leaving: the places closed, the holders and their handlers let go.
    void OpenDoor_Reset();

    std::shared_ptr<ILevelInteractionSystem> _interactionSystem;
    std::shared_ptr<ITouchInputService> _touchInputService;
    std::string _doorActorName, _rockActorName, _birdActorName, _pushSlotActorName,
        _putRockPositionActorName, _openDoorSlot1ActorName, _openDoorSlot2ActorName;
    engine::Ref<ActorAnchorsComponent> _birdAnchors, _vorboStartAnchors, _slotsAnchors;
    std::string _birdHideAnchor, _birdWelcomeAnchor_01, _birdBeforeBasketAnchor,
        _birdWelcomeAnchor_02, _birdDoorAnchor_01, _birdDoorAnchor_02, _birdReturnScareAnchor,
        _birdHitDoorAnchor;
    std::string _slot01Anchor, _slot02Anchor, _resetVorboAnchor, _slotWait01Anchor,
        _slotWait02Anchor;
    engine::Ref<Levels::Drone::VorboModelerUIController> _vorboModellerUI;
    engine::Ref<engine::Transform> _rockHideTransform, _rockDoorOpenTransform, _rockStartTransform;
    engine::Ref<engine::SceneObject> _rockReference;
    std::string _rockEntryTrigger, _rockResetTrigger;
    engine::Ref<engine::Transform> _basketHiddenTransform, _basketIdleTransform;
    engine::Ref<engine::Transform> _birdPeakCaptureTransform;
    engine::Ref<engine::SceneObject> _birdCaptureBasket;
    engine::Ref<engine::SceneObject> _rockVisualRef;
    engine::Ref<engine::ParticleSystem> _birdVfx, _rockSmashVfx, _doorFrameVfx, _doorBottomVfx;

    QXVCore::Harrowfen::LilFSM::LilFSM<CaveBirdState> _fsm;
    LetTheCaveBirdInActivityConfig* _activityConfig = nullptr;
    CharacterComponent* _zinni = nullptr;
    CharacterComponent* _bunjo = nullptr;
    CharacterComponent* _pibbo = nullptr;
    IActor* _openDoorSlot1Actor = nullptr;
    IActor* _openDoorSlot2Actor = nullptr;
    IActor* _doorActor = nullptr;
    IActor* _rockActor = nullptr;
    IActor* _birdActor = nullptr;
    IActor* _pushSlotActor = nullptr;
    IActor* _putRockPositionActor = nullptr;
    int _slotsFilledCount = 0;
    bool _isFirstStartReward = true;
    bool _firstActivation = true;
    bool _isActivated = false;
    bool _basketCapturedByBird = false;
    bool _pibboCapturedOpenDoorSlot = false;
    engine::Ref<engine::Transform> _slot1AnchorTransform, _slot2AnchorTransform;
    std::vector<CapturePositions> _slotCapturedActor;

    // Bumped whenever the bird's chain ends (leaving, a new introduction): steps of an older
    // chain do nothing.
    int chain_ = 0;
    engine::Subscription birdArrival_, birdNullEvent_;
    engine::Subscription pushSlotTap_, pushSlotCapture_, putRockTap_, putRockCapture_,
        rockActionEvent_;
    // The holders' tap and drag handlers, by hero name.
    std::vector<std::pair<std::string, engine::Subscription>> holderHandlers_;
    // The leader the wedge step put down.
    CharacterComponent* wedgeHero_ = nullptr;
    std::vector<engine::Subscription> activationSubscriptions_;
};

}  // namespace Tamblin::Activities::Forest::LetTheCaveBirdIn
