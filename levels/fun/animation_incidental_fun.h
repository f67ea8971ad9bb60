/*
 * Declares two effects that hook into the controller's tap by overriding PerformInteraction.
 * Neither overrides StopInteraction, so a stop from the controller leaves their animation alone.
 */
#pragma once
// Animator reactions: a trigger on each tap; the actor form only while its actor is idle.
#include <string>

#include "levels/fun/base_incidental_fun.h"

namespace engine {
class Animator;
}
namespace Game::Interaction::Actors {
class Actor;
}

namespace Tamblin::Interaction::Objects::Performers {

class AnimationIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(AnimationIncidentalFun, BaseIncidentalFun)
public:
    void PerformInteraction() override;

    void SetAnimator(engine::Animator* animator);
    void SetTrigger(std::string trigger) { _trigger = std::move(trigger); }

protected:
    // May be null, in which case a tap does nothing.
    engine::Ref<engine::Animator> _animator;
    std::string _trigger;
};

class ActorAnimationIncidentalFun : public AnimationIncidentalFun {
    ENGINE_OBJECT(ActorAnimationIncidentalFun, AnimationIncidentalFun)
public:
    void PerformInteraction() override;

    void SetActor(::Game::Interaction::Actors::Actor* actor);

private:
    // Optional: it is only asked whether an action is running, and without it no tap is held back.
    engine::Ref<::Game::Interaction::Actors::Actor> _actor;
};

}  // namespace Tamblin::Interaction::Objects::Performers
