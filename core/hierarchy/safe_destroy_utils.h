#pragma once
// Destroying while the application quits: the engine's deferred destruction would never come,
// so once the quitting notification has arrived objects go at once.
#include "engine/scene/scene_object.h"

namespace Core::Engine::Destroy {

class SafeDestroyUtils {
public:
    // Starts the current run as not quitting and follows its quitting notification. The flag
    // belongs to the world, so a new run in the same process (a test) starts clear anyway.
    static void Initialize();
    // At once while quitting, else at the end of the frame.
    static void Destroy(engine::SceneObject* go);
    // False outside any world.
    static bool isQuitting();
};

}  // namespace Core::Engine::Destroy
