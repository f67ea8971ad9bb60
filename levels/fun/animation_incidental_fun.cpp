/*
 * Turns a tap into an animator trigger. The actor form puts a check in front and then hands over
 * to the base method, so both work on the same animator and trigger fields.
 */
#include "levels/fun/animation_incidental_fun.h"

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "interaction/actors/actor.h"

namespace Tamblin::Interaction::Objects::Performers {

void AnimationIncidentalFun::PerformInteraction() {
    if (!_animator) return;
    // Drops a request still pending from an earlier tap before making a new one.
    _animator->ResetTrigger(_trigger);
    _animator->SetTrigger(_trigger);
}

void AnimationIncidentalFun::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

void ActorAnimationIncidentalFun::PerformInteraction() {
    // A busy actor's tap is dropped, not queued. With no actor set, the check is skipped and the
    // trigger fires as in the base.
    if (_actor && _actor->IsPerformingAnyAction()) return;
    AnimationIncidentalFun::PerformInteraction();
}

void ActorAnimationIncidentalFun::SetActor(::Game::Interaction::Actors::Actor* actor) {
    _actor = actor;
}

ENGINE_REGISTER(AnimationIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.AnimationIncidentalFun",
                t.Field("_animator", &AnimationIncidentalFun::_animator);
                t.Field("_trigger", &AnimationIncidentalFun::_trigger))
ENGINE_REGISTER(ActorAnimationIncidentalFun, AnimationIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.ActorAnimationIncidentalFun",
                t.Field("_actor", &ActorAnimationIncidentalFun::_actor))

}  // namespace Tamblin::Interaction::Objects::Performers
