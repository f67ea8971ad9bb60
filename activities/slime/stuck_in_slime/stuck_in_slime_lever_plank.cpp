/*
 * Runs the pile-up of heroes on the plank, from trigger contact until the vehicle comes free.
 * SetIsPilingVorbos opens the run; a hero entering the trigger reserves a place in
 * _piledCharacters, walks and jumps or flies to it, lands and settles. The number of reserved
 * places picks the tilt of plank and vehicle in MovePlank, and three of them release the vehicle.
 * Interaction is locked on entry and unlocked by ReportPlaceFilled while party members are still
 * missing from the plank. The steps are split by coroutine waits, so state may have changed
 * through Unstuck or RemoveCharacter when one resumes.
 */
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_plank.h"

#include <algorithm>
#include <string>

#include "activities/slime/stuck_in_slime/stuck_in_slime_vehicle_controller.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/actors/actor.h"
#include "interaction/affordances/affordance.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/ground_check_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

using Game::Interaction::Performers::ICapturable;
using Levels::Characters::Movement::FreeMovementData;
using Levels::Characters::Movement::GroundMovementData;
using Levels::Characters::Movement::Mode;

namespace {
constexpr const char* kPlayerCharacterTag = "pc";
// Added to a place's position on each tween update, so a hero stands slightly below the place's
// own point.
const engine::Vector3 kStandOffset{0, -0.14f, 0};

// Angles are in degrees: plankAngle turns the plank about z, vehiclePitch the vehicle about x. The
// duration is in seconds.
struct Tilt {
    float plankAngle;
    float vehiclePitch;
    float duration;
};
// Indexed by the number of heroes. One hero gives plank 10 and vehicle 5, two give 5 and 10, and
// three swing the plank over to -15 in 0.75 s. The empty row has duration 0, so the plank returns
// to 15 without a visible swing.
constexpr std::array<Tilt, 4> kTilts{{{15, 0, 0}, {10, 5, 1}, {5, 10, 1}, {-15, 10, 0.75f}}};

// The match is case-sensitive and finds the text anywhere in the name.
bool NameHasBunjo(const std::string& name) {
    return name.find("bunjo") != std::string::npos;
}

// y offset of a place by heroes on the plank (the hero itself included).
float PlaceOffset(int onPlank, bool bunjo, bool inFlight) {
    // The first hero has the largest corrections: one without "bunjo" in its name gets -0.3 in
    // flight and -0.1 from a jump, the other kind -0.2 and 0. The second is lowered by 0.2 only in
    // flight and without "bunjo"; a third gets 0.
    if (onPlank == 1) return inFlight ? (bunjo ? -0.2f : -0.3f) : (bunjo ? 0.0f : -0.1f);
    if (onPlank == 2) return inFlight && !bunjo ? -0.2f : 0.0f;
    return 0;
}

template <class List, class T>
void AddOnce(List& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}
template <class List, class T>
void RemoveFrom(List& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

void StuckInSlimeLeverPlank::Start() {
    if (_actor) {
        using A = Game::Interaction::Actors::Actor;
        // One handler serves the start and end of both capture and drag, so it must read the
        // current state rather than rely on which event fired.
        auto handler = A::ActorHandler(this, &StuckInSlimeLeverPlank::OnOwnActorChanged);
        ownActorSubscriptions_.push_back(
            engine::Subscribe(_actor.get(), &A::AddOnActorCapturedStarted,
                              &A::RemoveOnActorCapturedStarted, handler));
        ownActorSubscriptions_.push_back(engine::Subscribe(
            _actor.get(), &A::AddOnActorCapturedEnded, &A::RemoveOnActorCapturedEnded, handler));
        ownActorSubscriptions_.push_back(engine::Subscribe(_actor.get(), &A::AddOnActorDragStarted,
                                                           &A::RemoveOnActorDragStarted, handler));
        ownActorSubscriptions_.push_back(engine::Subscribe(_actor.get(), &A::AddOnActorDragEnded,
                                                           &A::RemoveOnActorDragEnded, handler));
    }
    // Off until a run begins, so heroes passing a loose plank do not touch the trigger.
    if (_pilingVorboCollider) _pilingVorboCollider->SetEnabled(false);
}

void StuckInSlimeLeverPlank::OnDestroy() {
    // Subscriptions go before the base class teardown, so that no event calls back into a plank
    // that is being destroyed.
    ownActorSubscriptions_.clear();
    walkSubscriptions_.clear();
    landSubscriptions_.clear();
    StuckInSlimeLeverPiece::OnDestroy();
}

std::vector<engine::Transform*> StuckInSlimeLeverPlank::PlankPositions() const {
    std::vector<engine::Transform*> positions;
    // Unset places stay in the result as null, which keeps its indexes equal to the place numbers.
    for (const auto& p : _plankPositions) positions.push_back(p.get());
    return positions;
}

int StuckInSlimeLeverPlank::CharactersOnPlank() const {
    // Places are reserved on trigger entry, so this count includes heroes still walking or in the
    // air.
    return static_cast<int>(std::count_if(_piledCharacters.begin(), _piledCharacters.end(),
                                          [](const auto& c) { return static_cast<bool>(c); }));
}

int StuckInSlimeLeverPlank::SlotOf(const CharacterComponent* character) const {
    for (int i = 0; i < kPlaces; ++i)
        if (_piledCharacters[static_cast<std::size_t>(i)].get() == character) return i;
    return -1;
}

bool StuckInSlimeLeverPlank::IsCharacterOnPlank(const CharacterComponent* character) const {
    // The null test matters: an empty slot also holds null, so SlotOf would report a match for a
    // null character.
    return character && SlotOf(character) >= 0;
}

engine::Transform* StuckInSlimeLeverPlank::PlankPositionToSignal(int offset) const {
    // With one hero on the plank, offset 0 gives index 1, the second place. A negative sum turns
    // into a huge unsigned index and so ends as nullptr, like one past the end.
    const auto index = static_cast<std::size_t>(CharactersOnPlank() + offset);
    return index < _plankPositions.size() ? _plankPositions[index].get() : nullptr;
}

void StuckInSlimeLeverPlank::SetObstacleActiveState(bool state) {
    if (navMeshObstacle) navMeshObstacle->sceneObject()->SetActive(state);
}

void StuckInSlimeLeverPlank::SetColliders(bool first, bool second, bool third) {
    // The flags pair with the colliders by index. A shorter list or an unset entry is skipped, and
    // entries after the third are left alone.
    const bool states[] = {first, second, third};
    for (std::size_t i = 0; i < colliders.size() && i < 3; ++i)
        if (colliders[i]) colliders[i]->SetEnabled(states[i]);
}

void StuckInSlimeLeverPlank::SetPilingCollider(bool on) {
    if (!_pilingVorboCollider) return;
    // Both levels are needed: Start disables the component, and an enabled collider on an inactive
    // object still takes no part in physics.
    _pilingVorboCollider->sceneObject()->SetActive(on);
    _pilingVorboCollider->SetEnabled(on);
}

void StuckInSlimeLeverPlank::ClearPile() {
    for (auto& slot : _piledCharacters) slot = nullptr;
    _charactersToBePiled.clear();
    _charactersThatCanBeRemoved.clear();
}

void StuckInSlimeLeverPlank::SetIsPilingVorbos(StuckInSlimeVehicleController* vehicleController) {
    _vehicleController = vehicleController;
    // The second collider serves the piling phase, the first and third the loose plank; Unstuck
    // swaps them back.
    SetColliders(false, true, false);
    SetObstacleActiveState(true);
    UpdatePlankPivotPoint();
    ClearPile();
    // Contacts are ignored for the first half second, because both trigger handlers return while
    // _isPilingVorbos is false.
    StartCoroutine(StartPilingAfterDelay());
}

engine::Routine StuckInSlimeLeverPlank::StartPilingAfterDelay() {
    co_await engine::WaitForSeconds{0.5f};
    // The flag goes up before the trigger is enabled. A hero already standing inside may be
    // reported as soon as the collider is on, and OnTriggerEnter would drop that contact if the
    // flag were still down.
    _isPilingVorbos = true;
    SetPilingCollider(true);
}

void StuckInSlimeLeverPlank::Unstuck() {
    _vehicleController = nullptr;
    // With the flag down MovePlank and both trigger handlers do nothing, and a ReportPlaceFilled
    // still waiting ends without unlocking or raising its event.
    _isPilingVorbos = false;
    SetPilingCollider(false);
    SetColliders(true, false, true);
    SetObstacleActiveState(false);
    ClearPile();
}

void StuckInSlimeLeverPlank::UpdatePlankPivotPoint() {
    if (!_pivotPointRoot) return;
    // Follows the chain from the plank's actor to whoever holds it. A break at any link, or a
    // holder outside the party, counts as not held by a hero and gives the default pivot.
    auto* capturable = _actor ? _actor->GetPerformer<ICapturable>() : nullptr;
    auto* capturer = capturable ? capturable->Capturer() : nullptr;
    auto* carrier = capturer ? capturer->Actor() : nullptr;
    const bool heldByHero =
        carrier && _characterPartySystem && _characterPartySystem->IsCharacter(carrier->Name());
    _pivotPointRoot->SetLocalPosition(heldByHero ? _pivotOffsetWhenGrabbed : _defaultPivot);
}

StuckInSlimeLeverPlank::CharacterComponent* StuckInSlimeLeverPlank::HeroOf(
    engine::Collider* collider) {
    auto* hero = collider ? collider->sceneObject()->GetComponent<CharacterComponent>() : nullptr;
    // Both the component, on the collider's own object, and the player tag are required, so other
    // characters cannot take a place.
    if (!hero || !hero->Actor() || !hero->Actor()->HasTag(kPlayerCharacterTag)) return nullptr;
    return hero;
}

engine::Vector3 StuckInSlimeLeverPlank::MainCameraPosition() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    // Without a camera the world origin is returned, and heroes told to face the camera turn there
    // instead.
    return camera ? camera->transform()->position() : engine::Vector3::zero();
}

void StuckInSlimeLeverPlank::PlayStandSound(int place) {
    const auto index = static_cast<std::size_t>(place);
    if (index >= _vorboPlankStand.size() || !_vorboPlankStand[index]) return;
    engine::Transform* at = index < _plankPositions.size() ? _plankPositions[index].get() : nullptr;
    // If the place has no transform, the sound comes from the plank itself. A missing sound for
    // the place is silent.
    _vorboPlankStand[index]->PlaySoundAtTransformAndForget(at ? at : transform());
}

void StuckInSlimeLeverPlank::OnTriggerEnter(engine::Collider* other) {
    if (!_isPilingVorbos) return;
    auto* hero = HeroOf(other);
    // A hero with several contacts is handled once, since its place is reserved at the first.
    if (!hero || IsCharacterOnPlank(hero)) return;
    int place = 0;
    for (int i = 0; i < kPlaces; ++i)
        if (!_piledCharacters[static_cast<std::size_t>(i)]) {
            place = i;
            break;
        }
    // The place is taken now, before the hero moves, so a second hero entering meanwhile gets the
    // next one. The leader choice below and the offsets also count on this hero being listed
    // already.
    _piledCharacters[static_cast<std::size_t>(place)] = hero;
    auto* placeTransform = static_cast<std::size_t>(place) < _plankPositions.size()
                               ? _plankPositions[static_cast<std::size_t>(place)].get()
                               : nullptr;
    const engine::Vector3 target =
        placeTransform ? placeTransform->position() : transform()->position();
    AddOnce(_charactersToBePiled, hero);
    auto* movement = hero->Movement();
    if (movement) movement->CancelDestination();
    if (_characterPartySystem) {
        // Leadership passes to the first member not on the plank. When everyone has a place, the
        // leader stays as it is.
        for (auto* c : _characterPartySystem->Characters())
            if (c && !IsCharacterOnPlank(c)) {
                _characterPartySystem->SetPartyLeader(c->Name());
                break;
            }
    }
    // Held while the hero is on its way; ReportPlaceFilled releases it after the landing.
    if (_interactionSystem) _interactionSystem->Lock();
    if (!movement) return;
    if (movement->CurrentMode() == Mode::Ground) {
        // A hero on the ground first walks to a point one unit back along z from its place, and
        // OnReachedFrontOfPlank continues from there. A hero in another movement mode skips the
        // walk and flies straight to the place.
        walkSubscriptions_[hero] = movement->SubscribeOnDestinationReached(
            Quillmoth::Core::Delegate<>(this, &StuckInSlimeLeverPlank::OnReachedFrontOfPlank));
        movement->SetGroundDestination(
            GroundMovementData(target + engine::Vector3(0, 0, -1), 1, 1, false));
        return;
    }
    PlayStandSound(place);
    // A hero just dropped by the floor would be grounded on its way up, which ends its flight:
    // it would hold its place and the level's lock for good. The probe stays off until it
    // leaves the plank, as after a landing.
    if (hero->GroundCheck()) hero->GroundCheck()->SetEnabled(false);
    landSubscriptions_[hero] = movement->SubscribeOnDestinationReached(
        Quillmoth::Core::Delegate<>(this, &StuckInSlimeLeverPlank::OnLanded));
    const float y =
        PlaceOffset(CharactersOnPlank(), NameHasBunjo(hero->sceneObject()->name()), true);
    movement->SetFreeDestination(
        FreeMovementData(target + engine::Vector3(0, y, 0), false, 1, false));
}

void StuckInSlimeLeverPlank::OnReachedFrontOfPlank() {
    // The event does not say which hero arrived, so the whole waiting list is handled. Looping
    // over a copy keeps the iteration valid if the list changes meanwhile.
    const auto onTheWay = _charactersToBePiled;
    for (const auto& hero : onTheWay) {
        if (!hero) continue;
        auto* movement = hero->Movement();
        if (movement && movement->CurrentMode() == Mode::Ground && _characterPartySystem)
            for (auto* other : _characterPartySystem->Characters())
                if (other && other != hero.get() && !IsCharacterOnPlank(other) && other->Movement())
                    other->Movement()->CancelDestination();
        // Walking and landing use the same destination event. Left in place, this subscription
        // would fire again on landing and start a second jump.
        walkSubscriptions_.erase(hero.get());
        const int slot = std::max(SlotOf(hero.get()), 0);
        const auto index = static_cast<std::size_t>(slot);
        const engine::Vector3 place = index < _plankPositions.size() && _plankPositions[index]
                                          ? _plankPositions[index]->position()
                                          : transform()->position();
        if (movement) movement->RotateTowardPosition(place);
        StartCoroutine(JumpOn(hero, place));
    }
}

engine::Routine StuckInSlimeLeverPlank::JumpOn(engine::Ref<CharacterComponent> hero,
                                               engine::Vector3 placePosition) {
    // Gives the turn toward the place time to show. The hero is tested again afterwards, since it
    // may be gone by then.
    co_await engine::WaitForSeconds{0.5f};
    if (!hero || !hero->Movement()) co_return;
    // Subscribed before the flight destination is set, so that the arrival cannot be missed.
    landSubscriptions_[hero.get()] = hero->Movement()->SubscribeOnDestinationReached(
        Quillmoth::Core::Delegate<>(this, &StuckInSlimeLeverPlank::OnLanded));
    if (_characterPartySystem)
        for (auto* other : _characterPartySystem->Characters())
            if (other && other != hero.get() && !IsCharacterOnPlank(other) && other->Actor() &&
                !other->Actor()->IsPerformingAnyAction() && other->Animation())
                other->Animation()->SetTemporaryLookingWithRotationIfNecessary(hero->transform(),
                                                                               15);
    // The count already includes this hero: the first to jump uses the row for one, giving -0.1,
    // or 0 with "bunjo" in its name.
    const float y = PlaceOffset(CharactersOnPlank(), NameHasBunjo(hero->Name()), false);
    hero->Movement()->SetFreeDestination(
        FreeMovementData(placePosition + engine::Vector3(0, y, 0), false, 1, false));
    if (hero->Animation()) hero->Animation()->JumpStart();
    co_await engine::WaitForSeconds{0.2f};
    int firstEmpty = 0;
    for (int i = 0; i < kPlaces; ++i)
        if (!_piledCharacters[static_cast<std::size_t>(i)]) {
            firstEmpty = i;
            break;
        }
    PlayStandSound(firstEmpty);
}

void StuckInSlimeLeverPlank::OnLanded() {
    MovePlank(CharactersOnPlank());
    const auto onTheWay = _charactersToBePiled;
    for (const auto& hero : onTheWay) {
        if (!hero) continue;
        // A kinematic body is not pushed by physics, which leaves the position to MovePlank's
        // tween.
        if (auto* body = hero->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
        if (hero->GroundCheck()) hero->GroundCheck()->SetEnabled(false);
        landSubscriptions_.erase(hero.get());
        if (hero->Animation()) hero->Animation()->JumpLand();
        StartCoroutine(Settle(hero));
        // A new landing cancels a pending attempt, so two landings close together give one
        // attempt, for the latest count. With three heroes none is started, because MovePlank has
        // released the vehicle.
        StopCoroutine(_tryUnstuckVehicleCoroutine);
        _tryUnstuckVehicleCoroutine = {};
        if (CharactersOnPlank() <= 2)
            _tryUnstuckVehicleCoroutine = StartCoroutine(TryUnstuckVehicle());
    }
}

engine::Routine StuckInSlimeLeverPlank::Settle(engine::Ref<CharacterComponent> hero) {
    co_await engine::WaitForSeconds{0.5f};
    if (!hero) co_return;
    if (_characterPartySystem)
        _characterPartySystem->RotateCharacterTowardsPosition(hero.get(), MainCameraPosition());
    // Until this point OnTriggerExit ignores the hero, so leaving the trigger briefly during the
    // landing or the first tilt does not cost it its place.
    RemoveFrom(_charactersToBePiled, hero.get());
    AddOnce(_charactersThatCanBeRemoved, hero.get());
}

engine::Routine StuckInSlimeLeverPlank::TryUnstuckVehicle() {
    co_await engine::WaitForSeconds{1.0f};
    if (_vehicleController) {
        _vehicleController->TryUnstuckAnimation();
        if (_characterPartySystem)
            _characterPartySystem->AllCharactersRotateTowardPosition(
                _vehicleController->transform()->position());
    }
    // Started even without a vehicle, as the unlock depends on it. It comes about two seconds
    // after landing: one second here and one in ReportPlaceFilled.
    StartCoroutine(ReportPlaceFilled());
}

engine::Routine StuckInSlimeLeverPlank::ReportPlaceFilled() {
    co_await engine::WaitForSeconds{1.0f};
    const int partySize =
        _characterPartySystem ? static_cast<int>(_characterPartySystem->Characters().size()) : 0;
    // With a party of three, one or two heroes on the plank go on to the unlock, while three stop
    // here. Without a party system the size is 0, so this returns every time.
    if (!_isPilingVorbos || CharactersOnPlank() >= partySize) co_return;
    for (const auto& hero : _piledCharacters)
        if (hero) SetHeroAffordances(hero.get(), false);
    if (_interactionSystem) _interactionSystem->Unlock();
    if (_characterPartySystem)
        _characterPartySystem->AllCharactersRotateTowardPosition(MainCameraPosition());
    // Raised last, so listeners run with interaction already unlocked.
    OnPlankPositionFilled.Invoke();
}

void StuckInSlimeLeverPlank::SetHeroAffordances(CharacterComponent* hero, bool on) {
    auto* actor = hero->Actor();
    if (!actor) return;
    if (_dragAffordance) actor->SetAffordanceState(_dragAffordance->Id(), on);
    if (_tapAffordance) actor->SetAffordanceState(_tapAffordance->Id(), on);
}

void StuckInSlimeLeverPlank::OnTriggerExit(engine::Collider* other) {
    if (!_isPilingVorbos) return;
    auto* hero = HeroOf(other);
    if (!hero || !IsCharacterOnPlank(hero)) return;
    // Only a hero that has finished Settle may leave; earlier exits belong to its arrival.
    if (std::find(_charactersThatCanBeRemoved.begin(), _charactersThatCanBeRemoved.end(), hero) ==
        _charactersThatCanBeRemoved.end())
        return;
    StartCoroutine(RemoveAfterDelay(hero));
}

engine::Routine StuckInSlimeLeverPlank::RemoveAfterDelay(engine::Ref<CharacterComponent> hero) {
    co_await engine::WaitForSeconds{1.0f};
    if (hero) RemoveCharacter(hero.get());
}

void StuckInSlimeLeverPlank::RemoveCharacter(CharacterComponent* character) {
    if (!character) return;
    // The slot is emptied before MovePlank, so the tween stops carrying this hero and the new
    // count applies. Going from two heroes to one returns the plank to 10 and the vehicle to 5.
    if (const int slot = SlotOf(character); slot >= 0)
        _piledCharacters[static_cast<std::size_t>(slot)] = nullptr;
    RemoveFrom(_charactersToBePiled, character);
    RemoveFrom(_charactersThatCanBeRemoved, character);
    MovePlank(CharactersOnPlank());
    SetHeroAffordances(character, true);
    // Undoes the switch-off made on entry or landing, so the hero can find the ground again.
    if (character->GroundCheck()) character->GroundCheck()->SetEnabled(true);
}

void StuckInSlimeLeverPlank::MovePlank(int charactersOnPlank) {
    if (!_isPilingVorbos) return;
    engine::Transform* vehicleRoot = _vehicleController ? _vehicleController->transform() : nullptr;
    // Running tweens are ended first; otherwise an older tilt would keep writing the same rotation
    // against the new one.
    if (_rotatingTransform) engine::Tween::KillTweens(_rotatingTransform.get());
    if (vehicleRoot) engine::Tween::KillTweens(vehicleRoot);
    const auto& tilt = kTilts[static_cast<std::size_t>(std::clamp(charactersOnPlank, 0, 3))];
    if (_rotatingTransform) {
        // The tween calls back on later frames, so it holds a reference it can test instead of a
        // bare this.
        auto self = engine::Ref<StuckInSlimeLeverPlank>(this);
        engine::TweenRotate(_rotatingTransform.get(), {0, 0, tilt.plankAngle}, tilt.duration)
            ->SetEase(engine::Ease::OutBounce)
            ->OnUpdate([self] {
                if (!self) return;
                for (std::size_t i = 0; i < self->_piledCharacters.size(); ++i) {
                    const auto& hero = self->_piledCharacters[i];
                    // The places turn with the plank, so heroes in slots are set to them on every
                    // update rather than parented. Empty slots and unset places are skipped.
                    if (hero && i < self->_plankPositions.size() && self->_plankPositions[i])
                        hero->transform()->SetPosition(self->_plankPositions[i]->position() +
                                                       kStandOffset);
                }
            });
    }
    // Below three the vehicle only rocks to its new pitch, keeping its yaw of -90. Three heroes go
    // on to the release.
    if (charactersOnPlank < 3) {
        if (vehicleRoot)
            engine::TweenRotate(vehicleRoot, {tilt.vehiclePitch, -90, 0}, tilt.duration)
                ->SetEase(engine::Ease::OutBounce);
        return;
    }
    if (!_vehicleController) return;
    // Set at once instead of tweened: 10 is the pitch the two-hero tilt ends at, and that tween
    // may just have been killed halfway.
    vehicleRoot->SetRotation(engine::Quaternion::Euler(10, -90, 0));
    // A local copy, because Unstuck clears the member and the second call must still have its
    // target.
    auto vehicle = _vehicleController;
    vehicle->UnstuckCarAnimation();
    vehicle->UnstuckCar();
}

// Fills the same parts as the registered fields, for a plank built in code. The three systems are
// not among them and come by injection.
void StuckInSlimeLeverPlank::SetPlankParts(const Parts& parts) {
    _rotatingTransform = parts.rotatingTransform;
    colliders.assign(parts.colliders.begin(), parts.colliders.end());
    _plankPositions.assign(parts.plankPositions.begin(), parts.plankPositions.end());
    navMeshObstacle = parts.navMeshObstacle;
    _dragAffordance = parts.dragAffordance;
    _tapAffordance = parts.tapAffordance;
    _pilingVorboCollider = parts.pilingVorboCollider;
    _vorboPlankStand = parts.vorboPlankStand;
    _pivotPointRoot = parts.pivotPointRoot;
    _pivotOffsetWhenGrabbed = parts.pivotOffsetWhenGrabbed;
    _defaultPivot = parts.defaultPivot;
}

using P = StuckInSlimeLeverPlank;
// The vehicle controller, the pile and the subscriptions are left out: they exist only during play
// and are set by the methods above. The actor, body and base colliders are registered by the base
// class.
ENGINE_REGISTER(StuckInSlimeLeverPlank, StuckInSlimeLeverPiece,
                "Tamblin.Activities.RevavEzadi.StuckInSlime.StuckInSlimeLeverPlank",
                t.Inject("_cameraSystem", &P::_cameraSystem);
                t.Inject("_characterPartySystem", &P::_characterPartySystem);
                t.Inject("_interactionSystem", &P::_interactionSystem);
                t.Field("_rotatingTransform", &P::_rotatingTransform);
                t.Field("colliders", &P::colliders);
                t.Field("_plankPositions", &P::_plankPositions);
                t.Field("navMeshObstacle", &P::navMeshObstacle);
                t.Field("_dragAffordance", &P::_dragAffordance);
                t.Field("_tapAffordance", &P::_tapAffordance);
                t.Field("_pilingVorboCollider", &P::_pilingVorboCollider);
                t.Field("_vorboPlankStand", &P::_vorboPlankStand);
                t.Field("_pivotPointRoot", &P::_pivotPointRoot);
                t.Field("_pivotOffsetWhenGrabbed", &P::_pivotOffsetWhenGrabbed);
                t.Field("_defaultPivot", &P::_defaultPivot))

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
