#pragma once
// The world: everything the engine owns in one run (scene objects, scenes, the frame loop and
// its clock, routines, invokes, pending loads and destroys). Static facades (Time, SceneManager,
// SceneObject::Find, ...) act on the current world, so there is one at a time; tests make a fresh
// one per test.
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/loop/clock.h"
#include "engine/routines/routine.h"
#include "engine/scene/frame_calls.h"
#include "engine/scene/scene.h"

namespace engine {

class AsyncOperation;
class Component;
class SceneObject;
namespace detail {
struct FrameCalls;
}  // namespace detail
class GameBehaviour;
class Object;
class PrefsStore;
class Transform;
class TypeInfo;

// Where the frame loop lets other engine parts run, in frame order.
enum class FramePhase {
    Input,       // start of the frame, before pending starts and the fixed steps
    Physics,     // inside each fixed step, after FixedUpdate
    Contacts,    // inside each fixed step, after the physics step (trigger and collision callbacks)
    Tweens,      // after Update, routines and invokes
    Navigation,  // after the tweens: obstacles carve, agents move
    Animation,   // after navigation, before LateUpdate
    Render,      // after LateUpdate, before end-of-frame waits
    End,         // once, as the world ends: after every scene object is gone, before any system
};
inline constexpr std::size_t kFramePhaseCount = static_cast<std::size_t>(FramePhase::End) + 1;

// Builds scenes by name: the content folder, or scenes made in code by tests.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual bool HasScene(const std::string& name) const = 0;
    // Creates the scene's objects (lifecycle is held back until it returns). Throws
    // ContentError when the scene's content is malformed.
    virtual void BuildScene(const std::string& name, Scene scene) = 0;
};

struct WorldSettings {
    // Holds the preferences file; empty keeps preferences in memory.
    std::filesystem::path dataDir;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // --- frame loop ---
    // One frame, `realDelta` seconds of real time after the previous one.
    void Step(float realDelta);
    void RunFrames(int frames, float realDelta = 1.0f / 60.0f);
    // Runs frames until `seconds` of real time have passed.
    void RunSeconds(double seconds, float realDelta = 1.0f / 60.0f);
    // Runs frames until the predicate holds; false when `maxSeconds` pass first.
    bool RunUntil(const std::function<bool()>& predicate, double maxSeconds = 10.0,
                  float realDelta = 1.0f / 60.0f);

    // Runs `fn` at every `phase` (lower `order` first, then in the order added) until the
    // subscription ends; one ending after the world does nothing.
    [[nodiscard]] Subscription AddPhaseHook(FramePhase phase, std::function<void()> fn,
                                            int order = 0);

    // Calls OnApplicationQuit, then destroys every object. Also done by the destructor.
    void Shutdown();

    // --- scenes ---
    void AddSceneSource(std::shared_ptr<SceneSource> source);
    // A scene built by code, found before any other source.
    void RegisterScene(const std::string& name, std::function<void(Scene)> build);
    void SetBuildScenes(std::vector<std::string> names);
    const std::vector<std::string>& buildScenes() const { return buildScenes_; }
    bool HasScene(const std::string& name) const;

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode,
                                                   bool forced = false);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    Scene activeScene() const { return Scene(activeScene_); }
    bool SetActiveScene(Scene scene);
    Scene CreateScene(const std::string& name);
    int sceneCount() const;  // loaded scenes, without the persistent one
    Scene GetSceneAt(int index) const;
    Scene GetSceneByName(const std::string& name) const;
    void MoveSceneObjectToScene(SceneObject* go, Scene scene);
    Scene persistentScene();

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    // Content errors met while loading; the player fails the run when there are any.
    const std::vector<std::string>& contentErrors() const { return contentErrors_; }
    void ReportContentError(const std::string& message);

    // --- objects ---
    SceneObject* CreateSceneObject(std::string name, Scene scene);
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(Object* obj);
    // Holds lifecycle callbacks back while a hierarchy is built; when the outermost scope ends,
    // every new component active in the hierarchy gets Awake and OnEnable.
    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }
    // Brings a subtree's callbacks in line with its active and enabled flags.
    void SyncLifecycle(SceneObject* root);
    std::vector<SceneObject*> AllRootObjects() const;  // every loaded scene, persistent last

    // --- execution order per type (lower first) ---
    void SetExecutionOrder(const TypeInfo& type, int order);
    int ExecutionOrder(const TypeInfo& type) const;

    // --- routines and invokes (through GameBehaviour) ---
    Coroutine StartRoutine(GameBehaviour* owner, Routine routine);
    void StopRoutine(const Coroutine& c);
    void StopRoutine(const RoutineId& id);
    void StopRoutinesOf(const GameBehaviour* owner);
    // Of many owners with routines at once (an object tree going), in one pass over the routines.
    void StopRoutinesOf(std::vector<const GameBehaviour*> owners);
    void AddInvoke(GameBehaviour* owner, std::string method, float delay, float rate,
                   bool repeating);
    void CancelInvokes(const GameBehaviour* owner, std::string_view method, bool all);
    bool HasInvoke(const GameBehaviour* owner, std::string_view method, bool any) const;
    std::size_t liveRoutineCount() const;

    // --- clock (read through Time) ---
    using Clock = FrameClock;
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    PrefsStore* prefs() const { return prefs_.get(); }

    // --- per-world engine systems ---
    // One object of T per world (the tween manager, the animator system, input state...), made
    // on first use as T(World&) — its constructor adds the phase hooks it needs — and destroyed
    // with the world, after every scene object.
    template <class T>
    T& GetSystem() {
        if (T* existing = TryGetSystem<T>()) return *existing;
        auto made = std::make_shared<T>(*this);
        T& ref = *made;
        systems_.emplace(std::type_index(typeid(T)), made);
        systemOrder_.push_back(std::move(made));
        return ref;
    }
    template <class T>
    T* TryGetSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // The current world's T; outside any world (start-up code run without one) one process-wide
    // T, default-constructed, stands in.
    template <class T>
    static T& CurrentSystemOrProcessDefault() {
        if (World* w = TryCurrent()) return w->GetSystem<T>();
        static T process;
        return process;
    }

    // Internal bookkeeping used by the scene types.
    struct SceneData {
        int id = 0;
        std::string name, path;
        int buildIndex = -1;
        bool loaded = false;
        bool persistent = false;
        // The root objects in order. Read through Roots(): while the scene unloads, destroyed
        // roots leave null slots, cleared in one pass, so an unload stays linear.
        std::vector<SceneObject*> rootSlots;
        std::size_t holes = 0;
        bool unloading = false;
        std::size_t unloadHead = 0;  // slots before it are all holes
        std::vector<SceneObject*>& Roots() {
            if (holes > 0) {
                std::erase(rootSlots, nullptr);
                holes = 0;
                unloadHead = 0;
            }
            return rootSlots;
        }
    };
    SceneData* FindScene(int id) const;
    void OnComponentAdded(Component* c, const detail::FrameCalls* calls);
    void OnParentChanged(SceneObject* go, Transform* oldParent);
    std::uint64_t NextSequence() { return ++sequence_; }

