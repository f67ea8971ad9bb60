/*
 * Runs a repeating round in which a vehicle gets stuck in slime, the heroes place a fulcrum and a
 * plank, pile onto the plank and set the vehicle free. A state machine holds the phase, but most
 * changes of phase come from vehicle events and from timers started with DoAfter. The flags for
 * the stuck vehicle, the placed pieces and the first completion are shared by set-up, event
 * handlers and the code for leaving and coming back, so they must stay in step with the state.
 * Start has to find valid content before the state machine exists; without it the entry points do
 * no round work. Each finished round goes through CarStuck_End back to CarStuck_Start.
 */
#include "activities/slime/stuck_in_slime/stuck_in_slime_activity.h"

#include <algorithm>
#include <string>

#include "activities/slime/stuck_in_slime/sticky_slime_character_actor.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_fulcrum.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_plank.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_vehicle_controller.h"
#include "core/extensions/tamblin_utils.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actors_provider.h"
#include "interaction/affordances/affordance.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/contracts/i_track_activity_completed.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/fun/object_incidental_fun_controller.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/animation/looking_controller.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/ground_check_component.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

using Game::Interaction::Extensions::InteractionFrameworkActorExtensions;
using Game::Interaction::Performers::IActionPerformer;
using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;
using Game::Levels::Internal::Systems::Signaling::Interfaces::OnSignalingDelegate;
using Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using Levels::Activities::CelebrationKind;
using Levels::Characters::Movement::FreeMovementData;
using State = StuckInSlimeState;

namespace {
// Shared by all hint registrations in CarStuck_Start_Enter, so the pieces, the heroes, the driver
// and the marked areas run on the same period.
constexpr float kHintPeriod = 8;
// Upper limit for the walks to the lever, so that a hero who cannot reach an anchor does not hold
// up GoToFrontOfLever for good.
constexpr float kWalkTimeout = 6;
const engine::Vector3 kFirstRoundPuddleOffset{0.237f, 1.1f, -1.077f};
const engine::Vector3 kAreaHintRotation{90, 0, 0};
// The box is 2 high while the plank lies on the fulcrum and 0.1 high once it is freed; length and
// depth stay the same. OnLeverPlankPositioned sets the first size and JumpLand the second.
const engine::Vector3 kPlankPlacedSize{5.5f, 2, 1};
const engine::Vector3 kPlankFreedSize{5.5f, 0.1f, 1};
// Units per second. With a fixed step of 0.02 s a piece moves at most 0.2 units in each
// FixedUpdate.
constexpr float kReturnSpeed = 10;
}  // namespace

// Every early return leaves _fsm null, and that is how the rest of the class knows that no round
// can run. The config has to be stored before HasValidContent, which reads its template lists.
void StuckInSlimeActivity::Start() {
    _isFirstCompletion = true;
    _isFirstActivation = true;
    // Counts as a first playthrough when there is no completion tracker at all, as well as when
    // the tracker says the activity is not completed.
    _isFirstActivityPlaythrough =
        !(_activityCompleted && _activityCompleted->IsActivityCompleted());
    StuckInSlimeActivityConfig* config = nullptr;
    if (!TryGetConfig(config)) {
        Core::Util::GDebug::GDebug::LogError("Invalid config", this);
        return;
    }
    _stuckInSlimeConfig = config;
    if (!HasValidContent()) return;
    _fsm = std::make_unique<Fsm>();
    // Turns a member function into a plain callable. Capturing this is enough because the state
    // machine that stores the callables belongs to this object.
    auto bind = [this](void (StuckInSlimeActivity::*m)()) { return [this, m] { (this->*m)(); }; };
    using A = StuckInSlimeActivity;
    _fsm->AddState(State::Introduction, bind(&A::Introduction_Enter));
    // The callbacks are given in the order enter, update, exit, reactivate, deactivate, and {}
    // stands for a missing update. The four CarStuck states share their last two callbacks, so
    // leaving and coming back is handled in one place whatever the phase.
    _fsm->AddState(State::CarStuck_Start, bind(&A::CarStuck_Start_Enter), {},
                   bind(&A::CarStuck_Start_Exit), bind(&A::CarStuck_All_OnReactivate),
                   bind(&A::CarStuck_All_OnDeactivate));
    _fsm->AddState(State::CarStuck_BuildWedge, bind(&A::CarStuck_BuildWedge_Enter),
                   bind(&A::CarStuck_BuildWedge_Update), bind(&A::CarStuck_BuildWedge_Exit),
                   bind(&A::CarStuck_All_OnReactivate), bind(&A::CarStuck_All_OnDeactivate));
    _fsm->AddState(State::CarStuck_PileVorbo, bind(&A::CarStuck_PileVorbo_Enter),
                   bind(&A::CarStuck_PileVorbo_Update), bind(&A::CarStuck_PileVorbo_Exit),
                   bind(&A::CarStuck_All_OnReactivate), bind(&A::CarStuck_All_OnDeactivate));
    _fsm->AddState(State::CarStuck_End, bind(&A::CarStuck_End_Enter), {},
                   bind(&A::CarStuck_End_Exit), bind(&A::CarStuck_All_OnReactivate),
                   bind(&A::CarStuck_All_OnDeactivate));
}

