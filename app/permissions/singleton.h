#pragma once
// The permission manager's own copy of the self-creating service base. It behaves as the core
// one (Quillmoth::Core::Singleton): "(Singleton) " plus the simple type name, kept across scene
// loads, initialised once, and a destroyed instance counts as missing, so the next Instance()
// makes a new one. Deriving keeps that behaviour in one place under this namespace's name.
#include "core/services/singleton.h"

namespace Quillmoth::PermissionManager {

template <class T>
class Singleton : public Quillmoth::Core::Singleton<T> {
    ENGINE_OBJECT(Singleton, Quillmoth::Core::Singleton<T>)
protected:
    Singleton() = default;
};

template <class T>
const engine::TypeInfo& Singleton<T>::StaticType() {
    static const engine::TypeInfo info =
        engine::detail::MakeType<Singleton<T>, Quillmoth::Core::Singleton<T>>(
            "Quillmoth.PermissionManager.Singleton`1");
    return info;
}

}  // namespace Quillmoth::PermissionManager
