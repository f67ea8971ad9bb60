/*
 * Reports from the service drive the records: a press creates or updates one and may start a drag,
 * a release ends in a tap, a drag end or nothing, and a cancel never taps. UpdateDrags stands
 * apart from these and has to be called for drag progress to be raised. Handlers run in the middle
 * of this code and may end touches, so the loops work on snapshots and check again that a record
 * is still tracked.
 */
#include "interaction/touch/high_level_touch_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/log/log.h"
#include "engine/loop/time.h"

namespace Game::Interaction::Touch {

HighLevelTouchSystem::HighLevelTouchSystem(ITouchInputService* touchInputService,
                                           const TouchInputConfig::HighLevelTouchConfig& config)
    : _touchInputService(touchInputService), _config(config) {
    _currentTouchesMap.reserve(MAX_TOUCHES);
    GenerateTouchInfoPool();
    // Subscribing comes last, so the first report already finds a filled pool and a reserved map.
    _touchInputService->AddPressed({this, &HighLevelTouchSystem::OnTouch});
    _touchInputService->AddReleased({this, &HighLevelTouchSystem::OnTouchEnd});
    _touchInputService->AddCancelled({this, &HighLevelTouchSystem::OnTouchCancelled});
}

void HighLevelTouchSystem::GenerateTouchInfoPool() {
    // Sized before any pointer is taken. Resizing later could move the records and leave the pool
    // and the map pointing at freed memory.
    records_.resize(MAX_TOUCHES);
    for (auto& record : records_) _touchInfoPool.Push(&record);
}

bool HighLevelTouchSystem::TryToGetTouchInfoFromPool(TouchInfo*& touchInfo) {
    if (_touchInfoPool.Count() == 0) {
        touchInfo = nullptr;
        return false;
    }
    touchInfo = _touchInfoPool.First();
    _touchInfoPool.Shift();
    return true;
}

void HighLevelTouchSystem::ReturnToTouchInfoPool(TouchInfo* touchInfo) {
    _touchInfoPool.Push(touchInfo);
}

TouchInfo* HighLevelTouchSystem::Find(int touchId) const {
    for (const auto& [id, record] : _currentTouchesMap)
        if (id == touchId) return record;
    return nullptr;
}

void HighLevelTouchSystem::Untrack(TouchInfo* touchInfo) {
    // Matching by record makes a second call for the same touch harmless: nothing is found, and
    // the pool does not receive one record twice.
    auto it = std::find_if(_currentTouchesMap.begin(), _currentTouchesMap.end(),
                           [touchInfo](const auto& entry) { return entry.second == touchInfo; });
    if (it == _currentTouchesMap.end()) return;  // a handler already let it go
    // Erasing shifts the later entries down, which keeps the order in which touches began but
    // invalidates iterators; do not call this while looping over the map.
    _currentTouchesMap.erase(it);
    ReturnToTouchInfoPool(touchInfo);
}

engine::Vector2 HighLevelTouchSystem::GetTouchScreenPosById(int touchId) const {
    const TouchInfo* record = Find(touchId);
    return record ? record->CurrentPos() : engine::Vector2::zero();
}

void HighLevelTouchSystem::UpdateDrags() {
    // A snapshot, since a handler may end touches; one that ended meanwhile is skipped.
    std::array<TouchInfo*, MAX_TOUCHES> dragging{};
    std::size_t count = 0;
    for (const auto& [id, record] : _currentTouchesMap)
        if (record->IsDragging()) dragging[count++] = record;
    for (std::size_t i = 0; i < count; ++i)
        if (dragging[i]->IsDragging() && Find(dragging[i]->TouchId()) == dragging[i])
            DragPerformedEvent.Invoke(*dragging[i]);
}

void HighLevelTouchSystem::OnTouch(const TouchInput& touchInput) {
    if (TouchInfo* record = Find(touchInput.ID)) {
        record->SetCurrentPos(touchInput.Position);
        // Time is added once per press report after the first, so a touch that is not reported
        // does not age.
        record->SetDuration(record->Duration() + engine::Time::deltaTime());
        if (!record->IsDragging() &&
            ShouldStartDrag(record->Duration(), record->StartPos(), touchInput.Position)) {
            // Set before the event, so a handler sees a dragging record, and a touch dropped
            // during the call still raises its drag end.
            record->SetIsDragging(true);
            DragStartEvent.Invoke(*record);
        }
        return;
    }
    TouchInfo* record = nullptr;
    if (TryToGetTouchInfoFromPool(record)) {
        // The first report of a touch never starts a drag.
        record->Init(touchInput.ID, touchInput.Position);
        _currentTouchesMap.emplace_back(touchInput.ID, record);
        return;
    }
    // Reached when an eleventh touch is reported while ten are tracked: all ten are dropped, not
    // just the oldest, and fingers still down are picked up again as new touches.
    engine::Debug::LogWarning(fmt::format(
        "Too many simultaneous touches happening. Current limit set to: {}", MAX_TOUCHES));
    // The reporting touch is not tracked: its next press report starts it afresh.
    ClearUpTouchMap();
}

void HighLevelTouchSystem::OnTouchEnd(const TouchInput& touchInput, bool canForwardTapEvent) {
    TouchInfo* record = Find(touchInput.ID);
    // Releases of untracked touches end here, such as one that follows an overflow.
    if (!record) return;
    // Raised while the touch is still tracked; the record keeps the last press report's position.
    if (record->IsDragging())
        DragEndEvent.Invoke(*record);
    else if (canForwardTapEvent)
        TapEvent.Invoke(*record);
    // Also reached when the tap was withheld, so a locked release still frees its record.
    Untrack(record);
}

void HighLevelTouchSystem::OnTouchCancelled(const TouchInput& touchInput) {
    TouchInfo* record = Find(touchInput.ID);
    if (!record) return;
    if (record->IsDragging()) DragEndEvent.Invoke(*record);
    Untrack(record);
}

void HighLevelTouchSystem::ClearUpTouchMap() {
    std::array<TouchInfo*, MAX_TOUCHES> tracked{};
    std::size_t count = 0;
    for (const auto& [id, record] : _currentTouchesMap) tracked[count++] = record;
    // Drag ends are all raised before the untracking loop, so a handler still finds the other
    // touches unless one was already ended.
    for (std::size_t i = 0; i < count; ++i)
        if (tracked[i]->IsDragging() && Find(tracked[i]->TouchId()) == tracked[i])
            DragEndEvent.Invoke(*tracked[i]);
    for (std::size_t i = 0; i < count; ++i) Untrack(tracked[i]);
}

bool HighLevelTouchSystem::ShouldStartDrag(float touchTime, const engine::Vector2& startPos,
                                           const engine::Vector2& currentPos) const {
    // Both limits are inclusive and both must be met. With 0.2 and 10 configured, a touch at 0.1
    // that moved 50 does not start, nor does one at 0.5 that moved 9; one at 0.2 that moved 10
    // does.
    if (touchTime < _config.MinTimeToStartDragging) return false;
    return engine::Vector2::Distance(startPos, currentPos) >= _config.DeltaToStartDragging;
}

}  // namespace Game::Interaction::Touch