// Content the round cannot do without; each gap is an error naming the field, and no round runs.
bool StuckInSlimeActivity::HasValidContent() {
    // Faults are collected instead of returning at the first one, so a single run logs every gap
    // in the scene and the config.
    std::vector<std::string> faults;
    const auto& vehicles = _stuckInSlimeConfig->StuckVehiclePrefab;
    // ChooseVehicle relies on this count: index 0 goes to the truck slot and any other index to
    // the car slot.
    if (vehicles.size() != 2)
        faults.push_back("StuckVehiclePrefab must hold exactly two templates (truck, car)");
    for (std::size_t i = 0; i < vehicles.size(); ++i)
        if (!vehicles[i] ||
            !vehicles[i]->GetComponentInChildren<StuckInSlimeVehicleController>(true))
            faults.push_back("StuckVehiclePrefab " + std::to_string(i) +
                             " has no StuckInSlimeVehicleController");
    // The list may have any length above zero, since CreateFulcrum draws an index from it and
    // reads that entry without a further check.
    const auto& fulcrums = _stuckInSlimeConfig->FulcrumPrefab;
    if (fulcrums.empty()) faults.push_back("FulcrumPrefab holds no template");
    for (std::size_t i = 0; i < fulcrums.size(); ++i)
        if (!fulcrums[i] || !fulcrums[i]->GetComponentInChildren<StuckInSlimeLeverFulcrum>(true))
            faults.push_back("FulcrumPrefab " + std::to_string(i) +
                             " has no StuckInSlimeLeverFulcrum");
    // Three, because WaitAndGoBack sends a hero to the anchor at index 2.
    if (!_frontOfLeverAnchors || _frontOfLeverAnchors->Anchors().size() < 3)
        faults.push_back("_frontOfLeverAnchors needs at least three anchors");
    // Later steps such as CarStuck_Start_Enter and CarStuck_PileVorbo_Enter use the plank and its
    // actor without testing for null, and rest on this check.
    if (!stuckInSlimeLeverPlank || !stuckInSlimeLeverPlank->Actor())
        faults.push_back("stuckInSlimeLeverPlank is not set or has no actor");
    for (const auto& fault : faults)
        Core::Util::GDebug::GDebug::LogError(
            "[StuckInSlimeActivity] " + sceneObject()->name() + ": " + fault, this);
    return faults.empty();
}

// Introduction is also the answer when Start found bad content, so this value alone does not prove
// that a round is under way.
StuckInSlimeState StuckInSlimeActivity::CurrentState() const {
    return _fsm ? _fsm->CurrentStateName() : State::Introduction;
}

void StuckInSlimeActivity::Update() {
    if (_fsm) _fsm->Update();
}

// Works only in the one-second window that JumpLand opens and WaitAndEnableGravityOnLeverItems
// closes. The pieces glide to a point 3 units above their start poses, from where gravity can drop
// them into place. MoveTowards stops at the target, so a piece that arrives early waits there,
// while the rotation is set in full on the first step.
void StuckInSlimeActivity::FixedUpdate() {
    if (!_hasToReturnToOriginalPosition) return;
    const float step = kReturnSpeed * engine::Time::fixedDeltaTime();
    if (stuckInSlimeLeverFulcrum) {
        auto* t = stuckInSlimeLeverFulcrum->transform();
        t->SetPosition(engine::Vector3::MoveTowards(
            t->position(), _leverFulcrumInitialPosition + engine::Vector3::up() * 3, step));
        t->SetRotation(_leverFulcrumInitialRotation);
    }
    if (stuckInSlimeLeverPlank && leverPlankActor) {
        auto* t = stuckInSlimeLeverPlank->transform();
        t->SetPosition(engine::Vector3::MoveTowards(
            leverPlankActor->transform()->position(),
            _leverPlankInitialPosition + engine::Vector3::up() * 3, step));
        t->SetRotation(_leverPlankInitialRotation);
    }
}

// Subscriptions go first, so that no actor or vehicle event can reach this object while the base
// class and the current state are being shut down.
void StuckInSlimeActivity::OnDestroy() {
    actorSubscriptions_.clear();
    donutSubscription_.Reset();
    ActivityBase::OnDestroy();
    if (_fsm) _fsm->EndState();
}

void StuckInSlimeActivity::Activate() {
    ActivityBase::Activate();
    // Stands apart from the round: the donut reacts while the activity is active even if Start
    // built no state machine.
    if (_donutIncidental)
        donutSubscription_ = engine::Subscribe(
            _donutIncidental.get(),
            &Interaction::Objects::ObjectIncidentalFunController::AddOnPerformInteraction,
            &Interaction::Objects::ObjectIncidentalFunController::RemoveOnPerformInteraction,
            Quillmoth::Core::Delegate<>(this, &StuckInSlimeActivity::HandleDonutIncidental));
    if (!_fsm) return;
    if (_isFirstActivation) _fsm->GoToState(State::Introduction);
    // Runs on the first activation too, directly after the request for Introduction, so the
    // reactivate callback of a CarStuck state has to cope with a round that has only just been set
    // up.
    _fsm->CallOnReactivate();
}

// The state's own leave step runs before DropCapturedObjects, which then deals with any lever
// piece a hero still holds. Both need a hero list, but only the first needs the state machine's
// phase.
void StuckInSlimeActivity::Deactivate() {
    ActivityBase::Deactivate();
    donutSubscription_.Reset();
    if (!_fsm) return;
    _fsm->CallOnDeactivate();
    DropCapturedObjects();
}

// Holds no content of its own and passes straight on to the first real phase.
void StuckInSlimeActivity::Introduction_Enter() {
    _fsm->GoToState(State::CarStuck_Start);
}

// --- round set-up -----------------------------------------------------------------------------

StuckInSlimeVehicleController* StuckInSlimeActivity::CreateFromTemplate(
    engine::SceneObject* vehicleTemplate) {
    // The container is preferred because it can supply injected members to the new object; without
    // one a plain copy is made under the same parent. The result is null when the copy fails or
    // carries no controller, and CarStuck_Start_Enter then stops its set-up.
    engine::Transform* parent = _actorsProvider ? _actorsProvider->ActorParent() : nullptr;
    engine::SceneObject* made = _container
                                    ? _container->InstantiateTemplate(vehicleTemplate, parent)
                                    : engine::Instantiate(vehicleTemplate, parent);
    if (made) made->SetActive(true);  // a template may be kept inactive
    auto* vehicle =
        made ? made->GetComponentInChildren<StuckInSlimeVehicleController>(true) : nullptr;
    // The copy is made at run time, so its actor has to be announced to the level here.
    if (vehicle && vehicle->Actor() && _level) _level->RegisterActor(vehicle->Actor());
    return vehicle;
}

