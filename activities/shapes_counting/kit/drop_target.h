/*
 * Keeps the places where symbols land and the list that drives them. DraggableSymbol::OnEndDrag
 * checks that a target is free and fitting, then calls AttachDraggableSymbol, which makes the
 * picture the target's child and marks the place as taken. The manager gathers the targets beneath
 * it in Awake, and takes later ones through AddDropTarget or IncludeDropTarget. It publishes
 * itself while enabled, which is how draggables reach it without holding a reference. List entries
 * may refer to destroyed targets, so each use tests them first.
 */
#pragma once
// Drop targets: a place holding at most one dragged symbol, accepting one symbol (or any when it
// names none), popping in and out and wiggling with clips; and the one enabled manager of a
// screen's targets, which animates them in turn, picks the one to wiggle and gives dragged
// symbols a target's size.
#include <functional>
#include <vector>

#include "activities/shapes_counting/kit/draggable_symbol.h"
#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/kit_game.h"
#include "activities/shapes_counting/kit/world_instance.h"
#include "engine/animation/animation.h"
#include "engine/log/log.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

template <class G>
class DraggableSymbol;

template <class G>
class DropTarget : public engine::GameBehaviour {
    ENGINE_OBJECT(DropTarget, engine::GameBehaviour)
public:
    using SymbolData = typename G::SymbolData;

    // The squash starts when this move ends, so a placement takes 0.1 + 0.2 = 0.3 seconds in all.
    static constexpr float kAttachSeconds = 0.1f;
    static constexpr float kSquashSeconds = 0.2f;

    const SymbolData* _pSymbol() const { return _symbol; }
    DraggableSymbol<G>* _pAttachedDraggableSymbol() const { return _attached.get(); }

    // Null leaves the target without a silhouette and open to any symbol.
    void SetSymbol(const SymbolData* symbol);
    void Hide();
    // The counting game pops with `sfxPitch`.
    void AnimateIn(float sfxPitch = 1);
    void AnimateOut();
    // Doesn't check whether the place is free; OnEndDrag does that beforehand. Null empties the
    // place without destroying the picture that was in it.
    void AttachDraggableSymbol(DraggableSymbol<G>* draggableSymbol);
    void DestroyAttachedDraggableSymbol();
    // Only at rest (local scale one), so a target still bouncing from a placement stays still.
    void Signal();
    void CancelSignalAnim();

    static void Describe(engine::TypeBuilder<DropTarget>& t);

protected:
    engine::Ref<engine::Image> _imgSymbolSilhouette;
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::AnimationClip> _animClip_Show;
    engine::Ref<engine::AnimationClip> _animClip_Hide;
    engine::Ref<engine::AnimationClip> _animClip_Signal;

private:
    const SymbolData* _symbol = nullptr;
    // Null before a placement and again once the picture is destroyed; in both cases the target
    // counts as free.
    engine::Ref<DraggableSymbol<G>> _attached;
};

template <class G>
class DropTargetManager : public engine::GameBehaviour {
    ENGINE_OBJECT(DropTargetManager, engine::GameBehaviour)
public:
    using SymbolData = typename G::SymbolData;

    static constexpr float ANIMATE_IN_DROP_TARGETS_DURATION = 0.75f;
    static constexpr float ANIMATE_OUT_DROP_TARGETS_DURATION = 0.25f;
    static constexpr const char* kSecondManagerError =
        "There is already an enabled DropTargetManager in the scene";

    // The enabled manager of the current world, or null.
    static DropTargetManager* _pInstance();

    const std::vector<engine::Ref<DropTarget<G>>>& dropTargets() const { return _dropTargets; }
    // (0, 0) without targets, else the first target's rectangle size.
    engine::Vector2 _pDropTargetSize() const;

    // Placed pictures are children of their targets and go with them.
    void DestroyDropTargets();
    // Adopted under the manager at its origin.
    void AddDropTarget(DropTarget<G>* dropTarget);
    // Adopted where it stands (the shapes game).
    void IncludeDropTarget(DropTarget<G>* dropTarget) requires IsShapes<G>;
    void AnimateInDropTargets(std::function<void()> onComplete);
    void AnimateOutDropTargets(std::function<void()> onComplete);
    // The first free target (for `symbol` when given) wiggles.
    void SignalNextAvailableDropTarget(const SymbolData* symbol = nullptr);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<DropTargetManager>& t);

private:
    // The order matters: targets pop in and out in it, hints go to the earliest fitting one, and
    // the front one sets the size of carried symbols.
    std::vector<engine::Ref<DropTarget<G>>> _dropTargets;
};

// --- definitions ---

CANVAS_KIT_TYPE(DropTarget, engine::GameBehaviour, "DropTarget")
CANVAS_KIT_TYPE(DropTargetManager, engine::GameBehaviour, "DropTargetManager")

