// What the heroes do in the pinecone activity, the taps on heroes, cones, baskets and the trees'
// decoration cones, and the baskets' idle hints.
#include <limits>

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
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/performers/overlap_event_notifier.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Interaction::Performers::ICapturer;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
constexpr float kLookAngle = 15;
constexpr float kSurpriseDelay = 0.5f;
constexpr float kDroppedConeLockSeconds = 1;

ICapturer* CapturerOf(const ::Game::Interaction::Actors::IActor* actor) {
    return actor ? actor->GetPerformer<ICapturer>() : nullptr;
}
}  // namespace

bool PlentifulPineconesActivity::IsIdle(const CharacterComponent* hero) const {
    auto* actor = hero ? hero->Actor() : nullptr;
    return actor && !actor->IsPerformingAnyAction();
}

void PlentifulPineconesActivity::RegisterVorboOverrideTapBehavior() {
    if (!IsActive() || !_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (auto* actor = hero ? hero->Actor() : nullptr)
            actor->OverrideOnTapAction(
                ActorDelegate(this, &PlentifulPineconesActivity::OnVorboTapped));
}

void PlentifulPineconesActivity::UnregisterVorboOverrideTapBehavior() {
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (auto* actor = hero ? hero->Actor() : nullptr)
            actor->UnregisterOverrideOnTap(
                ActorDelegate(this, &PlentifulPineconesActivity::OnVorboTapped));
}

void PlentifulPineconesActivity::RegisterCurrentBasketForSignaling() {
    if (!_signaling) return;
    for (auto* basket : _cacheRoundBaskets)
        if (!basket->IsFullySorted())
            _signaling->RegisterForSignaling(basket->transform(), SignalingKind::RotateWobble, 8,
                                             false, nullptr, 0, 0);
}

void PlentifulPineconesActivity::UnregisterCurrentBasketForSignaling() {
    if (!_signaling) return;
    for (auto* basket : _cacheRoundBaskets) _signaling->UnregisterForSignaling(basket->transform());
}

void PlentifulPineconesActivity::AreaSignalPinecones(SortableSize size) {
    for (auto* cone : _allSortableObjects)
        if (cone->GetSortableSize() == size && !cone->IsSortedInsideTheBasket() &&
            !cone->IsBeingDragged() && !cone->IsBeingCaptured() && !cone->IsFlyingToPosition())
            cone->TriggerAreaSignal();
}

void PlentifulPineconesActivity::MakeVorboLookAt(engine::Transform* target, bool includeLeader,
                                                 bool forced) {
    if (!_characterParty || !target) return;
    const auto heroes = includeLeader ? _characterParty->Characters()
                                      : _characterParty->GetAllNonPartyLeaderCharacters();
    for (auto* hero : heroes)
        if (hero && hero->Animation() && (forced || IsIdle(hero)))
            hero->Animation()->SetTemporaryLookingWithRotationIfNecessary(target, kLookAngle);
}

void PlentifulPineconesActivity::MakeOtherVorboSurprised(CharacterComponent* hero, bool forced) {
    if (!_characterParty || !hero) return;
    for (auto* other : _characterParty->Characters())
        if (other && other != hero && other->Animation() && (forced || IsIdle(other)))
            other->Animation()->TriggerSurprise(hero->transform(), kSurpriseDelay);
}

void PlentifulPineconesActivity::MakeAllVorboSurprised(engine::Transform* target, bool forced) {
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (hero && hero->Animation() && (forced || IsIdle(hero)))
            hero->Animation()->TriggerSurprise(target, kSurpriseDelay);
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
    auto* movement = hero->Movement();
    auto* camera = MainCameraTransform();
    auto refuse = [&] {
        if (movement && camera) movement->RotateTowardPosition(camera->position());
        if (auto* animation = hero->Animation()) animation->DoNegative();
    };
    if (auto* capturer = CapturerOf(heroActor); capturer && capturer->IsFull()) {
        refuse();
        if (_signaling)
            for (auto* basket : _cacheRoundBaskets)
                if (!basket->IsFullySorted()) _signaling->SignalNow(basket->transform(), true);
        return;
    }
    ISortableBasketObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const engine::Vector3 from = hero->transform()->position();
    for (auto* cone : _allSortableObjects) {
        if (!cone->IsOnTheFloorAvailableToBeGrabbed()) continue;
        const float d = (cone->Transform()->position() - from).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = cone;
        }
    }
    if (!nearest) {
        refuse();
        if (auto* audio = hero->Audio(); audio && audio->NuhUh()) audio->NuhUh()->PlayVorboVO(hero);
        return;
    }
    if (movement) movement->GoToPosition(nearest->Transform()->position(), 1);
    try {
        auto* overlap = nearest->OverlapCollider();
        if (auto* notifier =
                overlap ? overlap->sceneObject()
                              ->GetComponent<Levels::Characters::Performers::OverlapEventNotifier>()
                        : nullptr)
            notifier->VorboTapped(hero);
    } catch (...) {
        // The hero walks to the cone all the same.
    }
}

void PlentifulPineconesActivity::OnSortableObjectTapped(IActor* cone) {
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (!leader || !cone) return;
    auto* leaderActor = leader->Actor();
    if (auto* capturer = CapturerOf(leaderActor); capturer && capturer->Captured()) {
        auto* held = capturer->Captured();
        if (held->Equals(cone)) return;
        held->CancelAllActions();
        ::Game::Interaction::Extensions::InteractionFrameworkActorExtensions::
            SetAllActionsLockedForInterval(held, kDroppedConeLockSeconds, {});
    }
    cone->CancelAllActions();
    if (leaderActor) leaderActor->CancelAllActions();
    if (auto* movement = leader->Movement())
        movement->GoToPosition(cone->Transform()->position(), 1);
}

void PlentifulPineconesActivity::BasketActorTapped(IActor* basketActor) {
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (!leader || !basketActor) return;
    for (auto* basket : _cacheRoundBaskets) {
        auto* actor = basket->Actor();
        if (!actor || actor->Name() != basketActor->Name()) continue;
        if (_signaling) {
            _signaling->SignalNow(basket->transform(), true);
            if (basket->IsFullySorted()) _signaling->PauseSignaling(basket->transform());
        }
        if (!basket->IsFullySorted()) AreaSignalPinecones(basket->GetSortableSize());
        break;
    }
    if (auto* capturer = CapturerOf(leader->Actor()); capturer && capturer->Captured())
        ForestActorOperations::ActorGoToPosition(leader->Actor(),
                                                 basketActor->Transform()->position(), 1);
}

void PlentifulPineconesActivity::OnSortableObjectCaptured(ISortableBasketObject* cone,
                                                          bool captured) {
    if (!cone) return;
    bool held = captured;
    if (!captured)
        for (auto* other : _allSortableObjects) {
            if (other == cone) continue;
            auto* actor = other->Actor();
            auto* capturable = actor ? actor->GetPerformer<ICapturable>() : nullptr;
            if (capturable && (other->IsBeingDragged() ||
                               (capturable->IsBeingCaptured() &&
                                other->State() == SortableBasketObjectStates::PickableByActors))) {
                held = true;
                break;
            }
        }
    auto* actor = cone->Actor();
    auto* capturable = actor ? actor->GetPerformer<ICapturable>() : nullptr;
    auto* holder = capturable && capturable->Capturer() ? capturable->Capturer()->Actor() : nullptr;
    CharacterComponent* hero = nullptr;
    if (holder && holder->TryGetComponentInChildren(hero) && hero) {
        if (auto* animation = hero->Animation()) {
            if (captured)
                animation->PickUpSmallObject();
            else
                animation->DropSmallObject();
        }
        if (_characterParty) _characterParty->SetPartyLeader(hero->Name());
        MakeVorboLookAt(holder->Transform(), false, true);
    }
    if (!_signaling) return;
    for (auto* basket : _cacheRoundBaskets)
        if (held && !basket->IsFullySorted())
            _signaling->ResumeSignaling(basket->transform(), false, true);
        else
            _signaling->PauseSignaling(basket->transform());
}

void PlentifulPineconesActivity::OnActorDragEnd(IActor* heroActor) {
    Levels::Characters::Movement::CharacterMovement* movement = nullptr;
    if (!heroActor || !heroActor->TryGetComponentInChildren(movement)) return;
    movement->SetGroundDestination(Levels::Characters::Movement::GroundMovementData(
        movement->transform()->position(), 1, 1, false));
}

void PlentifulPineconesActivity::TreePineconeTapped(IActor* decoration) {
    auto* object = decoration ? decoration->ActorObject() : nullptr;
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger("wobble");
    if (auto* sound = _activityConfig ? _activityConfig->TreeWobbleSoundConfig.get() : nullptr)
        sound->PlaySoundAtTransformAndForget(decoration->Transform());
}

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
