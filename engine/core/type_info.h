#pragma once
// One declaration per type: its full name, base, factory, serialized fields and the methods that
// content may call by name. The same table serves content loading, invokes, messages, animation
// events and the developer tooling.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/value_type.h"

namespace engine {

class ReadContext;
class WriteContext;

// Filled by the content layer for each C++ field type.
template <class T, class Enable = void>
struct FieldCodec;  // static void Read(const nlohmann::json&, T&, ReadContext&);
                    // static nlohmann::json Write(const T&, WriteContext&);
                    // static std::string TypeName();

class InjectContext;
namespace detail {
struct FrameCalls;  // engine/scene/component.h
}  // namespace detail

// Filled by the dependency-injection layer for each handle form a member may take.
template <class T, class Enable = void>
struct InjectCodec;  // static void Inject(T&, InjectContext&, bool optional);
                     // static T Get(InjectContext&);

enum class TypeKind { Object, Component, Asset, Struct };

struct FieldInfo {
    std::string name;
    std::string typeName;
    // `self` points at an instance of the declaring type (ignored for a static field).
    std::function<void(void* self, const nlohmann::json&, ReadContext&)> read;
    std::function<nlohmann::json(const void* self, WriteContext&)> write;
    // Typed reads and writes; `set` takes a value of exactly `valueType` (or an object of a
    // derived class for a handle).
    const ValueType* valueType = nullptr;
    std::function<std::any(const void* self)> get;
    std::function<void(void* self, const std::any&)> set;
    bool isStatic = false;
    MarkerList markers;
};

// A value read and written through functions; either may be missing.
struct PropertyInfo {
    std::string name;
    const ValueType* valueType = nullptr;
    std::function<std::any(const void* self)> get;
    std::function<void(void* self, const std::any&)> set;
    bool isStatic = false;
    MarkerList markers;
};

struct ParameterInfo {
    std::string name;
    const ValueType* type = nullptr;
    std::any defaultValue;  // empty when the parameter has none
};

// A parameter's name and, optionally, its default, as a method's registration gives them.
struct Param {
    Param(const char* name) : name(name) {}  // NOLINT: a bare name reads as a parameter
    Param(std::string name, std::any defaultValue)
        : name(std::move(name)), defaultValue(std::move(defaultValue)) {}
    std::string name;
    std::any defaultValue;
};

struct MethodInfo {
    std::string name;
    int arity = 0;
    // Content calls (invokes, messages, events): no argument or one; further parameters take
    // their defaults.
    std::function<void(Object&, const std::any&)> invoke;
    const ValueType* returnType = nullptr;
    std::vector<ParameterInfo> parameters;
    bool isStatic = false;
    // Calls with an argument array: a missing argument takes the parameter's default, or zero.
    // Gives the result (empty for a method without one). Arguments of the wrong type throw
    // std::bad_any_cast.
    std::function<std::any(void* self, const std::vector<std::any>& args)> call;
    MarkerList markers;
};

// A field or method filled by the injection container; `self` points at the declaring type's
// instance (inherited entries are already cast).
struct InjectMemberInfo {
    std::string name;
    bool isMethod = false;
    std::function<void(void* self, InjectContext&)> inject;
};

// An interface the type implements, for binding under all of them.
struct InterfaceInfo {
    std::type_index type;
    std::function<void*(void* self)> cast;
};

class TypeInfo {
public:
    std::string fullName;  // namespace and name joined by dots
    std::string name;      // last segment of fullName
    const TypeInfo* base = nullptr;
    std::type_index cppType = typeid(void);
    TypeKind kind = TypeKind::Object;
    std::function<std::unique_ptr<Object>()> create;  // empty for abstract types and structs
    std::function<void*(Object*)> fromObject;         // converts to the declaring type
    std::vector<FieldInfo> fields;                    // own fields, in declaration order
    std::vector<MethodInfo> methods;                  // own methods (static ones included)
    std::vector<PropertyInfo> properties;             // own properties (static ones included)
    std::vector<FieldInfo> staticFields;              // own static fields, never serialized
    // Injection: members (the base's first, then own, in declaration order), every declared
    // interface (inherited ones included), and an injected constructor for plain classes.
    std::vector<InjectMemberInfo> injects;
    std::vector<InterfaceInfo> interfaces;
    std::function<std::shared_ptr<void>(InjectContext&)> construct;
    // Behaviour types: the frame callbacks the type overrides and how to call them on an object
    // its factory made (engine/scene/component.h); null when unknown.
    const detail::FrameCalls* frameCalls = nullptr;

