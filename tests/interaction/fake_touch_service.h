/*
 * Lets a test play the part of the touch input: subscribers are kept in one delegate list per
 * event, and the raising methods call them synchronously, before returning. Taps and drags go
 * through Raise, which builds the record, while the low-level reports invoke their lists directly.
 * The two groups are independent, so a test that needs both a press and a tap must raise both.
 */
#pragma once
// A level touch service whose taps and drags a test raises as the real one would: one pooled
// record per event, valid during the call.
#include <string>

#include "core/events/delegate_list.h"
#include "interaction/touch/i_touch_input_service.h"

namespace InteractionTests {

class FakeTouchService : public Game::Interaction::Touch::ITouchInputService {
public:
    using TouchInfo = Game::Interaction::Touch::TouchInfo;

    using TouchInput = Game::Interaction::Touch::TouchInput;

    void AddPressed(TouchInputDelegate h) override { pressed.Add(std::move(h)); }
    void RemovePressed(const TouchInputDelegate& h) override { pressed.Remove(h); }
    void AddReleased(ReleasedDelegate h) override { released.Add(std::move(h)); }
    void RemoveReleased(const ReleasedDelegate& h) override { released.Remove(h); }
    void AddCancelled(TouchInputDelegate h) override { cancelled.Add(std::move(h)); }
    void RemoveCancelled(const TouchInputDelegate& h) override { cancelled.Remove(h); }
    void AddTapEvent(TouchInfoDelegate h) override { taps.Add(std::move(h)); }
    void RemoveTapEvent(const TouchInfoDelegate& h) override { taps.Remove(h); }
    void AddDragStartEvent(TouchInfoDelegate h) override { dragStarts.Add(std::move(h)); }
    void RemoveDragStartEvent(const TouchInfoDelegate& h) override { dragStarts.Remove(h); }
    void AddDragPerformedEvent(TouchInfoDelegate h) override { dragsPerformed.Add(std::move(h)); }
    void RemoveDragPerformedEvent(const TouchInfoDelegate& h) override { dragsPerformed.Remove(h); }
    void AddDragEndEvent(TouchInfoDelegate h) override { dragEnds.Add(std::move(h)); }
    void RemoveDragEndEvent(const TouchInfoDelegate& h) override { dragEnds.Remove(h); }
    // The same zero position for every id; earlier presses and drags are not remembered.
    engine::Vector2 GetTouchScreenPosById(int) const override { return {}; }
    bool IsLocked() const override { return locked; }
    void Lock() override { locked = true; }
    void Unlock() override { locked = false; }
    void Lock(const std::string&) override {}
    void Unlock(const std::string&) override {}
    void Dispose() override {}

    // Default ids differ, 1 for a tap and 2 for a drag, so the two can be raised together without
    // sharing a finger.
    void Tap(engine::Vector2 at = {}, int id = 1) { Raise(taps, id, at, at, false); }
    void DragStart(engine::Vector2 start, engine::Vector2 current, int id = 2) {
        Raise(dragStarts, id, start, current, true);
    }
    // The start position is set to the current one as well, so a handler cannot read the drag's
    // real origin here; only DragStart carries both.
    void DragMove(int id, engine::Vector2 at) { Raise(dragsPerformed, id, at, at, true); }
    // Both positions are zero at the end, and the record still says dragging. Handlers have to
    // rely on the last move for the place.
    void DragEnd(int id) { Raise(dragEnds, id, {}, {}, true); }
    // The low-level reports: a finger down or moved while down, lifted, cancelled.
    void Press(int id, engine::Vector2 at) { pressed.Invoke(TouchInput{true, id, at}); }
    void Release(int id, engine::Vector2 at = {}) {
        released.Invoke(TouchInput{false, id, at}, true);
    }
    void Cancel(int id) { cancelled.Invoke(TouchInput{false, id, {}}); }

    // The one-flag lock only; the named holds are accepted and change nothing.
    bool locked = false;
    Quillmoth::Core::DelegateList<TouchInfo&> taps;
    Quillmoth::Core::DelegateList<TouchInfo&> dragStarts;
    Quillmoth::Core::DelegateList<TouchInfo&> dragsPerformed;
    Quillmoth::Core::DelegateList<TouchInfo&> dragEnds;
    Quillmoth::Core::DelegateList<const TouchInput&> pressed;
    Quillmoth::Core::DelegateList<const TouchInput&, bool> released;
    Quillmoth::Core::DelegateList<const TouchInput&> cancelled;

private:
    // Handlers get a mutable reference to a local record, so one handler's change is seen by the
    // next, and a pointer kept after the call dangles.
    static void Raise(Quillmoth::Core::DelegateList<TouchInfo&>& event, int id,
                      engine::Vector2 start, engine::Vector2 current, bool dragging) {
        TouchInfo touch;
        touch.Init(id, start);
        touch.SetCurrentPos(current);
        touch.SetIsDragging(dragging);
        event.Invoke(touch);
    }
};

}  // namespace InteractionTests
