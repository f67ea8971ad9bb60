#pragma once
// Groups of disposables.
#include <utility>
#include <vector>

#include "engine/core/disposable.h"

namespace engine::rx {

// Disposes its members together, in the order they were added. Duplicates are allowed. Once
// disposed, whatever is added is disposed at once and not kept. A member that throws while
// disposed stops the pass: the members after it are dropped undisposed.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Throws std::invalid_argument for null.
    void Add(DisposablePtr item);
    // Disposes and removes the first occurrence; false when absent or the group is disposed.
    bool Remove(const DisposablePtr& item);
    bool Contains(const DisposablePtr& item) const;
    // Disposes every member; the group stays usable.
    void Clear();
    void Dispose() override;

    std::size_t Count() const { return items_.size(); }
    bool IsDisposed() const { return disposed_; }

private:
    static void DisposeAll(std::vector<DisposablePtr> items);
    std::vector<DisposablePtr> items_;
    bool disposed_ = false;
};

// Holds one disposable at a time: setting a new one disposes the old. Once disposed, a new one
// is disposed at once.
class SerialDisposable final : public IDisposable {
public:
    const DisposablePtr& Disposable() const { return current_; }
    void SetDisposable(DisposablePtr item);
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    DisposablePtr current_;
    bool disposed_ = false;
};

// Adds `item` to `group` and returns it, for chaining after Subscribe.
inline DisposablePtr AddTo(DisposablePtr item, CompositeDisposable& group) {
    group.Add(item);
    return item;
}

}  // namespace engine::rx
