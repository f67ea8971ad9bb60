/*
 * Drives a repeating rescue round with a state machine over StuckInSlimeState, while separate
 * flags record whether a vehicle is stuck and which lever pieces are in place. The tap, drag and
 * capture handlers read those flags to choose where a hero walks and which hint is shown, so a
 * flag has to change before the hints are refreshed. Timed steps run as coroutines and tasks over
 * many frames, and the party may leave while one is waiting. Scene parts come from designer fields
 * or, for scenes built in code, through SetParts and SetCollaborators.
 */
#pragma once
// The stuck-in-slime area: a vehicle sticks in the slime, the child builds a lever in front of it
// (a fulcrum, then the plank), the three heroes climb on and the third frees the vehicle; then
// the next vehicle comes. Rounds go on without end and survive the party leaving and coming back.
// The round flow is in stuck_in_slime_activity.cpp, the heroes and hints in
// stuck_in_slime_activity_heroes.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "activities/slime/stuck_in_slime/stuck_in_slime_activity_config.h"
#include "core/state_machines/lil_fsm.h"
#include "engine/events/subscription.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "levels/activities/activity_base.h"

namespace engine {
class DiContainer;
}
namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors
namespace Game::Interaction::Affordances {
class Affordance;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Interaction::Objects {
class ObjectIncidentalFunController;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Drone {
class VorboModelerUIController;
}
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}
namespace Game::Levels::Internal::Systems::Anchors {
class AnchorComponent;
}

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

class StickySlimeVehicleActor;
class StuckInSlimeLeverFulcrum;
class StuckInSlimeLeverPlank;
class StuckInSlimeVehicleController;

// The values are written out, so a name added in the middle does not renumber the others.
// CheckSignaling resumes the activity's own hint only in CarStuck_BuildWedge and
// CarStuck_PileVorbo.
enum class StuckInSlimeState : std::int32_t {
    Introduction = 0,
    CharacterStuck_Start = 1,
    CharacterStuck_Main = 2,
    CharacterStuck_End = 3,
    CarStuck_Start = 4,
    CarStuck_BuildWedge = 5,
    CarStuck_PileVorbo = 6,
    CarStuck_End = 7,
};

// Code that goes on after a wait must not assume the object or the party is still there.
// VorbosIntro keeps an engine::Ref to itself and tests it after the walk;
// WaitAndSayProblemToSolveVO tests _isActive after its delay.
class StuckInSlimeActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(StuckInSlimeActivity, Levels::Activities::ActivityBase)
public:
    using IActor = Game::Interaction::Actors::IActor;
    using Actor = Game::Interaction::Actors::Actor;
    using CharacterComponent = Levels::Characters::CharacterComponent;
    using Anchors = ::Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;
    using Anchor = ::Game::Levels::Internal::Systems::Anchors::AnchorComponent;
    // CarriesLeverPiece compares a held object's tags with these two strings, so the tags set on
    // the pieces must match them exactly.
    static constexpr const char* LeverFulcrumTag = "leverFulcrum";
    static constexpr const char* LeverPlankTag = "leverPlank";

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    // Read by tests and sessions.
    bool HasStateMachine() const { return _fsm != nullptr; }
    StuckInSlimeState CurrentState() const;
    // The pointer getters lend the object without passing on ownership. They give null while the
    // reference is empty, so test the result at each use.
    StuckInSlimeVehicleController* CurrentVehicle() const { return _currentVehicle.get(); }
    StuckInSlimeVehicleController* Truck() const { return _truck.get(); }
    StuckInSlimeVehicleController* Car() const { return _car.get(); }
    StuckInSlimeLeverFulcrum* Fulcrum() const { return stuckInSlimeLeverFulcrum.get(); }
    bool IsVehicleStuck() const { return _isVehicleStuck; }
    bool IsFulcrumPositioned() const { return _isFulcrumPositioned; }
    bool IsPlankPositioned() const { return _isPlankPositioned; }
    bool IsFirstActivation() const { return _isFirstActivation; }
    bool IsFirstCompletion() const { return _isFirstCompletion; }

    // For scenes built in code: the designer fields.
    struct Parts {
        Anchors* frontOfVehicleAnchors = nullptr;
        Anchors* frontOfLeverAnchors = nullptr;
        Game::Interaction::Affordances::Affordance* capturedAffordance = nullptr;
        Game::Interaction::Affordances::Affordance* draggedAffordance = nullptr;
        engine::Transform* vehicleStartPosition = nullptr;
        StickySlimeVehicleActor* vehicleSlime = nullptr;
        engine::Transform* fulcrumAssemblePosition = nullptr;
        StuckInSlimeLeverPlank* plank = nullptr;
        engine::SceneObject* fakeTruck = nullptr;
        Audio::SoundConfig* driverWaveSound = nullptr;
        Audio::SoundConfig* slimeSound = nullptr;
        Audio::SoundConfig* plankPlacementSound = nullptr;
        Audio::SoundConfig* barrelPlacementSound = nullptr;
        Audio::SoundConfig* vehicleLand = nullptr;
        Game::Interaction::Affordances::Affordance* dragAffordance = nullptr;
        Game::Interaction::Affordances::Affordance* tapAffordance = nullptr;
        Levels::Drone::VorboModelerUIController* modelerController = nullptr;
        Interaction::Objects::ObjectIncidentalFunController* donutIncidental = nullptr;
    };
    void SetParts(const Parts& parts);
    // Being a template, this accepts shared pointers to other types, such as a derived test
    // double, as long as they convert to the member's type. The conversion is checked where the
    // method is called.
    template <class Container, class Interaction>
    void SetCollaborators(std::shared_ptr<Container> container,
                          std::shared_ptr<Interaction> interaction) {
        _container = std::move(container);
        _interactionSystem = std::move(interaction);
    }

private:
    using Fsm = QXVCore::Harrowfen::LilFSM::LilFSM<StuckInSlimeState>;

