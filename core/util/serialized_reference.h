#pragma once
// Plain objects held by reference inside content, whose concrete class the content names: a
// field `std::shared_ptr<I>` of a polymorphic `I` reads
//   null                                          nothing
//   {"type": "Full.Name", "fields": {...}}        a new object of that registered class
// and writes the same form back. The class is registered as a plain struct (ENGINE_STRUCT and
// ENGINE_REGISTER over its registered base), declares `I` with `t.Interface<I>()` (its base may
// do so for it) and marks itself creatable in its registration:
//   ENGINE_REGISTER(NullEvaluator, EvaluatorBase, "Game.NullEvaluator",
//                   Core::Util::SerializedReference::Creatable(t))
// Each load makes its own object; objects a field shares are not shared again after a copy. A
// class and its registered bases share one address (single inheritance).
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/content/field_codec.h"
#include "engine/core/type_info.h"

namespace Core::Util {

class SerializedReference {
public:
    template <class C>
    static void Creatable(engine::TypeBuilder<C>&) {
        static_assert(!std::is_abstract_v<C> && std::is_default_constructible_v<C>,
                      "a creatable class needs a default constructor");
        Record(typeid(C), [] { return std::static_pointer_cast<void>(std::make_shared<C>()); });
    }

    // A new object of the class content names, seen as `contract`, with its fields read; fails
    // the read (ContentError) for an unknown, abstract or unrelated class.
    static std::shared_ptr<void> Read(const nlohmann::json& j, std::type_index contract,
                                      const std::string& contractName, void*& asContract,
                                      engine::ReadContext& ctx);
    // `self` is the object at its most derived address.
    static nlohmann::json Write(const void* self, const engine::TypeInfo* type,
                                engine::WriteContext& ctx);

private:
    static void Record(std::type_index type, std::function<std::shared_ptr<void>()> create);
};

}  // namespace Core::Util

namespace engine {

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_polymorphic_v<T>>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<T>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        void* asContract = nullptr;
        auto made = Core::Util::SerializedReference::Read(j, typeid(T), detail::ReadableName<T>(),
                                                          asContract, ctx);
        v = std::shared_ptr<T>(std::move(made), static_cast<T*>(asContract));
    }
    static nlohmann::json Write(const std::shared_ptr<T>& v, WriteContext& ctx) {
        if (!v) return nullptr;
        return Core::Util::SerializedReference::Write(
            dynamic_cast<const void*>(v.get()), TypeRegistry::Instance().Find(typeid(*v)), ctx);
    }
    static std::string TypeName() { return "Reference<" + detail::ReadableName<T>() + ">"; }
};

}  // namespace engine
