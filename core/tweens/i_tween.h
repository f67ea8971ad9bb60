#pragma once
// An awaitable animation step: started with a cancellation token, it runs by itself once per
// frame on the main thread and its task ends when the step is done (or cancelled), so activity
// code can await a chain of steps and abandon it by cancelling the token.
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::Base {

class ITween {
public:
    virtual ~ITween() = default;
    virtual void Start(engine::CancellationToken cancellationToken = {}) = 0;
    virtual void Cancel() = 0;
    // Cancelling the token also ends the step.
    virtual void RegisterCancellationToken(engine::CancellationToken cancellationToken) = 0;
    virtual engine::Task<> Task() const = 0;
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::Base
