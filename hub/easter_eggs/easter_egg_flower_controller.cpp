/*
 * Runs a flower that grows at its first tap and is admired by its owner at later ones. Tapped
 * sends the owner towards the flower and switches the overlap trigger on; OnTriggerEnter then
 * locks hero and flower, plays the gesture and effects, and starts FinishAdmiringFlower, which
 * frees both after a wait. The trigger is on only between such a tap and the owner's arrival.
 * Every lock taken on the way in has its unlock either in the early return of OnTriggerEnter or in
 * the routine.
 */
#include "hub/easter_eggs/easter_egg_flower_controller.h"

#include "core/attributes/inspector_attributes.h"
#include "core/extensions/core_extensions.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/animation_events.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Hub {

using Actor = ::Game::Interaction::Actors::Actor;

// Gives the first gap only, the base's before its own, so the log names one field at a time.
// Tapped uses _flowerTapVFX and _flowerStartVFX without a null check and relies on this test. For
// the colours only an empty list counts as missing; Initialize skips null entries.
const char* EasterEggFlowerController::MissingReference() const {
    if (const char* field = EasterEggControllerBase::MissingReference()) return field;
    if (!_flowerCollidersProvider) return "_flowerCollidersProvider";
    if (_flowersOfDifferentColors.empty()) return "_flowersOfDifferentColors";
    if (!_flowerGrowAnimation) return "_flowerGrowAnimation";
    if (!_flowerStartVFX) return "_flowerStartVFX";
    if (!_flowerTapVFX) return "_flowerTapVFX";
    if (!_flowerTapSFX) return "_flowerTapSFX";
    return nullptr;
}

void EasterEggFlowerController::Initialize() {
    EasterEggControllerBase::Initialize();
    if (!HasInitialized()) return;
    // One colour is shown and the others are hidden: with three flowers and chosen 1, flower 1 is
    // active and 0 and 2 are not.
    const int colours = static_cast<int>(_flowersOfDifferentColors.size());
    const int chosen = CoreExtensions::Random().Next(colours);
    for (int i = 0; i < colours; ++i)
        if (auto* flower = _flowersOfDifferentColors[static_cast<std::size_t>(i)].get())
            flower->SetActive(i == chosen);
    _tapSubscription =
        engine::Subscribe(EasterEggActor(), &Actor::AddOnTapped, &Actor::RemoveOnTapped,
                          Actor::Handler(this, &EasterEggFlowerController::Tapped));
    // Off until a tap asks for the visit, so an owner who just walks past does not start admiring.
    SetTrigger(false);
}

void EasterEggFlowerController::OnDestroy() {
    EasterEggControllerBase::OnDestroy();
    _tapSubscription.Reset();
}

// Looked up afresh at each tap. Null when there is no party or the owner is not in it.
EasterEggFlowerController::CharacterComponent* EasterEggFlowerController::Zinni() const {
    CharacterComponent* zinni = nullptr;
    if (_characterParty) _characterParty->TryGetCharacter(kOwner, zinni);
    return zinni;
}

void EasterEggFlowerController::SetTrigger(bool on) {
    if (auto* provider = _flowerCollidersProvider.get()) provider->SetOverlapCollider(on);
}

void EasterEggFlowerController::TurnToward(CharacterComponent* hero,
                                           const engine::Vector3& position) {
    if (_characterParty) _characterParty->RotateCharacterTowardsPosition(hero, position);
}

void EasterEggFlowerController::Tapped() {
    CharacterComponent* zinni = Zinni();
    if (!_hasGrown) {
        // Growing happens once and does not depend on the owner being present; without her only
        // the turn and gesture are left out.
        _hasGrown = true;
        if (zinni) {
            TurnToward(zinni, _flowerTapVFX->transform()->position());
            if (auto* animation = zinni->Animation()) animation->Trigger(kAdmireGesture);
        }
        if (auto* animation = sceneObject()->GetComponentInChildren<engine::Animation>())
            animation->Play(_flowerGrowAnimation.get());
        _flowerStartVFX->Play(true);
        return;
    }
    // Admiring locks her, so taps during it end here. A non-null zinni also proves that
    // _characterParty is set, which the next line relies on.
    if (!zinni || !zinni->Actor() || zinni->Actor()->IsLocked()) return;
    _characterParty->SetPartyLeader(kOwner);
    ReleaseHeldItem(zinni->Actor());
    zinni->Actor()->CancelAllActions();
    const engine::Vector3 egg = EasterEggActor()->transform()->position();
    // Direction from the hero to the flower. With her at (0, 0, 0) and the flower at (4, 0, 0) it
    // is (1, 0, 0), and the destination becomes (5, 0, 0).
    const engine::Vector3 toEgg = (egg - zinni->transform()->position()).normalized();
    // One unit beyond the flower, into its trigger.
    if (auto* movement = zinni->Movement()) movement->GoToPosition(egg + toEgg, 1.0f);
    SetTrigger(true);
}

