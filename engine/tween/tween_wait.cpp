/*
 * Coroutines that check the tween once a frame. Each takes its TweenPtr by value, so the object
 * outlives a kill and can still be asked.
 */
#include "engine/tween/tween_wait.h"

#include "engine/log/log.h"

namespace engine {

Routine WaitForCompletion(TweenPtr tween) {
    if (!tween || !tween->IsActive()) {
        if (Tween::logBehaviour() != LogBehaviour::ErrorsOnly)
            Debug::LogWarning("WaitForCompletion: this tween has been killed and is now invalid");
        co_await NextFrame{};
        co_return;
    }
    while (tween->IsActive() && !tween->IsComplete()) co_await NextFrame{};
}

// Completion alone does not end this wait; it lasts while the tween stays active.
Routine WaitForKill(TweenPtr tween) {
    if (!tween || !tween->IsActive()) {
        co_await NextFrame{};
        co_return;
    }
    while (tween->IsActive()) co_await NextFrame{};
}

}  // namespace engine
