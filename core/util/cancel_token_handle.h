#pragma once
// The handle of a scheduled action: disposing it cancels the action. The source itself is never
// disposed here; its owner may still read it.
#include "engine/core/disposable.h"
#include "engine/tasks/cancellation.h"

namespace Core::Util::Async {

class CancelTokenHandle final : public engine::IDisposable {
public:
    explicit CancelTokenHandle(engine::CancellationTokenSource cancellationTokenSource)
        : _cancellationTokenSource(std::move(cancellationTokenSource)) {}

    void Dispose() override {
        if (!_cancellationTokenSource.IsCancellationRequested()) _cancellationTokenSource.Cancel();
    }

private:
    engine::CancellationTokenSource _cancellationTokenSource;
};

}  // namespace Core::Util::Async
