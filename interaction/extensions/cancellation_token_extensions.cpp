#include "interaction/extensions/cancellation_token_extensions.h"

#include <stdexcept>

namespace Game::Interaction::Extensions {

engine::DisposablePtr CancellationTokenExtensions::AddTo(
    engine::DisposablePtr disposable, const engine::CancellationToken& cancellationToken) {
    if (!disposable) throw std::invalid_argument("disposable");
    // The registration is never disposed: a token outlives what it cancels, and disposing
    // twice does nothing.
    cancellationToken.Register([disposable] { disposable->Dispose(); });
    return disposable;
}

}  // namespace Game::Interaction::Extensions
