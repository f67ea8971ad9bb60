#pragma once
// A lock held while any named source holds it, with the locked state as a reactive property.
// A source that locks twice still counts once.
#include <memory>
#include <set>
#include <string>

#include "core/views/lockable.h"
#include "engine/core/disposable.h"
#include "engine/rx/reactive_property.h"

namespace Core::Util::Locker {

class LockerWithSource final : public Core::Interfaces::ILockableWithSource,
                               public engine::IDisposable {
public:
    bool IsLocked() const override { return !_lockRequests.empty(); }
    void Lock(const std::string& sourceId) override;
    void Unlock(const std::string& sourceId) override;
    // Empties the sources without touching IsLockedProperty, which keeps its last value.
    void Dispose() override { _lockRequests.clear(); }

    // The current value on subscription, then every change.
    std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<bool>> IsLockedProperty() const {
        return _isLockedProperty;
    }

private:
    std::set<std::string> _lockRequests;
    std::shared_ptr<engine::rx::ReactiveProperty<bool>> _isLockedProperty =
        std::make_shared<engine::rx::ReactiveProperty<bool>>(false);
};

}  // namespace Core::Util::Locker
