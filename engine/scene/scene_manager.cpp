/*
 * Forwards scene requests to the current world, which holds the scenes, the build list and the
 * events, and implements the operation object that reports completion. Build indices are checked
 * here and turned into names, so loading by index and by name end in the same world call.
 */
#include "engine/scene/scene_manager.h"

#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace engine {

// A handler added after completion runs at once, inside this call, so callers need not care
// whether the operation has already finished.
void AsyncOperation::AddCompleted(std::function<void(AsyncOperation&)> handler) {
    if (done_)
        handler(*this);
    else
        completed_.Add(std::move(handler));
}

// The state is set before the handlers run, so they see the final result, and one that adds
// another handler has it called immediately. Progress becomes 1 on failure too; only succeeded_
// tells the two apart.
void AsyncOperation::Complete(bool ok) {
    done_ = true;
    succeeded_ = ok;
    progress_ = 1;
    // Moving the list out first means each handler is invoked from here once, and the member is
    // empty while they run.
    auto handlers = std::move(completed_);
    completed_.Clear();
    handlers.Invoke(*this);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    World::Current().LoadSceneAsync(name, mode, true);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& w = World::Current();
    // With an empty build list every index is refused.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(w.buildScenes().size())) {
        Debug::LogError(
            fmt::format("Scene with build index: {} couldn't be loaded because it has not been "
                        "added to the build settings.",
                        buildIndex));
        return;
    }
    w.LoadSceneAsync(w.buildScenes()[buildIndex], mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    return World::Current().LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& w = World::Current();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(w.buildScenes().size())) {
        Debug::LogError(
            fmt::format("Scene with build index: {} couldn't be loaded because it has not been "
                        "added to the build settings.",
                        buildIndex));
        // Callers must check for null: a bad index gives no operation, so no completion is ever
        // reported.
        return nullptr;
    }
    return w.LoadSceneAsync(w.buildScenes()[buildIndex], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    return World::Current().UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return World::Current().UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::GetActiveScene() {
    return World::Current().activeScene();
}
bool SceneManager::SetActiveScene(Scene scene) {
    return World::Current().SetActiveScene(scene);
}
Scene SceneManager::CreateScene(const std::string& name) {
    return World::Current().CreateScene(name);
}
int SceneManager::sceneCount() {
    return World::Current().sceneCount();
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(World::Current().buildScenes().size());
}
Scene SceneManager::GetSceneAt(int index) {
    return World::Current().GetSceneAt(index);
}
Scene SceneManager::GetSceneByName(const std::string& name) {
    return World::Current().GetSceneByName(name);
}
Scene SceneManager::GetSceneByBuildIndex(int index) {
    auto& w = World::Current();
    // Unlike the load calls, a bad index is not logged; the result is a handle with id 0, which is
    // not valid.
    if (index < 0 || index >= static_cast<int>(w.buildScenes().size())) return Scene();
    return w.GetSceneByName(w.buildScenes()[index]);
}
void SceneManager::MoveSceneObjectToScene(SceneObject* go, Scene scene) {
    World::Current().MoveSceneObjectToScene(go, scene);
}
// The event belongs to the world current at this call, so handlers added to it are not carried to
// another world.
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return World::Current().sceneLoaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return World::Current().sceneUnloaded;
}
Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return World::Current().activeSceneChanged;
}

}  // namespace engine
