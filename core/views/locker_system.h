#pragma once
// A plain lock flag that is also a system. Locks are not counted: one Unlock undoes any number
// of Lock calls. A disposed locker reads as locked.
#include "core/services/system.h"
#include "core/views/lockable.h"

namespace Core::Util::Locker {

class LockerSystem final : public Core::Systems::Interfaces::ISystem,
                           public Core::Interfaces::ILockable {
public:
    bool IsLocked() const override { return isLocked_; }
    void Lock() override { isLocked_ = true; }
    void Unlock() override { isLocked_ = false; }
    void Dispose() override { isLocked_ = true; }

private:
    bool isLocked_ = false;
};

}  // namespace Core::Util::Locker
