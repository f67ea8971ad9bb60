/*
 * Runs the rounds of a colour-sorting game: toys are loaded into a truck, dropped along its drive
 * and put into rockets of their own colour. RoundChain starts a round with BeginCurrentRound; each
 * catch then goes to JudgeCatch, and the one that completes the round leads through
 * TransitionToNextRound back to RoundChain, which calls FinishRound and begins the next. _rounds
 * supplies loads, colours and rocket indexes, while _allSortableObjects and
 * _cachedCurrentRoundRockets hold the current round's toys and rockets. Waits use the destroy
 * token, so Deactivate stops input and signalling but not the round's coroutines.
 */
#include "activities/rocket/sort_it_out/sort_it_out_activity.h"

#include <exception>
#include <string>

#include "activities/rocket/sort_it_out/i_sortable_object.h"
#include "activities/rocket/sort_it_out/quib_truck_controller.h"
#include "activities/rocket/sort_it_out/rocket_controller.h"
#include "activities/rocket/sort_it_out/rocket_grabber_component.h"
#include "core/di/di_context_provider.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/contracts/i_activity_actors.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::SortItOut {

namespace {
using ::Core::Util::GDebug::GDebug;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
using CelebrationKind = Levels::Activities::CelebrationKind;
using Extensions = ::Game::Interaction::Extensions::InteractionFrameworkActorExtensions;

engine::Task<> Wait(float seconds, engine::CancellationToken token) {
    return engine::Task<>::Delay(seconds, engine::DelayType::DeltaTime, token);
}
}  // namespace

void SortItOutActivity::SetScene(const Scene& s) {
    _container = s.container;
    _roundsConfig = s.rounds;
    _objectDropOffsetFromTruck = s.dropOffset;
    _safePositions.assign(s.safePositions.begin(), s.safePositions.end());
    _boundariesCollider = s.boundaries;
    _quibTruck = s.truck;
    _rockets.assign(s.rockets.begin(), s.rockets.end());
    toolDropSoundConfig = s.dropSound;
    _spawnableObjectPrefabs.assign(s.toyTemplates.begin(), s.toyTemplates.end());
}

void SortItOutActivity::OnEnable() {
    Super::OnEnable();
    // The count includes empty rocket slots, since _rounds deals in indexes into _rockets.
    _rounds.Reset(_roundsConfig.get(), static_cast<int>(_rockets.size()));
    // Positions are copied at this moment, so a spot moved later does not change where
    // GoToSafetyAndCelebrate sends the heroes.
    _safePositionVectors.clear();
    for (const auto& spot : _safePositions)
        if (auto* t = spot.get()) _safePositionVectors.push_back(t->position());
}

void SortItOutActivity::OnDestroy() {
    // The subscriptions hold handlers bound to this object, so they go before the base class tears
    // it down.
    grabberSubscriptions_.clear();
    rocketTapSubscriptions_.clear();
    heroDragSubscriptions_.clear();
    toyTapSubscriptions_.clear();
    UnregisterVorboOverrideTapBehavior();
    Super::OnDestroy();
}

void SortItOutActivity::Update() {
    if (!_allowUpdate) return;
    _secondsSinceLastSortableObjectsBoundaryCheck += engine::Time::deltaTime();
    // The timer keeps running before the first load, but no test takes place until toys exist.
    if (_secondsSinceLastSortableObjectsBoundaryCheck <= kBoundaryCheckSeconds ||
        !_sortableObjectsFilled)
        return;
    _secondsSinceLastSortableObjectsBoundaryCheck = 0;
    BoundaryTest();
}

