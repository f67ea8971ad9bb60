/*
 * Raises an overlap game event for an actor either when another actor enters its trigger or when
 * an expected hero arrives inside it. The first way is gated by _isCaptured, which the drag and
 * capture handlers keep, unless the bypass is on. The second needs two things to meet:
 * _actorToPickupName, set by a tap or by VorboTapped, and _overlapActor, set while that hero stays
 * in the trigger. OnDestinationReached compares the two and notifies once. The watches on a hero's
 * movement are kept by movement in movementWatches_ and dropped when the pick-up is cleared.
 */
#include "levels/heroes/performers/overlap_event_notifier.h"

#include <vector>

#include "core/events/game_event.h"
#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/physics/collider.h"
#include "interaction/actors/actor.h"
#include "interaction/game_events/game_event_args.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Levels::Characters::Performers {

using Game::GameEvents::EventArgs::Overlap::OverlapEventArgs;

namespace {
// Looks for the actor on the collider's own scene object, so a collider whose object carries none
// is ignored by the trigger handlers.
OverlapEventNotifier::IActor* OwnActor(engine::Collider* collider) {
    return collider ? collider->sceneObject()->GetComponent<OverlapEventNotifier::IActor>()
                    : nullptr;
}
}  // namespace

void OverlapEventNotifier::SetParts(const Parts& parts) {
    _actor = parts.actor;
    _overlapEventConfig = parts.overlapEventConfig;
    _partySystem = parts.partySystem;
    _gameEventService = parts.gameEventService;
}

void OverlapEventNotifier::OnEnable() {
    ComponentBase::OnEnable();
    Actor* actor = _actor.get();
    // With the bypass on, holding and tapping play no part, so nothing is watched. The check for
    // an empty list keeps a second enabling from subscribing every handler twice.
    if (_bypassConstraintChecks || !actor || !actorSubscriptions_.empty()) return;
    auto watch = [&](auto add, auto remove, void (OverlapEventNotifier::*handler)()) {
        actorSubscriptions_.push_back(
            engine::Subscribe(actor, add, remove, Actor::Handler(this, handler)));
    };
    watch(&Actor::AddOnDragStarted, &Actor::RemoveOnDragStarted,
          &OverlapEventNotifier::OnDragOrCaptureStarted);
    watch(&Actor::AddOnCapturedStarted, &Actor::RemoveOnCapturedStarted,
          &OverlapEventNotifier::OnDragOrCaptureStarted);
    watch(&Actor::AddOnDragEnded, &Actor::RemoveOnDragEnded,
          &OverlapEventNotifier::OnDragOrCaptureEnded);
    watch(&Actor::AddOnCapturedEnded, &Actor::RemoveOnCapturedEnded,
          &OverlapEventNotifier::OnDragOrCaptureEnded);
    watch(&Actor::AddOnTapped, &Actor::RemoveOnTapped, &OverlapEventNotifier::OnTapped);
}

void OverlapEventNotifier::OnDisable() {
    // Only the actor's own events are dropped here. An armed pick-up and its movement watch
    // outlast disabling and end in ClearPickup.
    actorSubscriptions_.clear();
    ComponentBase::OnDisable();
}

void OverlapEventNotifier::OnDestroy() {
    ClearPickup();  // the hero's movement must not call a destroyed notifier
    ComponentBase::OnDestroy();
}

void OverlapEventNotifier::Notify(IActor* other) {
    Actor* actor = _actor.get();
    if (!actor || !_gameEventService || !_overlapEventConfig) return;
    IActor* owner = actor;
    // The owner is both the sender and the first entry of the list; receivers can rely on that
    // order to tell the two apart.
    _gameEventService->Raise(Tamblin::GameEvents::GameEvent(
        owner, _overlapEventConfig->Id(),
        OverlapEventArgs(owner, std::vector<IActor*>{owner, other})));
}

void OverlapEventNotifier::OnTriggerEnter(engine::Collider* other) {
    if (!_bypassConstraintChecks && !_isCaptured) return;
    if (IActor* actor = OwnActor(other)) Notify(actor);
}

// The hero is recorded on staying rather than on entering, so one that already stood in the
// trigger when the pick-up was armed is found too.
void OverlapEventNotifier::OnTriggerStay(engine::Collider* other) {
    IActor* actor = OwnActor(other);
    if (actor && !_actorToPickupName.empty() && actor->Name() == _actorToPickupName)
        _overlapActor = Game::Interaction::Actors::LiveActor(actor);
}

void OverlapEventNotifier::OnTriggerExit(engine::Collider*) {
    _overlapActor = Game::Interaction::Actors::LiveActor(nullptr);
}

void OverlapEventNotifier::OnDragOrCaptureStarted() {
    _isCaptured = true;
    // The hold goes on: a clear left from the last one would end it early.
    CancelInvoke("DelayCaptureEnded");
}

void OverlapEventNotifier::OnDragOrCaptureEnded() {
    // The flag outlives the hold by kCaptureEndedDelay. A release at 5.0 s clears it at 6.0 s, and
    // an overlap at 5.5 s still counts; a new hold at 5.5 s cancels that clear.
    Invoke("DelayCaptureEnded", kCaptureEndedDelay);
}