// The first round uses the truck; later rounds draw 0 or 1, since the upper bound of 2 is not
// included. A vehicle is made the first time its slot is chosen. After that DisableVehicle hides
// it at the end of a round and this method shows it again, so at most one truck and one car exist.
void StuckInSlimeActivity::ChooseVehicle() {
    const auto& templates = _stuckInSlimeConfig->StuckVehiclePrefab;
    int index = engine::Random::Range(0, static_cast<int>(templates.size()));
    if (_isFirstCompletion) {
        // Destroyed once: an activation before the first introduction ends comes back here.
        if (fakeTruck) {
            engine::Object::Destroy(fakeTruck.get());
            fakeTruck = nullptr;
        }
        // Overrides the draw above. If the draw gave 1 in the first round, the truck is still
        // used.
        index = 0;
    }
    // A reference, so the vehicle made below is stored in the member itself and is found there in
    // later rounds.
    engine::Ref<StuckInSlimeVehicleController>& slot = index == 0 ? _truck : _car;
    if (!slot) {
        slot = CreateFromTemplate(templates[static_cast<std::size_t>(index)].get());
    } else {
        slot->sceneObject()->SetActive(true);
    }
    _currentVehicle = slot;
    _currentVehicleActor = _currentVehicle ? _currentVehicle->Actor() : nullptr;
}

// Draws one fulcrum from the templates. Its caller makes it once and reuses it, so the kind drawn
// here stays for all rounds of the scene. A failed copy leaves both the piece and its actor null.
void StuckInSlimeActivity::CreateFulcrum() {
    const auto& templates = _stuckInSlimeConfig->FulcrumPrefab;
    const int index = engine::Random::Range(0, static_cast<int>(templates.size()));
    engine::Transform* parent = _actorsProvider ? _actorsProvider->ActorParent() : nullptr;
    auto* original = templates[static_cast<std::size_t>(index)].get();
    engine::SceneObject* made = _container ? _container->InstantiateTemplate(original, parent)
                                           : engine::Instantiate(original, parent);
    if (made) made->SetActive(true);
    stuckInSlimeLeverFulcrum =
        made ? made->GetComponentInChildren<StuckInSlimeLeverFulcrum>(true) : nullptr;
    leverFulcrumActor = stuckInSlimeLeverFulcrum ? stuckInSlimeLeverFulcrum->Actor() : nullptr;
    if (leverFulcrumActor && _level) _level->RegisterActor(leverFulcrumActor.get());
}

// Sets up a round in a fixed order: the vehicle first, then the fulcrum, which needs the vehicle's
// assemble position, then the plank, and only then the subscriptions, which read all of these
// pointers. Player input is locked at the end, before the vehicle's entry starts.
void StuckInSlimeActivity::CarStuck_Start_Enter() {
    SetCurrentCamera(_stuckInSlimeConfig->CarStuckCameraId);
    ChooseVehicle();
    if (!_currentVehicle) return;
    _vehiclePath = _currentVehicle->Path();
    _currentVehicle->Initialize();
    if (vehicleStartPosition) {
        _currentVehicle->transform()->SetPosition(vehicleStartPosition->position());
        // The path moves with the vehicle so that both begin at the same point.
        if (_vehiclePath) _vehiclePath->transform()->SetPosition(vehicleStartPosition->position());
    }
    // Made once per scene: a repeated first set-up reuses it.
    if (_isFirstCompletion && !stuckInSlimeLeverFulcrum) {
        CreateFulcrum();
        if (stuckInSlimeLeverFulcrum) {
            // Recorded directly after creation, before anyone can drag the piece. Later rounds,
            // RestorePieces and the glide in FixedUpdate all return to this pose.
            _leverFulcrumInitialPosition = stuckInSlimeLeverFulcrum->transform()->position();
            _leverFulcrumInitialRotation = stuckInSlimeLeverFulcrum->transform()->rotation();
        }
    }
    if (!stuckInSlimeLeverFulcrum) return;
    // The place depends on both sides: the vehicle answers for the kind of fulcrum that was drawn.
    stuckInSlimeLeverFulcrum->Initialize(
        _currentVehicle->GetLeverFulcrumAssemblePosition(stuckInSlimeLeverFulcrum->GetKind()));
    if (_signaling)
        _signaling->RegisterForSignaling(stuckInSlimeLeverFulcrum->transform(),
                                         SignalingKind::LiftAndWobble, kHintPeriod, false);
    _isFulcrumPositioned = false;
    if (!_isFirstCompletion) {
        stuckInSlimeLeverFulcrum->transform()->SetPosition(_leverFulcrumInitialPosition);
        stuckInSlimeLeverFulcrum->transform()->SetRotation(_leverFulcrumInitialRotation);
    }
    // Must be read before the next line fills leverPlankActor, or it would be false every time.
    // There are three cases: the very first set-up records the plank's pose, a repeated first
    // set-up leaves pose and record alone, and later rounds move the plank back to the record.
    const bool firstPlankPose = !leverPlankActor;
    leverPlankActor = stuckInSlimeLeverPlank->Actor();
    if (_signaling)
        _signaling->RegisterForSignaling(leverPlankActor->transform(), SignalingKind::LiftAndWobble,
                                         kHintPeriod, false);
    _isPlankPositioned = false;
    if (_isFirstCompletion && firstPlankPose) {
        _leverPlankInitialPosition = leverPlankActor->transform()->position();
        _leverPlankInitialRotation = leverPlankActor->transform()->rotation();
    } else if (!_isFirstCompletion) {
        leverPlankActor->transform()->SetPosition(_leverPlankInitialPosition);
        leverPlankActor->transform()->SetRotation(_leverPlankInitialRotation);
    }
    // Off until CarStuck_BuildWedge_Enter, so the pieces cannot be captured or dragged during the
    // vehicle's entry.
    SetPieceAffordances(false);
    // Reads the vehicle and piece pointers as they are now, so it has to follow their assignment.
    // When a new round begins, CarStuck_End_Enter has already dropped the old set.
    SubscribeActors();
    if (_signaling) {
        // The first argument is the key for later calls: Pause(this) and Resume(this) act on the
        // heroes' hint, while the vehicle pointer is the key for the driver's wave.
        _signaling->RegisterForCustomSignaling(
            this, OnSignalingDelegate(this, &StuckInSlimeActivity::SignalVorbos), kHintPeriod,
            false, 0);
        _signaling->RegisterForCustomSignaling(
            _currentVehicle.get(), OnSignalingDelegate(this, &StuckInSlimeActivity::DriverWave),
            kHintPeriod, false, 0);
        // Entries may be null when a scene leaves a place out; the loop below skips them.
        std::vector<engine::Transform*> areas{_fulcrumAssemblePosition.get(),
                                              _currentVehicle->PlankPosition()};
        for (auto* place : stuckInSlimeLeverPlank->PlankPositions()) areas.push_back(place);
        for (auto* area : areas)
            if (area)
                _signaling->RegisterForAreaSignaling(area, kHintPeriod, false, nullptr,
                                                     kAreaHintRotation, SignalingKind::AreaPulse);
    }
    // Taken before the entry starts. A later round gives it back in StartVehicleRound, the first
    // round by CarStuck_BuildWedge_Enter at the latest, and DeactivateCarStuck releases it if the
    // party leaves.
    if (_interactionSystem) _interactionSystem->Lock();
    StartVehicleRound().Forget();
}

