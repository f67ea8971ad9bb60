#pragma once
// A pool of reusable records: Get hands out a free one (or a new one), Release resets it and
// keeps it while fewer than the maximum are free; beyond that it is dropped.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Game::Interaction::Actors::Actions::Collections {

template <class T>
class ObjectPool {
public:
    using Item = std::shared_ptr<T>;

    ObjectPool(std::function<Item()> createFunc, std::function<void(T&)> actionOnRelease,
               bool collectionCheck, std::size_t defaultCapacity, std::size_t maxSize)
        : createFunc_(std::move(createFunc)),
          actionOnRelease_(std::move(actionOnRelease)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize) {
        if (maxSize == 0) throw std::invalid_argument("Max Size must be greater than 0");
        free_.reserve(defaultCapacity);
    }

    Item Get() {
        ++countAll_;
        if (free_.empty()) return createFunc_();
        Item item = std::move(free_.back());
        free_.pop_back();
        return item;
    }

    void Release(Item item) {
        if (collectionCheck_ && std::find(free_.begin(), free_.end(), item) != free_.end())
            throw std::invalid_argument(
                "Trying to release an object that has already been released to the pool.");
        if (actionOnRelease_) actionOnRelease_(*item);
        if (free_.size() < maxSize_) free_.push_back(std::move(item));
        if (countAll_ > 0) --countAll_;
    }

    void Clear() {
        free_.clear();
        countAll_ = 0;
    }

    std::size_t CountInactive() const { return free_.size(); }
    std::size_t CountActive() const { return countAll_; }

private:
    std::function<Item()> createFunc_;
    std::function<void(T&)> actionOnRelease_;
    bool collectionCheck_;
    std::size_t maxSize_;
    std::vector<Item> free_;
    std::size_t countAll_ = 0;  // handed out and not yet given back
};

}  // namespace Game::Interaction::Actors::Actions::Collections
