#pragma once
// The engine's Java bridge: game code reaches the device's Java side by class and method name.
//
//     AndroidJavaClass player(kEnginePlayerClass);
//     AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
//     AndroidJavaObject fs("android.os.StatFs", path);
//     std::int64_t bytes = fs.Call<std::int64_t>("getAvailableBytes");
//
// There is no Java machine: every class is a C++ stand-in of the JavaClassRegistry (the engine's
// own are listed in android_device.h). Unknown classes, methods and fields, and wrong argument or
// result types, raise AndroidJavaException, as the bridge does on a device.
//
// Arguments convert by type: bool, 32-bit integers (Java int), 64-bit integers (Java long),
// float, double, strings, AndroidJavaObject (a disposed one raises ObjectDisposedException),
// nullptr (Java null), shared pointers to proxies, and JavaValue as is. Typed results and fields
// must be the type the Java side returns; a Java null reads as a null AndroidJavaObject or as
// empty text.
//
// Threads: calls may be made from any thread, and stand-ins lock what they share. Proxies are
// called by the Java side on its own threads; the bridge does not hop to the main thread, so a
// proxy hands its work to the main thread itself (MainThreadQueue, or a queue of its own).
// One AndroidJavaObject handle (and its copies) is for one thread at a time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/android/java_class_registry.h"
#include "engine/android/java_value.h"
#include "engine/core/disposable.h"

namespace engine {

class AndroidJavaObject;

namespace detail {
[[noreturn]] void ThrowJavaTypeMismatch(const std::string& javaClass, std::string_view what,
                                        std::string_view expected, const JavaValue& value);
JavaValue ToJava(const AndroidJavaObject& object);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using element = T;
};
}  // namespace detail

// A handle to a Java object. Copies share one handle, as references do: disposing any copy
// releases the object for all of them. A default-made handle is Java null.
class AndroidJavaObject : public IDisposable {
public:
    AndroidJavaObject() = default;
    // Creates an object of the class with the constructor arguments.
    template <class... A>
    explicit AndroidJavaObject(std::string_view className, A&&... args);
    // Wraps an existing Java object (null gives a null handle).
    static AndroidJavaObject FromInstance(JavaObjectRef instance);

    // Calls an instance method: `Call<int>("getBlockSize")`, `Call("setX", 2)`.
    template <class T = void, class... A>
    T Call(const std::string& method, A&&... args) const;
    template <class T>
    T Get(const std::string& field) const;

    // Releases the object; using any copy afterwards raises ObjectDisposedException.
    void Dispose() override;
    bool IsDisposed() const { return handle_ && handle_->disposed; }
    // Java null (also after Dispose).
    bool IsNull() const { return !handle_ || !handle_->instance; }
    explicit operator bool() const { return !IsNull(); }

    // The stand-in behind the handle; null for Java null or once disposed.
    JavaObjectRef instance() const { return handle_ ? handle_->instance : nullptr; }
    // Empty for Java null.
    std::string className() const;

private:
    struct Handle {
        JavaObjectRef instance;
        bool disposed = false;
    };
    JavaInstance& Require(std::string_view what) const;
    JavaValue Invoke(const std::string& method, const JavaArgs& args) const;
    JavaValue Field(const std::string& field) const;

    std::shared_ptr<Handle> handle_;
};

// A Java class by name, for its static methods and fields. Creating one for an unknown class
// raises "java.lang.ClassNotFoundException".
class AndroidJavaClass : public IDisposable {
public:
    explicit AndroidJavaClass(std::string_view className);

    template <class T = void, class... A>
    T CallStatic(const std::string& method, A&&... args) const;
    template <class T>
    T GetStatic(const std::string& field) const;

    void Dispose() override { class_.reset(); }
    // Dotted form.
    const std::string& className() const { return name_; }

private:
    const JavaClassDef& Require() const;

    std::string name_;
    JavaClassPtr class_;
};

// Game code implementing a Java interface. The Java side calls its methods by name with Java
// values, on its own threads: Invoke finds the handler registered under that name (under a lock;
// the handler itself runs unlocked, so two Java threads may run handlers at once). A name with no
// handler raises "java.lang.NoSuchMethodError", except the object methods every Java object has
// (toString, hashCode, equals). Override Invoke to dispatch another way. Keep proxies in
// shared pointers: the Java side holds them as long as it needs them.
class AndroidJavaProxy : public std::enable_shared_from_this<AndroidJavaProxy> {
public:
    explicit AndroidJavaProxy(std::string_view javaInterface);
    virtual ~AndroidJavaProxy() = default;
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    // Dotted form ("com.example.Listener").
    const std::string& javaInterface() const { return interface_; }

    virtual JavaValue Invoke(const std::string& methodName, const JavaArgs& args);

protected:
    // fn(const JavaArgs&) returning void or a JavaValue alternative.
    template <class Fn>
    void Handle(std::string methodName, Fn fn) {
        std::lock_guard lock(mutex_);
        handlers_[std::move(methodName)] = [fn](const JavaArgs& args) mutable {
            return detail::CallToJava(fn, args);
        };
    }

private:
    std::string interface_;
    std::mutex mutex_;
    std::map<std::string, std::function<JavaValue(const JavaArgs&)>> handlers_;
};

// ---- conversions ----