void SortItOutActivity::BoundaryTest() {
    auto* area = _boundariesCollider.get();
    if (!area) return;
    const auto bounds = area->bounds();
    for (auto* toy : _allSortableObjects) {
        auto* actor = toy->Actor();
        // A toy in a hero's hand or with a locked actor is left alone, since flying it back would
        // fight whatever controls it.
        if (!actor || actor->IsLocked() || toy->IsBeingDragged()) continue;
        auto* overlap = toy->OverlapCollider();
        // Touching the area is enough to stay: only a toy whose collider bounds lie wholly outside
        // flies back. One without an overlap collider is not moved.
        if (overlap && !bounds.Intersects(overlap->bounds())) toy->FlyBackToStartPosition();
    }
}

void SortItOutActivity::Activate() {
    // Read before the base call so that a repeated Activate can be told from a real change;
    // otherwise subscriptions would be set up again.
    const bool wasActive = IsActive();
    Super::Activate();
    if (wasActive) return;
    // Restores what Deactivate took away: the rockets' signalling, the captured callbacks and the
    // toys' own signalling. On the first activation there is nothing to restore.
    if (_wasActivityActivated) {
        RegisterCurrentRocketForSignaling();
        for (auto* toy : _allSortableObjects) {
            SubscribeCaptured(toy);
            if (toy->State() == SortableObjectStates::PickableByActors) toy->ResumeSignalling();
        }
    }
    // Rebuilt on each activation, so the list matches the party as it is now and no hero is
    // subscribed twice.
    heroDragSubscriptions_.clear();
    if (_characterParty)
        for (auto* hero : _characterParty->Characters())
            if (auto* actor = hero ? hero->Actor() : nullptr)
                heroDragSubscriptions_.push_back(engine::Subscribe(
                    actor, &::Game::Interaction::Actors::Actor::AddOnActorDragUpdated,
                    &::Game::Interaction::Actors::Actor::RemoveOnActorDragUpdated,
                    ActorDelegate(this, &SortItOutActivity::HandleVorboDragUpdate)));
    ActivateActivity();
    ActivateActorsInput();
    _allowUpdate = true;
    // Starting below zero delays the first boundary test: it needs more than
    // kBoundaryCheckLeadSeconds plus kBoundaryCheckSeconds, later ones just the latter.
    _secondsSinceLastSortableObjectsBoundaryCheck = -kBoundaryCheckLeadSeconds;
}

void SortItOutActivity::Deactivate() {
    const bool wasActive = IsActive();
    Super::Deactivate();
    if (!wasActive) return;
    _allowUpdate = false;
    DeactivateActorsInput();
    heroDragSubscriptions_.clear();
    if (!_wasActivityActivated) return;
    UnregisterCurrentRocketForSignaling();
    UnregisterVorboOverrideTapBehavior();
    // Callbacks come off every toy before any action is cancelled, so the cancelling below is not
    // reported as a toy being let go.
    for (auto* toy : _allSortableObjects) toy->SetOnCapturedStatusChanged(nullptr);
    for (auto* toy : _allSortableObjects) {
        // Toys still in the truck, in flight or in a rocket are left to the coroutines that handle
        // them.
        if (toy->State() != SortableObjectStates::PickableByActors) continue;
        toy->PauseSignalling();
        if (auto* actor = toy->Actor()) actor->CancelAllActions();
        toy->FlyBackToStartPosition();
    }
}

void SortItOutActivity::ActivateActivity() {
    // The rounds start once, at the first activation; later ones find the chain's round where it
    // stands and just bring back the tap behaviour.
    if (_wasActivityActivated) {
        RegisterVorboOverrideTapBehavior();
        return;
    }
    grabberSubscriptions_.clear();
    for (const auto& ref : _rockets)
        if (auto* grabber = ref ? ref->Grabber() : nullptr)
            grabberSubscriptions_.push_back(
                engine::Subscribe(grabber, &RocketGrabberComponent::AddOnGrabbedObject,
                                  &RocketGrabberComponent::RemoveOnGrabbedObject,
                                  RocketGrabberComponent::RocketGrabbedObjectDelegate(
                                      this, &SortItOutActivity::RocketGrabbedObject)));
    // Set before the round check, so an activity without rounds logs its error once and does not
    // try again at the next activation.
    _wasActivityActivated = true;
    // Without a round the chain would only fail, once a frame.
    if (!_rounds.HasRound()) {
        GDebug::LogError("[SortItOutActivity] No round to play", this);
        return;
    }
    RoundChain(false).Forget();
}

