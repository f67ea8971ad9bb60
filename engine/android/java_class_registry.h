#pragma once
// The Java classes the bridge knows: C++ stand-ins registered by class name, each a small class
// model (a constructor, static methods and fields, instance methods and fields, all by name).
// Methods are found by name alone, without overloads; a stand-in checks its own arguments
// (Arg<T> in android_java.h) and raises AndroidJavaException for wrong ones.
//
// The registry is open: any code may Register a class (a later registration of a name replaces
// the earlier one, so a test can stand a failing class in). The engine's own stand-ins, the
// platform's, are registered when the registry is first used (see android_device.h for the
// list); the app's Java classes register theirs from their own folders with ENGINE_JAVA_CLASS.
// Thread-safe: look-ups and registrations take the registry's lock; a found class is immutable.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/android/java_value.h"
#include "engine/core/type_info.h"

namespace engine {

namespace detail {
// Wraps a callable whose result is void or a JavaValue alternative so it returns a JavaValue.
template <class R>
JavaValue ToJavaResult(R&& result) {
    return JavaValue(std::forward<R>(result));
}
template <class Fn, class... P>
JavaValue CallToJava(Fn& fn, P&&... params) {
    using R = std::invoke_result_t<Fn&, P...>;
    if constexpr (std::is_void_v<R>) {
        fn(std::forward<P>(params)...);
        return JavaValue();
    } else {
        return ToJavaResult(fn(std::forward<P>(params)...));
    }
}
}  // namespace detail

class JavaClassDef {
public:
    using Constructor = std::function<JavaObjectRef(const JavaArgs&)>;
    using StaticMethod = std::function<JavaValue(const JavaArgs&)>;
    using StaticField = std::function<JavaValue()>;
    using Method = std::function<JavaValue(JavaInstance&, const JavaArgs&)>;
    using Field = std::function<JavaValue(JavaInstance&)>;

    explicit JavaClassDef(std::string_view name) : name_(NormalizeJavaClassName(name)) {}

    const std::string& name() const { return name_; }

    JavaClassDef& SetConstructor(Constructor ctor) {
        constructor_ = std::move(ctor);
        return *this;
    }
    // A static method: fn(const JavaArgs&) returning void or a JavaValue alternative.
    template <class Fn>
    JavaClassDef& StaticMethodOf(std::string name, Fn fn) {
        statics_[std::move(name)] = [fn](const JavaArgs& args) mutable {
            return detail::CallToJava(fn, args);
        };
        return *this;
    }
    // A static field: fn() returning its value.
    template <class Fn>
    JavaClassDef& StaticFieldOf(std::string name, Fn fn) {
        staticFields_[std::move(name)] = [fn]() mutable { return detail::CallToJava(fn); };
        return *this;
    }
    // An instance method of stand-in type T: fn(T&, const JavaArgs&).
    template <class T, class Fn>
    JavaClassDef& MethodOf(std::string name, Fn fn) {
        methods_[name] = [fn, name](JavaInstance& self, const JavaArgs& args) mutable {
            return detail::CallToJava(fn, Self<T>(self, name), args);
        };
        return *this;
    }
    // An instance field of stand-in type T: fn(T&).
    template <class T, class Fn>
    JavaClassDef& FieldOf(std::string name, Fn fn) {
        fields_[name] = [fn, name](JavaInstance& self) mutable {
            return detail::CallToJava(fn, Self<T>(self, name));
        };
        return *this;
    }

    // Dispatch; each raises AndroidJavaException when the member is unknown.
    JavaObjectRef Construct(const JavaArgs& args) const;
    JavaValue CallStatic(const std::string& method, const JavaArgs& args) const;
    JavaValue GetStatic(const std::string& field) const;
    JavaValue Call(JavaInstance& self, const std::string& method, const JavaArgs& args) const;
    JavaValue Get(JavaInstance& self, const std::string& field) const;

    bool HasStaticMethod(const std::string& name) const { return statics_.count(name) != 0; }
    bool HasMethod(const std::string& name) const { return methods_.count(name) != 0; }

private:
    template <class T>
    static T& Self(JavaInstance& self, const std::string& member) {
        auto* typed = dynamic_cast<T*>(&self);
        if (!typed) ThrowWrongReceiver(self, member);
        return *typed;
    }
    [[noreturn]] static void ThrowWrongReceiver(const JavaInstance& self,
                                                const std::string& member);

    std::string name_;
    Constructor constructor_;
    std::map<std::string, StaticMethod> statics_;
    std::map<std::string, StaticField> staticFields_;
    std::map<std::string, Method> methods_;
    std::map<std::string, Field> fields_;
};

using JavaClassPtr = std::shared_ptr<const JavaClassDef>;

class JavaClassRegistry {
public:
    // Adds or replaces the class of that name; returns the one it replaced, if any.
    static JavaClassPtr Register(JavaClassDef def);
    // Removes the class (a test standing a class in puts the old one back with Register).
    static void Unregister(std::string_view name);
    // Null when no class of that name is registered.
    static JavaClassPtr Find(std::string_view name);
    // Raises "java.lang.ClassNotFoundException" when there is none.
    static JavaClassPtr Require(std::string_view name);
};

}  // namespace engine

// At namespace scope: registers the class that `Make()` returns from a static initialiser (the
// library is linked whole, so the registration is kept).
#define ENGINE_JAVA_CLASS(Make)                                                      \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engine_java_class_, __LINE__) = \
        (::engine::JavaClassRegistry::Register(Make()), true);