// The collider may sit on a child of the hero, hence the search through its parents. Other heroes
// are ignored and leave the trigger on for the owner.
void EasterEggFlowerController::OnTriggerEnter(engine::Collider* other) {
    auto* hero = other ? other->GetComponentInParent<CharacterComponent>() : nullptr;
    if (!hero || !hero->Actor() || hero->Name() != kOwner) return;
    Actor* egg = EasterEggActor();
    if (!egg) return;
    egg->Lock();
    hero->Actor()->CancelAllActions();
    hero->Actor()->Lock();
    // Her destination lies beyond the flower, so without this she would still have somewhere to
    // walk to while admiring.
    if (auto* movement = hero->Movement()) movement->CancelDestination();
    // Off again at once, so one tap leads to one admiring.
    SetTrigger(false);
    if (!hero->GetComponentInChildren<Levels::Characters::Animation::AnimationEventsZinni>(true)) {
        // Nothing would ever end the admiring: leave both free.
        engine::Debug::LogWarning("EasterEggFlowerController on '" + sceneObject()->name() +
                                      "': " + hero->sceneObject()->name() +
                                      " has no AnimationEventsZinni; it does not admire the flower",
                                  sceneObject());
        // This return comes before the animation is locked, so the two actor locks are all there
        // is to undo. The trigger stays off until the next tap.
        hero->Actor()->Unlock();
        egg->Unlock();
        return;
    }
    TurnToward(hero, _flowerTapVFX->transform()->position());
    auto* animation = hero->Animation();
    if (animation) animation->Trigger(kAdmireGesture);
    _flowerTapVFX->Play(true);
    _flowerTapSFX->PlaySoundAtTransformAndForget(_flowerTapVFX->transform());
    // Locked after the gesture has been triggered, so the lock does not stand in the way of the
    // gesture itself.
    if (animation) animation->Lock();
    StartCoroutine(FinishAdmiringFlower(hero));
}

// Takes a Ref because the hero may be gone once the wait is over. The flower is unlocked before
// that is checked, so it can be tapped again even if she has vanished.
engine::Routine EasterEggFlowerController::FinishAdmiringFlower(
    engine::Ref<CharacterComponent> hero) {
    co_await engine::WaitForSeconds{_timeUntilZinniFinishedAdmiring};
    if (auto* egg = EasterEggActor()) egg->Unlock();
    auto* h = hero.get();
    if (!h) co_return;
    if (auto* animation = h->Animation()) animation->Unlock();
    if (auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr)
        TurnToward(h, camera->transform()->position());
    // Last step: she is freed only after her animation is unlocked and she has been turned to the
    // camera, if there is one.
    if (auto* actor = h->Actor()) actor->Unlock();
}

}  // namespace Tamblin::Hub

using Flower = Tamblin::Hub::EasterEggFlowerController;
// The two injected systems carry no not-null mark; the code tests them before use or, in Tapped,
// infers the party from having found the owner.
ENGINE_REGISTER(
    Flower, Tamblin::Hub::EasterEggControllerBase, "Tamblin.Hub.EasterEggFlowerController",
    t.Inject("_characterParty", &Flower::_characterParty);
    t.Inject("_cameraSystem", &Flower::_cameraSystem);
    t.Field("_timeUntilZinniFinishedAdmiring", &Flower::_timeUntilZinniFinishedAdmiring);
    t.Field("_flowerCollidersProvider", &Flower::_flowerCollidersProvider)
        .Mark<Tamblin::NotNullAttribute>();
    t.Field("_flowersOfDifferentColors", &Flower::_flowersOfDifferentColors)
        .Mark<Tamblin::NotNullAttribute>();
    t.Field("_flowerGrowAnimation", &Flower::_flowerGrowAnimation)
        .Mark<Tamblin::NotNullAttribute>();
    t.Field("_flowerStartVFX", &Flower::_flowerStartVFX).Mark<Tamblin::NotNullAttribute>();
    t.Field("_flowerTapVFX", &Flower::_flowerTapVFX).Mark<Tamblin::NotNullAttribute>();
    t.Field("_flowerTapSFX", &Flower::_flowerTapSFX).Mark<Tamblin::NotNullAttribute>())
