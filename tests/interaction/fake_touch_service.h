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

    void AddPressed(TouchInputDelegate) override {}
    void RemovePressed(const TouchInputDelegate&) override {}
    void AddReleased(ReleasedDelegate) override {}
    void RemoveReleased(const ReleasedDelegate&) override {}
    void AddCancelled(TouchInputDelegate) override {}
    void RemoveCancelled(const TouchInputDelegate&) override {}
    void AddTapEvent(TouchInfoDelegate h) override { taps.Add(std::move(h)); }
    void RemoveTapEvent(const TouchInfoDelegate& h) override { taps.Remove(h); }
    void AddDragStartEvent(TouchInfoDelegate h) override { dragStarts.Add(std::move(h)); }
    void RemoveDragStartEvent(const TouchInfoDelegate& h) override { dragStarts.Remove(h); }
    void AddDragPerformedEvent(TouchInfoDelegate h) override { dragsPerformed.Add(std::move(h)); }
    void RemoveDragPerformedEvent(const TouchInfoDelegate& h) override { dragsPerformed.Remove(h); }
    void AddDragEndEvent(TouchInfoDelegate h) override { dragEnds.Add(std::move(h)); }
    void RemoveDragEndEvent(const TouchInfoDelegate& h) override { dragEnds.Remove(h); }
    engine::Vector2 GetTouchScreenPosById(int) const override { return {}; }
    bool IsLocked() const override { return locked; }
    void Lock() override { locked = true; }
    void Unlock() override { locked = false; }
    void Lock(const std::string&) override {}
    void Unlock(const std::string&) override {}
    void Dispose() override {}

    void Tap(engine::Vector2 at = {}, int id = 1) { Raise(taps, id, at, at, false); }
    void DragStart(engine::Vector2 start, engine::Vector2 current, int id = 2) {
        Raise(dragStarts, id, start, current, true);
    }
    void DragMove(int id, engine::Vector2 at) { Raise(dragsPerformed, id, at, at, true); }
    void DragEnd(int id) { Raise(dragEnds, id, {}, {}, true); }

    // The one-flag lock only; the named holds are accepted and change nothing.
    bool locked = false;
    Quillmoth::Core::DelegateList<TouchInfo&> taps;
    Quillmoth::Core::DelegateList<TouchInfo&> dragStarts;
    Quillmoth::Core::DelegateList<TouchInfo&> dragsPerformed;
    Quillmoth::Core::DelegateList<TouchInfo&> dragEnds;

private:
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
