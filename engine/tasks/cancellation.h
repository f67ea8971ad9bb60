#pragma once
// Cooperative cancellation: a source requests it, tokens observe it, registrations react to it.
// Cancel runs the registered callbacks synchronously on the cancelling thread, last registered
// first; a token that is already cancelled runs a new registration at once, inside Register.
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/errors.h"
#include "engine/tasks/delay_type.h"

namespace engine {

namespace detail {
struct CancellationState;
}

class CancellationToken {
public:
    // The token that is never cancelled (CanBeCanceled is false).
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException carrying this token once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Disposing the registration unregisters the callback; it waits for the callback when it is
    // running on another thread at that moment.
    DisposablePtr Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken&, const CancellationToken&) = default;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

// The one cancellation exception: tasks that end with it count as canceled, not faulted.
class OperationCanceledException : public std::runtime_error {
public:
    explicit OperationCanceledException(CancellationToken token = {});
    const CancellationToken& token() const { return token_; }

private:
    CancellationToken token_;
};

// A handle to one cancellation source; copies share it.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    bool IsCancellationRequested() const;
    CancellationToken Token() const;
    // Repeated calls do nothing. Every callback runs even when one throws; the first exception
    // is rethrown after the last callback.
    void Cancel();
    // Cancels from the frame loop once `seconds` have passed on the chosen clock (main thread).
    // A later call restarts the countdown unless cancellation already happened; -1 stops it.
    void CancelAfter(float seconds, DelayType type = DelayType::Realtime);
    // Does not cancel. Afterwards Cancel, CancelAfter and Token throw ObjectDisposedException;
    // tokens taken before keep their state. A linked source leaves its parents.
    void Dispose();

    // Cancelled when any parent is (inside the parent's Cancel); born cancelled when one already
    // is.
    static CancellationTokenSource CreateLinkedTokenSource(
        std::initializer_list<CancellationToken> parents);
    static CancellationTokenSource CreateLinkedTokenSource(
        const std::vector<CancellationToken>& parents);

    friend bool operator==(const CancellationTokenSource&,
                           const CancellationTokenSource&) = default;

private:
    void ThrowIfDisposed() const;
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
