// What the heroes do in the pinecone activity, the taps on heroes, cones, baskets and the trees'
// decoration cones, and the baskets' idle hints.
#include "activities/forest/plentiful_pinecones/basket_controller.h"
#include "activities/forest/plentiful_pinecones/i_sortable_basket_object.h"
#include "activities/forest/plentiful_pinecones/plentiful_pinecones_activity.h"
#include "activities/forest/shared/forest_actor_operations.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/minigames/sorting_heroes.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Performers::ICapturer;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using ::Game::Levels::MiniGames::SortingHeroes;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;

ICapturer* CapturerOf(const ::Game::Interaction::Actors::IActor* actor) {
    return actor ? actor->GetPerformer<ICapturer>() : nullptr;
}
}  // namespace

// Takes over the heroes' taps only while the activity is active; OnVorboTapped logs a warning if
// it is reached outside that time.
void PlentifulPineconesActivity::RegisterVorboOverrideTapBehavior() {
    if (IsActive())
        SortingHeroes::OverrideTaps(
            _characterParty.get(), ActorDelegate(this, &PlentifulPineconesActivity::OnVorboTapped));
}

// Builds a delegate from the same object and method as the registration, so the two correspond.
// There is no IsActive check, because the override has to be removable once the activity has
// stopped.
void PlentifulPineconesActivity::UnregisterVorboOverrideTapBehavior() {
    SortingHeroes::RestoreTaps(_characterParty.get(),
                               ActorDelegate(this, &PlentifulPineconesActivity::OnVorboTapped));
}

// Only baskets that still have room get an idle hint.
void PlentifulPineconesActivity::RegisterCurrentBasketForSignaling() {
    if (!_signaling) return;
    for (auto* basket : _cacheRoundBaskets)
        if (!basket->IsFullySorted())
            _signaling->RegisterForSignaling(basket->transform(), SignalingKind::RotateWobble, 8,
                                             false, nullptr, 0, 0);
}

void PlentifulPineconesActivity::UnregisterCurrentBasketForSignaling() {
    if (!_signaling) return;
    // Unlike registration, this covers full baskets too, since one may have filled up after it was
    // registered.
    for (auto* basket : _cacheRoundBaskets) _signaling->UnregisterForSignaling(basket->transform());
}

// Hints at the loose cones that fit a basket of this size. Cones that are sorted, dragged, carried
// or in flight are skipped, as the player cannot go and fetch those.
void PlentifulPineconesActivity::AreaSignalPinecones(SortableSize size) {
    for (auto* cone : _allSortableObjects)
        if (cone->GetSortableSize() == size && !cone->IsSortedInsideTheBasket() &&
            !cone->IsBeingDragged() && !cone->IsBeingCaptured() && !cone->IsFlyingToPosition())
            cone->TriggerAreaSignal();
}

void PlentifulPineconesActivity::MakeVorboLookAt(engine::Transform* target, bool includeLeader,
                                                 bool forced) {
    SortingHeroes::LookAt(_characterParty.get(), target, includeLeader, forced);
}

void PlentifulPineconesActivity::MakeOtherVorboSurprised(CharacterComponent* hero, bool forced) {
    SortingHeroes::SurpriseOthers(_characterParty.get(), hero, forced);
}

// Without forced, only idle heroes react, so a hero busy with something else is not interrupted.
// Heroes without an animation component are skipped.
void PlentifulPineconesActivity::MakeAllVorboSurprised(engine::Transform* target, bool forced) {
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (hero && hero->Animation() && (forced || SortingHeroes::IsIdle(hero)))
            hero->Animation()->TriggerSurprise(target, SortingHeroes::kSurpriseDelay);
}

void PlentifulPineconesActivity::OnVorboTapped(IActor* heroActor) {
    if (!IsActive()) {
        GDebug::LogWarning("Vorbo on tap behavior not properly removed in Sort It out");
        return;
    }
    CharacterComponent* hero = nullptr;
    if (!heroActor || !_characterParty ||
        !_characterParty->TryGetCharacter(heroActor->Name(), hero) || !hero)
        return;
    // A hero with full hands cannot fetch another cone, so it refuses and the baskets that still
    // have room signal where the present one could go.
    if (SortingHeroes::IsCarrying(heroActor)) {
        SortingHeroes::SayNo(hero, MainCameraTransform());
        if (_signaling)
            for (auto* basket : _cacheRoundBaskets)
                if (!basket->IsFullySorted()) _signaling->SignalNow(basket->transform(), true);
        return;
    }
    auto* nearest = SortingHeroes::NearestFree(_allSortableObjects, hero->transform()->position());
    // No free cone is left to fetch: the hero refuses, and also speaks if it has a line for that.
    if (!nearest) {
        SortingHeroes::SayNo(hero, MainCameraTransform());
        if (auto* audio = hero->Audio(); audio && audio->NuhUh()) audio->NuhUh()->PlayVorboVO(hero);
        return;
    }
    SortingHeroes::Fetch(hero, nearest->Transform()->position(), nearest->OverlapCollider());
}

void PlentifulPineconesActivity::OnSortableObjectTapped(IActor* cone) {
    SortingHeroes::SendLeaderTo(_characterParty.get(), cone);
}

void PlentifulPineconesActivity::BasketActorTapped(IActor* basketActor) {
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (!leader || !basketActor) return;
    for (auto* basket : _cacheRoundBaskets) {
        auto* actor = basket->Actor();
        // The tapped actor is matched by name among this round's baskets only, and the loop stops
        // at the first match.
        if (!actor || actor->Name() != basketActor->Name()) continue;
        if (_signaling) {
            _signaling->SignalNow(basket->transform(), true);
            // A full basket still answers the tap with one signal, but its repeating hint is then
            // paused.
            if (basket->IsFullySorted()) _signaling->PauseSignaling(basket->transform());
        }
        if (!basket->IsFullySorted()) AreaSignalPinecones(basket->GetSortableSize());
        break;
    }
    // Stands outside the loop, so it does not depend on a match above. The leader walks over only
    // when it holds something; empty-handed, the tap gives hints and nothing more.
    if (auto* capturer = CapturerOf(leader->Actor()); capturer && capturer->Captured())
        ForestActorOperations::ActorGoToPosition(leader->Actor(),
                                                 basketActor->Transform()->position(), 1);
}

void PlentifulPineconesActivity::OnSortableObjectCaptured(ISortableBasketObject* cone,
                                                          bool captured) {
    if (!cone) return;
    // Decides whether the baskets should hint. A pickup always makes it true; a release keeps it
    // true only if another cone is still held. With two cones held, putting one down leaves the
    // hints running, and putting down the second pauses them.
    bool held = captured;
    if (!captured)
        held = SortingHeroes::AnotherHeld(_allSortableObjects, cone, [](auto* other) {
            return other->State() == SortableBasketObjectStates::PickableByActors;
        });
    // There may be no holding hero, for instance when the cone is dragged directly. The animation,
    // leader and gaze steps are then skipped, but the hints below are still updated.
    if (auto* hero = SortingHeroes::Holder(cone->Actor())) {
        if (auto* animation = hero->Animation()) {
            if (captured)
                animation->PickUpSmallObject();
            else
                animation->DropSmallObject();
        }
        // The leader must change before the gaze call, which leaves the leader out: that way the
        // holder is the one excluded while the others look at it.
        if (_characterParty) _characterParty->SetPartyLeader(hero->Name());
        MakeVorboLookAt(hero->Actor()->Transform(), false, true);
    }
    if (!_signaling) return;
    // Full baskets are paused even while a cone is held, since nothing more can be sorted into
    // them.
    for (auto* basket : _cacheRoundBaskets)
        if (held && !basket->IsFullySorted())
            _signaling->ResumeSignaling(basket->transform(), false, true);
        else
            _signaling->PauseSignaling(basket->transform());
}

void PlentifulPineconesActivity::OnActorDragEnd(IActor* heroActor) {
    Levels::Characters::Movement::CharacterMovement* movement = nullptr;
    if (!heroActor || !heroActor->TryGetComponentInChildren(movement)) return;
    // Makes the spot where the hero was dropped its new ground destination, so it stays there
    // instead of heading for an earlier one.
    movement->SetGroundDestination(Levels::Characters::Movement::GroundMovementData(
        movement->transform()->position(), 1, 1, false));
}

// Decoration cones only react. The wobble needs an animator on the object and the sound needs a
// configured clip; either can be absent without stopping the other.
void PlentifulPineconesActivity::TreePineconeTapped(IActor* decoration) {
    auto* object = decoration ? decoration->ActorObject() : nullptr;
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger("wobble");
    if (auto* sound = _activityConfig ? _activityConfig->TreeWobbleSoundConfig.get() : nullptr)
        sound->PlaySoundAtTransformAndForget(decoration->Transform());
}

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
