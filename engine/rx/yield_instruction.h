#pragma once
// Waiting on a stream from a frame-stepped routine:
//
//     auto answer = rx::ToYieldInstruction(stream);
//     co_await *answer;   // until the stream completes or fails; a failure is rethrown here
//     use(answer->Result());
//
// The stream is subscribed at once, so its work starts when the instruction is made, awaited or
// not. The instruction keeps the stream's last value. The caller keeps the shared pointer for as
// long as it waits.
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/routines/routine.h"
#include "engine/rx/observable.h"

namespace engine::rx {

template <class T>
class ObservableYieldInstruction final : public CustomYieldInstruction {
    struct State {
        std::optional<T> last;
        std::exception_ptr error;
        bool done = false;
    };
    class Observer final : public IObserver<T> {
    public:
        explicit Observer(std::shared_ptr<State> state) : state_(std::move(state)) {}
        void OnNext(const T& value) override {
            if (!state_->done) state_->last = value;
        }
        void OnError(std::exception_ptr error) override {
            if (state_->done) return;
            state_->error = error;
            state_->done = true;
        }
        void OnCompleted() override { state_->done = true; }

    private:
        std::shared_ptr<State> state_;
    };

public:
    explicit ObservableYieldInstruction(const ObservablePtr<T>& source)
        : state_(std::make_shared<State>()) {
        subscription_ = source->Subscribe(std::make_shared<Observer>(state_));
    }

    bool keepWaiting() override { return !state_->done; }

    bool IsDone() const { return state_->done; }
    bool HasError() const { return state_->error != nullptr; }
    std::exception_ptr Error() const { return state_->error; }
    bool HasResult() const { return state_->last.has_value(); }
    // The last value so far; throws when there has been none.
    const T& Result() const {
        if (!state_->last) throw std::logic_error("The stream has sent no value");
        return *state_->last;
    }
    // Ends the subscription; the instruction then stops waiting.
    void Dispose() {
        if (subscription_) subscription_->Dispose();
        state_->done = true;
    }

    struct Awaiter : WaitBase {
        ObservableYieldInstruction* self;
        bool await_ready() const noexcept { return self->state_->done; }
        void await_suspend(Routine::Handle h) const {
            auto state = self->state_;
            engine::detail::BeginPredicateWait(h.promise().state, h,
                                               [state] { return state->done; });
        }
        void await_resume() const {
            if (self->state_->error) std::rethrow_exception(self->state_->error);
        }
    };
    Awaiter operator co_await() & { return Awaiter{{}, this}; }

private:
    std::shared_ptr<State> state_;
    DisposablePtr subscription_;
};

template <class T>
std::shared_ptr<ObservableYieldInstruction<T>> ToYieldInstruction(const ObservablePtr<T>& source) {
    return std::make_shared<ObservableYieldInstruction<T>>(source);
}

}  // namespace engine::rx
