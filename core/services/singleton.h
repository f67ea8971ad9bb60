#pragma once
// Self-creating, long-lived service components (CRTP: `class GameLoader : public
// Singleton<GameLoader>`). `Instance()` makes the component on demand on a scene object of its
// own, "(Singleton) " plus the type's simple name, kept across scene loads; initialisation runs
// once, from the component's Awake. Subclasses set themselves up in OnInitialize; one that
// overrides Awake or OnDestroy calls the base's. The instance belongs to the current world (a
// world system per T), so each run makes its own.
#include <fmt/format.h>

#include <string>

#include "core/util/type_name.h"
#include "engine/events/event.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::Core {

namespace detail {
// The current instance of one singleton type in one world.
template <class T>
struct SingletonSlot {
    explicit SingletonSlot(engine::World&) {}
    engine::Ref<T> instance;
};
}  // namespace detail

template <class T>
class Singleton : public engine::GameBehaviour {
    ENGINE_OBJECT(Singleton, engine::GameBehaviour)
public:
    // Never null: creates (and so initialises) a new instance when there is none or the last
    // one was destroyed.
    static T* Instance() {
        auto& slot = engine::World::Current().GetSystem<detail::SingletonSlot<T>>();
        if (!slot.instance) {
            auto name = fmt::format("(Singleton) {0}", SimpleTypeName(TypeName<T>()));
            auto* go = engine::SceneObject::Create(std::move(name));
            // Awake runs inside AddComponent, so initialisation is over before the slot is set.
            T* created = go->template AddComponent<T>();
            slot.instance = created;
            engine::Object::DontDestroyOnLoad(go);
        }
        return slot.instance.get();
    }

    bool IsInitialized() const { return isInitialized_; }
    engine::Event<>& Initialized() { return initialized_; }

    // At most once; an exception from OnInitialize leaves it to be tried again.
    void Initialize() {
        if (isInitialized_) return;
        OnInitialize();
        isInitialized_ = true;
        initialized_.Invoke();
    }

protected:
    Singleton() = default;

    virtual void OnInitialize() {}

    void Awake() override { Initialize(); }
    // Whichever T is destroyed, the next Instance() makes a new one.
    void OnDestroy() override {
        if (engine::World* world = engine::World::TryCurrent()) {
            if (auto* slot = world->TryGetSystem<detail::SingletonSlot<T>>())
                slot->instance.reset();
        }
    }

private:
    bool isInitialized_ = false;
    engine::Event<> initialized_;
};

// The base's type entry, for the chain of each subclass's registration; not registered by name,
// since every T has its own.
template <class T>
const engine::TypeInfo& Singleton<T>::StaticType() {
    static const engine::TypeInfo info =
        engine::detail::MakeType<Singleton<T>, engine::GameBehaviour>("Quillmoth.Core.Singleton`1");
    return info;
}

}  // namespace Quillmoth::Core