void StuckInSlimeActivity::SetPieceAffordances(bool on) {
    // Either piece may still be null, and either affordance may be unset; each is skipped on its
    // own, so the other one still gets its state.
    for (Actor* piece : {leverFulcrumActor.get(), leverPlankActor.get()}) {
        if (!piece) continue;
        if (capturedAffordance) piece->SetAffordanceState(capturedAffordance->Id(), on);
        if (draggedAffordance) piece->SetAffordanceState(draggedAffordance->Id(), on);
    }
}

engine::Task<> StuckInSlimeActivity::StartVehicleRound() {
    // A local copy, so that the code after the wait keeps working with the vehicle that drove in,
    // even if the member has changed by then.
    auto vehicle = _currentVehicle;
    if (!vehicle) co_return;
    if (_isFirstCompletion) {
        // In the first round the vehicle does not drive in; it is put straight into the puddle.
        // With the slime at (10, 0, 5) it ends up at (10.237, 1.1, 3.923).
        if (vehicleSlime)
            vehicle->transform()->SetPosition(vehicleSlime->transform()->position() +
                                              kFirstRoundPuddleOffset);
    } else {
        // Later rounds give control back before the drive-in, so the player is not kept waiting
        // while the vehicle arrives.
        if (_interactionSystem) _interactionSystem->Unlock();
        vehicle->PlayDriveInSounds();
        MakeVorboLookAt(vehicle->transform(), true);
        // Tied to the destroy token, not to the activity being active, so the wait is cancelled
        // when this object goes away.
        co_await vehicle->AnimateDriveInAsync(OnDestroyCancelToken());
        // Set here so that it already holds when VorbosIntro starts. The first round skips this
        // branch and gets the flag from the shared lines below.
        _isVehicleStuck = true;
        VorbosIntro(false).Forget();
    }
    // From here on both kinds of round are the same: the driver starts waving, the vehicle and the
    // slime take their stuck state, and the hints are brought into line with the flags.
    Resume(vehicle.get(), false);
    vehicle->StuckCar(_isFirstCompletion);
    if (vehicleSlime) vehicleSlime->CaptureVehicle();
    _isVehicleStuck = true;
    if (vehicleSlime) vehicleSlime->EnableNavMesh();
    CheckSignaling();
}

// --- build phase --------------------------------------------------------------------------------

engine::Routine StuckInSlimeActivity::WaitAndStartBuildWedge(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The party may have left during the wait, so the phase changes only if the activity is still
    // active.
    if (_isActive && _fsm) _fsm->GoToState(State::CarStuck_BuildWedge);
}

// Undoes the lock and the disabled affordances from CarStuck_Start_Enter, so this is where
// building can begin. Without a modeler controller the pieces still work, but no button is shown
// and no hero glances at it.
void StuckInSlimeActivity::CarStuck_BuildWedge_Enter() {
    if (_interactionSystem) _interactionSystem->Unlock();
    SetPieceAffordances(true);
    if (!_modelerController) return;
    _modelerController->ShowButton(false);
    for (auto* hero : Heroes())
        if (hero->Animation() && hero->Animation()->Looking())
            hero->Animation()->Looking()->SetTemporaryObjectOfInterest(
                _modelerController->GetVisualTransform(), 2.5f);
    StartCoroutine(WaitAndShowVorboModeler());
}

// Moves the hints on from the fulcrum to the plank: the piece and its target area go quiet, and
// the plank starts to signal. The walk to the lever is started but not awaited, so the handler
// goes on at once.
void StuckInSlimeActivity::OnLeverFulcrumPositioned() {
    _isFulcrumPositioned = true;
    if (stuckInSlimeLeverFulcrum) Pause(stuckInSlimeLeverFulcrum->transform());
    Pause(_fulcrumAssemblePosition.get());
    // A plank that a hero already carries needs no hint asking for it to be picked up.
    if (leverPlankActor && !IsCarried(leverPlankActor.get()))
        Resume(leverPlankActor->transform(), true);
    if (_characterParty && _frontOfLeverAnchors) {
        _characterParty
            ->GoToPositionsWithTimeoutAsync(_frontOfLeverAnchors->GetPositionsFromAnchors(),
                                            ActivableCancelToken(), 1, kWalkTimeout, false)
            .Forget();
        _characterParty->AllCharactersRotateTowardPosition(MainCameraPosition());
    }
    if (_barrelPlacementSound && stuckInSlimeLeverFulcrum)
        _barrelPlacementSound->PlaySoundAtTransformAndForget(stuckInSlimeLeverFulcrum->transform());
}

// Only the hero who made the mistake reacts: first the negative animation, then after one second
// the walk back. The hero is handed on as a Ref because it may be gone when the wait is over.
void StuckInSlimeActivity::OnLeverPlankWronglyPositioned(CharacterComponent* character) {
    if (!character) return;
    if (character->Animation()) character->Animation()->DoNegative();
    StartCoroutine(WaitAndGoBack(engine::Ref<CharacterComponent>(character)));
}

engine::Routine StuckInSlimeActivity::WaitAndGoBack(engine::Ref<CharacterComponent> character) {
    co_await engine::WaitForSeconds{1.0f};
    if (!character || !character->Movement()) co_return;
    character->Movement()->RotateTowardPosition(MainCameraPosition());
    // The third anchor is the waiting place. The size is tested again because the list is fetched
    // anew at this moment, long after Start checked it.
    auto anchors = _frontOfLeverAnchors ? _frontOfLeverAnchors->Anchors() : std::vector<Anchor*>{};
    if (anchors.size() > 2 && anchors[2])
        character->Movement()->GoToPosition(anchors[2]->transform()->position(), 1);
}

// Ends the building and starts a chain of timers: a small celebration after 0.5 s, then
// GoToPilingPosition 1.5 s later, so the piling phase begins 2 s after the plank is in place.
void StuckInSlimeActivity::OnLeverPlankPositioned() {
    _isPlankPositioned = true;
    if (leverPlankActor)
        if (auto* box = leverPlankActor->GetComponent<engine::BoxCollider>())
            box->SetSize(kPlankPlacedSize);
    if (_currentVehicle) Pause(_currentVehicle->PlankPosition());
    if (leverPlankActor) Pause(leverPlankActor->transform());
    // Silences the heroes' own hint during the celebration; CarStuck_PileVorbo_Enter resumes it.
    Pause(this);
    stuckInSlimeLeverPlank->UpdatePlankPivotPoint();
    DoAfter(0.5f, &StuckInSlimeActivity::CompleteBuildingWedgeState);
    if (_plankPlacementSound)
        _plankPlacementSound->PlaySoundAtTransformAndForget(stuckInSlimeLeverPlank->transform());
}

void StuckInSlimeActivity::CompleteBuildingWedgeState() {
    if (_characterParty) _characterParty->VorboCelebrateSmall(Leader(), nullptr);
    DoAfter(1.5f, &StuckInSlimeActivity::GoToPilingPosition);
}

// The walk runs on by itself, so the phase changes while the heroes are still on their way.
void StuckInSlimeActivity::GoToPilingPosition() {
    GoToFrontOfLever().Forget();
    if (_fsm) _fsm->GoToState(State::CarStuck_PileVorbo);
}

// Waits for the walk, or its timeout, before the heroes turn and the first plank place is marked.
// A cancelled walk ends quietly with neither step. Other exceptions are logged here, because the
// caller has let go of the task and would not see them.
engine::Task<> StuckInSlimeActivity::GoToFrontOfLever() {
    if (!_characterParty || !_frontOfLeverAnchors) co_return;
    try {
        co_await _characterParty->GoToPositionsWithTimeoutAsync(
            _frontOfLeverAnchors->GetPositionsFromAnchors(), ActivableCancelToken(), 1,
            kWalkTimeout, true);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        Core::Util::GDebug::GDebug::LogError(
            std::string("[StuckInSlimeActivity_CarStuck::GoToFrontOfLever] (") + e.what() + ")");
        co_return;
    }
    _characterParty->AllCharactersRotateTowardPosition(MainCameraPosition());
    Resume(stuckInSlimeLeverPlank->PlankPositionToSignal(0), true);
}

// The plank needs the current vehicle to go with the piling, so this must run after ChooseVehicle
// has set it.
void StuckInSlimeActivity::CarStuck_PileVorbo_Enter() {
    Resume(this, false);
    stuckInSlimeLeverPlank->SetIsPilingVorbos(_currentVehicle.get());
}

// --- the vehicle comes free --------------------------------------------------------------------

void StuckInSlimeActivity::OnVehicleUnstuck() {
    // Starts the closing sequence, timed from this moment: jump at 1.75 s, landing at 2.25 s, a
    // look at the vehicle at 2.5 s and the celebration at 7.2 s. The landing adds gravity for the
    // pieces at 3.25 s.
    if (_modelerController) _modelerController->HideButton();
    if (vehicleSlime) vehicleSlime->FreeVehicle();
    StopSignaling();
    if (_vehicleLand && _currentVehicle)
        _vehicleLand->PlaySoundAtTransformAndForget(_currentVehicle->transform());
    // ActivateCarStuck reads this to tell a vehicle that is already free from one that still needs
    // help.
    _isVehicleStuck = false;
    if (_currentVehicle) _currentVehicle->PlayDriveOutSounds();
    // Stays locked through the whole sequence until EndCarStuck, so the player cannot pull heroes
    // or pieces out of the jump. DeactivateCarStuck releases it if the party leaves earlier.
    if (_interactionSystem) _interactionSystem->Lock();
    if (_characterParty) _characterParty->AllCharactersRotateTowardPosition(MainCameraPosition());
    DoAfter(1.75f, &StuckInSlimeActivity::JumpFromLever);
    DoAfter(2.25f, &StuckInSlimeActivity::JumpLand);
    // Written out because the member form of DoAfter takes a step without arguments, and this one
    // passes two.
    StartCoroutine(Tamblin::Utils::DoAfter(2.5f, [self = engine::Ref<StuckInSlimeActivity>(this)] {
        if (self && self->_currentVehicle)
            self->MakeVorboLookAt(self->_currentVehicle->transform(), true);
    }));
    DoAfter(7.2f, &StuckInSlimeActivity::StartCelebrate);
}

