/*
 * Turns pointer events into a carried picture and decides where it ends up. A drag passes through
 * OnPointerDown, OnBeginDrag and OnDrag to OnEndDrag, which either hands the picture to a
 * DropTarget or sends it home through ReturnToSlot. The picture ignores raycasts while carried, so
 * that the targets beneath it can be hovered. DropTargetManager supplies the carrying size and
 * wiggles a fitting target as a hint, and the outcome reaches the dispenser through the two drop
 * events.
 */
#pragma once
// The picture the child drags out of a dispenser item. Lifted above everything while carried, at
// a target's size; dropped on a free target that accepts it, it is attached there, otherwise it
// glides back into its slot. Regaining the application's focus mid-drag counts as a drop that
// missed.
#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/kit_game.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_rect_transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

// Only declared, because drop_target.h includes this header. The template bodies below need the
// full types when they are instantiated, so code that uses them must include drop_target.h as
// well.
template <class G>
class DropTarget;
template <class G>
class DropTargetManager;

template <class G>
class DraggableSymbol : public engine::GameBehaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IPointerDownHandler {
    ENGINE_OBJECT(DraggableSymbol, engine::GameBehaviour)
public:
    using SymbolData = typename G::SymbolData;

    static constexpr float kReturnSeconds = 0.35f;
    // Shorter than kReturnSeconds: the hint comes 0.1 seconds before the picture lands in its
    // slot.
    static constexpr float kSignalAfterMissSeconds = 0.25f;
    // Counting game only: the time from the start of a drag to its second sound.
    static constexpr float kDragContinuationSeconds = 0.5f;

    engine::Event<> _OnPointerDown;
    engine::Event<> _OnBeginDrag;
    // Raised after the attachment, so handlers already see _pAttachedDropTarget() set.
    engine::Event<> _OnDroppedOnTarget;
    // Raised when the glide lands in the shapes game and at once in the counting game. A drag
    // ended by regained focus raises it at once in both.
    engine::Event<> _OnDroppedNotOnTarget;

    const SymbolData* _pSymbol() const { return _symbol; }
    DropTarget<G>* _pAttachedDropTarget() const { return _attachedTarget.get(); }
    bool _pIsDragging() const { return _isDragging; }

    void SetSymbol(const SymbolData* symbol);
    // Off while the picture is carried, and left off once it is attached, so that a placed picture
    // can't be picked up again.
    void SetRaycastEnabled(bool enabled);
    // The first hovered object, in the event's order, that carries a drop target.
    static DropTarget<G>* GetHoveredDropTarget(const engine::PointerEventData& pointerEventData);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnApplicationFocus(bool focused) override;

    engine::RectTransform* rectTransform() const;

    static void Describe(engine::TypeBuilder<DraggableSymbol>& t);

protected:
    engine::Ref<engine::Image> _imgSymbol;
    engine::Ref<engine::Canvas> _canvas;

private:
    // The glide back into the slot; `raiseMissAtEnd` raises the miss as it lands.
    void ReturnToSlot(bool raiseMissAtEnd);

    // Not owned, and compared by address with a target's symbol, so both must point to the same
    // object.
    const SymbolData* _symbol = nullptr;
    // Set when a target has taken the picture; the dispenser then stops wiggling the item.
    engine::Ref<DropTarget<G>> _attachedTarget;
    bool _isDragging = false;
};

// --- definitions ---

CANVAS_KIT_TYPE(DraggableSymbol, engine::GameBehaviour, "DraggableSymbol")

template <class G>
void DraggableSymbol<G>::Describe(engine::TypeBuilder<DraggableSymbol>& t) {
    t.Field("_imgSymbol", &DraggableSymbol::_imgSymbol);
    t.Field("_canvas", &DraggableSymbol::_canvas);
}

template <class G>
engine::RectTransform* DraggableSymbol<G>::rectTransform() const {
    // Null when the object's transform isn't a rectangle.
    return dynamic_cast<engine::RectTransform*>(transform());
}

template <class G>
void DraggableSymbol<G>::SetSymbol(const SymbolData* symbol) {
    _symbol = symbol;
    if (auto* image = _imgSymbol.get())
        image->SetSprite(symbol ? G::SymbolSprite(*symbol) : nullptr);
}

template <class G>
void DraggableSymbol<G>::SetRaycastEnabled(bool enabled) {
    if (auto* image = _imgSymbol.get()) image->SetRaycastTarget(enabled);
}

template <class G>
DropTarget<G>* DraggableSymbol<G>::GetHoveredDropTarget(
    const engine::PointerEventData& pointerEventData) {
    for (const auto& hovered : pointerEventData.hovered)
        if (auto* go = hovered.get())
            if (auto* target = go->template GetComponent<DropTarget<G>>()) return target;
    return nullptr;
}

template <class G>
void DraggableSymbol<G>::OnPointerDown(engine::PointerEventData&) {
    // A press alone gives the hint, even if no drag follows. With no symbol set, the manager picks
    // the first free target of any kind.
    if (auto* manager = DropTargetManager<G>::_pInstance())
        manager->SignalNextAvailableDropTarget(_symbol);
    _OnPointerDown.Invoke();
}

template <class G>
void DraggableSymbol<G>::OnBeginDrag(engine::PointerEventData&) {
    SetRaycastEnabled(false);
    if (auto* canvas = _canvas.get()) canvas->SetOverrideSorting(true);
    _isDragging = true;
    auto* audio = G::AudioManager::_pInstance();
    auto* manager = DropTargetManager<G>::_pInstance();
    const engine::Vector2 size = manager ? manager->_pDropTargetSize() : engine::Vector2{0, 0};
    if constexpr (IsShapes<G>) {
        if (audio) audio->Play_SymbolStartDrag();
        Extensions::SetSizeWithCurrentAnchors(rectTransform(), size);
    } else {
        Extensions::SetSizeWithCurrentAnchors(rectTransform(), size);
        if (audio) audio->Play_SymbolStartDrag();
        StartCoroutine(Utils::DoAfter(kDragContinuationSeconds, [] {
            if (auto* a = G::AudioManager::_pInstance()) a->Play_DragContinuation();
        }));
    }
    // Raised last, so handlers find the picture already resized and marked as dragging.
    _OnBeginDrag.Invoke();
}

template <class G>
void DraggableSymbol<G>::OnDrag(engine::PointerEventData& eventData) {
    // The position is taken in the parent's space, where zero is the slot's home position that
    // ReturnToSlot glides back to.
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Vector2 local = Extensions::GetLocalPos(eventData, parent);
    transform()->SetLocalPosition({local.x, local.y, 0});
}

template <class G>
void DraggableSymbol<G>::OnEndDrag(engine::PointerEventData& eventData) {
    _isDragging = false;
    SetRaycastEnabled(true);
    auto* audio = G::AudioManager::_pInstance();
    if (audio) audio->Play_SymbolDrop();
    DropTarget<G>* target = GetHoveredDropTarget(eventData);
    // The target must be free and name either no symbol or this very one. A picture of A dropped
    // on a free target for B is a miss, as is any picture on an occupied target.
    const bool accepted = target && !target->_pAttachedDraggableSymbol() &&
                          (!target->_pSymbol() || target->_pSymbol() == _symbol);
    if (accepted) {
        // The carrying size came from the first target in the manager's list; the one actually hit
        // may differ.
        if constexpr (IsShapes<G>) {
            if (auto* rt = dynamic_cast<engine::RectTransform*>(target->transform()))
                Extensions::SetSizeWithCurrentAnchors(rectTransform(), rt->rect().size());
        }
        SetRaycastEnabled(false);
        // A placed picture gives up its raised sorting at once. After a miss it stays raised until
        // the glide ends, so it passes above the other items.
        if (auto* canvas = _canvas.get()) canvas->SetOverrideSorting(false);
        target->AttachDraggableSymbol(this);
        _attachedTarget = target;
        if (audio) audio->Play_SymbolPlacedCorrectly();
        _OnDroppedOnTarget.Invoke();
        return;
    }
    // Each game raises the miss by one route only: shapes at the end of the glide, counting
    // directly below.
    ReturnToSlot(IsShapes<G>);
    if (audio) audio->Play_SymbolPlacedIncorrectly();
    if constexpr (IsCounting<G>) _OnDroppedNotOnTarget.Invoke();
}

template <class G>
void DraggableSymbol<G>::OnApplicationFocus(bool focused) {
    // Acts on regaining focus, not on losing it. There is no pointer data here to find a target
    // with, so the picture goes home wherever it was.
    if (!focused || !_isDragging) return;
    _isDragging = false;
    SetRaycastEnabled(true);
    if (auto* audio = G::AudioManager::_pInstance()) audio->Play_SymbolDrop();
    ReturnToSlot(false);
    _OnDroppedNotOnTarget.Invoke();
}

template <class G>
void DraggableSymbol<G>::ReturnToSlot(bool raiseMissAtEnd) {
    engine::RectTransform* rt = rectTransform();
    // Undoes the size given at pick-up, in step with the move.
    if (rt) engine::TweenSizeDelta(rt, {0, 0}, kReturnSeconds)->SetEase(engine::Ease::OutBack);
    engine::Ref<DraggableSymbol> self(this);
    auto move = engine::TweenLocalMove(transform(), engine::Vector3::zero(), kReturnSeconds);
    move->SetEase(engine::Ease::OutBack);
    move->OnComplete([self, raiseMissAtEnd] {
        DraggableSymbol* symbol = self.get();
        if (!symbol) return;
        if (raiseMissAtEnd) symbol->_OnDroppedNotOnTarget.Invoke();
        if (auto* canvas = symbol->_canvas.get()) canvas->SetOverrideSorting(false);
    });
    // The delayed call takes the symbol alone and looks the manager up when it runs, so it depends
    // on neither this object nor the present manager still existing.
    const SymbolData* symbol = _symbol;
    Extensions::DoWithDelay(
        this,
        [symbol] {
            if (auto* manager = DropTargetManager<G>::_pInstance())
                manager->SignalNextAvailableDropTarget(symbol);
        },
        kSignalAfterMissSeconds);
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit
