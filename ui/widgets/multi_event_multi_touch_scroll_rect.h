#pragma once
// A scroll view that follows only the finger that began the scroll, so a second finger cannot
// make the content jump, and that passes its begin, drag and end events on to content-bound
// listeners. Lifting the second finger does not end the first one's scroll.
#include "engine/events/persistent_call_list.h"
#include "engine/ui/scroll_rect.h"

namespace Tamblin::UI {

using MyPointerEventDataEvent = engine::PersistentCallListOf<engine::PointerEventData*>;

class MultiEventMultiTouchScrollRect : public engine::ScrollRect {
    ENGINE_OBJECT(MultiEventMultiTouchScrollRect, engine::ScrollRect)
public:
    static constexpr int kNoPointer = -100;

    int pid = kNoPointer;
    bool isDragged = false;
    MyPointerEventDataEvent onBeginDrag;
    MyPointerEventDataEvent onDrag;
    MyPointerEventDataEvent onEndDrag;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace Tamblin::UI