    bool IsSubclassOf(const TypeInfo& other) const;             // true for the type itself too
    const MethodInfo* FindMethod(std::string_view name) const;  // walks the bases
    const FieldInfo* FindField(std::string_view name) const;
    // Every field, the base's first, with the type that declares it.
    void ForEachField(const std::function<void(const TypeInfo&, const FieldInfo&)>& fn) const;
};

// Types are recorded by name and C++ type at start-up, and each one's table is built the first
// time it is looked up: building every table from a static initialiser touched nearly every page
// of the binary's code before the first frame.
class TypeRegistry {
public:
    using Build = const TypeInfo& (*)();
    static TypeRegistry& Instance();
    void Add(std::string_view fullName, std::type_index type, Build build);
    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(std::type_index type) const;
    // The full name a type is registered under, without building its table (which may be under
    // way: a type whose fields refer to itself).
    const std::string* NameOf(std::type_index type) const;
    std::vector<const TypeInfo*> All() const;

private:
    struct Entry {
        std::string fullName;
        Build build;
    };
    std::map<std::string, Build, std::less<>> byName_;
    std::map<std::type_index, Entry> byType_;
};

// The registered type of C (its own registration, or the nearest registered base).
template <class C>
const TypeInfo& TypeOf() {
    return C::StaticType();
}

// Full type name for messages: "Namespace.Sub.Type".
template <class C>
const std::string& TypeFullName() {
    return C::StaticType().fullName;
}

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& t) : type_(t) {}

    TypeBuilder& Kind(TypeKind kind) {
        type_.kind = kind;
        return *this;
    }

    template <class F>
    TypeBuilder& Field(std::string name, F C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<F>::TypeName();
        f.read = [member](void* self, const nlohmann::json& j, ReadContext& ctx) {
            FieldCodec<F>::Read(j, static_cast<C*>(self)->*member, ctx);
        };
        f.write = [member](const void* self, WriteContext& ctx) {
            return FieldCodec<F>::Write(static_cast<const C*>(self)->*member, ctx);
        };
        f.valueType = &ValueTypeOf<F>();
        f.get = [member](const void* self) -> std::any {
            return static_cast<const C*>(self)->*member;
        };
        f.set = [member](void* self, const std::any& v) {
            static_cast<C*>(self)->*member = AnyTo<F>(v);
        };
        type_.fields.push_back(std::move(f));
        last_ = &type_.fields.back().markers;
        return *this;
    }

    // A static field: `ref` gives the variable (which may live in the current world).
    template <class F>
    TypeBuilder& StaticField(std::string name, F& (*ref)()) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = ValueTypeOf<F>().Name();
        f.valueType = &ValueTypeOf<F>();
        f.isStatic = true;
        f.get = [ref](const void*) -> std::any { return ref(); };
        f.set = [ref](void*, const std::any& v) { ref() = AnyTo<F>(v); };
        type_.staticFields.push_back(std::move(f));
        last_ = &type_.staticFields.back().markers;
        return *this;
    }

    // A property; the getter or the setter may be null.
    template <class R, class A = R>
    TypeBuilder& Property(std::string name, R (C::*getter)() const,
                          void (C::*setter)(A) = nullptr) {
        using V = std::remove_cvref_t<R>;
        PropertyInfo p;
        p.name = std::move(name);
        p.valueType = &ValueTypeOf<V>();
        if (getter)
            p.get = [getter](const void* self) -> std::any {
                return V((static_cast<const C*>(self)->*getter)());
            };
        if (setter)
            p.set = [setter](void* self, const std::any& v) {
                (static_cast<C*>(self)->*setter)(AnyTo<V>(v));
            };
        return AddProperty(std::move(p));
    }
    template <class A>
    TypeBuilder& WriteOnlyProperty(std::string name, void (C::*setter)(A)) {
        using V = std::remove_cvref_t<A>;
        PropertyInfo p;
        p.name = std::move(name);
        p.valueType = &ValueTypeOf<V>();
        p.set = [setter](void* self, const std::any& v) {
            (static_cast<C*>(self)->*setter)(AnyTo<V>(v));
        };
        return AddProperty(std::move(p));
    }
    template <class R, class A = R>
    TypeBuilder& StaticProperty(std::string name, R (*getter)(), void (*setter)(A) = nullptr) {
        using V = std::remove_cvref_t<R>;
        PropertyInfo p;
        p.name = std::move(name);
        p.valueType = &ValueTypeOf<V>();
        p.isStatic = true;
        if (getter) p.get = [getter](const void*) -> std::any { return V(getter()); };
        if (setter) p.set = [setter](void*, const std::any& v) { setter(AnyTo<V>(v)); };
        return AddProperty(std::move(p));
    }

    TypeBuilder& Method(std::string name, void (C::*method)(), std::vector<Param> params = {}) {
        return AddMethod<void>(
            std::move(name), std::move(params), false,
            [method](void* self, auto&&...) { (static_cast<C*>(self)->*method)(); });
    }
    template <class A>
    TypeBuilder& Method(std::string name, void (C::*method)(A), std::vector<Param> params = {}) {
        return AddMethod<void, A>(
            std::move(name), std::move(params), false,
            [method](void* self, auto&&... a) { (static_cast<C*>(self)->*method)(a...); });
    }
    template <class R, class... A>
    requires(!std::is_void_v<R> ||
             sizeof...(A) > 1) TypeBuilder& Method(std::string name, R (C::*method)(A...),
                                                   std::vector<Param> params = {}) {
        return AddMethod<R, A...>(std::move(name), std::move(params), false,
                                  [method](void* self, auto&&... a) -> decltype(auto) {
                                      return (static_cast<C*>(self)->*method)(a...);
                                  });
    }
    template <class R, class... A>
    TypeBuilder& Method(std::string name, R (C::*method)(A...) const,
                        std::vector<Param> params = {}) {
        return AddMethod<R, A...>(std::move(name), std::move(params), false,
                                  [method](void* self, auto&&... a) -> decltype(auto) {
                                      return (static_cast<const C*>(self)->*method)(a...);
                                  });
    }
    template <class R, class... A>
    TypeBuilder& StaticMethod(std::string name, R (*method)(A...), std::vector<Param> params = {}) {
        return AddMethod<R, A...>(
            std::move(name), std::move(params), true,
            [method](void*, auto&&... a) -> decltype(auto) { return method(a...); });
    }

    // Markers of the member registered last.
    template <class M, class... A>
    TypeBuilder& Mark(A&&... args) {
        if (!last_) throw std::logic_error("A marker needs a member before it");
        last_->push_back(std::make_shared<const M>(std::forward<A>(args)...));
        return *this;
    }

    // A field the injection container fills (an optional one keeps its value when nothing is
    // bound).
    template <class F>
    TypeBuilder& Inject(std::string name, F C::*member, bool optional = false) {
        type_.injects.push_back(
            {std::move(name), false, [member, optional](void* self, InjectContext& ctx) {
                 InjectCodec<F>::Inject(static_cast<C*>(self)->*member, ctx, optional);
             }});
        return *this;
    }
    template <class F>
    TypeBuilder& InjectOptional(std::string name, F C::*member) {
        return Inject(std::move(name), member, true);
    }

    // A method called after the fields, every parameter resolved.
    template <class... A>
    TypeBuilder& InjectMethod(std::string name, void (C::*method)(A...)) {
        type_.injects.push_back(
            {std::move(name), true, [method](void* self, InjectContext& ctx) {
                 // Braces resolve the parameters left to right.
                 std::tuple<std::remove_cvref_t<A>...> args{
                     InjectCodec<std::remove_cvref_t<A>>::Get(ctx)...};
                 std::apply([&](auto&... a) { (static_cast<C*>(self)->*method)(a...); }, args);
             }});
        return *this;
    }

    // The constructor the container calls for a plain class, every parameter resolved.
    template <class... A>
    TypeBuilder& InjectConstructor() {
        type_.construct = [](InjectContext& ctx) -> std::shared_ptr<void> {
            std::tuple<std::remove_cvref_t<A>...> args{
                InjectCodec<std::remove_cvref_t<A>>::Get(ctx)...};
            return std::apply([](auto&... a) { return std::make_shared<C>(a...); }, args);
        };
        return *this;
    }

    template <class I>
    TypeBuilder& Interface() {
        static_assert(std::is_base_of_v<I, C>, "the type does not implement that interface");
        for (auto& i : type_.interfaces)
            if (i.type == typeid(I)) return *this;
        type_.interfaces.push_back({typeid(I), [](void* self) -> void* {
                                        return static_cast<I*>(static_cast<C*>(self));
                                    }});
        return *this;
    }

private:
    TypeBuilder& AddProperty(PropertyInfo p) {
        type_.properties.push_back(std::move(p));
        last_ = &type_.properties.back().markers;
        return *this;
    }

    template <class R, class... A, class Fn>
    TypeBuilder& AddMethod(std::string name, std::vector<Param> params, bool isStatic, Fn fn) {
        MethodInfo m;
        m.name = std::move(name);
        m.arity = static_cast<int>(sizeof...(A));
        m.isStatic = isStatic;
        m.returnType = &ValueTypeOf<std::remove_cvref_t<R>>();
        const ValueType* types[] = {&ValueTypeOf<std::remove_cvref_t<A>>()..., nullptr};
        std::any (*defaults[])(const std::any&) = {&DefaultOf<std::remove_cvref_t<A>>..., nullptr};
        for (std::size_t i = 0; i < sizeof...(A); ++i) {
            ParameterInfo p;
            p.type = types[i];
            if (i < params.size()) {
                p.name = std::move(params[i].name);
                p.defaultValue = defaults[i](params[i].defaultValue);
            } else {
                p.name = "arg" + std::to_string(i);
            }
            m.parameters.push_back(std::move(p));
        }
        m.call = [fn, defaults = m.parameters](void* self,
                                               const std::vector<std::any>& args) -> std::any {
            return CallWith<R, A...>(fn, self, args, defaults, std::index_sequence_for<A...>{});
        };
        if constexpr (std::is_base_of_v<Object, C>) {
            m.invoke = [call = m.call](Object& o, const std::any& a) {
                std::vector<std::any> args;
                if (a.has_value()) args.push_back(a);
                call(static_cast<C*>(&o), args);
            };
        }
        type_.methods.push_back(std::move(m));
        last_ = &type_.methods.back().markers;
        return *this;
    }

    template <class Arg>
    static std::any DefaultOf(const std::any& given) {
        if (!given.has_value()) return {};
        return Arg(AnyTo<Arg>(given));
    }

    template <class R, class... A, class Fn, std::size_t... I>
    static std::any CallWith(const Fn& fn, void* self, const std::vector<std::any>& args,
                             const std::vector<ParameterInfo>& params, std::index_sequence<I...>) {
        // Braces convert the arguments left to right.
        std::tuple<std::remove_cvref_t<A>...> values{AnyTo<std::remove_cvref_t<A>>(
            I < args.size() && args[I].has_value() ? args[I] : params[I].defaultValue)...};
        return std::apply(
            [&](auto&... a) -> std::any {
                if constexpr (std::is_void_v<R>) {
                    fn(self, a...);
                    return {};
                } else {
                    return std::remove_cvref_t<R>(fn(self, a...));
                }
            },
            values);
    }

    template <class Arg>
    static Arg AnyTo(const std::any& a) {
        if (!a.has_value()) return Arg{};
        if (auto* v = std::any_cast<Arg>(&a)) return *v;
        if constexpr (std::is_arithmetic_v<Arg>) {
            if (auto* i = std::any_cast<int>(&a)) return static_cast<Arg>(*i);
            if (auto* l = std::any_cast<long>(&a)) return static_cast<Arg>(*l);
            if (auto* f = std::any_cast<float>(&a)) return static_cast<Arg>(*f);
            if (auto* d = std::any_cast<double>(&a)) return static_cast<Arg>(*d);
            if (auto* b = std::any_cast<bool>(&a)) return static_cast<Arg>(*b);
        }
        if constexpr (std::is_enum_v<Arg>) {
            if (auto* i = std::any_cast<int>(&a)) return static_cast<Arg>(*i);
        }
        // An object handle reaches a member of another handle form of a fitting class.
        if (const ValueType& wanted = ValueTypeOf<Arg>(); wanted.IsObjectHandle()) {
            if (wanted.Accepts(a)) return std::any_cast<Arg>(wanted.Adopt(a));
            if (ValueType::IsMissing(a)) return Arg{};
        }
        if constexpr (std::is_same_v<Arg, std::string>) {
            if (auto* s = std::any_cast<const char*>(&a)) return *s;
        }
        // An object passed as its base reaches a method taking its own type.
        if constexpr (std::is_pointer_v<Arg> &&
                      std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<Arg>>>) {
            if (auto* o = std::any_cast<Object*>(&a)) {
                if (!*o) return nullptr;
                if (auto* t = dynamic_cast<Arg>(*o)) return t;
            }
        }
        throw std::bad_any_cast();
    }
    TypeInfo& type_;
    MarkerList* last_ = nullptr;
};

