/*
 * Filters drag events before they reach the base ScrollRect, with pid and isDragged holding the
 * current scroll's owner. An accepted event goes to the base first and then to the bound
 * listeners, so these see the view already updated.
 */
#include "ui/widgets/multi_event_multi_touch_scroll_rect.h"

#include "engine/content/field_codec.h"
#include "engine/input/input.h"

namespace Tamblin::UI {

void MultiEventMultiTouchScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    // With one touch or none, as with a mouse, a new begin takes over even if isDragged is still
    // set.
    if (isDragged && engine::Input::touchCount() > 1) return;
    isDragged = true;
    pid = eventData.pointerId;
    ScrollRect::OnBeginDrag(eventData);
    onBeginDrag.Invoke(&eventData);
}

void MultiEventMultiTouchScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (eventData.pointerId != pid) return;
    ScrollRect::OnDrag(eventData);
    onDrag.Invoke(&eventData);
}

void MultiEventMultiTouchScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (!isDragged) return;
    if (eventData.pointerId != pid && engine::Input::touchCount() > 1) return;
    // Cleared before the base and the listeners run, so they find no scroll in progress.
    pid = kNoPointer;
    isDragged = false;
    ScrollRect::OnEndDrag(eventData);
    onEndDrag.Invoke(&eventData);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::MultiEventMultiTouchScrollRect, engine::ScrollRect,
                "Tamblin.UI.MultiEventMultiTouchScrollRect",
                using S = Tamblin::UI::MultiEventMultiTouchScrollRect;
                t.Field("onBeginDrag", &S::onBeginDrag); t.Field("onDrag", &S::onDrag);
                t.Field("onEndDrag", &S::onEndDrag))
