/*
 * Runs an egg that a hero picks up and brings to its owner. A tap sends the party leader to the
 * egg, and the capture event then decides the rest. If the carrier is the owner, the gesture and
 * the finish follow; otherwise the carrier walks to the owner and throws the egg down in front.
 * The carrier is locked when the capture starts, so each way out must unlock it. Captures and
 * releases also switch the visual between its hand scale and its free scale.
 */
#include "hub/easter_eggs/easter_egg_carried_item.h"

#include "core/attributes/inspector_attributes.h"
#include "engine/camera/camera.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_effects.h"
#include "interaction/actors/actor.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/performers/on_captured_action_performer_base.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Hub {

using Actor = ::Game::Interaction::Actors::Actor;
using Extensions = ::Game::Interaction::Extensions::InteractionFrameworkActorExtensions;

const char* EasterEggCarriedItem::MissingReference() const {
    // The base class's fields are checked first, and the first missing name is returned; null
    // means nothing is missing.
    if (const char* field = EasterEggControllerBase::MissingReference()) return field;
    return _visualTransform ? nullptr : "_visualTransform";
}

void EasterEggCarriedItem::Initialize() {
    EasterEggControllerBase::Initialize();
    // The base may decline to initialize; stopping here keeps the code below from using a missing
    // visual or subscribing to events.
    if (!HasInitialized()) return;
    // Saved before any capture can change the scale, because RescaleWhenFree returns to it.
    _scaleModifierWhenFree = _visualTransform->localScale();
    Actor* egg = EasterEggActor();
    _tapped = engine::Subscribe(egg, &Actor::AddOnTapped, &Actor::RemoveOnTapped,
                                Actor::Handler(this, &EasterEggCarriedItem::Tapped));
    _captureStarted =
        engine::Subscribe(egg, &Actor::AddOnCapturedStarted, &Actor::RemoveOnCapturedStarted,
                          Actor::Handler(this, &EasterEggCarriedItem::CaptureStarted));
    _captureEnded =
        engine::Subscribe(egg, &Actor::AddOnCapturedEnded, &Actor::RemoveOnCapturedEnded,
                          Actor::Handler(this, &EasterEggCarriedItem::CaptureEnded));
}

void EasterEggCarriedItem::OnDestroy() {
    EasterEggControllerBase::OnDestroy();
    _tapped.Reset();
    _captureStarted.Reset();
    _captureEnded.Reset();
    // These two are set only while a carrier walks, so they may still be live if the egg is
    // destroyed on the way.
    _carrierReached.Reset();
    _carrierMoved.Reset();
}

// Follows the egg's current capture to the hero holding it. Nothing is cached, so the result is
// null as soon as the capture or any link in the chain is gone.
EasterEggCarriedItem::CharacterComponent* EasterEggCarriedItem::Carrier() const {
    Actor* egg = EasterEggActor();
    auto* captured = egg ? egg->GetComponentInChildren<
                               ::Game::Interaction::Performers::OnCapturedActionPerformerBase>()
                         : nullptr;
    auto* capturer = captured ? captured->Capturer() : nullptr;
    auto* actor = capturer ? capturer->Actor() : nullptr;
    auto* object = actor ? actor->ActorObject() : nullptr;
    return object ? object->GetComponent<CharacterComponent>() : nullptr;
}

void EasterEggCarriedItem::TurnToward(CharacterComponent* hero, const engine::Vector3& position) {
    if (_characterParty) _characterParty->RotateCharacterTowardsPosition(hero, position);
}

// Only clears the way and starts the walk: the leader lets go of what it holds, both actors drop
// their actions, and the leader heads for the egg. The pick-up itself is handled in
// CaptureStarted.
void EasterEggCarriedItem::Tapped() {
    CharacterComponent* leader =
        _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (!leader || !leader->Actor()) return;
    ReleaseHeldItem(leader->Actor());
    EasterEggActor()->CancelAllActions();
    leader->Actor()->CancelAllActions();
    if (auto* movement = leader->Movement())
        movement->GoToPosition(EasterEggActor()->transform()->position(), 1.0f);
}

void EasterEggCarriedItem::CaptureStarted() {
    _isCaptured = true;
    CharacterComponent* carrier = Carrier();
    if (!carrier || !carrier->Actor()) return;
    _visualTransform->SetLocalScale(_scaleModifierWhenInVorboHand);
    carrier->Actor()->CancelAllActions({kCaptureAction});
    // Held until DropOnTheGround, End or the branch for an absent owner unlocks the actor.
    carrier->Actor()->Lock();
    // Already in the owner's hands, so no walk is needed: the owner stops, turns to the camera
    // when there is one, and the gesture and Finish run.
    if (carrier->Name() == OwnerName()) {
        if (auto* movement = carrier->Movement()) movement->CancelDestination();
        if (auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr)
            TurnToward(carrier, camera->transform()->position());
        PlayOwnerGesture(carrier);
        StartCoroutine(Finish(carrier));
        return;
    }
    CharacterComponent* owner = nullptr;
    if (!_characterParty || !_characterParty->TryGetCharacter(OwnerName(), owner) || !owner) {
        // Nobody to carry it to: let go of it rather than hold the carrier for good.
        engine::Debug::LogWarning(std::string(GetType().name) + " on '" + sceneObject()->name() +
                                      "': " + OwnerName() +
                                      " is not in the party; the item is let go",
                                  sceneObject());
        carrier->Actor()->CancelAllActions();
        carrier->Actor()->Unlock();
        return;
    }
    StartCoroutine(CarryToOwner(carrier, owner));
}

// Takes references rather than raw pointers, because either hero may be destroyed during the wait
// and must be checked again after it.
engine::Routine EasterEggCarriedItem::CarryToOwner(engine::Ref<CharacterComponent> carrier,
                                                   engine::Ref<CharacterComponent> owner) {
    if (auto* movement = carrier->Movement()) movement->CancelDestination();
    const engine::Vector3 ownerAt = owner->transform()->position();
    const engine::Vector3 away = (ownerAt - carrier->transform()->position()).normalized();
    // Stops short of the owner on the carrier's side: from x = 0 to an owner at x = 10 with a stop
    // distance of 2, the target is x = 8. The height is then set to 0.
    engine::Vector3 stop = ownerAt - away * StopDistance();
    stop.y = 0.0f;
    TurnToward(carrier.get(), ownerAt);
    // The delay is kept in milliseconds, so 500 waits half a second and leaves the carrier time to
    // turn before walking.
    co_await engine::WaitForSeconds{static_cast<float>(_rotationDelayInMS) / 1000.0f};
    if (!carrier || !owner) co_return;
    auto* movement = carrier->Movement();
    if (!movement) co_return;
    movement->GoToPosition(stop, 1.0f);
    TurnToward(owner.get(), carrier->transform()->position());
    // Subscribed after GoToPosition, so a movement change raised inside that call cannot drop the
    // egg before the walk has begun.
    _carrierReached =
        movement->SubscribeOnDestinationReached({this, &EasterEggCarriedItem::DropOnTheGround});
    _carrierMoved =
        movement->SubscribeOnMovementChanged({this, &EasterEggCarriedItem::MovementChangedEvent});
}

// Either value counts: any change in movement, an interruption included, ends the carry just as
// arrival does.
void EasterEggCarriedItem::MovementChangedEvent(bool) {
    DropOnTheGround();
}

void EasterEggCarriedItem::DropOnTheGround() {
    // Must be read before the actions are cancelled below, since the carrier is found through the
    // capture itself. With no carrier there is nothing to drop.
    CharacterComponent* carrier = Carrier();
    if (!carrier || !carrier->Actor()) return;
    // Both events can report the end of one walk; dropping both subscriptions first lets only one
    // of them throw the egg.
    _carrierReached.Reset();
    _carrierMoved.Reset();
    Actor* actor = carrier->Actor();
    actor->CancelAllActions();
    actor->Unlock();
    // Comes after Unlock, so the carrier is free of the carry lock but still barred from actions
    // for a short interval as the egg flies.
    Extensions::SetAllActionsLockedForInterval(actor, kCarrierLockSeconds, OnDestroyCancelToken());
    engine::Transform* egg = EasterEggActor()->transform();
    // A tween still moving the egg would fight the jump over its position.
    engine::Tween::KillTweens(egg);
    engine::TweenJump(egg, egg->position() + carrier->transform()->forward() * _throwDistance,
                      _throwVerticalPower, 1, _throwDuration);
}

void EasterEggCarriedItem::CaptureEnded() {
    // Cleared before the wait, so that a new capture during it can set the flag again and
    // RescaleWhenFree can tell.
    _isCaptured = false;
    StartCoroutine(RescaleWhenFree());
}

engine::Routine EasterEggCarriedItem::RescaleWhenFree() {
    co_await engine::WaitForSeconds{_timeUntilRescaleWhenFree};
    // If the egg was caught again in the meantime it keeps its hand scale; the visual may also
    // have been destroyed during the wait.
    if (!_isCaptured)
        if (auto* visual = _visualTransform.get()) visual->SetLocalScale(_scaleModifierWhenFree);
}

// Frees the owner, when there is one, from the lock taken in CaptureStarted, then retires the egg:
// its actions are cancelled, it is locked, and its object is switched off rather than destroyed.
void EasterEggCarriedItem::End(CharacterComponent* owner) {
    if (owner) {
        if (auto* animation = owner->Animation()) animation->Unlock();
        if (auto* actor = owner->Actor()) actor->Unlock();
    }
    if (Actor* egg = EasterEggActor()) {
        egg->CancelAllActions();
        egg->Lock();
        egg->sceneObject()->SetActive(false);
    }
}

}  // namespace Tamblin::Hub

using Carried = Tamblin::Hub::EasterEggCarriedItem;
// The party and camera systems are injected, not set as fields, and the code above checks both for
// null. The not-null mark on _visualTransform goes with the check in MissingReference, so change
// them together.
ENGINE_REGISTER(
    Carried, Tamblin::Hub::EasterEggControllerBase, "Tamblin.Hub.EasterEggCarriedItem",
    t.Inject("_characterParty", &Carried::_characterParty);
    t.Inject("_cameraSystem", &Carried::_cameraSystem);
    t.Field("_rotationDelayInMS", &Carried::_rotationDelayInMS);
    t.Field("_throwDistance", &Carried::_throwDistance);
    t.Field("_throwVerticalPower", &Carried::_throwVerticalPower);
    t.Field("_throwDuration", &Carried::_throwDuration);
    t.Field("_scaleModifierWhenInVorboHand", &Carried::_scaleModifierWhenInVorboHand);
    t.Field("_timeUntilRescaleWhenFree", &Carried::_timeUntilRescaleWhenFree);
    t.Field("_visualTransform", &Carried::_visualTransform).Mark<Tamblin::NotNullAttribute>())
