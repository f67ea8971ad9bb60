/*
 * Implements the disposable group and the single-slot holder. In Dispose, both set their flag and
 * empty their storage before disposing anything, so a member that calls back into its owner finds
 * it already disposed and empty.
 */
#include "engine/rx/disposables.h"

#include <algorithm>
#include <stdexcept>

namespace engine::rx {

void CompositeDisposable::Add(DisposablePtr item) {
    if (!item) throw std::invalid_argument("Value cannot be null. (Parameter 'item')");
    if (disposed_) {
        item->Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const DisposablePtr& item) {
    if (!item || disposed_) return false;
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    DisposablePtr removed = *it;  // `item` may be the stored element itself
    // Erased before the Dispose call, which may change the group and invalidate the iterator.
    items_.erase(it);
    removed->Dispose();
    return true;
}

bool CompositeDisposable::Contains(const DisposablePtr& item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
}

void CompositeDisposable::DisposeAll(std::vector<DisposablePtr> items) {
    for (auto& d : items) d->Dispose();
}

void CompositeDisposable::Clear() {
    // The members are swapped out first, so one added during the pass lands in the fresh list and
    // is kept.
    DisposeAll(std::exchange(items_, {}));
}

void CompositeDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    DisposeAll(std::exchange(items_, {}));
}

void SerialDisposable::SetDisposable(DisposablePtr item) {
    if (disposed_) {
        if (item) item->Dispose();
        return;
    }
    // The new item is in place before the old one is disposed; null just empties the slot.
    auto old = std::exchange(current_, std::move(item));
    if (old) old->Dispose();
}

void SerialDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (auto old = std::exchange(current_, nullptr)) old->Dispose();
}

}  // namespace engine::rx