void SortItOutActivity::CheckIfCanceled() const {
    OnDestroyCancelToken().ThrowIfCancellationRequested();
}

void SortItOutActivity::SetUpNextRoundData() {
    CheckIfCanceled();
    _rounds.SetUpNextRoundData();
}

// Plays the step from one round to the next. With afterRound false it begins the current round;
// with true it first finishes the old one, moves on and waits. The coroutine ends once a round has
// begun, and the catch that completes that round starts a new chain.
engine::Task<> SortItOutActivity::RoundChain(bool afterRound) {
    // Goes empty if the component is destroyed during an await, which the code after the catch
    // blocks tests before touching members.
    engine::Ref<SortItOutActivity> self(this);
    bool finishFirst = afterRound;
    for (;;) {
        bool roundFailed = false;
        try {
            if (finishFirst) {
                co_await FinishRound();
                SetUpNextRoundData();
                if (auto* round = _rounds.CurrentRoundConfig())
                    co_await Wait(round->_timeToWaitBeforeRound, OnDestroyCancelToken());
            }
            co_await BeginCurrentRound();
            CheckIfCanceled();
            co_return;
        } catch (const engine::OperationCanceledException&) {
            co_return;
        } catch (const SortItOutRounds::InvalidRound& e) {
            GDebug::LogError(e.what(), self.get());
            // C++ allows no co_await inside a catch block, so the failure is noted here and
            // handled below.
            roundFailed = true;
        } catch (const std::exception& e) {
            GDebug::LogError(std::string("[SortItOutActivity] ") + e.what(), self.get());
            co_return;
        }
        if (!roundFailed || !self) co_return;
        // A round that cannot start is skipped: the next one begins after its own wait, at the
        // next frame at the earliest, with fresh colours after the last configured round.
        try {
            // New colours are decided before moving on, in the same order as in FinishRound
            // followed by SetUpNextRoundData.
            if (_rounds.IsLastConfiguredRound()) _rounds.DecideColorsForAllRounds();
            SetUpNextRoundData();
            const auto* round = _rounds.CurrentRoundConfig();
            co_await Wait(round ? round->_timeToWaitBeforeRound : 0, OnDestroyCancelToken());
        } catch (const engine::OperationCanceledException&) {
            co_return;
        }
        // A round that failed to start has nothing to fly off, so the next pass goes straight to
        // BeginCurrentRound.
        finishFirst = false;
    }
}

engine::Task<> SortItOutActivity::BeginCurrentRound() {
    // The rockets' steps do not end with this component: it may be gone when they do.
    engine::Ref<SortItOutActivity> self(this);
    // Tests the reference before the token, because reading the token needs a living component. A
    // destroyed activity thus ends the round as cancelled.
    auto alive = [&self] {
        if (!self) throw engine::OperationCanceledException();
        self->CheckIfCanceled();
    };
    CheckIfCanceled();
    // Reopens TransitionToNextRound, which lets just one caller through per round.
    _roundEnding = false;
    ++roundsBegun_;
    co_await FillTruckTrunkWithSortableObjects();
    _cachedCurrentRoundRockets = GetCurrentRoundRockets();
    const auto& colors = _rounds.CurrentRoundSortableColors();
    // Rockets and colours are paired by position, and the shorter list sets the limit.
    for (std::size_t k = 0; k < _cachedCurrentRoundRockets.size() && k < colors.size(); ++k)
        _cachedCurrentRoundRockets[k]->SetSortableColor(colors[k]);
    std::vector<engine::Task<>> resets;
    // Every rocket is reset, including those not playing this round; these stay hidden and locked
    // because only the round's rockets are brought in below.
    for (const auto& ref : _rockets)
        if (auto* rocket = ref.get()) resets.push_back(rocket->ResetRocket());
    co_await engine::Task<>::WhenAll(resets);
    alive();
    // The rockets rise on their own while the wait before the drive runs.
    for (auto* rocket : _cachedCurrentRoundRockets)
        rocket->AnimateRocketIn(OnDestroyCancelToken()).Forget();
    if (!_cachedCurrentRoundRockets.empty())
        MakeVorboLookAt(_cachedCurrentRoundRockets.front()->transform(), true, false);
    co_await Wait(kBeforeDriveSeconds, OnDestroyCancelToken());
    // PlaySpline calls back once per toy, so the toy count must not change between loading and the
    // end of the drive.
    if (auto* truck = _quibTruck.get())
        co_await truck->PlaySpline(
            static_cast<int>(_allSortableObjects.size()),
            [this](int index) { DropObjectFromQuibTrunk(index); }, OnDestroyCancelToken());
    alive();
    // Rocket signalling and the special tap behaviour start after the drive, when PlaySpline has
    // handed out every drop.
    RegisterCurrentRocketForSignaling();
    RegisterVorboOverrideTapBehavior();
}

