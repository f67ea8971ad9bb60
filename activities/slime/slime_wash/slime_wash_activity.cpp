/*
 * Washes vehicles in an endless loop of rounds, driven by the vehicle's own reports.
 * StartVehicleRound draws a vehicle, listens for its soaped and rinsed reports, hands its patches
 * to the tools and unlocks them. The soaped report moves the hints on to the hose; the rinsed
 * report leads through a wait to FinishRound, which starts the next round. Activate and Deactivate
 * put taps, tools and hints in place and remove them around whatever round is under way. Start has
 * to run before the first Activate, because CheckContent fills washable_ and a round that finds it
 * empty ends at once.
 */
#include "activities/slime/slime_wash/slime_wash_activity.h"

#include <exception>
#include <functional>
#include <string>

#include "activities/slime/slime_wash/cleanable_slime_controller.h"
#include "activities/slime/slime_wash/slime_wash_on_captured_action.h"
#include "activities/slime/slime_wash/slime_wash_vehicle_controller.h"
#include "activities/slime/slime_wash/soap_brush_tool.h"
#include "activities/slime/slime_wash/water_hose_tool.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/contracts/i_track_activity_completed.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

using Core::Util::GDebug::GDebug;
using Game::Interaction::Performers::IActionPerformer;
using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;
using Game::Levels::Internal::Systems::Signaling::Interfaces::OnSignalingDelegate;
using Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using Levels::Activities::CelebrationKind;

namespace {
constexpr float kWalkSpeed = 2;
constexpr float kWalkTimeout = 6;
// Passed only for the hose; the other wobble hints keep the default strength.
constexpr float kHoseHintStrength = 25;
// Gap between the soaped report and the cheer. _isVehicleSoaped is already true while it runs.
constexpr float kSoapedPause = 0.15f;
// Seconds the heroes watch the vehicle leave; on the way in they watch for the vehicle's own
// drive-in time instead.
constexpr float kDriveOutLook = 2.5f;
}  // namespace

void SlimeWashActivity::Awake() {
    ActivityBase::Awake();
    // Lets the first successful Activate start the round loop. Later activations find it false and
    // join the round already running.
    _isFirstTime = true;
}

void SlimeWashActivity::Start() {
    // True also when there is no completion tracker, so the heroes then walk to their anchors on
    // the first activation.
    _isFirstActivation = !(_activityCompleted && _activityCompleted->IsActivityCompleted());
    CheckContent();
}

// Content a round needs: each gap is an error naming it. A vehicle without patches could never
// end its round, so rounds skip it; missing celebration spots leave those heroes standing.
void SlimeWashActivity::CheckContent() {
    const std::string prefix = "[SlimeWashActivity] " + sceneObject()->name() + ": ";
    // Rebuilt from empty, so a second check would not list a vehicle twice. A vehicle entered
    // twice in _vehicles does get two places here and is drawn twice as often.
    washable_.clear();
    if (_vehicles.empty()) GDebug::LogError(prefix + "_vehicles holds no vehicle", this);
    for (std::size_t i = 0; i < _vehicles.size(); ++i) {
        auto* vehicle = _vehicles[i].get();
        if (!vehicle) {
            GDebug::LogError(prefix + "_vehicles " + std::to_string(i) + " is not set", this);
        } else if (vehicle->CleanableSlimes().empty()) {
            GDebug::LogError(
                prefix + "vehicle " + vehicle->sceneObject()->name() + " has no cleanableSlimes",
                this);
        } else {
            washable_.push_back(vehicle);
        }
    }
    // Without a party this is 0 and the comparison below cannot fail. With 4 heroes and 3 spots
    // the error is logged, but the round still runs.
    const std::size_t heroes = _characterParty ? _characterParty->Characters().size() : 0;
    if (_celebrationDestinations.size() < heroes)
        GDebug::LogError(prefix + "_celebrationDestinations holds " +
                             std::to_string(_celebrationDestinations.size()) + " spots for " +
                             std::to_string(heroes) + " heroes",
                         this);
}

void SlimeWashActivity::OnDestroy() {
    // These handlers are bound to this object, so they are dropped before the base class tears it
    // down.
    activationSubscriptions_.clear();
    roundSubscriptions_.clear();
    roundToolSubscriptions_.clear();
    ActivityBase::OnDestroy();
}

// Keeps party order but closes gaps: a party of A, null, B gives A, B, so B has index 1 and takes
// the second celebration spot. Callers need no null check on the entries, and without a party the
// list is empty.
std::vector<SlimeWashActivity::CharacterComponent*> SlimeWashActivity::Heroes() const {
    std::vector<CharacterComponent*> heroes;
    if (!_characterParty) return heroes;
    for (auto* hero : _characterParty->Characters())
        if (hero) heroes.push_back(hero);
    return heroes;
}

SlimeWashActivity::CharacterComponent* SlimeWashActivity::Leader() const {
    return _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
}

engine::Transform* SlimeWashActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

// Follows hero, actor and capturer to the carried item. A missing link at any step gives null, so
// callers need only one check.
SlimeWashActivity::IActor* SlimeWashActivity::CarriedBy(CharacterComponent* hero) {
    auto* actor = hero ? hero->Actor() : nullptr;
    auto* capturer = actor ? actor->GetPerformer<ICapturer>() : nullptr;
    return capturer ? capturer->Captured() : nullptr;
}

bool SlimeWashActivity::IsHeld(CleaningTool* tool) {
    return tool && tool->IsCaptured();
}

// Collects the tools that are set, brushes before hose. The casts give the braced list one element
// type, which needs the full tool classes from their headers.
std::vector<CleaningTool*> SlimeWashActivity::Tools() const {
    std::vector<CleaningTool*> tools;
    for (CleaningTool* tool : {static_cast<CleaningTool*>(soapBrush1.get()),
                               static_cast<CleaningTool*>(soapBrush2.get()),
                               static_cast<CleaningTool*>(waterHose.get())})
        if (tool) tools.push_back(tool);
    return tools;
}

// --- activation ---------------------------------------------------------------------------------

void SlimeWashActivity::Activate() {
    ActivityBase::Activate();
    SlimeWashActivityConfig* config = nullptr;
    // Leaving here keeps setUp_ false, so the matching Deactivate runs only its base part and does
    // not take down what was never put in place.
    if (!TryGetConfig(config)) {
        GDebug::LogError("Invalid config", this);
        return;
    }
    _slimeWashActivityConfig = config;
    // Not awaited: the walk to the anchors runs alongside the setup and the vehicle's arrival.
    if (_isFirstActivation) InitializeFirstPositions().Forget();
    SubscribeActivation();
    setUp_ = true;
    if (_isFirstTime) {
        // Cleared before the round starts, since from then on FinishRound starts each following
        // round. A second start here would run two loops over the same tools and flags.
        _isFirstTime = false;
        StartVehicleRound().Forget();
    }
    if (_activityCompleted) _activityCompleted->SetActivityCompleted();
    // The party left during the wait after rinsing, so nothing else would end that round. The flag
    // is cleared first so that this end runs once; FinishRound then brings in the next vehicle.
    if (roundEndPending_) {
        roundEndPending_ = false;
        FinishRound().Forget();
    }
}

engine::Task<> SlimeWashActivity::InitializeFirstPositions() {
    engine::Ref<SlimeWashActivity> self(this);
    if (!_characterParty || !_anchors) co_return;
    co_await _characterParty->GoToPositionsWithTimeoutAsync(_anchors->GetPositionsFromAnchors(),
                                                            ActivableCancelToken(), kWalkSpeed,
                                                            kWalkTimeout, true);
    // Reached only when the walk returns normally. If the await ends in an exception the flag
    // stays true and the next activation sends the heroes again.
    if (self) self->_isFirstActivation = false;
}