// Facts about C that a part of the engine above this one records on C's type when it is
// registered; specialised there (see engine/scene/component.h).
template <class C, class = void>
struct TypeFacts {
    static void Record(TypeInfo&) {}
};

namespace detail {
template <class C, class Base>
TypeInfo MakeType(std::string_view fullName) {
    TypeInfo t;
    t.fullName = std::string(fullName);
    auto dot = t.fullName.rfind('.');
    t.name = dot == std::string::npos ? t.fullName : t.fullName.substr(dot + 1);
    if constexpr (!std::is_void_v<Base>) {
        t.base = &Base::StaticType();
        // Inherited injection entries, cast from this type so callers need no base pointer.
        auto up = [](void* self) -> void* { return static_cast<Base*>(static_cast<C*>(self)); };
        for (auto& m : t.base->injects)
            t.injects.push_back(
                {m.name, m.isMethod,
                 [up, f = m.inject](void* self, InjectContext& ctx) { f(up(self), ctx); }});
        for (auto& i : t.base->interfaces)
            t.interfaces.push_back({i.type, [up, f = i.cast](void* self) { return f(up(self)); }});
    }
    t.cppType = typeid(C);
    t.kind = t.base ? t.base->kind
                    : (std::is_base_of_v<Object, C> ? TypeKind::Object : TypeKind::Struct);
    if constexpr (std::is_base_of_v<Object, C>) {
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            t.create = [] { return std::unique_ptr<Object>(new C()); };
        t.fromObject = [](Object* o) -> void* { return static_cast<C*>(o); };
    }
    TypeFacts<C>::Record(t);
    return t;
}
struct Registrar {
    Registrar(std::string_view fullName, std::type_index type, TypeRegistry::Build build) {
        TypeRegistry::Instance().Add(fullName, type, build);
    }
};
}  // namespace detail

}  // namespace engine

