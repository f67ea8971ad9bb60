/*
 * Starts delayed actions, drives animation clips, and sizes or measures rectangles, all through
 * static functions that keep no state of their own. A null animation or rectangle ends the call
 * early without reporting an error. Apart from IsPlaying, the helpers that take a clip add it to
 * the player first and then address it by name.
 */
#include "activities/shapes_counting/kit/extensions.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animation.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

// An exact 0 runs the action before the call returns, even with a null `targ`; with any other
// delay a null `targ` means the action is dropped.
void Extensions::DoWithDelay(engine::GameBehaviour* targ, std::function<void()> action,
                             float delay) {
    if (!action) return;
    if (delay == 0) {
        action();
        return;
    }
    if (targ) targ->StartCoroutine(Utils::DoAfter(delay, std::move(action)));
}

void Extensions::SetToFirstFrame(engine::Animation* anim, engine::AnimationClip* animClip) {
    if (!anim) return;
    // Without a clip of its own the call falls back to the player's default clip.
    engine::AnimationClip* clip = animClip ? animClip : anim->clip();
    if (!clip) return;
    anim->AddClip(clip);
    const std::string& name = clip->name();
    anim->Rewind(name);
    anim->Play(name);
    // Sample has to stand between Play and Stop: it applies the clip's pose while the clip is
    // playing at its rewound start, without waiting for a frame.
    anim->Sample();
    anim->Stop(name);
    anim->Rewind(name);
}

void Extensions::Play(engine::Animation* anim, engine::AnimationClip* animClip) {
    if (!anim || !animClip) return;
    anim->AddClip(animClip);
    anim->Play(animClip->name());
}

bool Extensions::IsPlaying(const engine::Animation* anim, const engine::AnimationClip* animClip) {
    return anim && animClip && anim->IsPlaying(animClip->name());
}

void Extensions::RewindAndPlay(engine::Animation* anim, engine::AnimationClip* clip) {
    if (!anim || !clip) return;
    anim->AddClip(clip);
    RewindAndPlay(anim, std::string_view(clip->name()));
}

void Extensions::RewindAndPlay(engine::Animation* anim, std::string_view animName) {
    if (!anim) return;
    std::string name(animName);
    if (name.empty()) {
        if (!anim->clip()) return;
        name = anim->clip()->name();
    }
    // Stop takes no name here, so whatever else the player was running ends before the chosen clip
    // restarts.
    anim->Stop();
    anim->Rewind(name);
    anim->Play(name);
}

void Extensions::SetSizeWithCurrentAnchors(engine::RectTransform* targ,
                                           const engine::Vector2& size) {
    if (!targ) return;
    targ->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    targ->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

engine::Vector2 Extensions::GetLocalPos(const engine::PointerEventData& targ,
                                        const engine::RectTransform* localTo) {
    engine::Vector2 local;
    if (!localTo || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                        *localTo, targ.position, targ.pressEventCamera(), local))
        return {0, 0};
    return local;
}

void Extensions::SetRectSize(engine::RectTransform* rt, const engine::Vector2& targetSize) {
    if (!rt) return;
    engine::Vector2 parentSize;
    if (auto* parent = dynamic_cast<engine::RectTransform*>(rt->parent()))
        parentSize = parent->rect().size();
    // The size delta is added to the stretch between the anchors, so that stretch is taken off
    // first. With a parent 800 wide, anchors at 0.25 and 0.75 and a target of 300, the delta is
    // 300 - 800 * 0.5 = -100. Where the anchors coincide, the span is 0 and the delta is the
    // target itself.
    engine::Vector2 span = rt->anchorMax() - rt->anchorMin();
    rt->SetSizeDelta({targetSize.x - parentSize.x * span.x, targetSize.y - parentSize.y * span.y});
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit
