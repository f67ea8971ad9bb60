#pragma once
// The app's service locator: one map from a type key to one service, per world (each run starts
// empty). The key is exactly the type named at registration (no lookup by base or interface).
// Main thread only, inside a world (std::logic_error without one).
//
// A service is registered by pointer, shared or not. A service that is an engine object is held
// like a Ref: once the engine destroys it, its entry reads as nothing. A plain object registered
// by raw pointer must outlive its entry; one registered by shared_ptr is kept alive by it.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "core/util/type_name.h"
#include "engine/core/object.h"

namespace Quillmoth::Core {

class ServiceContainer {
public:
    // Stores provider under T, silently replacing what was there.
    template <class T>
    static void AddService(T* provider) {
        Store(typeid(T), MakeEntry<T>(provider, nullptr));
    }
    template <class T>
    static void AddService(std::shared_ptr<T> provider) {
        T* raw = provider.get();
        Store(typeid(T), MakeEntry<T>(raw, std::move(provider)));
    }

    // As AddService, and the entry is removed at the next unload of any scene.
    template <class T>
    static void AddServiceForActiveSceneDuration(T* provider) {
        EnsureSceneTracker();
        AddService<T>(provider);
        TrackForActiveScene(typeid(T));
    }
    template <class T>
    static void AddServiceForActiveSceneDuration(std::shared_ptr<T> provider) {
        EnsureSceneTracker();
        AddService<T>(std::move(provider));
        TrackForActiveScene(typeid(T));
    }

    // Warns "No service of type {0} to remove" when there is no entry under T.
    template <class T>
    static void RemoveService() {
        RemoveService(typeid(T), TypeName<T>());
    }
    static void RemoveService(std::type_index type);

    // The service under T, or null (with the warning "No service exists for type {0}") when
    // there is no entry. An entry holding nothing, or a destroyed engine object, gives null
    // without a warning.
    template <class T>
    static T* GetService() {
        return Read<T>(Find(typeid(T), TypeName<T>()));
    }
    // As GetService, without the warning: for a caller that registers the service itself when
    // there is none, to which an absent service is no fault.
    template <class T>
    static T* TryGetService() {
        return Read<T>(FindQuietly(typeid(T)));
    }

private:
    struct Entry {
        void* object = nullptr;
        std::shared_ptr<void> owner;
        std::shared_ptr<engine::ObjectLife> life;
    };

    template <class T>
    static Entry MakeEntry(T* provider, std::shared_ptr<void> owner) {
        TypeName<T>();  // so RemoveService(type) can name T later
        Entry e;
        e.object = const_cast<void*>(static_cast<const void*>(provider));
        e.owner = std::move(owner);
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* o = dynamic_cast<const engine::Object*>(provider)) e.life = o->life();
        }
        return e;
    }

    template <class T>
    static T* Read(const Entry* entry) {
        if (!entry || (entry->life && !entry->life->object)) return nullptr;
        return static_cast<T*>(entry->object);
    }

    struct Storage;  // the world system
    static Storage& storage();

    static void Store(std::type_index type, Entry entry);
    static const Entry* Find(std::type_index type, const std::string& name);
    static const Entry* FindQuietly(std::type_index type);
    static void RemoveService(std::type_index type, const std::string& name);
    static void EnsureSceneTracker();
    static void TrackForActiveScene(std::type_index type);
};

}  // namespace Quillmoth::Core
