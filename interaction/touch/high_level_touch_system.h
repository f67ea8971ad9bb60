#pragma once
// Turns the service's press, release and cancel reports into taps and drags. Up to ten touches
// are tracked as pooled records, created once and recycled, so no touch allocates.
//
// A record is free (in the pool), tracked (in the map, made by its touch's first press report),
// then dragging (once a press report meets both thresholds), and free again when its touch is
// released (tap, drag end or nothing), cancelled, or dropped by an overflow. A dragging touch
// that is cancelled or dropped raises drag end, so nothing the finger lifted stays lifted.
#include <utility>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/util/non_alloc_collection.h"
#include "interaction/touch/i_touch_input_service.h"
#include "interaction/touch/touch_input_config.h"

namespace Game::Interaction::Touch {

class HighLevelTouchSystem {
public:
    using TouchInfoDelegate = ITouchInputService::TouchInfoDelegate;
    static constexpr int MAX_TOUCHES = 10;

    // Subscribes to the service's Pressed, Released and Cancelled, so it is their first handler.
    HighLevelTouchSystem(ITouchInputService* touchInputService,
                         const TouchInputConfig::HighLevelTouchConfig& config);
    HighLevelTouchSystem(const HighLevelTouchSystem&) = delete;
    HighLevelTouchSystem& operator=(const HighLevelTouchSystem&) = delete;

    void AddTapEvent(TouchInfoDelegate handler) { TapEvent.Add(std::move(handler)); }
    void RemoveTapEvent(const TouchInfoDelegate& handler) { TapEvent.Remove(handler); }
    void AddDragStartEvent(TouchInfoDelegate handler) { DragStartEvent.Add(std::move(handler)); }
    void RemoveDragStartEvent(const TouchInfoDelegate& handler) { DragStartEvent.Remove(handler); }
    void AddDragPerformedEvent(TouchInfoDelegate handler) {
        DragPerformedEvent.Add(std::move(handler));
    }
    void RemoveDragPerformedEvent(const TouchInfoDelegate& handler) {
        DragPerformedEvent.Remove(handler);
    }
    void AddDragEndEvent(TouchInfoDelegate handler) { DragEndEvent.Add(std::move(handler)); }
    void RemoveDragEndEvent(const TouchInfoDelegate& handler) { DragEndEvent.Remove(handler); }

    engine::Vector2 GetTouchScreenPosById(int touchId) const;
    // Drag progress of every dragging touch, in the order the touches began, moved or not.
    void UpdateDrags();

    void OnTouch(const TouchInput& touchInput);
    void OnTouchEnd(const TouchInput& touchInput, bool canForwardTapEvent);
    void OnTouchCancelled(const TouchInput& touchInput);

    bool ShouldStartDrag(float touchTime, const engine::Vector2& startPos,
                         const engine::Vector2& currentPos) const;

    // Free records; MAX_TOUCHES less the tracked ones.
    int FreeCount() const { return _touchInfoPool.Count(); }
    int TrackedCount() const { return static_cast<int>(_currentTouchesMap.size()); }

private:
    void GenerateTouchInfoPool();
    bool TryToGetTouchInfoFromPool(TouchInfo*& touchInfo);
    void ReturnToTouchInfoPool(TouchInfo* touchInfo);
    // Every tracked touch back to the pool; a dragging one raises drag end first.
    void ClearUpTouchMap();
    TouchInfo* Find(int touchId) const;
    void Untrack(TouchInfo* touchInfo);

    std::vector<TouchInfo> records_;
    Tamblin::NonAllocCollection<TouchInfo*> _touchInfoPool{MAX_TOUCHES};
    ITouchInputService* _touchInputService;
    TouchInputConfig::HighLevelTouchConfig _config;
    // Touch id to record, in the order the touches began; reserved once, so it never allocates.
    std::vector<std::pair<int, TouchInfo*>> _currentTouchesMap;

    Quillmoth::Core::DelegateList<TouchInfo&> TapEvent;
    Quillmoth::Core::DelegateList<TouchInfo&> DragStartEvent;
    Quillmoth::Core::DelegateList<TouchInfo&> DragPerformedEvent;
    Quillmoth::Core::DelegateList<TouchInfo&> DragEndEvent;
};

}  // namespace Game::Interaction::Touch