// Loads the truck for the round: it matches the round's colours with the toy templates, makes one
// copy per entry and leaves the copies in their driving state. Without a truck it throws, and
// RoundChain logs that and stops.
engine::Task<> SortItOutActivity::FillTruckTrunkWithSortableObjects() {
    auto* truck = _quibTruck.get();
    if (!truck) throw std::logic_error("Sort it out: no truck");
    // The truck has to be back at its start before spawn positions are read, or the toys would be
    // placed where the last drive ended.
    truck->ResetToLoadingPosition();
    // The templates that carry a toy, by their colour.
    std::vector<engine::SceneObject*> templates;
    std::vector<SortableColor> colors;
    for (const auto& ref : _spawnableObjectPrefabs) {
        auto* original = ref.get();
        auto* toy = original ? original->GetComponent<ISortableObject>() : nullptr;
        // Prefabs without a toy are skipped in both lists, keeping them parallel. If the second of
        // three has none, the third becomes index 1 in templates and in colors, and that is the
        // index Load returns.
        if (!toy) continue;
        templates.push_back(original);
        colors.push_back(toy->GetSortableColor());
    }
    const auto load = _rounds.Load(colors);
    const auto spawnPoints = truck->SpawnPoints();
    if (spawnPoints.size() < load.size())
        GDebug::LogWarning("Spawning " + std::to_string(load.size()) +
                           " sortableObjects while there is only " +
                           std::to_string(spawnPoints.size()) +
                           " in the Quib's truck. SpwanPoints will be reused...");
    // The list and the tap subscriptions are emptied together, as the subscriptions belong to the
    // toys of the previous load.
    _allSortableObjects.clear();
    toyTapSubscriptions_.clear();
    _sortableObjectsFilled = true;
    auto* container = _container ? _container->Container() : nullptr;
    auto* trunk = truck->TrunkRoot();
    for (std::size_t i = 0; i < load.size(); ++i) {
        auto* original = templates[static_cast<std::size_t>(load[i])];
        auto* copy = container ? container->InstantiateTemplate(original, trunk)
                               : engine::Instantiate(original, trunk);
        // Spawn points are reused in turn: with three points and five toys the toys take points 0,
        // 1, 2, 0, 1. With no points they go to the trunk, or to the truck itself if it has no
        // trunk.
        const engine::Vector3 place =
            spawnPoints.empty() ? (trunk ? trunk->position() : truck->transform()->position())
                                : spawnPoints[i % spawnPoints.size()]->position();
        copy->transform()->SetPosition(place);
        auto* toy = copy->GetComponent<ISortableObject>();
        toy->Init(this);
        _allSortableObjects.push_back(toy);
        toy->MakeNameUnique();
        toy->SetState_FillingTruckTrunk();
        SubscribeCaptured(toy);
        if (auto* actor = toy->Actor()) {
            toyTapSubscriptions_.emplace_back(
                toy,
                engine::Subscribe(actor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                                  ActorDelegate(this, &SortItOutActivity::OnSortableObjectTapped)));
            // Registration matters for scoring, because CorrectlySortedObjects finds toys through
            // the registered actors.
            RegisterActor(actor);
        }
    }
    // Gives the toys time to come to rest in the trunk before they switch to the driving state.
    co_await Wait(kSettleInTrunkSeconds, OnDestroyCancelToken());
    for (auto* toy : _allSortableObjects) toy->SetState_DrivingInTruckTrunk();
}