void OverlapEventNotifier::DelayCaptureEnded() {
    _isCaptured = false;
}

void OverlapEventNotifier::OnTapped() {
    CharacterComponent* leader = _partySystem ? _partySystem->GetPartyLeaderCharacter() : nullptr;
    if (!leader) return;
    ClearPickup();  // a former leader's handlers would disarm the new pick-up
    _actorToPickupName = leader->Name();
    // ClearPickup returns early when no name is armed, so this drops a watch that may still be
    // held for the leader.
    Unsubscribe(leader);
    StartCoroutine(SubscribeAtEndOfFrame(leader));
}

// The hero is held as a Ref because its object may be destroyed during the wait; the lookup then
// gives null and nothing is subscribed.
engine::Routine OverlapEventNotifier::SubscribeAtEndOfFrame(engine::Ref<CharacterComponent> hero) {
    // The tap's own actions change the destination in this frame; that change is not ours.
    co_await engine::WaitForEndOfFrame{};
    CharacterComponent* character = hero.get();
    auto* movement = character ? character->Movement() : nullptr;
    if (!movement) co_return;
    Unsubscribe(character);  // two taps in one frame subscribe once
    // Creates the entry if there is none. The reference stays valid while other heroes are added,
    // as std::map does not move its elements.
    MovementWatch& watch = movementWatches_[movement];
    watch.changed = engine::Subscribe(movement, &CharacterMovement::AddOnDestinationChanged,
                                      &CharacterMovement::RemoveOnDestinationChanged,
                                      Movement::ICharacterMovementHandler::OnDestinationChanged(
                                          this, &OverlapEventNotifier::OnDestinationChanged));
    WatchArrival(*movement, watch);
}

void OverlapEventNotifier::WatchArrival(CharacterMovement& movement, MovementWatch& watch) {
    watch.reached =
        movement.SubscribeOnDestinationReached({this, &OverlapEventNotifier::OnDestinationReached});
}

void OverlapEventNotifier::OnDestinationReached() {
    IActor* arrived = _overlapActor.Get();
    // All three must hold: a pick-up is armed, an actor is recorded in the trigger, and its name
    // is the armed one. A hero that arrives elsewhere raises nothing and stays armed.
    if (_actorToPickupName.empty() || !arrived || arrived->Name() != _actorToPickupName) return;
    Notify(arrived);
    // Clearing after the event makes it one event for each arming; a later arrival finds no name
    // and returns.
    ClearPickup();
    _overlapActor = Game::Interaction::Actors::LiveActor(nullptr);
}

void OverlapEventNotifier::OnDestinationChanged(CharacterComponent*, bool, Mode,
                                                const engine::Vector3&) {
    ClearPickup();
}

void OverlapEventNotifier::ClearPickup() {
    if (_actorToPickupName.empty()) return;
    CharacterComponent* hero = nullptr;
    // The hero is looked up by the armed name, so this must come before the name is cleared. If
    // the party does not know the name, only the name goes.
    if (_partySystem && _partySystem->TryGetCharacter(_actorToPickupName, hero)) Unsubscribe(hero);
    _actorToPickupName.clear();
}

void OverlapEventNotifier::Unsubscribe(CharacterComponent* hero) {
    auto* movement = hero ? hero->Movement() : nullptr;
    // Erasing the entry destroys both of its subscriptions, the one for changes and the one for
    // arrival.
    if (movement) movementWatches_.erase(movement);
}

void OverlapEventNotifier::VorboTapped(CharacterComponent* hero) {
    if (!hero) return;
    ClearPickup();
    _actorToPickupName = hero->Name();
    if (auto* movement = hero->Movement()) {
        MovementWatch& watch = movementWatches_[movement];
        // An entry found here may still hold an arrival subscription, which is ended before the
        // new one is made. The changed subscription is not set on this path, so sending the hero
        // elsewhere does not disarm it.
        watch.reached.Reset();
        WatchArrival(*movement, watch);
    }
}

void OverlapEventNotifier::VorboTapped(const std::string& heroActorName) {
    CharacterComponent* hero = nullptr;
    if (_partySystem && _partySystem->TryGetCharacter(heroActorName, hero) && hero) {
        VorboTapped(hero);
        return;
    }
    // With no hero there is no movement to watch, but OnTriggerStay can still record an actor of
    // this name.
    _actorToPickupName = heroActorName;
}

// The name registered for DelayCaptureEnded has to match the string given to Invoke and
// CancelInvoke.
ENGINE_REGISTER(OverlapEventNotifier, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.Performers.OverlapEventNotifier",
                t.Field("_bypassConstraintChecks", &OverlapEventNotifier::_bypassConstraintChecks);
                t.Field("_actor", &OverlapEventNotifier::_actor);
                t.Field("_overlapEventConfig", &OverlapEventNotifier::_overlapEventConfig);
                t.Inject("_partySystem", &OverlapEventNotifier::_partySystem);
                t.Inject("_gameEventService", &OverlapEventNotifier::_gameEventService);
                t.Method("DelayCaptureEnded", &OverlapEventNotifier::DelayCaptureEnded))

}  // namespace Tamblin::Levels::Characters::Performers
