/*
 * Stateless helpers that steer a party's heroes and the pieces they carry; each works from its
 * arguments and keeps nothing between calls. They go from hero to actor to performer, and a
 * missing link ends the step, or gives false or null, instead of failing. OverrideTaps and
 * RestoreTaps form a pair around a game's own tap handling. IsIdle decides which heroes LookAt and
 * SurpriseOthers may disturb when they are not forced.
 */
#include "levels/minigames/sorting_heroes.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/performers/overlap_event_notifier.h"

namespace Game::Levels::MiniGames {

namespace {
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Interaction::Performers::ICapturer;
}  // namespace

// Defined here because the header only forward-declares Transform; NearestFree, a template there,
// reads positions through this.
engine::Vector3 SortingHeroes::PositionOf(const engine::Transform* t) {
    return t->position();
}

// Null means either no actor or an actor without the performer; AnotherHeld skips such a piece as
// one that cannot be carried.
const ::Game::Interaction::Performers::ICapturable* SortingHeroes::CapturableOf(
    const IActor* actor) {
    return actor ? actor->GetPerformer<ICapturable>() : nullptr;
}

// The pointer must not be null; AnotherHeld tests it before calling.
bool SortingHeroes::IsBeingCaptured(const ICapturable* capturable) {
    return capturable->IsBeingCaptured();
}

void SortingHeroes::OverrideTaps(const ICharacterPartySystem* party, const TapHandler& handler) {
    if (!party) return;
    for (auto* hero : party->Characters())
        if (auto* actor = hero ? hero->Actor() : nullptr) actor->OverrideOnTapAction(handler);
}

void SortingHeroes::RestoreTaps(const ICharacterPartySystem* party, const TapHandler& handler) {
    if (!party) return;
    for (auto* hero : party->Characters())
        if (auto* actor = hero ? hero->Actor() : nullptr) actor->UnregisterOverrideOnTap(handler);
}

bool SortingHeroes::IsCarrying(const IActor* hero) {
    auto* capturer = hero ? hero->GetPerformer<ICapturer>() : nullptr;
    return capturer && capturer->IsFull();
}

// A hero without an actor counts as not idle, so unforced looks and surprises pass it over; forced
// ones need just its animation.
bool SortingHeroes::IsIdle(const CharacterComponent* hero) {
    auto* actor = hero ? hero->Actor() : nullptr;
    return actor && !actor->IsPerformingAnyAction();
}

void SortingHeroes::LookAt(const ICharacterPartySystem* party, engine::Transform* target,
                           bool includeLeader, bool force) {
    if (!party || !target) return;
    const auto heroes =
        includeLeader ? party->Characters() : party->GetAllNonPartyLeaderCharacters();
    // With a leader and three others, one of them busy, includeLeader and force both false turn
    // two heroes; force true turns three.
    for (auto* hero : heroes)
        if (hero && hero->Animation() && (force || IsIdle(hero)))
            hero->Animation()->SetTemporaryLookingWithRotationIfNecessary(target, kLookAngle);
}

void SortingHeroes::SurpriseOthers(const ICharacterPartySystem* party, CharacterComponent* hero,
                                   bool force) {
    if (!party || !hero) return;
    for (auto* other : party->Characters())
        if (other && other != hero && other->Animation() && (force || IsIdle(other)))
            other->Animation()->TriggerSurprise(hero->transform(), kSurpriseDelay);
}

void SortingHeroes::SendLeaderTo(const ICharacterPartySystem* party, IActor* piece) {
    auto* leader = party ? party->GetPartyLeaderCharacter() : nullptr;
    if (!leader || !piece) return;
    auto* leaderActor = leader->Actor();
    auto* capturer = leaderActor ? leaderActor->GetPerformer<ICapturer>() : nullptr;
    if (auto* held = capturer ? capturer->Captured() : nullptr) {
        // Tested before anything is cancelled, so tapping the piece already in hand leaves the
        // leader's current action running.
        if (held->Equals(piece)) return;
        held->CancelAllActions();
        ::Game::Interaction::Extensions::InteractionFrameworkActorExtensions::
            SetAllActionsLockedForInterval(held, kDroppedPieceLockSeconds, {});
    }
    // Both cancels come before the walk is ordered, so neither can fall on the new walk. A leader
    // without an actor has nothing to cancel but still walks.
    piece->CancelAllActions();
    if (leaderActor) leaderActor->CancelAllActions();
    // The piece's position is read once, here; a later move of the piece does not change the value
    // passed on.
    if (auto* movement = leader->Movement())
        movement->GoToPosition(piece->Transform()->position(), 1);
}

void SortingHeroes::SayNo(CharacterComponent* hero, engine::Transform* camera) {
    if (!hero) return;
    // The turn and the refusal are independent: without a camera or a movement the hero still
    // plays the negative animation.
    if (auto* movement = hero->Movement(); movement && camera)
        movement->RotateTowardPosition(camera->position());
    if (auto* animation = hero->Animation()) animation->DoNegative();
}

void SortingHeroes::Fetch(CharacterComponent* hero, const engine::Vector3& piece,
                          engine::Collider* overlap) {
    if (!hero) return;
    // Ordered before the try block, so an exception from the notifier cannot prevent the walk,
    // while one from the movement itself still reaches the caller.
    if (auto* movement = hero->Movement()) movement->GoToPosition(piece, 1);
    try {
        if (auto* notifier =
                overlap ? overlap->sceneObject()
                              ->GetComponent<
                                  ::Tamblin::Levels::Characters::Performers::OverlapEventNotifier>()
                        : nullptr)
            notifier->VorboTapped(hero);
    } catch (...) {
        // The hero walks to the piece all the same.
    }
}

// Follows the link from the piece's side: capturable, capturer, the capturer's actor, then the
// character component in that actor's hierarchy. A holder without such a component gives null, the
// same answer as a piece nobody holds.
SortingHeroes::CharacterComponent* SortingHeroes::Holder(const IActor* piece) {
    auto* capturable = piece ? piece->GetPerformer<ICapturable>() : nullptr;
    auto* holder = capturable && capturable->Capturer() ? capturable->Capturer()->Actor() : nullptr;
    CharacterComponent* hero = nullptr;
    if (holder && holder->TryGetComponentInChildren(hero)) return hero;
    return nullptr;
}

}  // namespace Game::Levels::MiniGames