void SortItOutActivity::SubscribeCaptured(ISortableObject* toy) {
    toy->SetOnCapturedStatusChanged(
        [this](ISortableObject* t, bool held) { OnSortableObjectCaptured(t, held); });
}

void SortItOutActivity::DropObjectFromQuibTrunk(int index) {
    DropObject(index).Forget();
}

engine::Task<> SortItOutActivity::DropObject(int index) {
    auto* truck = _quibTruck.get();
    if (!truck) co_return;
    // The first drop also opens the tailgate and lets the heroes wave, so both happen once per
    // drive.
    if (index == 0) {
        truck->PlayTailGateOpenAnimation();
        PlayGreetingAnimations().Forget();
    }
    if (index < 0 || index >= static_cast<int>(_allSortableObjects.size())) co_return;
    auto* toy = _allSortableObjects[static_cast<std::size_t>(index)];
    if (auto* sound = toolDropSoundConfig.get())
        sound->PlaySoundAtTransformAndForget(truck->transform());
    const engine::Vector3 at = truck->transform()->position();
    // Offset from the truck's place at the moment of the drop in x and z, while the height is
    // fixed by kDropHeight whatever the truck's own height.
    const engine::Vector3 landing(at.x + _objectDropOffsetFromTruck.x, kDropHeight,
                                  at.z + _objectDropOffsetFromTruck.z);
    // From now on FlyBackToStartPosition returns the toy to its landing spot and not to the trunk.
    toy->SetStartPosition(landing);
    if (auto* actor = toy->Actor()) actor->CancelAllActions();
    toy->PrepareForFlying();
    // The toy leaves the trunk's hierarchy, so it no longer travels with the truck.
    if (auto* actors = ActivityActors(); actors && actors->ActorsContainer())
        toy->Transform()->SetParent(actors->ActorsContainer(), true);
    try {
        co_await toy->FlyToPosition(landing, kDropSeconds, 0, true);
        // Reached after a completed flight only, so a cancelled or failed one does not make the
        // toy pickable.
        toy->SetState_PickableByActors();
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("[SortItOutActivity::DropObjectFromQuibTrunk] ") + e.what());
    }
}

engine::Task<> SortItOutActivity::PlayGreetingAnimations() {
    engine::Ref<SortItOutActivity> self(this);
    if (IsActive() && _characterParty)
        if (auto* truck = _quibTruck.get())
            for (auto* hero : _characterParty->Characters())
                if (auto* animation = hero ? hero->Animation() : nullptr)
                    animation->WaveAt(truck->transform());
    co_await Wait(kGreetingSeconds, OnDestroyCancelToken());
}

void SortItOutActivity::RocketGrabbedObject(RocketController* rocket, ISortableObject* toy,
                                            CharacterComponent* hero) {
    if (!rocket || !toy) return;
    // The rocket and hero go in as references because the judging spans several awaits; a null
    // hero is accepted here.
    JudgeCatch(engine::Ref<RocketController>(rocket), toy, engine::Ref<CharacterComponent>(hero))
        .Forget();
}

// Decides what a catch means. A wrong colour is thrown out; a right one that leaves toys of its
// colour outside earns a small celebration; the last of its colour completes the rocket and
// perhaps the round.
engine::Task<> SortItOutActivity::JudgeCatch(engine::Ref<RocketController> rocketRef,
                                             ISortableObject* toy,
                                             engine::Ref<CharacterComponent> heroRef) {
    engine::Ref<SortItOutActivity> self(this);
    auto* rocket = rocketRef.get();
    if (!rocket) co_return;
    const SortableColor color = rocket->GetSortableColor();
    if (toy->GetSortableColor() != color) {
        FlySortableObjectOutOfRocket(toy, 0);
        co_return;
    }
    std::size_t needed = 0;
    for (auto* t : _allSortableObjects)
        if (t->GetSortableColor() == color) ++needed;
    const std::size_t sorted = CorrectlySortedObjectsOfColor(color).size();
    // With three toys of the colour, the second catch gives 2 < 3 and a small celebration, while
    // the third gives 3 < 3 and falls through to completion. The second condition keeps an already
    // completed rocket from being completed again.
    if (sorted < needed || rocket->IsFullySorted()) {
        auto* hero = heroRef.get();
        if (!hero || !_characterParty) co_return;
        MakeOtherVorboSurprised(hero, false);
        try {
            co_await _characterParty->VorboCelebrateSmallAsync(hero, MainCameraTransform());
        } catch (const engine::OperationCanceledException&) {
            co_return;
        }
        // The hero is fetched again, since hero or activity may have gone during the celebration.
        if (!self || !(hero = heroRef.get())) co_return;
        // Used when there are no safe positions or the picked one is empty.
        engine::Vector3 spot = transform()->position();
        if (!_safePositions.empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(_safePositions.size()));
            if (auto* t = _safePositions[static_cast<std::size_t>(pick)].get())
                spot = t->position();
        }
        if (auto* movement = hero->Movement()) movement->GoToPosition(spot, 1);
        co_return;
    }
    // Set before the await, so a catch judged during the celebration sees a completed rocket. It
    // also makes the last rocket count in AreAllRocketsFullySorted when the celebration size is
    // chosen.
    rocket->SetIsFullySorted(true);
    try {
        co_await GoToSafetyAndCelebrate();
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("Sort it out ERROR : ") + e.what());
    }
    if (!self || !(rocket = rocketRef.get())) co_return;
    // Compares the whole round, not one colour. With six toys to sort and three in this rocket,
    // the round goes on until the other three are in, and this rocket just shuts its door and
    // stops signalling.
    if (static_cast<int>(CorrectlySortedObjects().size()) < _rounds.ObjectsToBeSortedNumber()) {
        rocket->AnimateDoorClose(OnDestroyCancelToken()).Forget();
        if (_signaling) _signaling->PauseSignaling(rocket->RocketBodyToAnimate());
        co_return;
    }
    // Here the door is awaited, so the round does not move on to the fly-off while it is still
    // closing.
    co_await rocket->AnimateDoorClose(OnDestroyCancelToken());
    if (self) TransitionToNextRound();
}

engine::Task<> SortItOutActivity::GoToSafetyAndCelebrate() {
    if (!_characterParty) co_return;
    co_await _characterParty->GoToPositionsWithTimeoutAsync(
        _safePositionVectors, OnDestroyCancelToken(), kSafetySpeed, kSafetyTimeout, false);
    _characterParty->AllVorbosCelebrate(
        nullptr, AreAllRocketsFullySorted() ? CelebrationKind::Large : CelebrationKind::Medium);
}

bool SortItOutActivity::AreAllRocketsFullySorted() const {
    // An empty round list gives true, and so a large celebration.
    for (auto* rocket : _cachedCurrentRoundRockets)
        if (!rocket->IsFullySorted()) return false;
    return true;
}

void SortItOutActivity::TransitionToNextRound() {
    // Two rockets completed close together both get here: the round ends once.
    if (_roundEnding) return;
    _roundEnding = true;
    RoundChain(true).Forget();
}