template <class G>
void DropTarget<G>::Describe(engine::TypeBuilder<DropTarget>& t) {
    t.Field("_imgSymbolSilhouette", &DropTarget::_imgSymbolSilhouette);
    t.Field("_animation", &DropTarget::_animation);
    t.Field("_animClip_Show", &DropTarget::_animClip_Show);
    t.Field("_animClip_Hide", &DropTarget::_animClip_Hide);
    t.Field("_animClip_Signal", &DropTarget::_animClip_Signal);
    t.Method("Hide", &DropTarget::Hide);
    t.Method("AnimateOut", &DropTarget::AnimateOut);
    t.Method("Signal", &DropTarget::Signal);
    t.Method("CancelSignalAnim", &DropTarget::CancelSignalAnim);
}

template <class G>
void DropTarget<G>::SetSymbol(const SymbolData* symbol) {
    _symbol = symbol;
    if (auto* image = _imgSymbolSilhouette.get())
        image->SetSprite(symbol ? G::Silhouette(*symbol) : nullptr);
}

template <class G>
void DropTarget<G>::Hide() {
    Extensions::SetToFirstFrame(_animation.get(), _animClip_Show.get());
}

template <class G>
void DropTarget<G>::AnimateIn(float sfxPitch) {
    // The shapes game ignores the pitch and pops in silently.
    if constexpr (IsCounting<G>) {
        if (auto* audio = G::AudioManager::_pInstance()) audio->Play_Pop(sfxPitch);
    }
    Extensions::Play(_animation.get(), _animClip_Show.get());
}

template <class G>
void DropTarget<G>::AnimateOut() {
    Extensions::Play(_animation.get(), _animClip_Hide.get());
}

template <class G>
void DropTarget<G>::CancelSignalAnim() {
    // Going to the first frame of the wiggle, and not merely halting it, brings the target back to
    // the pose the wiggle starts from.
    Extensions::SetToFirstFrame(_animation.get(), _animClip_Signal.get());
}

template <class G>
void DropTarget<G>::Signal() {
    // Any scale other than exactly one blocks the wiggle, whatever caused it.
    if (transform()->localScale() != engine::Vector3::one()) return;
    if constexpr (IsShapes<G>) {
        if (auto* audio = G::AudioManager::_pInstance()) audio->Play_SymbolSignal();
    }
    Extensions::Play(_animation.get(), _animClip_Signal.get());
}

template <class G>
void DropTarget<G>::AttachDraggableSymbol(DraggableSymbol<G>* draggableSymbol) {
    // Must come before the reparenting. The picture keeps its world pose when it becomes a child,
    // so a target caught in mid-wiggle would leave it with a skewed local pose.
    CancelSignalAnim();
    _attached = draggableSymbol;
    if (!draggableSymbol) return;
    engine::Transform* symbol = draggableSymbol->transform();
    // Keeping the world pose leaves the picture where it was dropped, and the tween then carries
    // it to the centre instead of letting it jump.
    symbol->SetParent(transform(), true);
    engine::Ref<DropTarget> self(this);
    auto move = engine::TweenLocalMove(symbol, engine::Vector3::zero(), kAttachSeconds);
    move->SetEase(engine::Ease::Linear);
    // The squash is applied to the target, and the picture shares in it as its child. It waits for
    // the move to end, and tests the reference because the target may be gone by then.
    move->OnComplete([self] {
        if (DropTarget* target = self.get())
            engine::TweenPunchScale(target->transform(), {-0.25f, -0.25f, -0.25f}, kSquashSeconds,
                                    10, 1);
    });
    auto sequence = engine::Tween::NewSequence();
    // Reparenting with the world pose kept can leave a local scale other than one. This evens it
    // out over the same 0.1 seconds as the joined move.
    sequence->Append(engine::TweenScale(symbol, engine::Vector3::one(), kAttachSeconds));
    sequence->Join(move);
    sequence->Play();
}

template <class G>
void DropTarget<G>::DestroyAttachedDraggableSymbol() {
    if (!_attached) return;
    engine::Object::Destroy(_attached->sceneObject());
    // Cleared at once, so the place counts as free without depending on when the destruction takes
    // effect.
    _attached.reset();
}

template <class G>
void DropTargetManager<G>::Describe(engine::TypeBuilder<DropTargetManager>& t) {
    t.Method("DestroyDropTargets", &DropTargetManager::DestroyDropTargets);
}

template <class G>
DropTargetManager<G>* DropTargetManager<G>::_pInstance() {
    return WorldInstance<DropTargetManager>::Get();
}