    // --- checks -----------------------------------------------------------------------------
    bool HasValidContent();

    // --- round flow ---------------------------------------------------------------------------
    void Introduction_Enter();
    void CarStuck_Start_Enter();
    void CarStuck_Start_Exit() {}
    void CarStuck_BuildWedge_Enter();
    void CarStuck_BuildWedge_Update() {}
    void CarStuck_BuildWedge_Exit() {}
    void CarStuck_PileVorbo_Enter();
    void CarStuck_PileVorbo_Update() {}
    void CarStuck_PileVorbo_Exit() {}
    void CarStuck_End_Enter();
    void CarStuck_End_Exit() {}
    // This and the deactivation twin only forward, so a change in how a round is resumed or
    // suspended belongs in ActivateCarStuck and DeactivateCarStuck.
    void CarStuck_All_OnReactivate() { ActivateCarStuck(); }
    void CarStuck_All_OnDeactivate() { DeactivateCarStuck(); }
    void ChooseVehicle();
    StuckInSlimeVehicleController* CreateFromTemplate(engine::SceneObject* vehicleTemplate);
    void CreateFulcrum();
    engine::Task<> StartVehicleRound();
    void ActivateCarStuck();
    void DeactivateCarStuck();
    void SubscribeActors();
    void UnsubscribeActors();
    void DropCapturedObjects();
    // VorbosIntro passes 1.5 as the delay, or 4.5 while no round has been completed yet, because
    // the leader then speaks a line about the problem first.
    engine::Routine WaitAndStartBuildWedge(float delay);
    void OnLeverFulcrumPositioned();
    void OnLeverPlankPositioned();
    void OnLeverPlankWronglyPositioned(CharacterComponent* character);
    void OnVehicleUnstuck();
    void CompleteBuildingWedgeState();
    void GoToPilingPosition();
    engine::Task<> GoToFrontOfLever();
    engine::Routine WaitAndGoBack(engine::Ref<CharacterComponent> character);
    void JumpFromLever();
    void JumpLand();
    void WaitAndEnableGravityOnLeverItems();
    engine::Routine WaitAndSayProblemSolved();
    void StartCelebrate();
    void EndCarStuck();
    void DisableVehicle();
    // The step must be a member of this class that takes no arguments and returns nothing, as
    // JumpLand does; a step needing an argument requires its own routine.
    void DoAfter(float seconds, void (StuckInSlimeActivity::*step)());
    void SetPieceAffordances(bool on);
    void RestorePieces();

    // --- heroes and hints --------------------------------------------------------------------
    engine::Task<> VorbosIntro(bool skipAnimation);
    void InstallTapOverride();
    void RemoveTapOverride();
    engine::Routine WaitAndSayProblemToSolveVO(float delay);
    void OnCharacterTappedHandler(IActor* actor);
    engine::Task<> OnCharacterTapped(engine::Ref<Actor> actor);
    // Gives the fulcrum until it is placed, then the plank until that is placed, then null. The
    // hero passed in has no influence on the answer.
    Actor* GetMostAppropriateProp(CharacterComponent* character) const;
    void OnLeverFulcrumTapped(IActor* actor);
    void OnLeverPlankTapped(IActor* actor);
    void OnLeverPieceTapped(IActor* actor);
    void CancelCaptureAffordanceDisabling();
    void OnVehicleTapped(IActor* actor);
    void OnSlimeTapped(IActor* actor);
    void OnCharacterDragStarted(IActor* actor);
    void OnCharacterDragEnded(IActor* actor);
    void OnCharacterCaptureEnded(IActor* actor);
    void OnLeverFulcrumCaptured(IActor* actor);
    void OnLeverPlankCaptured(IActor* actor);
    void OnLeverFulcrumDragStarted(IActor* actor);
    void OnLeverFulcrumDragEnded(IActor* actor);
    void OnLeverPlankDragStarted(IActor* actor);
    void OnLeverPlankDragEnded(IActor* actor);
    void ClampPieceDepth(IActor* actor);
    // The active hero is the party leader; with includeActive false the leader is left out.
    void MakeVorboLookAt(engine::Transform* target, bool includeActive);
    void CheckSignaling();
    void StopSignaling();
    void OnPlankPositionFilled();
    void SignalVorbos(engine::Object* target);
    void DriverWave(engine::Object* target);
    engine::Routine WaitAndShowVorboModeler();
    engine::Routine WaitAndSignalVorbos(float delay);
    void OnModelerButtonPressed();
    void OnModelerExitButtonPressed();
    void HandleDonutIncidental();
    void Pause(engine::Object* target);
    // A null target or a missing signaling system makes this and Pause do nothing, so callers may
    // pass optional references straight in.
    void Resume(engine::Object* target, bool now);
    CharacterComponent* Leader() const;
    std::vector<CharacterComponent*> Heroes() const;
    engine::Vector3 MainCameraPosition() const;
    engine::Transform* MainCameraTransform() const;
    bool IsCarried(Actor* piece) const;
    static bool CarriesLeverPiece(CharacterComponent* hero);

