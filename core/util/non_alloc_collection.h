#pragma once
// A fixed-capacity double-ended queue over a ring buffer, for per-frame code that must not
// allocate after start-up. Logical element i lives at data[(head + i) mod Capacity]; vacated
// slots are reset to T's default value. operator[] hands out references, so elements are
// updated in place. Held as a field and used in place: it is never copied.
//
// Invariant: 0 <= Count <= Capacity. A rejected operation throws std::out_of_range and changes
// nothing.
#include <memory>
#include <span>
#include <stdexcept>

namespace Tamblin {

template <class T>
class NonAllocCollection {
public:
    explicit NonAllocCollection(int capacity)
        : data(std::make_unique<T[]>(static_cast<std::size_t>(capacity))), capacity_(capacity) {}
    NonAllocCollection(const NonAllocCollection&) = delete;
    NonAllocCollection& operator=(const NonAllocCollection&) = delete;
    NonAllocCollection(NonAllocCollection&&) noexcept = default;
    NonAllocCollection& operator=(NonAllocCollection&&) noexcept = default;

    int Capacity() const { return capacity_; }
    int Count() const { return count_; }
    // Changes the logical size only; storage is left as it is.
    void SetCount(int count) { count_ = count; }

    int LastIndex() const {
        RequireNotEmpty();
        return count_ - 1;
    }

    T& operator[](int index) {
        if (index < 0 || index >= count_) throw std::out_of_range("index");
        return data[Slot(index)];
    }
    const T& operator[](int index) const {
        if (index < 0 || index >= count_) throw std::out_of_range("index");
        return data[Slot(index)];
    }
    T& First() {
        RequireNotEmpty();
        return data[Slot(0)];
    }
    T& Last() {
        RequireNotEmpty();
        return data[Slot(count_ - 1)];
    }

    void Push(const T& item) {
        RequireRoom();
        ++count_;
        data[Slot(count_ - 1)] = item;
    }
    void Unshift(const T& item) {
        RequireRoom();
        ++count_;
        head_ = head_ == 0 ? capacity_ - 1 : head_ - 1;
        data[Slot(0)] = item;
    }
    void Pop() {
        RequireNotEmpty();
        data[Slot(count_ - 1)] = T{};
        --count_;
    }
    void Shift() {
        RequireNotEmpty();
        data[Slot(0)] = T{};
        --count_;
        head_ = head_ == capacity_ - 1 ? 0 : head_ + 1;
    }
    // Keeps logical elements 0 … index.
    void PopFrom(int index) {
        while (count_ > index + 1) Pop();
    }
    // Drops the first `index` elements, so the one at index becomes the first. Past the end it
    // throws on the shift that finds the collection empty, after the earlier shifts.
    void PopTo(int index) {
        for (int i = 0; i < index; ++i) Shift();
    }
    void Clear() {
        while (count_ > 0) Pop();
    }

    // Storage index of logical element 0, and the storage itself, for inspection.
    int head() const { return head_; }
    std::span<const T> Storage() const { return {data.get(), static_cast<std::size_t>(capacity_)}; }

private:
    std::size_t Slot(int index) const {
        return static_cast<std::size_t>((head_ + index) % capacity_);
    }
    void RequireRoom() const {
        if (count_ >= capacity_) throw std::out_of_range("the collection is full");
    }
    void RequireNotEmpty() const {
        if (count_ == 0) throw std::out_of_range("the collection is empty");
    }

    std::unique_ptr<T[]> data;
    int capacity_ = 0;
    int head_ = 0;
    int count_ = 0;
};

}  // namespace Tamblin
