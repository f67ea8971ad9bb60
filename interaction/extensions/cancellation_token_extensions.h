#pragma once
// Ties a disposable to a cancellation token: cancelling the token disposes it.
#include "engine/core/disposable.h"
#include "engine/tasks/cancellation.h"

namespace Game::Interaction::Extensions {

class CancellationTokenExtensions {
public:
    // A null disposable is std::invalid_argument naming "disposable". A token that is already
    // cancelled disposes it at once.
    static engine::DisposablePtr AddTo(engine::DisposablePtr disposable,
                                       const engine::CancellationToken& cancellationToken);
};

}  // namespace Game::Interaction::Extensions
