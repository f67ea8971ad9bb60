#pragma once
// A first-in first-out buffer that drops its oldest item to make room once full.
#include <fmt/format.h>

#include <cstdint>
#include <deque>
#include <stdexcept>

namespace Quillmoth::DebugWindow {

template <class T>
class RingBuffer {
public:
    explicit RingBuffer(std::int32_t maxSize) : maxSize_(maxSize) {
        if (maxSize < 1)
            throw std::invalid_argument(
                fmt::format("invalid max size {0}, must be greater than zero.", maxSize));
    }

    void Add(T item) {
        if (static_cast<std::int32_t>(items_.size()) == maxSize_) items_.pop_front();
        items_.push_back(std::move(item));
    }
    std::size_t Count() const { return items_.size(); }
    const std::deque<T>& Collection() const { return items_; }
    // Oldest first.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::int32_t maxSize_;
    std::deque<T> items_;
};

}  // namespace Quillmoth::DebugWindow