engine::Task<> SortItOutActivity::FinishRound() {
    engine::Ref<SortItOutActivity> self(this);
    CheckIfCanceled();
    // Taps and signalling are switched off first, so heroes are not drawn back to rockets that are
    // about to leave.
    UnregisterVorboOverrideTapBehavior();
    UnregisterCurrentRocketForSignaling();
    auto* camera = MainCameraTransform();
    co_await PlayCharactersRotateTowardsAnimation(camera ? camera->position() : engine::Vector3{},
                                                  kTurnToCameraSeconds, true);
    std::vector<engine::Task<>> flights;
    // Each rocket gets its own random delay so they do not leave in step; the round waits for the
    // slowest.
    for (auto* rocket : _cachedCurrentRoundRockets)
        flights.push_back(rocket->AnimateFlyOff(engine::Random::value() * kMaxFlyOffDelay,
                                                OnDestroyCancelToken()));
    co_await engine::Task<>::WhenAll(flights);
    if (!self) throw engine::OperationCanceledException();
    CheckIfCanceled();
    // The toys are disposed after the flights, so none disappears while its rocket is still
    // leaving.
    RemoveAllSortedObjects();
    if (_rounds.IsLastConfiguredRound()) _rounds.DecideColorsForAllRounds();
}

engine::Task<> SortItOutActivity::PlayCharactersRotateTowardsAnimation(engine::Vector3 point,
                                                                       float seconds,
                                                                       bool stopMovement) {
    if (_characterParty)
        for (auto* hero : _characterParty->Characters()) {
            if (!hero) continue;
            auto* movement = hero->Movement();
            // Both the go-to action and the movement's destination are dropped, otherwise a
            // walking hero could turn away from the point again.
            if (stopMovement) {
                if (auto* actor = hero->Actor())
                    ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions::
                        CancelActionSilent(
                            actor, std::string(::Tamblin::Levels::Characters::Consts::ActionGoTo));
                if (movement) movement->CancelDestination();
            }
            if (movement) movement->RotateTowardPosition(point);
        }
    co_await Wait(seconds, OnDestroyCancelToken());
}

void SortItOutActivity::RemoveAllSortedObjects() {
    // The list goes with its toys: nothing may reach a disposed one before the next fill.
    const auto toys = std::move(_allSortableObjects);
    _allSortableObjects.clear();
    toyTapSubscriptions_.clear();
    for (auto* toy : toys) {
        // Cleared before Dispose, so a toy being disposed cannot report back to the activity.
        toy->SetOnCapturedStatusChanged(nullptr);
        toy->Dispose();
    }
}

std::vector<RocketController*> SortItOutActivity::GetCurrentRoundRockets() const {
    std::vector<RocketController*> rockets;
    // Indexes must lie within _rockets, whose size OnEnable gave to _rounds. Empty slots are
    // dropped, so the result can be shorter than the index list.
    for (int index : _rounds.CurrentRoundRocketIndexes())
        if (auto* rocket = _rockets[static_cast<std::size_t>(index)].get())
            rockets.push_back(rocket);
    return rockets;
}

std::vector<ISortableObject*> SortItOutActivity::CorrectlySortedObjects() const {
    std::vector<ISortableObject*> sorted;
    // Walks the registered actors instead of _allSortableObjects, so a toy counts only while its
    // actor is registered.
    for (auto* actor : GetActors()) {
        auto* object = actor ? actor->ActorObject() : nullptr;
        auto* toy = object ? object->GetComponent<ISortableObject>() : nullptr;
        if (toy && toy->IsSortedInsideTheCorrectRocket()) sorted.push_back(toy);
    }
    return sorted;
}

std::vector<ISortableObject*> SortItOutActivity::CorrectlySortedObjectsOfColor(
    SortableColor color) const {
    std::vector<ISortableObject*> sorted;
    for (auto* toy : CorrectlySortedObjects())
        if (toy->GetSortableColor() == color) sorted.push_back(toy);
    return sorted;
}

