/*
 * Lets level code place a single named actor at prepared points without knowing where those are.
 * Callers can work through IActorAnchors, which the registry hands out by actor name; the private
 * steps find the actor, free it from being carried and move it. The name and anchors come from
 * data or the setters and must be in place before a placement is asked for.
 */
#pragma once
// The anchors of one actor in an activity, registered in the activity's registry under the
// actor's name while enabled. An actor the level does not know is logged and left where it is.
#include <memory>
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "levels/environment/anchor_component.h"
#include "levels/environment/i_actor_anchors.h"

namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Interaction::Actors::Roles {
class ActorRoleConfig;
}
namespace Game::Levels::Internal::Interfaces {
class ILevel;
}
namespace Game::Levels::Internal::Systems::Anchors::Registry {
class IActorAnchorsRegistry;
}

namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {

class ActorAnchorsComponent
    : public QXVCore::Harrowfen::Components::ComponentBase,
      public ::Game::Levels::Internal::Systems::Anchors::ActorAnchors::IActorAnchors {
    ENGINE_OBJECT(ActorAnchorsComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using AnchorComponent = ::Game::Levels::Internal::Systems::Anchors::AnchorComponent;

    void OnEnable() override;
    void OnDisable() override;

    // Throws when there are no anchors, even if the actor is unknown too.
    void PositionActorInRandomAnchor() override;
    void PositionActorInNamedAnchor(const std::string& anchorName) override;
    engine::Transform* GetNamedAnchorTransform(const std::string& anchorName) override;
    // World positions in array order.
    std::vector<engine::Vector3> GetPositionsFromAnchors() const;

    std::vector<AnchorComponent*> Anchors() const;
    // Set it before the component is enabled: the name is the key for both Register and
    // Unregister, so it has to stay the same between them.
    void SetActorName(std::string name) { _actorName = std::move(name); }
    void SetCapturableRole(::Game::Interaction::Actors::Roles::ActorRoleConfig* role);
    void SetAnchors(std::vector<AnchorComponent*> anchors);

private:
    using IActor = ::Game::Interaction::Actors::IActor;

    IActor* FindActor() const;
    void ReleaseActor(IActor& actor) const;
    static void PlaceActor(IActor& actor, const AnchorComponent& anchor);
    AnchorComponent& NamedAnchor(const std::string& anchorName) const;

    std::shared_ptr<::Game::Levels::Internal::Systems::Anchors::Registry::IActorAnchorsRegistry>
        _actorAnchorsRegistry;
    ::Game::Levels::Internal::Interfaces::ILevel* _level = nullptr;
    std::string _actorName;
    // Optional. Its action is the one cancelled before a move; without a role the actor is moved
    // as it is.
    engine::Ref<::Game::Interaction::Actors::Roles::ActorRoleConfig> _capturableRole;
    std::vector<engine::Ref<AnchorComponent>> _anchors;
    // True only between a successful Register and the next OnDisable.
    bool registered_ = false;
};

}  // namespace Tamblin::Levels::Systems::Anchors::ActorAnchors