// A C++ argument as a Java value.
template <class A>
JavaValue ToJava(A&& arg) {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, JavaValue>) {
        return std::forward<A>(arg);
    } else if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::monostate>) {
        return JavaValue();
    } else if constexpr (std::is_same_v<T, bool>) {
        return JavaValue(arg);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) <= 8, "no Java type for this integer");
        if constexpr (sizeof(T) <= 4)
            return JavaValue(static_cast<int>(arg));
        else
            return JavaValue(static_cast<std::int64_t>(arg));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return JavaValue(arg);
    } else if constexpr (std::is_convertible_v<A, std::string_view>) {
        return JavaValue(std::string(std::string_view(arg)));
    } else if constexpr (std::is_base_of_v<AndroidJavaObject, T>) {
        return detail::ToJava(arg);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using E = typename detail::IsSharedPtr<T>::element;
        if constexpr (std::is_base_of_v<AndroidJavaProxy, E>)
            return JavaValue(JavaProxyRef(arg));
        else if constexpr (std::is_base_of_v<JavaInstance, E>)
            return JavaValue(JavaObjectRef(arg));
        else
            static_assert(sizeof(E) == 0, "no Java type for this pointer");
    } else {
        static_assert(sizeof(T) == 0, "no Java type for this argument");
    }
}

namespace detail {
template <class T, class Mismatch>
T FromJavaTyped(const JavaValue& value, Mismatch&& mismatch) {
    if constexpr (std::is_same_v<T, AndroidJavaObject>) {
        if (std::holds_alternative<std::monostate>(value)) return AndroidJavaObject();
        if (auto* o = std::get_if<JavaObjectRef>(&value))
            return AndroidJavaObject::FromInstance(*o);
        return mismatch("java.lang.Object");
    } else if constexpr (std::is_same_v<T, JavaObjectRef>) {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        if (auto* o = std::get_if<JavaObjectRef>(&value)) return *o;
        return mismatch("java.lang.Object");
    } else if constexpr (std::is_same_v<T, JavaProxyRef>) {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        if (auto* p = std::get_if<JavaProxyRef>(&value)) return *p;
        return mismatch("a proxy");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (std::holds_alternative<std::monostate>(value)) return std::string();
        if (auto* s = std::get_if<std::string>(&value)) return *s;
        return mismatch("java.lang.String");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&value)) return *b;
        return mismatch("boolean");
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == 4) {
        if (auto* i = std::get_if<int>(&value)) return static_cast<T>(*i);
        return mismatch("int");
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == 8) {
        if (auto* l = std::get_if<std::int64_t>(&value)) return static_cast<T>(*l);
        return mismatch("long");
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* f = std::get_if<float>(&value)) return *f;
        return mismatch("float");
    } else if constexpr (std::is_same_v<T, double>) {
        if (auto* d = std::get_if<double>(&value)) return *d;
        return mismatch("double");
    } else {
        static_assert(sizeof(T) == 0, "no Java type for this result");
    }
}
}  // namespace detail

// A Java value as T; a mismatch raises AndroidJavaException of class `javaClass`, naming `what`.
template <class T>
T FromJava(const JavaValue& value, std::string_view what,
           const std::string& javaClass = "java.lang.ClassCastException") {
    if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else {
        return detail::FromJavaTyped<T>(value, [&](std::string_view expected) -> T {
            detail::ThrowJavaTypeMismatch(javaClass, what, expected, value);
        });
    }
}

// Argument `index` of a stand-in's or proxy's call as T; a missing or mistyped argument raises
// "java.lang.IllegalArgumentException".
template <class T>
T Arg(const JavaArgs& args, std::size_t index, std::string_view method) {
    static const std::string kIllegal = "java.lang.IllegalArgumentException";
    if (index >= args.size()) {
        throw AndroidJavaException(
            kIllegal, std::string(method) + ": missing argument " + std::to_string(index + 1));
    }
    return FromJava<T>(args[index], std::string(method) + " argument " + std::to_string(index + 1),
                       kIllegal);
}

// An object argument a stand-in uses: Java null raises "java.lang.NullPointerException" naming
// `what`, as the Java side does.
template <class T>
T JavaNonNull(T ref, std::string_view what) {
    if (!ref)
        throw AndroidJavaException("java.lang.NullPointerException",
                                   std::string(what) + " is null");
    return ref;
}

// ---- templates ----

template <class... A>
AndroidJavaObject::AndroidJavaObject(std::string_view className, A&&... args)
    : handle_(std::make_shared<Handle>()) {
    handle_->instance = JavaClassRegistry::Require(className)->Construct(
        JavaArgs{ToJava(std::forward<A>(args))...});
}

template <class T, class... A>
T AndroidJavaObject::Call(const std::string& method, A&&... args) const {
    JavaValue result = Invoke(method, JavaArgs{ToJava(std::forward<A>(args))...});
    if constexpr (!std::is_void_v<T>) return FromJava<T>(result, className() + "." + method);
}

template <class T>
T AndroidJavaObject::Get(const std::string& field) const {
    return FromJava<T>(Field(field), className() + "." + field);
}

template <class T, class... A>
T AndroidJavaClass::CallStatic(const std::string& method, A&&... args) const {
    JavaValue result = Require().CallStatic(method, JavaArgs{ToJava(std::forward<A>(args))...});
    if constexpr (!std::is_void_v<T>) return FromJava<T>(result, name_ + "." + method);
}

template <class T>
T AndroidJavaClass::GetStatic(const std::string& field) const {
    return FromJava<T>(Require().GetStatic(field), name_ + "." + field);
}

}  // namespace engine
