#pragma once
// The backend library's own self-creating singleton base. Unlike the core Singleton it looks for
// an instance placed in the scene before it creates one, keeps the first of several, and hands
// out nothing once the application has begun quitting. Instance and quitting flag belong to the
// current world.
#include <fmt/format.h>

#include <mutex>
#include <string>
#include <vector>

#include "core/util/type_name.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace Firebase::Quillmoth {

class FirebaseSingleton : public engine::GameBehaviour {
    ENGINE_OBJECT(FirebaseSingleton, engine::GameBehaviour)
public:
    // Set when the application quits and never reset during that run. A run is a world here,
    // so the flag lives with the current world: a new run starts with it clear.
    static bool Quitting();

protected:
    FirebaseSingleton() = default;

    // Makes sure the current run follows the application's quitting event.
    static void ListenForQuitting();
};

// The typed half, one instance per T (the suffix "Of" because a class and a template cannot
// share a name).
template <class T>
class FirebaseSingletonOf : public FirebaseSingleton {
    ENGINE_OBJECT(FirebaseSingletonOf, FirebaseSingleton)
public:
    // The one T, found in the loaded scenes or created; null while the application quits.
    static T* Instance();

protected:
    FirebaseSingletonOf() = default;

    virtual void OnAwake() {}

    void Awake() override {
        ListenForQuitting();
        if (_persistent) engine::Object::DontDestroyOnLoad(sceneObject());
        OnAwake();
    }

    bool _persistent = true;

private:
    static std::vector<T*> FindLiveInstances();

    struct Slot {
        explicit Slot(engine::World&) {}
        engine::Ref<T> instance;
    };
    static engine::Ref<T>& CurrentInstance() {
        return engine::World::Current().GetSystem<Slot>().instance;
    }

    // Re-entrant: a T created under the lock may reach Instance again from its Awake.
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

template <class T>
T* FirebaseSingletonOf<T>::Instance() {
    const std::string& typeName = ::Quillmoth::Core::TypeName<T>();
    if (Quitting()) {
        engine::Debug::LogWarning(fmt::format(
            "[{0}<{1}>] Instance will not be returned because the application is quitting.",
            "FirebaseSingleton", typeName));
        return nullptr;
    }
    ListenForQuitting();
    std::lock_guard guard(Lock());
    engine::Ref<T>& instance = CurrentInstance();
    if (instance) return instance.get();

    std::vector<T*> found = FindLiveInstances();
    if (found.empty()) {
        engine::Debug::Log(fmt::format(
            "[{0}<{1}>] An instance is needed in the scene and no existing instances were "
            "found, so a new instance will be created.",
            "FirebaseSingleton", typeName));
        auto* go =
            engine::SceneObject::Create(fmt::format("({0}){1}", "FirebaseSingleton", typeName));
        T* created = go->template AddComponent<T>();
        instance = created;
        return created;
    }
    if (found.size() > 1) {
        engine::Debug::LogWarning(fmt::format(
            "[{0}<{1}>] There should never be more than one {2} of type {3} in the scene, but "
            "{4} were found. The first instance found will be used, and all others will be "
            "destroyed.",
            "FirebaseSingleton", typeName, "FirebaseSingleton", typeName, found.size()));
        for (std::size_t i = 1; i < found.size(); ++i) engine::Object::Destroy(found[i]);
    }
    instance = found.front();
    return found.front();
}

template <class T>
std::vector<T*> FirebaseSingletonOf<T>::FindLiveInstances() {
    std::vector<T*> live;
    for (engine::SceneObject* root : engine::World::Current().AllRootObjects()) {
        for (T* component : root->GetComponentsInChildren<T>()) {
            if (engine::IsAlive(component) && !component->destroyRequested())
                live.push_back(component);
        }
    }
    return live;
}

// The base's type entry, for the chain of each subclass's registration.
template <class T>
const engine::TypeInfo& FirebaseSingletonOf<T>::StaticType() {
    static const engine::TypeInfo info =
        engine::detail::MakeType<FirebaseSingletonOf<T>, FirebaseSingleton>(
            "Firebase.Quillmoth.FirebaseSingleton`1");
    return info;
}

}  // namespace Firebase::Quillmoth
