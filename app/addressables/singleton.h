#pragma once
// The addressable wrapper's own copy of the self-creating service base: the core one, except
// that it has no destruction handler, so the slot keeps its handle after the component is
// destroyed (Instance() still re-creates it, because a destroyed component's handle reads as
// gone).
#include "core/services/singleton.h"

namespace AddressableManager {

template <class T>
class Singleton : public Quillmoth::Core::Singleton<T> {
    ENGINE_OBJECT(Singleton, Quillmoth::Core::Singleton<T>)
protected:
    Singleton() = default;
    void OnDestroy() override {}
};

template <class T>
const engine::TypeInfo& Singleton<T>::StaticType() {
    static const engine::TypeInfo info =
        engine::detail::MakeType<Singleton<T>, Quillmoth::Core::Singleton<T>>(
            "AddressableManager.Singleton`1");
    return info;
}

}  // namespace AddressableManager