// Inside the class body of an engine object type.
#define ENGINE_OBJECT(Class, Base)                       \
public:                                                  \
    using Super = Base;                                  \
    static const ::engine::TypeInfo& StaticType();       \
    const ::engine::TypeInfo& GetType() const override { \
        return Class::StaticType();                      \
    }                                                    \
                                                         \
private:

// Inside the body of a plain serializable struct.
#define ENGINE_STRUCT(Class) \
public:                      \
    static const ::engine::TypeInfo& StaticType();

// In one source file: the registration with its full name and an optional body that declares
// fields and methods on `t` (a TypeBuilder<Class>).
#define ENGINE_REGISTER(Class, Base, FullName, ...)                          \
    const ::engine::TypeInfo& Class::StaticType() {                          \
        static ::engine::TypeInfo info = [] {                                \
            auto t0 = ::engine::detail::MakeType<Class, Base>(FullName);     \
            [[maybe_unused]] ::engine::TypeBuilder<Class> t(t0);             \
            __VA_ARGS__;                                                     \
            return t0;                                                       \
        }();                                                                 \
        return info;                                                         \
    }                                                                        \
    [[maybe_unused]] static const ::engine::detail::Registrar ENGINE_CONCAT( \
        engine_registrar_, __LINE__)(FullName, typeid(Class), &Class::StaticType);

#define ENGINE_CONCAT_(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_(a, b)
