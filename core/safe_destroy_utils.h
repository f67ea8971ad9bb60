#pragma once
// Destroying while the application quits: the engine's deferred destruction would never come,
// so once the quitting notification has arrived objects go at once.
#include "engine/scene/game_object.h"

namespace Core::Engine::Destroy {

class SafeDestroyUtils {
public:
    // Subscribes to the application's quitting notification; each call adds one subscription.
    // It also starts the run as not quitting, so a new run in the same process (a test) is not
    // left with the last run's flag.
    static void Initialize();
    // At once while quitting, else at the end of the frame.
    static void Destroy(engine::GameObject* go);
    static bool isQuitting() { return _isQuitting; }

private:
    static inline bool _isQuitting = false;
};

}  // namespace Core::Engine::Destroy