template <class G>
void DropTargetManager<G>::Awake() {
    // Targets already in the scene come first in the list; those added later are appended behind
    // them.
    for (auto* target : sceneObject()->template GetComponentsInChildren<DropTarget<G>>(false))
        _dropTargets.emplace_back(target);
}

template <class G>
void DropTargetManager<G>::OnEnable() {
    // A second manager is reported but not turned away, as Publish runs either way. When swapping
    // managers, disable the old one before enabling the new.
    if (_pInstance()) engine::Debug::LogError(kSecondManagerError, this);
    WorldInstance<DropTargetManager>::Publish(this);
}

template <class G>
void DropTargetManager<G>::OnDisable() {
    WorldInstance<DropTargetManager>::Withdraw(this);
}

template <class G>
engine::Vector2 DropTargetManager<G>::_pDropTargetSize() const {
    // Only the front target is asked. If it has been destroyed the size is (0, 0), even when
    // others remain.
    if (_dropTargets.empty() || !_dropTargets.front()) return {0, 0};
    auto* rt = dynamic_cast<engine::RectTransform*>(_dropTargets.front()->transform());
    return rt ? rt->rect().size() : engine::Vector2{0, 0};
}

template <class G>
void DropTargetManager<G>::DestroyDropTargets() {
    for (auto& target : _dropTargets)
        if (target) engine::Object::Destroy(target->sceneObject());
    _dropTargets.clear();
}

template <class G>
void DropTargetManager<G>::AddDropTarget(DropTarget<G>* dropTarget) {
    if (!dropTarget) return;
    dropTarget->transform()->SetParent(transform(), true);
    // Overrides the world position that SetParent has just kept, so a position of the caller's own
    // has to be set after this call.
    dropTarget->transform()->SetLocalPosition(engine::Vector3::zero());
    _dropTargets.emplace_back(dropTarget);
}

template <class G>
void DropTargetManager<G>::IncludeDropTarget(DropTarget<G>* dropTarget) requires IsShapes<G> {
    if (!dropTarget) return;
    dropTarget->transform()->SetParent(transform(), true);
    _dropTargets.emplace_back(dropTarget);
}

template <class G>
void DropTargetManager<G>::AnimateInDropTargets(std::function<void()> onComplete) {
    const std::size_t n = _dropTargets.size();
    // All targets are hidden before the first one starts; otherwise those waiting for their turn
    // would already be on show.
    for (auto& target : _dropTargets)
        if (target) target->Hide();
    for (std::size_t i = 0; i < n; ++i) {
        // With four targets the shares are 0, 0.25, 0.5 and 0.75. They start at 0, 0.1875, 0.375
        // and 0.5625 seconds, and in the counting game their pitch rises through 1, 1.125, 1.25
        // and 1.375.
        const float share = static_cast<float>(i) / static_cast<float>(n);
        engine::Ref<DropTarget<G>> target = _dropTargets[i];
        const float pitch = IsCounting<G> ? 1 + share * 0.5f : 1.0f;
        Extensions::DoWithDelay(
            this,
            [target, pitch] {
                if (auto* t = target.get()) t->AnimateIn(pitch);
            },
            share * ANIMATE_IN_DROP_TARGETS_DURATION);
    }
    // Timed from the call, not from the last clip's end: with four targets it comes 0.1875 seconds
    // after the last start. With no targets it still comes after the full 0.75.
    Extensions::DoWithDelay(this, std::move(onComplete), ANIMATE_IN_DROP_TARGETS_DURATION);
}

template <class G>
void DropTargetManager<G>::AnimateOutDropTargets(std::function<void()> onComplete) {
    const std::size_t n = _dropTargets.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Ref<DropTarget<G>> target = _dropTargets[i];
        Extensions::DoWithDelay(
            this,
            [target] {
                // Runs from first to last like the entrance, only faster: four targets start at 0,
                // 0.0625, 0.125 and 0.1875 seconds, and the callback follows at 0.25.
                if (auto* t = target.get()) t->AnimateOut();
            },
            static_cast<float>(i) / static_cast<float>(n) * ANIMATE_OUT_DROP_TARGETS_DURATION);
    }
    Extensions::DoWithDelay(this, std::move(onComplete), ANIMATE_OUT_DROP_TARGETS_DURATION);
}

template <class G>
void DropTargetManager<G>::SignalNextAvailableDropTarget(const SymbolData* symbol) {
    for (auto& ref : _dropTargets) {
        DropTarget<G>* target = ref.get();
        if (!target || target->_pAttachedDraggableSymbol()) continue;
        // A target that names no symbol is passed over when one is asked for, although OnEndDrag
        // would accept the picture there.
        if (symbol && target->_pSymbol() != symbol) continue;
        target->Signal();
        // Stops at the first fitting target even if its Signal declined because it was not at
        // rest; the hint doesn't move on to another one.
        return;
    }
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit
