#pragma once
// A scroll view inside another one that hands drags across its own direction to the outer
// view: a vertical list inside a horizontal pager scrolls on mostly vertical drags and moves the
// pager on mostly horizontal ones. The first movement of a drag decides whose it is; the drag's
// later events and its end go to the same view.
#include "engine/ui/scroll_rect.h"

namespace Tamblin::UI {

class ScrollRectNested : public engine::ScrollRect {
    ENGINE_OBJECT(ScrollRectNested, engine::ScrollRect)
public:
    engine::Ref<engine::ScrollRect> parentScrollRect;
    bool shouldRouteEventToParent = false;

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace Tamblin::UI