// The object passed first is the key of each hint: a transform for things, the hero itself for
// heroes. Unregistering, pausing and resuming must use that same key.
void SlimeWashActivity::RegisterSignaling() {
    if (!_signaling) return;
    if (soapBucket)
        _signaling->RegisterForSignaling(soapBucket->transform(), SignalingKind::LiftAndWobble,
                                         HintPeriod, true);
    if (soapBrush1)
        _signaling->RegisterForSignaling(soapBrush1->transform(), SignalingKind::RotateWobble,
                                         HintPeriod, false);
    if (_waterDispenserSignalingRoot)
        _signaling->RegisterForSignaling(_waterDispenserSignalingRoot.get(),
                                         SignalingKind::RotateWobble, HintPeriod, false);
    if (waterHoseTransform)
        _signaling->RegisterForSignaling(waterHoseTransform.get(), SignalingKind::RotateWobble,
                                         HintPeriod, false, nullptr, kHoseHintStrength);
    // The second brush has no wobble: its hint calls CustomBrushSignal, which plays the particle
    // effect.
    if (soapBrush2)
        _signaling->RegisterForCustomSignaling(
            soapBrush2->transform(),
            OnSignalingDelegate(this, &SlimeWashActivity::CustomBrushSignal), HintPeriod, false);
    // Covers all vehicles, not just the current one, because the round can change vehicle during
    // an activation. Pause and Resume then pick out the current one through VehicleKey.
    for (auto& vehicle : _vehicles) {
        if (!vehicle) continue;
        vehicle->Activate();
        _signaling->RegisterForSignaling(vehicle->transform(), SignalingKind::RotateWobble,
                                         HintPeriod, false);
    }
    for (auto* hero : Heroes())
        _signaling->RegisterCharacterForSignaling(hero, HintPeriod, false, "Wave");
}

void SlimeWashActivity::UnregisterSignaling() {
    if (!_signaling) return;
    if (soapBucket) _signaling->UnregisterForSignaling(soapBucket->transform());
    if (soapBrush1) _signaling->UnregisterForSignaling(soapBrush1->transform());
    if (soapBrush2) _signaling->UnregisterForSignaling(soapBrush2->transform());
    if (_waterDispenserSignalingRoot)
        _signaling->UnregisterForSignaling(_waterDispenserSignalingRoot.get());
    if (waterHoseTransform) _signaling->UnregisterForSignaling(waterHoseTransform.get());
    for (auto& vehicle : _vehicles)
        if (vehicle) _signaling->UnregisterForSignaling(vehicle->transform());
    for (auto* hero : Heroes()) _signaling->UnregisterForSignaling(hero);
}

void SlimeWashActivity::Deactivate() {
    ActivityBase::Deactivate();
    // Skips the teardown when Activate stopped at the config or when this activation has already
    // been taken down.
    if (!setUp_) return;
    setUp_ = false;
    for (auto* hero : Heroes()) {
        auto* actor = hero->Actor();
        if (!actor) continue;
        auto* capturer = actor->GetPerformer<ICapturer>();
        // Empties the hands of heroes who carry something. This happens before
        // activationSubscriptions_ is cleared, so handlers held there can still hear the carry
        // end. The cast is needed because cancelling belongs to the performer interface, not to
        // the capturer.
        if (capturer && capturer->IsFull())
            if (auto* performer = dynamic_cast<IActionPerformer*>(capturer))
                performer->CancelAction();
        // An equal delegate built from the same object and method names the handler to remove, so
        // none has to be stored.
        actor->UnregisterOverrideOnTap(
            Actor::ActorHandler(this, &SlimeWashActivity::OnCharacterTapped));
    }
    // Only the activation's handlers go. The round's two lists stay, because a round carries on
    // through a deactivation and its vehicle's reports are still needed.
    activationSubscriptions_.clear();
    for (auto* tool : Tools()) tool->Deactivate();
    UnregisterSignaling();
}

void SlimeWashActivity::NotifyNPCInteractionRequest(Levels::Activities::INPCWayPointManager* npc) {
    if (!npc || !npc->IsVisible()) return;
    for (auto* hero : Heroes()) {
        // Heroes busy with an action do not wave. A hero without an actor passes this test and
        // waves if he has an animation component.
        if (hero->Actor() && hero->Actor()->IsPerformingAnyAction()) continue;
        if (hero->Animation()) hero->Animation()->WaveAt(npc->AgentTransform());
    }
}

// --- the round ----------------------------------------------------------------------------------

engine::Task<> SlimeWashActivity::StartVehicleRound() {
    engine::Ref<SlimeWashActivity> self(this);
    // Reset before anything else, because the hint starters read both flags: a leftover soaped
    // flag would keep the bucket hint from starting for the new vehicle.
    _isVehicleSoaped = false;
    _isVehicleRinsed = false;
    if (washable_.empty()) co_return;
    // Relies on the upper bound being excluded: with 3 washable vehicles the index must be 0, 1 or
    // 2. The same vehicle may come twice in a row.
    const int index = engine::Random::Range(0, static_cast<int>(washable_.size()));
    _currentVehicle = washable_[static_cast<std::size_t>(index)];
    auto vehicle = _currentVehicle;
    ++roundsStarted_;
    // Initialized before the handlers are added, so a report raised while it resets cannot count
    // as progress in this round.
    vehicle->Initialize();
    // Drops the last round's handlers. If the same vehicle is drawn again, keeping them would run
    // each report twice and start two round ends.
    roundSubscriptions_.clear();
    using V = SlimeWashVehicleController;
    using S = SlimeWashActivity;
    roundSubscriptions_.push_back(engine::Subscribe(vehicle.get(), &V::AddOnVehicleRinsed,
                                                    &V::RemoveOnVehicleRinsed,
                                                    V::Handler(this, &S::OnVehicleRinsed)));
    roundSubscriptions_.push_back(engine::Subscribe(vehicle.get(), &V::AddOnVehicleSoaped,
                                                    &V::RemoveOnVehicleSoaped,
                                                    V::Handler(this, &S::OnVehicleSoaped)));
    _cleanableSlimes = vehicle->CleanableSlimes();
    // Each tool gets the new patches before it is unlocked below; otherwise a hero could be sent
    // to the previous vehicle's patches.
    for (auto* tool : Tools()) tool->SetSlimeAreas(_cleanableSlimes);
    vehicle->CarveNavMesh(true);
    // Filled before SubscribeRoundTools, whose subscriptions include the patch taps.
    _cleanableSlimeActors = vehicle->CleanableSlimeActors();
    SubscribeRoundTools();
    for (auto* tool : Tools()) tool->EnableDragging();
    for (auto* tool : Tools()) tool->EnableCapturing();
    vehicle->DisableActorPusher();
    auto* config = _slimeWashActivityConfig.get();
    if (config && config->SoundCarIn())
        config->SoundCarIn()->PlaySoundFollowAndForget(vehicle->transform());
    auto party = _characterParty;
    // Captures the party and the vehicle by value and not this object, so the callback does not
    // depend on the activity still existing when the drive-in calls it.
    std::function<void()> lookAtVehicle = [party, vehicle] {
        if (party && vehicle)
            party->AllCharactersLookAtTransform(vehicle->transform(),
                                                vehicle->DriveInTimeInSeconds(), false, {});
    };
    // Uses the destroy token, not the activation's: the vehicle finishes driving in even if the
    // party leaves meanwhile.
    engine::Task<> driveIn = vehicle->AnimateDriveInAsync(OnDestroyCancelToken(), lookAtVehicle);
    co_await driveIn;
    // Either object may have been destroyed during the drive, so both are tested before any member
    // is used.
    if (!self || !vehicle) co_return;
    if (config && config->SoundCarHonk())
        config->SoundCarHonk()->PlaySoundAtTransformAndForget(vehicle->transform());
    StartSoapBucketSignal();
}