void StuckInSlimeActivity::JumpFromLever() {
    // The plank's box is off from the jump at 1.75 s until WaitAndEnableGravityOnLeverItems at
    // 3.25 s, so it takes no part in collisions while the heroes leave it and the plank glides
    // back.
    if (leverPlankActor)
        if (auto* box = leverPlankActor->GetComponent<engine::BoxCollider>())
            box->SetEnabled(false);
    for (auto* hero : Heroes()) {
        // A kinematic body ignores forces and gravity, so it is released before the jump.
        if (auto* body = hero->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
        if (hero->Animation()) hero->Animation()->JumpStart();
        if (hero->Movement()) {
            const auto p = hero->transform()->position();
            // The target lies two units back along the world's forward axis and one unit up,
            // whichever way the hero is facing.
            hero->Movement()->SetFreeDestination(FreeMovementData(
                p - engine::Vector3::forward() * 2 + engine::Vector3::up(), true, 2, false));
        }
    }
}

void StuckInSlimeActivity::JumpLand() {
    for (auto* hero : Heroes()) {
        if (hero->Animation()) hero->Animation()->JumpLand();
        if (hero->GroundCheck()) hero->GroundCheck()->SetEnabled(true);
    }
    // Lets FixedUpdate carry both pieces back. The timer at the end of this method stops it after
    // one second, which at 10 units per second is enough for a distance of about 10 units.
    _hasToReturnToOriginalPosition = true;
    if (leverPlankActor)
        if (auto* box = leverPlankActor->GetComponent<engine::BoxCollider>())
            box->SetSize(kPlankFreedSize);
    stuckInSlimeLeverPlank->Unstuck();
    // The fulcrum is about to leave its spot, so it must stop blocking navigation there.
    if (stuckInSlimeLeverFulcrum && stuckInSlimeLeverFulcrum->NavMeshObstacle())
        stuckInSlimeLeverFulcrum->NavMeshObstacle()->SetEnabled(false);
    StartCoroutine(WaitAndSayProblemSolved());
    DoAfter(1, &StuckInSlimeActivity::WaitAndEnableGravityOnLeverItems);
}

void StuckInSlimeActivity::WaitAndEnableGravityOnLeverItems() {
    if (leverPlankActor)
        if (auto* box = leverPlankActor->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    // Cleared before gravity comes on; otherwise FixedUpdate would keep pulling the pieces back to
    // the point 3 units up and they could not fall.
    _hasToReturnToOriginalPosition = false;
    // Both pieces are cast to their common base so that one loop can treat them alike. A missing
    // piece stays null through the cast and is skipped.
    for (StuckInSlimeLeverPiece* piece :
         {static_cast<StuckInSlimeLeverPiece*>(stuckInSlimeLeverFulcrum.get()),
          static_cast<StuckInSlimeLeverPiece*>(stuckInSlimeLeverPlank.get())})
        if (piece) {
            piece->EnableGravity(true);
            piece->EnableMainCollider(true);
        }
}

// 1.95 s after the landing, 4.2 s after the vehicle came free.
engine::Routine StuckInSlimeActivity::WaitAndSayProblemSolved() {
    co_await engine::WaitForSeconds{1.95f};
    MakeVorboLookAt(MainCameraTransform(), true);
    auto* leader = Leader();
    // A missing leader, voice component or line leaves this null, and the sequence goes on without
    // speech.
    auto* line = leader && leader->Audio() ? leader->Audio()->ProblemSolved() : nullptr;
    if (line && _characterParty) line->PlayVorboVO(_characterParty.get());
}

// Raises the event for listeners first, then lets the heroes celebrate, and closes the round in
// the same call without waiting for the animation.
void StuckInSlimeActivity::StartCelebrate() {
    RaiseCelebrationEvent(CelebrationKind::Large);
    if (_characterParty) _characterParty->AllVorbosCelebrate(nullptr, CelebrationKind::Large);
    EndCarStuck();
}

void StuckInSlimeActivity::EndCarStuck() {
    // From now on ChooseVehicle draws at random, the set-up puts the pieces back to their recorded
    // poses, and the vehicle drives in.
    _isFirstCompletion = false;
    for (auto* hero : Heroes()) {
        if (auto* actor = hero->Actor()) {
            if (_dragAffordance) actor->SetAffordanceState(_dragAffordance->Id(), true);
            if (_tapAffordance) actor->SetAffordanceState(_tapAffordance->Id(), true);
        }
    }
    RemoveTapOverride();
    if (_interactionSystem) _interactionSystem->Unlock();
    // Counted from the celebration. With a DriveOutTime of 10 the vehicle is hidden 8 s from now,
    // which is 15.2 s after it came free.
    const float delay = _currentVehicle ? _currentVehicle->DriveOutTime() - 2 : 0;
    DoAfter(delay, &StuckInSlimeActivity::DisableVehicle);
}

// The vehicle is hidden even if the party has left, but the phase moves on only while active. In
// the other case the state stays at CarStuck_PileVorbo, and ActivateCarStuck finishes the step on
// return.
void StuckInSlimeActivity::DisableVehicle() {
    if (_currentVehicle) _currentVehicle->sceneObject()->SetActive(false);
    if (_isActive && _fsm) _fsm->GoToState(State::CarStuck_End);
}

void StuckInSlimeActivity::CarStuck_End_Enter() {
    // Must come before the next set-up, which subscribes again and may choose the other vehicle;
    // keeping the old set would make the handlers run twice for the same event.
    UnsubscribeActors();
    _fsm->GoToState(State::CarStuck_Start);
}

void StuckInSlimeActivity::DoAfter(float seconds, void (StuckInSlimeActivity::*step)()) {
    StartCoroutine(
        Tamblin::Utils::DoAfter(seconds, [self = engine::Ref<StuckInSlimeActivity>(this), step] {
            if (self) (self.get()->*step)();
        }));
}

// --- leaving and coming back ---------------------------------------------------------------------

void StuckInSlimeActivity::ActivateCarStuck() {
    // Clearing first makes this correct whether or not the subscriptions were still in place, and
    // no event is handled twice.
    UnsubscribeActors();
    SubscribeActors();
    CheckSignaling();
    if (_modelerController) _modelerController->HideButton();
    // In the first round the button stays hidden here; the building and piling branch below can
    // still show it.
    if (_isVehicleStuck && !_isFirstCompletion && _modelerController)
        _modelerController->ShowButton(true);
    const State state = _fsm->CurrentStateName();
    // The vehicle came free but the party left before the round was closed, so the round is ended
    // now and a new one begins.
    if (!_isVehicleStuck && state == State::CarStuck_PileVorbo) {
        _fsm->GoToState(State::CarStuck_End);
    } else if (_isVehicleStuck && state == State::CarStuck_Start) {
        VorbosIntro(false).Forget();
    } else if ((state == State::CarStuck_BuildWedge && _isVehicleStuck) ||
               state == State::CarStuck_PileVorbo) {
        VorbosIntro(true).Forget();
        Resume(this, false);
        if (_modelerController) _modelerController->ShowButton(true);
    }
    RestorePieces();
}

// Pieces hidden while the party was away come back to their start poses.
void StuckInSlimeActivity::RestorePieces() {
    // A piece that was placed before the party left was not hidden and keeps its place on the
    // lever. One that is unplaced but still visible is also left where it lies.
    if (!_isFulcrumPositioned && stuckInSlimeLeverFulcrum &&
        !stuckInSlimeLeverFulcrum->sceneObject()->activeSelf()) {
        stuckInSlimeLeverFulcrum->transform()->SetPosition(_leverFulcrumInitialPosition);
        stuckInSlimeLeverFulcrum->transform()->SetRotation(_leverFulcrumInitialRotation);
        stuckInSlimeLeverFulcrum->sceneObject()->SetActive(true);
    }
    if (!_isPlankPositioned && leverPlankActor && !leverPlankActor->sceneObject()->activeSelf()) {
        leverPlankActor->transform()->SetPosition(_leverPlankInitialPosition);
        leverPlankActor->transform()->SetRotation(_leverPlankInitialRotation);
        leverPlankActor->sceneObject()->SetActive(true);
    }
}

void StuckInSlimeActivity::DeactivateCarStuck() {
    // Leaves the heroes as the rest of the game expects them: hands empty, drag and tap
    // affordances on, ground check on. The placed flags and the state are kept, so
    // ActivateCarStuck can pick up the same round.
    UnsubscribeActors();
    StopSignaling();
    for (auto* hero : Heroes()) {
        auto* actor = hero->Actor();
        if (!actor) continue;
        // A hero without a capturer gives null, and the cast of null is null again, so such a hero
        // passes through without a cancel.
        if (auto* capturer = dynamic_cast<IActionPerformer*>(actor->GetPerformer<ICapturer>()))
            capturer->CancelAction();
        if (hero->Animation()) hero->Animation()->DropHeavyObject();
        if (_dragAffordance) actor->SetAffordanceState(_dragAffordance->Id(), true);
        if (_tapAffordance) actor->SetAffordanceState(_tapAffordance->Id(), true);
        if (hero->GroundCheck()) hero->GroundCheck()->SetEnabled(true);
    }
    // Pieces that are not yet in place are hidden until RestorePieces brings them back; placed
    // ones stay on show.
    if (stuckInSlimeLeverFulcrum && !_isFulcrumPositioned)
        stuckInSlimeLeverFulcrum->sceneObject()->SetActive(false);
    if (leverPlankActor && !_isPlankPositioned) leverPlankActor->sceneObject()->SetActive(false);
    if (_modelerController) _modelerController->HideButton();
    // The party can leave in a locked or an unlocked phase, so the lock is tested first and
    // released only when it is held.
    if (_interactionSystem && _interactionSystem->IsLocked()) _interactionSystem->Unlock();
}

void StuckInSlimeActivity::DropCapturedObjects() {
    for (auto* hero : Heroes()) {
        auto* capturer = hero->Actor() ? hero->Actor()->GetPerformer<ICapturer>() : nullptr;
        auto* held = capturer ? dynamic_cast<Actor*>(capturer->Captured()) : nullptr;
        // Only the two lever pieces are taken away; anything else a hero carries is left in its
        // hands.
        if (!held || !(held->HasTag(LeverFulcrumTag) || held->HasTag(LeverPlankTag))) continue;
        held->CancelAllActions();
        // Keeps the piece from being picked up again for one second after its actions are
        // cancelled.
        InteractionFrameworkActorExtensions::SetAllActionsLockedForInterval(held, 1,
                                                                            OnDestroyCancelToken());
        // An unplaced piece hidden here is shown again at its start pose by RestorePieces.
        held->sceneObject()->SetActive(false);
    }
}

// --- subscriptions ----------------------------------------------------------------------------

void StuckInSlimeActivity::SubscribeActors() {
    using A = Actor;
    using H = A::ActorHandler;
    using S = StuckInSlimeActivity;
    // All subscriptions go into one list, so clearing it in UnsubscribeActors ends them together.
    // The method only adds, which is why its callers clear the list before a repeated call.
    auto& subs = actorSubscriptions_;
    auto actorEvent = [&](Actor* source, auto add, auto remove, void (S::*handler)(IActor*)) {
        // A null source is skipped, so a hero without an actor or a missing piece costs only its
        // own events.
        if (source) subs.push_back(engine::Subscribe(source, add, remove, H(this, handler)));
    };
    for (auto* hero : Heroes()) {
        actorEvent(hero->Actor(), &A::AddOnActorDragStarted, &A::RemoveOnActorDragStarted,
                   &S::OnCharacterDragStarted);
        actorEvent(hero->Actor(), &A::AddOnActorDragEnded, &A::RemoveOnActorDragEnded,
                   &S::OnCharacterDragEnded);
        actorEvent(hero->Actor(), &A::AddOnActorCaptureEnded, &A::RemoveOnActorCaptureEnded,
                   &S::OnCharacterCaptureEnded);
    }
    actorEvent(_currentVehicleActor.get(), &A::AddOnActorTapped, &A::RemoveOnActorTapped,
               &S::OnVehicleTapped);
    // These four events drive the round: the fulcrum placed, the plank placed, the plank put in
    // the wrong spot, and the vehicle free.
    if (auto* vehicle = _currentVehicle.get()) {
        using V = StuckInSlimeVehicleController;
        subs.push_back(engine::Subscribe(vehicle, &V::AddOnLeverFulcrumPositioned,
                                         &V::RemoveOnLeverFulcrumPositioned,
                                         V::Handler(this, &S::OnLeverFulcrumPositioned)));
        subs.push_back(engine::Subscribe(vehicle, &V::AddOnLeverPlankPositioned,
                                         &V::RemoveOnLeverPlankPositioned,
                                         V::Handler(this, &S::OnLeverPlankPositioned)));
        subs.push_back(engine::Subscribe(
            vehicle, &V::AddOnLeverPlankWronglyPositioned, &V::RemoveOnLeverPlankWronglyPositioned,
            V::CharacterHandler(this, &S::OnLeverPlankWronglyPositioned)));
        subs.push_back(engine::Subscribe(vehicle, &V::AddOnVehicleUnstuck,
                                         &V::RemoveOnVehicleUnstuck,
                                         V::Handler(this, &S::OnVehicleUnstuck)));
    }
    // Pairs each piece with its own handlers for the same four events. Both tuples must have the
    // same type to share one list, so a new handler needs the same signature as its counterpart.
    for (auto [piece, tapped, captured, dragStarted, dragEnded] :
         {std::tuple{leverFulcrumActor.get(), &S::OnLeverFulcrumTapped, &S::OnLeverFulcrumCaptured,
                     &S::OnLeverFulcrumDragStarted, &S::OnLeverFulcrumDragEnded},
          std::tuple{leverPlankActor.get(), &S::OnLeverPlankTapped, &S::OnLeverPlankCaptured,
                     &S::OnLeverPlankDragStarted, &S::OnLeverPlankDragEnded}}) {
        actorEvent(piece, &A::AddOnActorTapped, &A::RemoveOnActorTapped, tapped);
        actorEvent(piece, &A::AddOnActorCapturedStarted, &A::RemoveOnActorCapturedStarted,
                   captured);
        actorEvent(piece, &A::AddOnActorDragStarted, &A::RemoveOnActorDragStarted, dragStarted);
        actorEvent(piece, &A::AddOnActorDragEnded, &A::RemoveOnActorDragEnded, dragEnded);
    }
    if (stuckInSlimeLeverPlank)
        subs.push_back(engine::Subscribe(
            stuckInSlimeLeverPlank.get(), &StuckInSlimeLeverPlank::AddOnPlankPositionFilled,
            &StuckInSlimeLeverPlank::RemoveOnPlankPositionFilled,
            Quillmoth::Core::Delegate<>(this, &S::OnPlankPositionFilled)));
    if (_modelerController) {
        // The button callbacks are lambdas, so they carry a Ref and test it before calling back.
        auto self = engine::Ref<StuckInSlimeActivity>(this);
        subs.push_back(_modelerController->OnModelerButtonPressed.Subscribe([self] {
            if (self) self->OnModelerButtonPressed();
        }));
        subs.push_back(_modelerController->OnModelerExitButtonPressed.Subscribe([self] {
            if (self) self->OnModelerExitButtonPressed();
        }));
    }
    actorEvent(vehicleSlime.get(), &A::AddOnActorTapped, &A::RemoveOnActorTapped,
               &S::OnSlimeTapped);
}

void StuckInSlimeActivity::UnsubscribeActors() {
    // Also ends the tap override, so a tap does not keep its special meaning when nobody here is
    // listening.
    actorSubscriptions_.clear();
    RemoveTapOverride();
}

// Replaces every part, so a field left null in the argument clears the member. Call it before
// Start: the content check there needs the plank and the lever anchors.
void StuckInSlimeActivity::SetParts(const Parts& parts) {
    _frontOfVehicleAnchors = parts.frontOfVehicleAnchors;
    _frontOfLeverAnchors = parts.frontOfLeverAnchors;
    capturedAffordance = parts.capturedAffordance;
    draggedAffordance = parts.draggedAffordance;
    vehicleStartPosition = parts.vehicleStartPosition;
    vehicleSlime = parts.vehicleSlime;
    _fulcrumAssemblePosition = parts.fulcrumAssemblePosition;
    stuckInSlimeLeverPlank = parts.plank;
    fakeTruck = parts.fakeTruck;
    _driverWaveSound = parts.driverWaveSound;
    _slimeSound = parts.slimeSound;
    _plankPlacementSound = parts.plankPlacementSound;
    _barrelPlacementSound = parts.barrelPlacementSound;
    _vehicleLand = parts.vehicleLand;
    _dragAffordance = parts.dragAffordance;
    _tapAffordance = parts.tapAffordance;
    _modelerController = parts.modelerController;
    _donutIncidental = parts.donutIncidental;
}

using S = StuckInSlimeActivity;
// Ties quoted names to members for injection and for stored fields. The names are separate from
// the C++ identifiers, so renaming a member leaves its quoted name as it is. The container is
// optional, which is why the code that makes vehicles and fulcrums has a second way without it.
ENGINE_REGISTER(StuckInSlimeActivity, Levels::Activities::ActivityBase,
                "Tamblin.Activities.RevavEzadi.StuckInSlime.StuckInSlimeActivity",
                t.InjectOptional("_container", &S::_container);
                t.Inject("_interactionSystem", &S::_interactionSystem);
                t.Field("_frontOfVehicleAnchors", &S::_frontOfVehicleAnchors);
                t.Field("_frontOfLeverAnchors", &S::_frontOfLeverAnchors);
                t.Field("capturedAffordance", &S::capturedAffordance);
                t.Field("draggedAffordance", &S::draggedAffordance);
                t.Field("vehicleStartPosition", &S::vehicleStartPosition);
                t.Field("vehicleSlime", &S::vehicleSlime);
                t.Field("_fulcrumAssemblePosition", &S::_fulcrumAssemblePosition);
                t.Field("stuckInSlimeLeverPlank", &S::stuckInSlimeLeverPlank);
                t.Field("fakeTruck", &S::fakeTruck);
                t.Field("_driverWaveSound", &S::_driverWaveSound);
                t.Field("_slimeSound", &S::_slimeSound);
                t.Field("_plankPlacementSound", &S::_plankPlacementSound);
                t.Field("_barrelPlacementSound", &S::_barrelPlacementSound);
                t.Field("_vehicleLand", &S::_vehicleLand);
                t.Field("_dragAffordance", &S::_dragAffordance);
                t.Field("_tapAffordance", &S::_tapAffordance);
                t.Field("_modelerController", &S::_modelerController);
                t.Field("_donutIncidental", &S::_donutIncidental))

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