std::vector<ISortableObject*> SortItOutActivity::CurrentlyGrabbedObject() const {
    std::vector<ISortableObject*> held;
    for (auto* actor : GetActors()) {
        auto* object = actor ? actor->ActorObject() : nullptr;
        auto* toy = object ? object->GetComponent<ISortableObject>() : nullptr;
        // Captured and dragged are separate actions; either one counts as being held.
        if (toy && (actor->IsActionPerforming(std::string(Extensions::kOnCapturedAction)) ||
                    actor->IsActionPerforming(std::string(Extensions::kOnDraggedAction))))
            held.push_back(toy);
    }
    return held;
}

void SortItOutActivity::FlySortableObjectOutOfRocket(ISortableObject* toy, float delay) {
    if (toy) FlyOut(toy, delay).Forget();
}

engine::Task<> SortItOutActivity::FlyOut(ISortableObject* toy, float delay) {
    // A toy already in flight is left to that flight, so two calls do not steer it at once.
    if (toy->IsFlyingToPosition()) co_return;
    engine::Ref<SortItOutActivity> self(this);
    // Hero actions are ended and the toy is released and moved out of the rocket's hierarchy
    // before it flies, so neither holds on to it in the air.
    if (auto* actor = toy->Actor()) actor->CancelAllActions();
    toy->PrepareForFlying();
    toy->TryReleaseFromRocketGrab();
    auto* t = toy->Transform();
    if (auto* actors = ActivityActors(); actors && actors->ActorsContainer())
        t->SetParent(actors->ActorsContainer(), true);
    const engine::Vector3 p = t->position();
    const engine::Vector3 forward = t->forward();
    // The toy flies backwards along its own forward axis to a fixed height. At x 2, z 5 and facing
    // +z, it lands at x 2 and z 5 - kFlyOutDistance.
    const engine::Vector3 target(p.x - kFlyOutDistance * forward.x, kFlyOutHeight,
                                 p.z - kFlyOutDistance * forward.z);
    try {
        co_await toy->FlyToPosition(target, kFlyOutSeconds, delay, true);
        toy->SetState_PickableByActors();
        // Rocket signalling pauses only if no toy is held; a hero still carrying one keeps the
        // hints for where to bring it.
        if (self && CurrentlyGrabbedObject().empty() && _signaling)
            for (auto* rocket : _cachedCurrentRoundRockets)
                _signaling->PauseSignaling(rocket->RocketBodyToAnimate());
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("[SortItOutActivity::FlySortableObjectOutOfRocket] ") +
                         e.what());
    }
}

engine::Transform* SortItOutActivity::MainCameraTransform() const {
    // Null without a camera system or main camera, so callers need their own fallback, as in
    // FinishRound.
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

// These are the same fields that SetScene fills for scenes built in code, so a new scene input
// belongs in both places.
ENGINE_REGISTER(SortItOutActivity, Levels::Activities::ActivityBase,
                "Tamblin.Activities.Rocket.SortItOut.SortItOutActivity",
                t.Field("_container", &SortItOutActivity::_container);
                t.Field("_roundsConfig", &SortItOutActivity::_roundsConfig);
                t.Field("_objectDropOffsetFromTruck",
                        &SortItOutActivity::_objectDropOffsetFromTruck);
                t.Field("_safePositions", &SortItOutActivity::_safePositions);
                t.Field("_boundariesCollider", &SortItOutActivity::_boundariesCollider);
                t.Field("_quibTruck", &SortItOutActivity::_quibTruck);
                t.Field("_rockets", &SortItOutActivity::_rockets);
                t.Field("toolDropSoundConfig", &SortItOutActivity::toolDropSoundConfig);
                t.Field("_spawnableObjectPrefabs", &SortItOutActivity::_spawnableObjectPrefabs))

}  // namespace Tamblin::Activities::Rocket::SortItOut
