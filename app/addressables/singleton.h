#pragma once
// The addressable wrapper's own copy of the self-creating service base. It behaves like
// Quillmoth::Core::Singleton except that it has no destruction handler: the slot keeps its handle
// after the component is destroyed, and Instance() still re-creates it because a destroyed
// component's handle reads as gone.
#include <string>

#include <fmt/format.h>

#include "core/type_name.h"
#include "engine/events/event.h"
#include "engine/scene/game_object.h"

namespace AddressableManager {

template <class T>
class Singleton : public engine::MonoBehaviour {
    ENGINE_OBJECT(Singleton, engine::MonoBehaviour)
public:
    // Never null.
    static T* Instance() {
        if (!instance) {
            auto name = fmt::format("(Singleton) {0}", Quillmoth::Core::SimpleTypeName(Quillmoth::Core::TypeName<T>()));
            auto* go = engine::GameObject::Create(std::move(name));
            instance = go->template AddComponent<T>();  // Awake initialises it inside the call
            engine::Object::DontDestroyOnLoad(go);
        }
        return instance.get();
    }

    bool IsInitialized() const { return isInitialized_; }
    engine::Event<>& Initialized() { return initialized_; }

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

private:
    static inline engine::Ref<T> instance;
    bool isInitialized_ = false;
    engine::Event<> initialized_;
};

template <class T>
const engine::TypeInfo& Singleton<T>::StaticType() {
    static const engine::TypeInfo info =
        engine::detail::MakeType<Singleton<T>, engine::MonoBehaviour>("AddressableManager.Singleton`1");
    return info;
}

}  // namespace AddressableManager