    // Designer fields.
    engine::Ref<Anchors> _frontOfVehicleAnchors;
    // OnCharacterTapped hands these out from index 2 downwards to the heroes who were not tapped.
    engine::Ref<Anchors> _frontOfLeverAnchors;
    // CancelCaptureAffordanceDisabling switches this back on for the plank, by its id, while the
    // plank is not yet placed.
    engine::Ref<Game::Interaction::Affordances::Affordance> capturedAffordance;
    engine::Ref<Game::Interaction::Affordances::Affordance> draggedAffordance;
    engine::Ref<engine::Transform> vehicleStartPosition;
    engine::Ref<StickySlimeVehicleActor> vehicleSlime;
    // Its hint is resumed as soon as the fulcrum is captured or dragged, to show where the piece
    // belongs.
    engine::Ref<engine::Transform> _fulcrumAssemblePosition;
    // Must be set before drags begin: OnCharacterDragStarted and OnLeverPlankDragEnded call it
    // directly.
    engine::Ref<StuckInSlimeLeverPlank> stuckInSlimeLeverPlank;
    engine::Ref<engine::SceneObject> fakeTruck;
    engine::Ref<Audio::SoundConfig> _driverWaveSound;
    engine::Ref<Audio::SoundConfig> _slimeSound;
    engine::Ref<Audio::SoundConfig> _plankPlacementSound;
    engine::Ref<Audio::SoundConfig> _barrelPlacementSound;
    engine::Ref<Audio::SoundConfig> _vehicleLand;
    engine::Ref<Game::Interaction::Affordances::Affordance> _dragAffordance;
    engine::Ref<Game::Interaction::Affordances::Affordance> _tapAffordance;
    // Optional; without it the wait in WaitAndShowVorboModeler is zero.
    engine::Ref<Levels::Drone::VorboModelerUIController> _modelerController;
    engine::Ref<Interaction::Objects::ObjectIncidentalFunController> _donutIncidental;

    // Injected.
    std::shared_ptr<engine::DiContainer> _container;
    // The hero drag handlers ask this system to unlock if it is locked, both when a drag starts
    // and when it ends.
    std::shared_ptr<
        Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem>
        _interactionSystem;

    // Run-time state.
    engine::Ref<StuckInSlimeLeverFulcrum> stuckInSlimeLeverFulcrum;
    engine::Ref<Actor> leverFulcrumActor;
    engine::Ref<Actor> leverPlankActor;
    engine::Vector3 _leverFulcrumInitialPosition;
    engine::Quaternion _leverFulcrumInitialRotation;
    engine::Vector3 _leverPlankInitialPosition;
    engine::Quaternion _leverPlankInitialRotation;
    engine::Ref<StuckInSlimeVehicleController> _currentVehicle;
    engine::Ref<Actor> _currentVehicleActor;
    engine::Ref<engine::SceneObject> _vehiclePath;
    // Read before _isPlankPositioned wherever the next piece is chosen: the plank is neither
    // offered nor hinted at until this is true.
    bool _isFulcrumPositioned = false;
    bool _hasToReturnToOriginalPosition = false;
    bool _isPlankPositioned = false;
    // While false, a tapped hero gets no special walk and CheckSignaling leaves at once.
    bool _isVehicleStuck = false;
    // Kept so that pressing the modeler button can stop the hint that is still waiting to appear.
    engine::Coroutine _signalVorbosCoroutine;
    engine::Ref<StuckInSlimeVehicleController> _truck;
    engine::Ref<StuckInSlimeVehicleController> _car;
    engine::Ref<StuckInSlimeActivityConfig> _stuckInSlimeConfig;
    // Owned here and tested for null before the state is read, since handlers can be called
    // without a machine.
    std::unique_ptr<Fsm> _fsm;
    // Passed to the introduction walk and cleared when VorbosIntro reaches its end, on both the
    // first and later playthroughs.
    bool _isFirstActivation = true;
    // Once false, VorbosIntro leaves out the walk, the head shake and the spoken lines.
    bool _isFirstActivityPlaythrough = true;
    // While true, the introduction adds the leader's line about the problem and the longer delay
    // before building.
    bool _isFirstCompletion = true;

    std::vector<engine::Subscription> actorSubscriptions_;
    engine::Subscription donutSubscription_;
};

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
