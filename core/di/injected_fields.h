#pragma once
// Injected fields that can be cleared again. The container only fills fields; an object that
// lends itself to several injections (an evaluator shared by the actors of one affordance asset)
// must also drop what it was given when the last of them leaves. Declaring a field through
// `InjectedFields::Inject` is the mark: it declares the field to the container (as `t.Inject`)
// and records how to set it back to nothing, so `Clear` resets exactly the marked fields.
//
//   ENGINE_REGISTER(MyEvaluator, Base, "Full.Name",
//                   Core::Di::InjectedFields::Inject(t, "_party", &MyEvaluator::_party))
//
// A type and its registered bases share one address (single inheritance, as the struct codec of
// the content layer expects too).
#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/type_info.h"

namespace Core::Di {

class InjectedFields {
public:
    template <class C, class F>
    static void Inject(engine::TypeBuilder<C>& t, std::string name, F C::*member,
                       bool optional = false) {
        t.Inject(std::move(name), member, optional);
        Record(typeid(C), [member](void* self) { static_cast<C*>(self)->*member = F{}; });
    }

    // Sets every marked field of `self` to nothing: those of `type` and of its registered bases.
    // `self` is the object's address as its most derived registered type.
    static void Clear(void* self, const engine::TypeInfo& type);

    // The same, for a polymorphic object whose dynamic type is registered (nothing otherwise).
    template <class T>
    static void Clear(T& object) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(object));
        if (type) Clear(dynamic_cast<void*>(&object), *type);
    }

private:
    static void Record(std::type_index type, std::function<void(void*)> clear);
};

}  // namespace Core::Di
