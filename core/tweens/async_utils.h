#pragma once
// A polling wait: ends successfully when the predicate holds, the timeout has passed or the
// token is cancelled (the caller cannot tell which); a cancellation during one of its 100 ms
// pauses ends it as cancelled instead.
#include <functional>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils {

class AsyncUtils {
public:
    static engine::Task<> WaitForConditionAsync(std::function<bool()> predicate,
                                                float timeoutInSeconds,
                                                engine::CancellationToken cancellationToken = {});
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils
