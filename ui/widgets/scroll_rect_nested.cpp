/*
 * OnBeginDrag compares the drag's horizontal and vertical movement and stores the choice of view
 * in shouldRouteEventToParent. OnDrag and OnEndDrag follow that flag.
 */
#include "ui/widgets/scroll_rect_nested.h"

#include <cmath>

#include "engine/content/field_codec.h"

namespace Tamblin::UI {

void ScrollRectNested::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // The owner is not known before the drag begins, so both views are prepared.
    if (parentScrollRect) parentScrollRect->OnInitializePotentialDrag(eventData);
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollRectNested::OnBeginDrag(engine::PointerEventData& eventData) {
    const float dx = std::abs(eventData.delta.x);
    const float dy = std::abs(eventData.delta.y);
    // In a vertical-only view a delta of (8, 3) goes to the parent, while (3, 8) or a tie stays
    // here. A horizontal-only view gives away drags with dx < dy, and one that scrolls both ways
    // keeps them all.
    if (!horizontal() && dx > dy)
        shouldRouteEventToParent = true;
    else if (vertical())
        shouldRouteEventToParent = false;
    else
        shouldRouteEventToParent = dx < dy;
    // Without an outer view every drag is this one's.
    if (!parentScrollRect) shouldRouteEventToParent = false;
    if (shouldRouteEventToParent)
        parentScrollRect->OnBeginDrag(eventData);
    else
        ScrollRect::OnBeginDrag(eventData);
}

void ScrollRectNested::OnDrag(engine::PointerEventData& eventData) {
    if (shouldRouteEventToParent && parentScrollRect)
        parentScrollRect->OnDrag(eventData);
    else
        ScrollRect::OnDrag(eventData);
}

void ScrollRectNested::OnEndDrag(engine::PointerEventData& eventData) {
    if (shouldRouteEventToParent && parentScrollRect)
        parentScrollRect->OnEndDrag(eventData);
    else
        ScrollRect::OnEndDrag(eventData);
    // Reset only after the end event has been routed by it.
    shouldRouteEventToParent = false;
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::ScrollRectNested, engine::ScrollRect, "Tamblin.UI.ScrollRectNested",
                t.Field("parentScrollRect", &Tamblin::UI::ScrollRectNested::parentScrollRect))
