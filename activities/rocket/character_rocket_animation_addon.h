#pragma once
// A hero's pulling animation at the rocket. Activated, it starts the pull (both parameters) as
// soon as the rocket is held by its slot: at once when it already is, else at the rocket's
// Started of that action. Deactivated, it clears the pulling parameter and stops waiting. Both
// run once until the other one.
#include <string>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "interaction/actors/i_actor.h"
#include "interaction/actors/live_actor.h"
#include "interaction/endowments/i_actor_animation_addon.h"

namespace Game::Interaction::Actors::Animation {
class ActorAnimationComponent;
class AnimationParameterConfig;
}  // namespace Game::Interaction::Actors::Animation
namespace Game::Interaction::Actors::Actions {
class ActionConfig;
}
namespace Game::Levels::Internal::Interfaces {
class ILevel;
}

namespace Tamblin::Activities::Rocket {

class CharacterRocketAnimationAddon : public QXVCore::Harrowfen::Components::ComponentBase,
                                      public ::Game::Interaction::Endowments::IActorAnimationAddon {
    ENGINE_OBJECT(CharacterRocketAnimationAddon, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using IActor = ::Game::Interaction::Actors::IActor;

    std::string Id() const override { return _id; }
    // Copies the id; from an endowment of its own type also the rocket (looked up in the level
    // now), its held action and the two parameters. Another type: an error, nothing more.
    void Init(::Game::Interaction::Endowments::AnimationAddonEndowment* config) override;
    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override;

    bool IsActive() const { return _isActive; }
    IActor* RocketActor() const { return _rocketActor.Get(); }

private:
    void StartPull();
    void StopWaiting();
    void OnRocketActionEvent(const IActor::ActionEvent& actionEvent);
    ::Game::Interaction::Actors::Animation::ActorAnimationComponent* Animation() const;

    ::Game::Levels::Internal::Interfaces::ILevel* _level = nullptr;
    ::Game::Interaction::Actors::Animation::ActorAnimationComponent* _actorAnimation = nullptr;
    std::string _id;
    ::Game::Interaction::Actors::LiveActor _rocketActor{nullptr};
    engine::Ref<::Game::Interaction::Actors::Actions::ActionConfig> _onCapturedAction;
    engine::Ref<::Game::Interaction::Actors::Animation::AnimationParameterConfig>
        _pullStartAnimationParameter;
    engine::Ref<::Game::Interaction::Actors::Animation::AnimationParameterConfig>
        _pullingAnimationParameter;
    bool _isActive = false;
    // While waiting for the rocket's capture to start.
    engine::Subscription waitSubscription_;
};

}  // namespace Tamblin::Activities::Rocket
