/*
 * Turns touches and cell taps into a carousel index and has the layout place the cells. Each
 * Update reads the first touch, which may move the layout's CurrentIndex and mark the view dirty,
 * and then runs a layout pass if one is due. A drag goes from None through Starting to Dragging,
 * and StopDrag settles the index on a whole entry. Taps come back from the cells through the
 * callback registered with the layout in Awake.
 */
#include "ui/carousel/cover_flow_view.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"

namespace Tamblin::UI {

namespace {
constexpr float kDragRayLength = 100;
}

void CoverFlowView::Awake() {
    if (layout && coverFlowCellTemplate)
        layout->RegisterCell(coverFlowCellTemplate.get(),
                             [this](Input::ITouchable* sender) { HandleCellTap(sender); });
    else if (!coverFlowCellTemplate)
        engine::Debug::LogError("[CoverFlowView] No cell template: the carousel places nothing",
                                this);
    cells.clear();
    isDirty = true;
    if (layout) layout->PerformInstantLayout = true;
}

void CoverFlowView::SetData(std::vector<CoverFlowCellData> value) {
    data = std::move(value);
    isDirty = true;
    // The new entries appear in place on the next pass instead of sliding there.
    if (layout) layout->PerformInstantLayout = true;
}

void CoverFlowView::Update() {
    // Read before the dirty test, so a drag step is laid out in the same frame.
    ReadTouch();
    if (!layout || !(isDirty || layout->RequiresRelayout)) return;
    if (data.empty()) {
        if (!reportedEmpty)
            engine::Debug::LogWarning("[CoverFlowView] No carousel entries: nothing to place",
                                      this);
        // Never reset here, so the warning is given once per view.
        reportedEmpty = true;
        isDirty = false;
        return;
    }
    layout->Layout(data, cells, dragState == DragState::Dragging);
    isDirty = false;
}

void CoverFlowView::ReadTouch() {
    if (!isDraggable || engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (dragState == DragState::None) {
        if (touch.phase == engine::TouchPhase::Began) StartDrag(touch.position);
        return;
    }
    // Any phase other than Moved or Stationary ends the press, whether or not it had become a
    // drag.
    if (touch.phase == engine::TouchPhase::Moved)
        UpdateDrag(touch.position);
    else if (touch.phase != engine::TouchPhase::Stationary)
        StopDrag();
}

void CoverFlowView::StartDrag(const engine::Vector2& p) {
    engine::Camera* camera = inputCamera ? inputCamera.get() : engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    // A press counts only if its ray hits something on inputDragLayer; otherwise the state stays
    // None and later moves are ignored.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({p.x, p.y, 0}), hit, kDragRayLength,
                                  inputDragLayer))
        return;
    dragState = DragState::Starting;
    prevScreenPos = p;
    totalDrag = {0, 0};
}

void CoverFlowView::UpdateDrag(const engine::Vector2& p) {
    // At least 1, to keep the divisions below away from zero.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    // A finger moving left scrolls forwards.
    const float dx = std::clamp((prevScreenPos.x - p.x) / w, -maxDragAmount, maxDragAmount);
    if (dragState == DragState::Starting) {
        // Sums absolute movement, so going back and forth also adds up to the threshold.
        totalDrag.x += std::fabs(dx);
        const float dy = std::clamp((prevScreenPos.y - p.y) / h, -maxDragAmount, maxDragAmount);
        totalDrag.y += std::fabs(dy);
        // Either axis can start the drag. Until one reaches minDragAmount, the index stays put and
        // only the previous position moves on.
        if (minDragAmount > totalDrag.x && minDragAmount > totalDrag.y) {
            prevScreenPos = p;
            return;
        }
        OnDragStart.Invoke();
        dragState = DragState::Dragging;
    }
    if (layout) {
        // On a screen 1000 wide, moving left from 600 to 500 gives dx 0.1, if maxDragAmount allows
        // it; a dragSpeed of 5 then advances the index by 0.5.
        float index = layout->CurrentIndex + dx * dragSpeed;
        const float n = static_cast<float>(Count());
        if (layout->IsWrapped() && n > 0) {
            if (index < 0)
                index += n;
            else if (index >= n)
                index -= n;
        }
        // Written directly, so OnCurrentIndexSet stays silent during the drag and hears the
        // settled index from StopDrag.
        layout->CurrentIndex = index;
    }
    isDirty = true;
    OnDragUpdate.Invoke(dx);
    prevScreenPos = p;
}

// Also runs for a press that never became a drag and for a tap on a side cell, so OnDragEnd can
// arrive without an OnDragStart.
void CoverFlowView::StopDrag() {
    dragState = DragState::None;
    totalDrag = {0, 0};
    prevScreenPos = {0, 0};
    isDirty = true;
    if (layout) {
        float index = CollectionViewLayout::RoundIndex(layout->CurrentIndex);
        const float n = static_cast<float>(Count());
        // With 5 entries, a wrapped 4.6 rounds to 5 and becomes 0. Unwrapped, 6.3 rounds to 6 and
        // is clamped to 4, and an empty list gives 0.
        if (layout->IsWrapped()) {
            if (index < 0)
                index += n;
            else if (index >= n)
                index -= n;
        } else {
            index = std::clamp(index, 0.0f, std::max(0.0f, n - 1));
        }
        layout->SetCurrentIndex(CollectionViewLayout::RoundIndex(index), true);
    }
    OnDragEnd.Invoke();
}

void CoverFlowView::HandleCellTap(Input::ITouchable* sender) {
    if (!isTappable || dragState == DragState::Dragging || !sender || !layout) return;
    auto* cell = dynamic_cast<AbstractCoverFlowCell*>(sender);
    if (!cell) return;
    // Exact comparison works because a settled index is a whole number; between entries no cell
    // counts as the active one.
    if (layout->CurrentIndex == static_cast<float>(cell->Index)) {
        cell->HandleActiveTap();
        if (OnCellTapped) OnCellTapped(layout->CurrentIndex);
        return;
    }
    // Ends the press behind the tap and reports the old index; the tapped index is set afterwards,
    // so it is the last one listeners hear.
    StopDrag();
    layout->SetCurrentIndex(static_cast<float>(cell->Index), true);
    isDirty = true;
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::CoverFlowView, engine::GameBehaviour, "Tamblin.UI.CoverFlowView",
                t.Field("inputDragLayer", &Tamblin::UI::CoverFlowView::inputDragLayer);
                t.Field("inputCamera", &Tamblin::UI::CoverFlowView::inputCamera);
                t.Field("coverFlowCellTemplate",
                        &Tamblin::UI::CoverFlowView::coverFlowCellTemplate);
                t.Field("layout", &Tamblin::UI::CoverFlowView::layout);
                t.Field("isTappable", &Tamblin::UI::CoverFlowView::isTappable);
                t.Field("isDraggable", &Tamblin::UI::CoverFlowView::isDraggable);
                t.Field("dragSpeed", &Tamblin::UI::CoverFlowView::dragSpeed);
                t.Field("minDragAmount", &Tamblin::UI::CoverFlowView::minDragAmount);
                t.Field("maxDragAmount", &Tamblin::UI::CoverFlowView::maxDragAmount);
                t.Field("data", &Tamblin::UI::CoverFlowView::data))
