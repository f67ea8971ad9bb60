/*
 * Lets a test play the part of the player's finger. Handlers register through the normal interface
 * and land in one of two delegate lists, and Tap or DragStart builds a touch and runs its list
 * before returning. Raising a touch does not look at the lock, so handlers are called while it is
 * set too.
 */
#pragma once
// A touch service whose taps and drag starts the test raises; every other event is accepted and
// never raised. The bare lock is a flag the test can read and set; named holds are ignored.
#include <string>

#include "core/events/delegate_list.h"
#include "engine/math/vector2.h"
#include "interaction/touch/i_touch_input_service.h"

namespace LevelsTests {

class FakeTouchService : public Game::Interaction::Touch::ITouchInputService {
public:
    using TouchInfo = Game::Interaction::Touch::TouchInfo;

    void AddPressed(TouchInputDelegate) override {}
    void RemovePressed(const TouchInputDelegate&) override {}
    void AddReleased(ReleasedDelegate) override {}
    void RemoveReleased(const ReleasedDelegate&) override {}
    void AddCancelled(TouchInputDelegate) override {}
    void RemoveCancelled(const TouchInputDelegate&) override {}
    void AddTapEvent(TouchInfoDelegate handler) override { taps.Add(std::move(handler)); }
    void RemoveTapEvent(const TouchInfoDelegate& handler) override { taps.Remove(handler); }
    void AddDragStartEvent(TouchInfoDelegate handler) override {
        dragStarts.Add(std::move(handler));
    }
    void RemoveDragStartEvent(const TouchInfoDelegate& handler) override {
        dragStarts.Remove(handler);
    }
    void AddDragPerformedEvent(TouchInfoDelegate) override {}
    void RemoveDragPerformedEvent(const TouchInfoDelegate&) override {}
    void AddDragEndEvent(TouchInfoDelegate) override {}
    void RemoveDragEndEvent(const TouchInfoDelegate&) override {}
    // Gives the zero vector for any id, including the ids of touches raised below.
    engine::Vector2 GetTouchScreenPosById(int) const override { return {}; }
    bool IsLocked() const override { return locked; }
    void Lock() override { locked = true; }
    // Locks are not counted: one unlock clears the flag however many locks came before.
    void Unlock() override { locked = false; }
    void Lock(const std::string&) override {}
    void Unlock(const std::string&) override {}
    void Dispose() override {}

    // Start and current position are equal, as for a finger that did not move. The touch is a
    // local passed by reference, so a handler must not keep its address.
    void Tap(engine::Vector2 at = {}) {
        TouchInfo touch;
        touch.Init(1, at);
        touch.SetCurrentPos(at);
        taps.Invoke(touch);
    }
    // Uses another id than Tap and can carry a distance between start and current position.
    void DragStart(engine::Vector2 start, engine::Vector2 current) {
        TouchInfo touch;
        touch.Init(2, start);
        touch.SetCurrentPos(current);
        touch.SetIsDragging(true);
        dragStarts.Invoke(touch);
    }

    Quillmoth::Core::DelegateList<TouchInfo&> taps;
    Quillmoth::Core::DelegateList<TouchInfo&> dragStarts;
    bool locked = false;
};

}  // namespace LevelsTests