private:
    struct PhaseHook {
        int id;
        int order;
        std::function<void()> fn;
    };
    struct InvokeEntry {
        std::shared_ptr<struct ObjectLife> ownerLife;
        GameBehaviour* owner;
        std::string method;
        double due;
        float rate;
        bool repeating;
        std::uint64_t sequence;
    };
    struct DelayedDestroy {
        std::shared_ptr<struct ObjectLife> life;
        Object* obj;
        double due;
    };

    void RunPhase(FramePhase phase);
    void ProcessSceneOperations();
    void PerformLoad(AsyncOperation& op);
    void PerformUnload(AsyncOperation& op);
    void UnloadSceneObjects(SceneData& scene);
    void RunPendingStarts();
    void RunFixedSteps();
    // Every awakened behaviour, in execution order.
    template <class Fn>
    void ForEachBehaviour(Fn&& fn);
    // Callback: 0 FixedUpdate, 1 Update, 2 LateUpdate.
    template <int Callback>
    void RunUpdateList();
    void RefreshMayRun(GameBehaviour* b);
    void ResumeRoutines(WaitKind kind);
    void CleanRoutines();
    void RunInvokes();
    void ProcessDestroys();
    void DestroySceneObjectNow(SceneObject* go);
    void DestroyComponentNow(Component* c);
    void Awaken(Component* c);
    void Enable(class Behaviour* b);
    void Disable(class Behaviour* b);
    void RemoveFromUpdateList(GameBehaviour* b);
    void SortUpdateList();
    void Attach(SceneObject* go, SceneData& scene);
    void Detach(SceneObject* go);

    WorldSettings settings_;
    World* previous_ = nullptr;
    bool shutDown_ = false;
    Clock clock_;
    std::uint64_t sequence_ = 0;

    // Owns every scene object. Each knows its slot, so an erase is a step, not a lookup, and a
    // world of many objects is built and ended with no hashing and no rehash over them all.
    class ObjectTable {
    public:
        ObjectTable() = default;
        ObjectTable(const ObjectTable&) = delete;
        ObjectTable& operator=(const ObjectTable&) = delete;
        ~ObjectTable();
        void emplace(SceneObject* go, std::unique_ptr<SceneObject> owned);
        // Deletes the object once the table no longer holds it (its destructor may reach the
        // table). Objects the table does not hold are left alone.
        void erase(const SceneObject* go);
        void clear();

    private:
        std::vector<std::unique_ptr<SceneObject>> slots_;
        std::vector<std::uint32_t> free_;
    };
    ObjectTable objects_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    int activeScene_ = 0;
    int persistentScene_ = 0;
    int nextSceneId_ = 1;
    int buildTarget_ = 0;  // scene new objects go into while a scene is built

    std::vector<std::shared_ptr<SceneSource>> sources_;
    std::map<std::string, std::function<void(Scene)>> codeScenes_;
    std::vector<std::string> buildScenes_;
    std::deque<std::shared_ptr<AsyncOperation>> operations_;
    std::vector<std::string> contentErrors_;

    // One list a phase, in hook order; replaced, never changed, so a run holds its own.
    std::array<std::shared_ptr<const std::vector<PhaseHook>>, kFramePhaseCount> hooks_;
    int nextHookId_ = 1;
    // Watched by the hooks' subscriptions, which may outlive the world.
    std::shared_ptr<char> hookLife_ = std::make_shared<char>();
    void RemovePhaseHook(int id);

    // Every behaviour, in execution order, listed as it is added; one runs once awake, started
    // and enabled.
    using UpdateEntry = detail::UpdateEntry;
    detail::UpdateList updateList_;
    int callbackUsers_[3] = {0, 0, 0};  // entries overriding FixedUpdate, Update, LateUpdate
    bool updateListDirty_ = false;
    std::size_t updateListSorted_ = 0;  // entries in order at the last sort, holes included
    int iterating_ = 0;
    // Behaviours waiting for Start, each with its life: one may be destroyed before its turn.
    struct PendingStart {
        GameBehaviour* behaviour;
        std::shared_ptr<ObjectLife> life;
    };
    std::vector<PendingStart> startQueue_;
    std::map<const TypeInfo*, int> executionOrder_;

    RoutineList routines_;
    int resumeDepth_ = 0;
    // Some routine ended or was stopped since the last clean-up; end-of-frame and fixed-step
    // waits begun since the last pass of that kind.
    detail::RoutineNotes routineNotes_;
    std::vector<InvokeEntry> invokes_;
    std::vector<InvokeEntry> firing_;  // the due invokes of the pass running now
    std::size_t firingIndex_ = 0;

    int constructionDepth_ = 0;
    // Handles: a root may go before the scope ends (a failed build destroys its own children).
    std::vector<Ref<SceneObject>> constructed_;
    std::vector<std::pair<std::shared_ptr<struct ObjectLife>, Object*>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::unique_ptr<PrefsStore> prefs_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> systems_;
    std::vector<std::shared_ptr<void>> systemOrder_;  // destroyed newest first
};

}  // namespace engine
