#pragma once
// What the type table knows of a member's value type: its name for messages, whether it takes
// "none", whether a held value is missing (null or a destroyed object), the engine object it
// holds and the elements of a list or text. Values travel as std::any.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Names of an enum's values (see engine/content/field_codec.h).
template <class E>
struct EnumNames {};

// An annotation on a member entry of the type table, read by the developer tooling.
class Marker {
public:
    virtual ~Marker() = default;
};
using MarkerList = std::vector<std::shared_ptr<const Marker>>;

struct ValueType {
    std::type_index type = typeid(void);
    bool nullable = false;  // takes "none": pointers and handles
    bool isEnum = false;
    bool isList = false;  // a list or text, whose elements can be enumerated
    const ValueType* element = nullptr;
    std::string (*name)() = nullptr;
    // The engine object a value of this type holds (null for none or a destroyed one).
    Object* (*object)(const std::any&) = nullptr;
    // The elements of a held list or text; nothing for an empty value.
    std::optional<std::vector<std::any>> (*elements)(const std::any&) = nullptr;
    // The engine type this handle type points at (null for every other type).
    const std::type_info* objectClass = nullptr;
    bool (*isObjectOf)(const Object*) = nullptr;
    std::any (*fromObject)(Object*) = nullptr;
    // For a nullable type: whether a held value is null (a destroyed object counts as null).
    bool (*isNull)(const std::any&) = nullptr;
    // For an enum: a held value's name, or its integer when the enum names none.
    std::string (*enumText)(const std::any&) = nullptr;

    std::string Name() const { return name ? name() : "void"; }
    bool IsObjectHandle() const { return objectClass != nullptr; }
    // Whether `value` can be stored as this type as it stands (an object handle also takes an
    // object of a derived class).
    bool Accepts(const std::any& value) const;
    // Converts an accepted value to this type (the same value, or an object handle re-made).
    std::any Adopt(const std::any& value) const;
    // None, a null handle or a destroyed object.
    static bool IsMissing(const std::any& value);
    // The type of a held value, when any member's table has seen that type.
    static const ValueType* Of(const std::any& value);
    static void Remember(const ValueType& type);
};

std::string DemangledTypeName(const std::type_info& type);

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct ElementOf {
    using type = char;  // a text's elements
};
template <class T, class A>
struct ElementOf<std::vector<T, A>> {
    using type = T;
};
template <class T>
struct HandleTarget {
    using type = std::remove_cv_t<std::remove_pointer_t<T>>;
};
template <class T>
struct HandleTarget<Ref<T>> {
    using type = T;
};
template <class T>
concept HasStaticType = requires {
    T::StaticType();
};

template <class T>
std::string ValueTypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>)
        return "long";
    else if constexpr (std::is_same_v<T, short>)
        return "short";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (IsRef<T>::value)
        return ValueTypeName<typename IsRef<T>::Target>();
    else if constexpr (std::is_pointer_v<T>)
        return ValueTypeName<std::remove_cv_t<std::remove_pointer_t<T>>>();
    else if constexpr (IsVector<T>::value)
        return "List<" + ValueTypeName<typename IsVector<T>::Element>() + ">";
    else if constexpr (HasStaticType<T>)
        return T::StaticType().name;
    else
        return DemangledTypeName(typeid(T));
}
}  // namespace detail

template <class T>
const ValueType& ValueTypeOf();

namespace detail {
template <class T>
ValueType MakeValueType() {
    ValueType v;
    v.type = typeid(T);
    v.name = &ValueTypeName<T>;
    v.isEnum = std::is_enum_v<T>;
    if constexpr (std::is_enum_v<T>) {
        v.enumText = [](const std::any& a) -> std::string {
            const T* held = std::any_cast<T>(&a);
            if (!held) return {};
            if constexpr (requires { EnumNames<T>::Get(); }) {
                for (const auto& [value, name] : EnumNames<T>::Get())
                    if (value == *held) return name;
            }
            return std::to_string(static_cast<long long>(*held));
        };
    }
    if constexpr (IsRef<T>::value || std::is_pointer_v<T>) {
        using Target = typename HandleTarget<T>::type;
        v.nullable = true;
        v.isNull = [](const std::any& a) {
            const T* held = std::any_cast<T>(&a);
            if (!held) return false;
            if constexpr (IsRef<T>::value)
                return !held->get();
            else if constexpr (std::is_base_of_v<Object, Target>)
                return !IsAlive(*held);
            else
                return *held == nullptr;
        };
        if constexpr (std::is_base_of_v<Object, Target>) {
            v.objectClass = &typeid(Target);
            v.object = [](const std::any& a) -> Object* {
                const T* held = std::any_cast<T>(&a);
                if (!held) return nullptr;
                if constexpr (IsRef<T>::value)
                    return held->get();
                else
                    return IsAlive(*held) ? const_cast<Target*>(*held) : nullptr;
            };
            v.isObjectOf = [](const Object* o) {
                return dynamic_cast<const Target*>(o) != nullptr;
            };
            v.fromObject = [](Object* o) -> std::any { return T(dynamic_cast<Target*>(o)); };
        }
    } else if constexpr (IsVector<T>::value || std::is_same_v<T, std::string>) {
        using E = typename ElementOf<T>::type;
        v.isList = true;
        v.element = &ValueTypeOf<E>();
        v.elements = [](const std::any& a) -> std::optional<std::vector<std::any>> {
            const T* held = std::any_cast<T>(&a);
            if (!held) return std::nullopt;
            std::vector<std::any> out;
            for (const auto& e : *held) out.emplace_back(e);
            return out;
        };
    } else if constexpr (requires(T t) { t == nullptr; } && !std::is_arithmetic_v<T>) {
        v.nullable = true;  // shared pointers and the like
        v.isNull = [](const std::any& a) {
            const T* held = std::any_cast<T>(&a);
            return held && *held == nullptr;
        };
    }
    return v;
}
}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = [] {
        ValueType made = detail::MakeValueType<T>();
        return made;
    }();
    static const bool remembered = (ValueType::Remember(type), true);
    (void)remembered;
    return type;
}

template <>
inline const ValueType& ValueTypeOf<void>() {
    static const ValueType type{};
    return type;
}

}  // namespace engine
