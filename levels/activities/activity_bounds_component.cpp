/*
 * Turns two signals, a physics stay and a change of party leader, into one request to the level to
 * activate this area's activity. Both paths start at CanRequest, compare against the box cached in
 * _bounds and end in RequestActivation. DeactivateForTime silences both by disabling the collider,
 * which CanRequest reads, and a coroutine enables it again.
 */
#include "levels/activities/activity_bounds_component.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/i_actor.h"
#include "interaction/levels/i_level.h"
#include "levels/activities/bounds_extensions.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_character_party_system.h"

namespace Game::Levels::Activities::Bounds {

using Extensions::BoundsExtensions;
using ::Game::Interaction::Actors::IActor;

void ActivityBoundsComponent::OnEnable() {
    // The box is copied once per enable, so Bounds() and both tests keep using this copy if the
    // collider moves later.
    if (_boundsCollider) _bounds = _boundsCollider->bounds();
    if (_characterPartySystem)
        leaderSubscription_ = engine::Subscribe(
            _characterPartySystem, &ICharacterPartySystem::AddOnPartyLeaderSetEvent,
            &ICharacterPartySystem::RemoveOnPartyLeaderSetEvent,
            Quillmoth::Core::Delegate<const std::string&>(
                this, &ActivityBoundsComponent::OnPartyLeaderSet));
}

void ActivityBoundsComponent::OnDisable() {
    leaderSubscription_.Reset();
    if (_enableCoroutine.valid()) StopCoroutine(_enableCoroutine);
    _enableCoroutine = {};
}

bool ActivityBoundsComponent::CanRequest() const {
    return _activity && !_activity->IsActive() && _boundsCollider && _boundsCollider->enabled();
}

void ActivityBoundsComponent::RequestActivation() {
    if (_level) _level->ActivateActivity(_activity->Id());
}

void ActivityBoundsComponent::OnTriggerStay(engine::Collider* other) {
    if (!CanRequest() || !other) return;
    auto* actor = other->GetComponentInParent<IActor>();
    // Colliders of anything but the current leader are ignored, so other party members may stand
    // inside without effect.
    if (!actor || !_characterPartySystem || !_characterPartySystem->IsPartyLeader(actor->Name()))
        return;
    // The whole collider must fit here, while OnPartyLeaderSet tests only the position. With a box
    // from 0 to 10 on x, a leader at 9.8 whose collider spans 9.3 to 10.3 is refused here but
    // accepted there.
    if (BoundsExtensions::Contains(_bounds, *other)) RequestActivation();
}

void ActivityBoundsComponent::OnPartyLeaderSet(const std::string& characterName) {
    if (!CanRequest() || !_level) return;
    IActor* actor = nullptr;
    if (!_level->TryGetActor(characterName, actor) || !actor) return;
    auto* target = actor->Transform();
    if (target && _bounds.Contains(target->position())) RequestActivation();
}

void ActivityBoundsComponent::DeactivateForTime(float seconds) {
    // A new mute replaces the running one. Two calls of 3 seconds made 1 second apart enable the
    // collider 4 seconds after the first, because the older wait is stopped.
    if (_enableCoroutine.valid()) StopCoroutine(_enableCoroutine);
    _enableCoroutine = {};
    if (!_boundsCollider) return;
    _boundsCollider->SetEnabled(false);
    _enableCoroutine = StartCoroutine(EnableAfter(seconds));
}

engine::Routine ActivityBoundsComponent::EnableAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (_boundsCollider) _boundsCollider->SetEnabled(true);
    // Clearing the handle marks that no wait is pending, so later calls do not stop a finished
    // routine.
    _enableCoroutine = {};
}

ENGINE_REGISTER(ActivityBoundsComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Activities.Bounds.ActivityBoundsComponent",
                t.Field("_boundsCollider", &ActivityBoundsComponent::_boundsCollider);
                t.Inject("_characterPartySystem", &ActivityBoundsComponent::_characterPartySystem);
                t.Inject("_level", &ActivityBoundsComponent::_level);
                t.Inject("_activity", &ActivityBoundsComponent::_activity);
                t.Interface<Interfaces::IActivityBounds>())

}  // namespace Game::Levels::Activities::Bounds
