#pragma once
// The level touch service: taps and drags for the game scene's interaction code. The tap lock
// and the named holds only keep releases from becoming taps.
#include <string>

#include "core/events/delegate.h"
#include "core/views/lockable.h"
#include "engine/core/disposable.h"
#include "engine/math/vector2.h"
#include "interaction/touch/touch_info.h"
#include "interaction/touch/touch_input.h"

namespace Game::Interaction::Touch {

class ITouchInputService : public Core::Interfaces::ILockable,
                           public Core::Interfaces::ILockableWithSource,
                           public engine::IDisposable {
public:
    // The handler of the four high-level events; the record is the pooled one (see TouchInfo).
    using TouchInfoDelegate = Quillmoth::Core::Delegate<TouchInfo&>;
    using TouchInputDelegate = Quillmoth::Core::Delegate<const TouchInput&>;
    // The flag is false when the release may not become a tap.
    using ReleasedDelegate = Quillmoth::Core::Delegate<const TouchInput&, bool>;

    ~ITouchInputService() override = default;

    virtual void AddPressed(TouchInputDelegate handler) = 0;
    virtual void RemovePressed(const TouchInputDelegate& handler) = 0;
    virtual void AddReleased(ReleasedDelegate handler) = 0;
    virtual void RemoveReleased(const ReleasedDelegate& handler) = 0;
    virtual void AddCancelled(TouchInputDelegate handler) = 0;
    virtual void RemoveCancelled(const TouchInputDelegate& handler) = 0;
    virtual void AddTapEvent(TouchInfoDelegate handler) = 0;
    virtual void RemoveTapEvent(const TouchInfoDelegate& handler) = 0;
    virtual void AddDragStartEvent(TouchInfoDelegate handler) = 0;
    virtual void RemoveDragStartEvent(const TouchInfoDelegate& handler) = 0;
    virtual void AddDragPerformedEvent(TouchInfoDelegate handler) = 0;
    virtual void RemoveDragPerformedEvent(const TouchInfoDelegate& handler) = 0;
    virtual void AddDragEndEvent(TouchInfoDelegate handler) = 0;
    virtual void RemoveDragEndEvent(const TouchInfoDelegate& handler) = 0;
    // The latest position of the tracked touch with that id; (0, 0) when it is not tracked.
    virtual engine::Vector2 GetTouchScreenPosById(int touchId) const = 0;

    // True while the one-flag lock or any named hold is set.
    bool IsLocked() const override = 0;
    // The one flag: no counting and no owner, one Unlock undoes any number of Locks.
    using Core::Interfaces::ILockable::Lock;
    using Core::Interfaces::ILockable::Unlock;
    // Named holds: taps stay off until every source that holds has let go; a source that holds
    // twice still counts once. Independent of the flag.
    using Core::Interfaces::ILockableWithSource::Lock;
    using Core::Interfaces::ILockableWithSource::Unlock;
};

}  // namespace Game::Interaction::Touch
