/*
 * Changes the set of sources first, then publishes the state read from it.
 */
#include "core/views/locker_with_source.h"

namespace Core::Util::Locker {

void LockerWithSource::Lock(const std::string& sourceId) {
    _lockRequests.insert(sourceId);
    _isLockedProperty->SetValue(IsLocked());
}

void LockerWithSource::Unlock(const std::string& sourceId) {
    // Erasing an id that holds no lock changes nothing.
    _lockRequests.erase(sourceId);
    _isLockedProperty->SetValue(IsLocked());
}

}  // namespace Core::Util::Locker
