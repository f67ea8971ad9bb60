#pragma once
// Components: the parts of a scene object. GameBehaviour is the base of game components and
// receives the lifecycle callbacks in the order written down in docs/lifecycle.md.
#include <any>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/slot_store.h"
#include "engine/core/type_info.h"
#include "engine/routines/routine.h"
#include "engine/scene/frame_calls.h"

namespace engine {

class Collider;
class Collision;
class Collider2D;
class Collision2D;
class SceneObject;
class Transform;
class World;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// What a component keeps in its life block, not in its own bytes: what the world's bookkeeping
// reads, never a frame pass. A behaviour's own fields then begin at byte 28, so a small one is
// half a cache line and a pass over many reads few lines.
struct ComponentLife : ObjectLife {
    static constexpr std::uint32_t kNoUpdateSlot = UINT32_MAX;
    std::uint64_t sequence = 0;                // creation order, the tie-breaker of ordered lists
    std::uint32_t updateSlot = kNoUpdateSlot;  // a behaviour's entry in the world's update list
    int routineCount = 0;                      // routines started on it and not yet cleaned up
};

class Component : public Object {
    ENGINE_OBJECT(Component, Object)
public:
    SceneObject* sceneObject() const { return sceneObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    void SetName(std::string name) override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    void SendMessage(std::string_view method, const std::any& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // Creation order, the tie-breaker of every ordered list.
    std::uint64_t creationSequence() const { return book().sequence; }

    Component();

private:
    friend class World;
    friend class SceneObject;
    ComponentLife& book() const { return *static_cast<ComponentLife*>(lifeBlock()); }
    SceneObject* sceneObject_ = nullptr;
    bool awakened_ = false;  // then each derived level's flags, one byte each
};

class Behaviour : public Component {
    ENGINE_OBJECT(Behaviour, Component)
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

protected:
    // The engine's own behaviours (not game behaviours) react to being enabled here; called by
    // the world only, before a game behaviour's OnEnable.
    virtual void OnEngineEnable() {}

private:
    friend class World;
    bool enabled_ = true;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
};

class GameBehaviour : public Behaviour {
    ENGINE_OBJECT(GameBehaviour, Behaviour)
public:
    // Runs the routine synchronously to its first wait, then from the frame loop. The routine
    // belongs to this component: deactivating or destroying it stops the routine.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    // The routine that had this id when it was started (see RoutineId).
    void StopCoroutine(const RoutineId& routine);
    void StopAllCoroutines();

    // Calls a method registered under `method` after `time` scaled seconds (then every `rate`).
    void Invoke(std::string_view method, float time);
    void InvokeRepeating(std::string_view method, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    bool started() const { return started_; }

    // Behaviours are cut from one store in creation order, each size reusing its own freed
    // slots: a frame pass over many walks memory forwards, not across the heap.
    ENGINE_SLOT_STORED(::engine::SlotStore::Kind::Behaviours)

    // Lifecycle; called by the engine only.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // A renderer on this object became visible to some camera, or to none any more.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    // After a fixed step's simulation, on every behaviour of both objects, disabled ones too
    // (order in docs/engine.md, "Physics"). `other` and the collision are for the call only.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // The same for 2D physics (docs/engine.md, "2D physics").
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    friend class World;
    friend class SceneObject;
    // One byte, the last of the four after Behaviour's flags: a derived type's fields begin at
    // byte 28 (the rest of its bookkeeping is in its ComponentLife).
    bool started_ : 1 = false;
    bool startQueued_ : 1 = false;
};

namespace detail {
enum FrameCallback : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
// An update-list entry keeps the callbacks that run in its behaviour pointer's low bits.
static_assert(alignof(GameBehaviour) > UpdateEntry::kRunMask);

// The frame loop calls a frame callback only on behaviours whose type overrides it. A name that
// resolves to GameBehaviour's own member is its empty method; one this code cannot reach (a
// private override) or cannot name alone counts as overridden.
template <class T>
constexpr std::uint8_t FrameCallbacksOf() {
    std::uint8_t mask = 0;
    if constexpr (!requires { &T::FixedUpdate; })
        mask |= kFixedUpdate;
    else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (GameBehaviour::*)()>)
        mask |= kFixedUpdate;
    if constexpr (!requires { &T::Update; })
        mask |= kUpdate;
    else if constexpr (!std::is_same_v<decltype(&T::Update), void (GameBehaviour::*)()>)
        mask |= kUpdate;
    if constexpr (!requires { &T::LateUpdate; })
        mask |= kLateUpdate;
    else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (GameBehaviour::*)()>)
        mask |= kLateUpdate;
    return mask;
}

// Calls on a behaviour whose type is exactly T: T's own override, found without the virtual
// table (the pass then reads only the fields the callback uses). A callback this code cannot name
// goes through the virtual table.
template <class T>
void CallFixedUpdate(GameBehaviour* b) {
    if constexpr (!std::is_abstract_v<T> && requires(T * t) { t->T::FixedUpdate(); })
        static_cast<T*>(b)->T::FixedUpdate();
    else
        b->FixedUpdate();
}
template <class T>
void CallUpdate(GameBehaviour* b) {
    if constexpr (!std::is_abstract_v<T> && requires(T * t) { t->T::Update(); })
        static_cast<T*>(b)->T::Update();
    else
        b->Update();
}
template <class T>
void CallLateUpdate(GameBehaviour* b) {
    if constexpr (!std::is_abstract_v<T> && requires(T * t) { t->T::LateUpdate(); })
        static_cast<T*>(b)->T::LateUpdate();
    else
        b->LateUpdate();
}

template <class T, int Callback>
void CallRunOf(const std::vector<UpdateEntry>& entries, std::size_t& i, std::size_t end) {
    CallRun<Callback>(entries, i, end, [](GameBehaviour* b) {
        if constexpr (Callback == 0)
            CallFixedUpdate<T>(b);
        else if constexpr (Callback == 1)
            CallUpdate<T>(b);
        else
            CallLateUpdate<T>(b);
    });
}

// For behaviours made as exactly T (AddComponent<T>, or T's registered factory).
template <class T>
inline constexpr FrameCalls kFrameCallsOf{FrameCallbacksOf<T>(),
                                          {&CallRunOf<T, 0>, &CallRunOf<T, 1>, &CallRunOf<T, 2>}};
// For a behaviour of a type not known where it was added.
extern const FrameCalls kVirtualFrameCalls;
}  // namespace detail

template <class C>
struct TypeFacts<C, std::enable_if_t<std::is_base_of_v<GameBehaviour, C>>> {
    static void Record(TypeInfo& t) { t.frameCalls = &detail::kFrameCallsOf<C>; }
};

}  // namespace engine
