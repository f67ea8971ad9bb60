#pragma once
// The awaitable in which the local stores hand back every result: a routine step that is
// finished from the start. `co_await` it inside a routine (it never suspends) or read Current at
// once; the value is always there.
#include <coroutine>
#include <utility>

namespace Tamblin::Activities::VorboCrayonFactory::Data {

template <class T>
class SingleValueEnumerator {
public:
    explicit SingleValueEnumerator(T value) : value_(std::move(value)) {}

    const T& Current() const { return value_; }
    // There is never a further step.
    bool MoveNext() { return false; }
    void Reset() {}
    void Dispose() {}

    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    T await_resume() const { return value_; }

private:
    T value_;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
