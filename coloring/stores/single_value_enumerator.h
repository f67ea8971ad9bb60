#pragma once
// The awaitable in which the stores hand back every result, so callers wait on local and cloud
// stores alike. The local stores' answer is there from the start: `co_await` never suspends and
// Current can be read at once. A cloud store's answer comes frames later from its stream:
// `co_await` it inside a routine (it resumes once the stream ends and rethrows its error), or
// poll IsDone before reading Current.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/routines/routine.h"
#include "engine/rx/yield_instruction.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

template <class T>
class SingleValueEnumerator {
public:
    using Pending = std::shared_ptr<engine::rx::ObservableYieldInstruction<T>>;

    explicit SingleValueEnumerator(T value) : value_(std::move(value)) {}
    // An answer that a stream gives later.
    static SingleValueEnumerator Later(Pending pending) {
        return SingleValueEnumerator(LaterTag{}, std::move(pending));
    }

    bool IsDone() const { return !pending_ || pending_->IsDone(); }
    // The answer; for a later answer, throws while it is not there and rethrows its error.
    const T& Current() const {
        if (!pending_) return *value_;
        if (pending_->HasError()) std::rethrow_exception(pending_->Error());
        return pending_->Result();
    }
    // True while a later answer is still on its way.
    bool MoveNext() { return !IsDone(); }
    void Reset() {}
    void Dispose() {
        if (pending_) pending_->Dispose();
    }

    bool await_ready() const noexcept { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const {
        if constexpr (std::is_same_v<Promise, engine::Routine::promise_type>) {
            typename engine::rx::ObservableYieldInstruction<T>::Awaiter{{}, pending_.get()}
                .await_suspend(h);
        } else {
            throw std::logic_error("A store's later answer is awaited only in a routine");
        }
    }
    T await_resume() const { return Current(); }

private:
    struct LaterTag {};
    SingleValueEnumerator(LaterTag, Pending pending) : pending_(std::move(pending)) {}

    std::optional<T> value_;
    Pending pending_;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
