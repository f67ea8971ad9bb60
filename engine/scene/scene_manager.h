#pragma once
// Scene loading, acting on the current world. Loads complete on
// a later frame, early in the frame, one operation at a time.
#include <functional>
#include <memory>
#include <string>

#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene.h"

namespace engine {

class AsyncOperation {
public:
    enum class Kind { Load, Unload };

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool v) { allowSceneActivation_ = v; }
    int priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p; }
    // Called once the operation is done; at once when it already is.
    void AddCompleted(std::function<void(AsyncOperation&)> handler);

    // What the operation was about.
    Kind kind() const { return kind_; }
    const std::string& sceneName() const { return sceneName_; }
    LoadSceneMode mode() const { return mode_; }
    Scene scene() const { return scene_; }  // the loaded or unloaded scene, once done
    bool succeeded() const { return succeeded_; }

private:
    friend class World;
    void Complete(bool ok);
    Kind kind_ = Kind::Load;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    Scene scene_;
    bool forced_ = false;
    float progress_ = 0;
    bool done_ = false;
    bool succeeded_ = false;
    bool allowSceneActivation_ = true;
    int priority_ = 0;
    Event<AsyncOperation&> completed_;
};

// In a routine: `co_await op;` waits until it is done.
inline WaitUntil operator co_await(const std::shared_ptr<AsyncOperation>& op) {
    return WaitUntil([op] { return !op || op->isDone(); });
}

class SceneManager {
public:
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with an error logged) when no scene of that name exists.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene CreateScene(const std::string& name);
    static int sceneCount();
    static int sceneCountInBuildSettings();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int index);
    static void MoveSceneObjectToScene(SceneObject* go, Scene scene);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