engine::Task<> SlimeWashActivity::OnVehicleSoapedAsync() {
    engine::Ref<SlimeWashActivity> self(this);
    // Set before the pause, so a hint requested during it already follows the rules for a soaped
    // vehicle.
    _isVehicleSoaped = true;
    co_await engine::Task<>::Delay(kSoapedPause);
    if (!self) co_return;
    // Stops both motions on every hero, so it does not matter who was working or with which tool.
    for (auto* hero : Heroes())
        if (auto* animation = hero->Animation()) {
            animation->StopCleaning();
            animation->StopHosing();
        }
    RaiseCelebrationEvent(CelebrationKind::Medium);
    if (_characterParty) _characterParty->AllVorbosCelebrate(nullptr, CelebrationKind::Medium);
    // Pausing has to come first; the other way round it would silence the dispenser hint just
    // started.
    StopAllSignals();
    StartWaterDispenserSignal();
}

engine::Task<> SlimeWashActivity::OnVehicleRinsedAsync() {
    engine::Ref<SlimeWashActivity> self(this);
    StopAllSignals();
    // From here on StartWaterDispenserSignal and StartVehicleSignalForWaterHose return at once, so
    // late tool events cannot bring back the hose hints during the celebration.
    _isVehicleRinsed = true;
    const auto heroes = Heroes();
    // Heroes and spots are paired by index up to the shorter list: with 3 heroes and 2 spots the
    // third stays where he is. A spot that is not set is skipped without shifting the others.
    for (std::size_t i = 0; i < heroes.size() && i < _celebrationDestinations.size(); ++i)
        if (heroes[i]->Movement() && _celebrationDestinations[i])
            heroes[i]->Movement()->GoToPosition(_celebrationDestinations[i]->position(), 1);
    try {
        // The activation's token makes leaving cut the wait short and land in the first catch,
        // instead of cheering with the party gone.
        co_await engine::Task<>::Delay(CelebrationWait, engine::DelayType::DeltaTime,
                                       ActivableCancelToken());
    } catch (const engine::OperationCanceledException&) {
        GDebug::Log("Task cancelled, ignore if that's normal", self.get());
        // Left in the wait: the next activation finishes this end.
        if (self) self->roundEndPending_ = true;
        co_return;
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("Unhandled exception: ") + e.what(), self.get());
        co_return;
    }
    if (!self) co_return;
    co_await FinishRound();
}

engine::Task<> SlimeWashActivity::FinishRound() {
    engine::Ref<SlimeWashActivity> self(this);
    try {
        RaiseCelebrationEvent(CelebrationKind::Large);
        if (_characterParty)
            _characterParty->AllVorbosCelebrate(MainCameraTransform(), CelebrationKind::Large);
        // Carrying is locked for each tool, but dragging only for tools no hero holds at this
        // moment. A tool without an actor or without a capturable performer counts as not held.
        for (auto* tool : Tools()) {
            auto* capture =
                tool->GetActor() ? tool->GetActor()->GetPerformer<ICapturable>() : nullptr;
            if (!capture || !capture->IsBeingCaptured()) tool->DisableDragging();
            tool->DisableCapturing();
        }
        // Ends the cleaning reports and patch taps until SubscribeRoundTools adds them for the
        // next vehicle. The vehicle's own two reports stay until StartVehicleRound replaces them.
        roundToolSubscriptions_.clear();
        auto vehicle = _currentVehicle;
        if (!vehicle) co_return;
        // Undoes, with the next call, what StartVehicleRound set on this vehicle, before it drives
        // away and another takes its place.
        vehicle->CarveNavMesh(false);
        vehicle->EnableActorPusher();
        auto* config = _slimeWashActivityConfig.get();
        if (config && config->SoundCarOut())
            config->SoundCarOut()->PlaySoundFollowAndForget(vehicle->transform());
        if (_characterParty)
            _characterParty->AllCharactersLookAtTransform(vehicle->transform(), kDriveOutLook,
                                                          false, {});
        co_await vehicle->AnimateDriveOutAsync(OnDestroyCancelToken());
    } catch (const engine::OperationCanceledException&) {
        GDebug::Log("Task cancelled, ignore if that's normal", self.get());
        co_return;
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("Unhandled exception: ") + e.what(), self.get());
        co_return;
    }
    // Rounds do not nest: StartVehicleRound returns once the vehicle is in, and the next
    // FinishRound comes from that vehicle's rinsed report. This call lies outside the try, so its
    // exceptions go to the caller.
    if (self) co_await StartVehicleRound();
}

// --- hints --------------------------------------------------------------------------------------

engine::Object* SlimeWashActivity::VehicleKey() const {
    return _currentVehicle ? _currentVehicle->transform() : nullptr;
}

// Ignores a null target, so optional scene parts and a missing current vehicle can be passed
// straight in. Resume does the same.
void SlimeWashActivity::Pause(engine::Object* target) {
    if (_signaling && target) _signaling->PauseSignaling(target);
}

void SlimeWashActivity::Resume(engine::Object* target, bool resetTimer, bool signalNow) {
    if (_signaling && target) _signaling->ResumeSignaling(target, resetTimer, signalNow);
}

// Pauses hints but keeps their registrations, so Resume can bring each back with the same key.
void SlimeWashActivity::StopAllSignals() {
    if (soapBrush1) Pause(soapBrush1->transform());
    if (soapBrush2) Pause(soapBrush2->transform());
    Pause(waterHoseTransform.get());
    if (soapBucket) Pause(soapBucket->transform());
    Pause(_waterDispenserSignalingRoot.get());
    Pause(VehicleKey());
    for (auto* hero : Heroes()) Pause(hero);
}

void SlimeWashActivity::StartSoapBucketSignal() {
    // The tools are unlocked before the drive-in ends, so the vehicle may already be soaped when
    // this is called.
    if (_isVehicleSoaped) return;
    if (soapBrush2) Resume(soapBrush2->transform(), false, true);
    if (soapBucket) Resume(soapBucket->transform(), false, true);
}

void SlimeWashActivity::StartVehicleSignalForSoapBrush() {
    if (_isVehicleSoaped) return;
    IActor* carried = CarriedBy(Leader());
    // Only what the leader carries counts; a brush in another hero's hands does not start the
    // vehicle hint.
    if (carried && carried->HasTag(SoapBrushTag)) Resume(VehicleKey(), false, false);
}

void SlimeWashActivity::StartVehicleSignalForSoapBrushDragging() {
    // A brush has nothing left to do on a soaped vehicle, so dragging one then points to the hose
    // instead.
    if (_isVehicleSoaped) {
        StartWaterDispenserSignal();
        return;
    }
    StopAllSignals();
    Resume(VehicleKey(), false, true);
}

void SlimeWashActivity::StartVehicleSignalForWaterHose() {
    // Runs only between the soaped and the rinsed report, the stretch in which the hose has work
    // to do.
    if (!_isVehicleSoaped || _isVehicleRinsed) return;
    StopAllSignals();
    Actor* hose = waterHose ? waterHose->GetActor() : nullptr;
    for (auto* hero : Heroes()) {
        auto* capturer = hero->Actor() ? hero->Actor()->GetPerformer<ICapturer>() : nullptr;
        // The hose is recognised by its actor's name, so another carried actor with the same name
        // would match too.
        if (!hose || !capturer || !capturer->IsCapturing(hose->Name())) continue;
        // Gives the hero's hint at once, which is why the Resume after it passes false for
        // signalNow.
        if (_signaling) _signaling->SignalNow(hero, true);
        Resume(hero, false, false);
    }
    Resume(VehicleKey(), false, true);
    Resume(waterHoseTransform.get(), false, true);
}

void SlimeWashActivity::StartWaterDispenserSignal() {
    if (!_isVehicleSoaped || _isVehicleRinsed) return;
    // With the hose free, the hints show the hose and its dispenser. With it held, the dispenser
    // is left out and the carrying hero waves toward the camera.
    if (!IsHeld(waterHose.get())) {
        Resume(waterHoseTransform.get(), false, true);
        Resume(_waterDispenserSignalingRoot.get(), false, true);
        return;
    }
    Actor* hose = waterHose ? waterHose->GetActor() : nullptr;
    bool leaderHolds = false;
    auto* leader = Leader();
    for (auto* hero : Heroes()) {
        auto* capturer = hero->Actor() ? hero->Actor()->GetPerformer<ICapturer>() : nullptr;
        if (!hose || !capturer || !capturer->IsCapturing(hose->Name())) continue;
        if (hero->Animation()) hero->Animation()->WaveAt(MainCameraTransform());
        if (hero == leader) leaderHolds = true;
    }
    Resume(waterHoseTransform.get(), false, true);
    // The vehicle hint is added only when the leader has the hose, since a tap on a patch sends
    // the leader. If another hero holds it, only the wave and the hose hint appear.
    if (leaderHolds) Resume(VehicleKey(), false, true);
}

void SlimeWashActivity::CustomBrushSignal(engine::Object*) {
    if (_brushSignalPS) _brushSignalPS->Play();
}

// Replaces all designer fields, lists included. Call it before Start: CheckContent reads the
// vehicles there, and washable_ is not rebuilt here.
void SlimeWashActivity::SetParts(const Parts& parts) {
    _anchors = parts.anchors;
    _vehicles.assign(parts.vehicles.begin(), parts.vehicles.end());
    soapBucket = parts.soapBucket;
    waterDispenser = parts.waterDispenser;
    _waterDispenserSignalingRoot = parts.waterDispenserSignalingRoot;
    soapBrush1 = parts.soapBrush1;
    soapBrush2 = parts.soapBrush2;
    waterHose = parts.waterHose;
    waterHoseTransform = parts.waterHoseTransform;
    soapBucketActor = parts.soapBucketActor;
    waterDispenserActor = parts.waterDispenserActor;
    _brushSignalPS = parts.brushSignalPS;
    _celebrationDestinations.assign(parts.celebrationDestinations.begin(),
                                    parts.celebrationDestinations.end());
}

using S = SlimeWashActivity;
// Binds each designer field to its name as text; run-time state is left out. A new designer field
// needs an entry here as well as in Parts and SetParts.
ENGINE_REGISTER(SlimeWashActivity, Levels::Activities::ActivityBase,
                "Tamblin.Activities.RevavEzadi.SlimeWash.SlimeWashActivity",
                t.Field("_anchors", &S::_anchors);
                t.Field("_vehicles", &S::_vehicles); t.Field("soapBucket", &S::soapBucket);
                t.Field("waterDispenser", &S::waterDispenser);
                t.Field("_waterDispenserSignalingRoot", &S::_waterDispenserSignalingRoot);
                t.Field("soapBrush1", &S::soapBrush1); t.Field("soapBrush2", &S::soapBrush2);
                t.Field("waterHose", &S::waterHose);
                t.Field("waterHoseTransform", &S::waterHoseTransform);
                t.Field("soapBucketActor", &S::soapBucketActor);
                t.Field("waterDispenserActor", &S::waterDispenserActor);
                t.Field("_brushSignalPS", &S::_brushSignalPS);
                t.Field("_celebrationDestinations", &S::_celebrationDestinations))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
