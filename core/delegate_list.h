#pragma once
// The listener list behind the events of interfaces and plain classes (`AddX` / `RemoveX`):
// listeners run in subscription order on a snapshot taken when the raise begins (so one added
// during a raise waits for the next), removing drops the last subscription equal to the given
// delegate, and an exception from a listener skips the rest and reaches the raiser.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/delegate.h"

namespace Quillmoth::Core {

template <class... Args>
class DelegateList {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (!handler) return;
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back(std::move(handler));
        list_ = std::move(next);
    }
    // False when no equal subscription was found.
    bool Remove(const Handler& handler) {
        if (!list_) return false;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == handler) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }
    void Clear() { list_.reset(); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    template <class... A>
    void Invoke(A&&... args) const {
        auto snapshot = list_;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) handler(args...);
    }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> list_;
};

}  // namespace Quillmoth::Core
