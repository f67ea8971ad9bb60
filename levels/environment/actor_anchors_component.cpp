/*
 * Moves one actor, looked up in the level by name, onto one of this component's anchors, picked at
 * random or by name. Both placements run in the same order: find the actor, cancel the action of
 * its capturable role if one is running, then stop its body and set its pose. While enabled, the
 * component also sits in the registry under the actor's name, so other code can reach it by that
 * name.
 */
#include "levels/environment/actor_anchors_component.h"

#include "core/extensions/transform_extensions.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/core/errors.h"
#include "engine/di/di_container.h"
#include "engine/physics/rigidbody.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/i_actor.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/levels/i_level.h"
#include "levels/environment/i_actor_anchors_registry.h"

namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {

using Core::Engine::Extensions::ComponentExtensions;
using Core::Util::GDebug::GDebug;

void ActorAnchorsComponent::OnEnable() {
    if (!_actorAnchorsRegistry) return;
    _actorAnchorsRegistry->Register(_actorName, this);
    // Register throws for a name already taken, so the flag is set only for an entry this
    // component owns.
    registered_ = true;
}

void ActorAnchorsComponent::OnDisable() {
    // A component refused as a second one for the name leaves the first one registered.
    if (!registered_) return;
    registered_ = false;
    if (_actorAnchorsRegistry) _actorAnchorsRegistry->Unregister(_actorName);
}

void ActorAnchorsComponent::PositionActorInRandomAnchor() {
    // Checked first: a carried actor is not let go for a placement that cannot happen.
    if (_anchors.empty())
        throw engine::InvalidOperationException(
            "No anchors to pick from on ActorAnchorsComponent for actor: " + _actorName +
            ". scene path: " + ComponentExtensions::GetHierarchyPath(this));
    auto* actor = FindActor();
    if (!actor) return;
    ReleaseActor(*actor);
    // The size is passed as the upper bound, so this counts on Range leaving it out: three anchors
    // give index 0, 1 or 2.
    auto& anchor = _anchors[engine::Random::Range(0, static_cast<int>(_anchors.size()))];
    PlaceActor(*actor, *anchor);
}

void ActorAnchorsComponent::PositionActorInNamedAnchor(const std::string& anchorName) {
    auto* actor = FindActor();
    if (!actor) return;
    ReleaseActor(*actor);
    PlaceActor(*actor, NamedAnchor(anchorName));
}

// An unknown name ends in NamedAnchor's exception, not in a null result.
engine::Transform* ActorAnchorsComponent::GetNamedAnchorTransform(const std::string& anchorName) {
    return NamedAnchor(anchorName).Transform();
}

std::vector<engine::Vector3> ActorAnchorsComponent::GetPositionsFromAnchors() const {
    std::vector<engine::Vector3> positions;
    positions.reserve(_anchors.size());
    for (const auto& anchor : _anchors) positions.push_back(anchor->Transform()->position());
    return positions;
}

// The list is a fresh copy in array order, but the pointers are borrowed: the caller must not
// delete them.
std::vector<ActorAnchorsComponent::AnchorComponent*> ActorAnchorsComponent::Anchors() const {
    std::vector<AnchorComponent*> anchors;
    anchors.reserve(_anchors.size());
    for (const auto& anchor : _anchors) anchors.push_back(anchor.get());
    return anchors;
}

void ActorAnchorsComponent::SetCapturableRole(
    ::Game::Interaction::Actors::Roles::ActorRoleConfig* role) {
    _capturableRole = role;
}

// Replaces the whole list. An empty one is accepted here and makes the random placement throw
// later.
void ActorAnchorsComponent::SetAnchors(std::vector<AnchorComponent*> anchors) {
    _anchors.assign(anchors.begin(), anchors.end());
}

ActorAnchorsComponent::IActor* ActorAnchorsComponent::FindActor() const {
    IActor* actor = nullptr;
    // A missing level and an unknown name end the same way: one logged error and null, on which
    // both placements return without moving anything.
    if (!_level || !_level->TryGetActor(_actorName, actor)) {
        GDebug::LogError("Unable to find IActor :" + _actorName, this);
        return nullptr;
    }
    return actor;
}

void ActorAnchorsComponent::ReleaseActor(IActor& actor) const {
    // A hero carrying the actor lets it go before it moves.
    if (!_capturableRole || !actor.HasRole(_capturableRole.get())) return;
    auto* action = _capturableRole->Action();
    if (!action) return;
    const auto id = action->Id();
    // An action already being cancelled is skipped, so two placements in a row do not cancel it
    // twice.
    if (actor.IsActionPerforming(id) && !actor.IsCancellingAction(id)) actor.CancelAction(id);
}

void ActorAnchorsComponent::PlaceActor(IActor& actor, const AnchorComponent& anchor) {
    auto* actorTransform = actor.ActorObject()->transform();
    // Speed left from before would carry the actor off the anchor again; an actor without a
    // Rigidbody is just moved.
    if (auto* body = actorTransform->sceneObject()->GetComponent<engine::Rigidbody>())
        body->SetVelocity(engine::Vector3::zero());
    actorTransform->SetPositionAndRotation(anchor.Transform()->position(),
                                           anchor.Transform()->rotation());
}

ActorAnchorsComponent::AnchorComponent& ActorAnchorsComponent::NamedAnchor(
    const std::string& anchorName) const {
    // The first match in array order wins when two anchors share a name, and null entries are
    // skipped.
    for (const auto& anchor : _anchors)
        if (anchor && anchor->AnchorName() == anchorName) return *anchor;
    throw std::runtime_error("Failed to find anchor with name " + anchorName +
                             " on ActorAnchorsComponent for actor: " + _actorName +
                             ". scene path: " + ComponentExtensions::GetHierarchyPath(this));
}

// The name, role and anchors are registered as data fields, while the registry and the level are
// injected and tested for null before use. registered_ is left out because it only describes the
// running component.
ENGINE_REGISTER(
    ActorAnchorsComponent, QXVCore::Harrowfen::Components::ComponentBase,
    "Tamblin.Levels.Systems.Anchors.ActorAnchors.ActorAnchorsComponent",
    t.Field("_actorName", &ActorAnchorsComponent::_actorName);
    t.Field("_capturableRole", &ActorAnchorsComponent::_capturableRole);
    t.Field("_anchors", &ActorAnchorsComponent::_anchors);
    t.Inject("_actorAnchorsRegistry", &ActorAnchorsComponent::_actorAnchorsRegistry);
    t.Inject("_level", &ActorAnchorsComponent::_level);
    t.Interface<::Game::Levels::Internal::Systems::Anchors::ActorAnchors::IActorAnchors>())

}  // namespace Tamblin::Levels::Systems::Anchors::ActorAnchors
