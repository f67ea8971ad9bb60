/*
 * Carries calls between game code and the simulated Java classes. A call on an object first passes
 * Require, which rejects disposed and null objects, then goes to the class definition registered
 * under the instance's class name. Calls in the other direction reach AndroidJavaProxy::Invoke,
 * which picks a handler by method name.
 */
#include "engine/android/android_java.h"

#include <functional>

#include "engine/core/errors.h"

namespace engine {

namespace detail {

void ThrowJavaTypeMismatch(const std::string& javaClass, std::string_view what,
                           std::string_view expected, const JavaValue& value) {
    throw AndroidJavaException(javaClass, std::string(what) + " is " + JavaTypeName(value) +
                                              ", not " + std::string(expected));
}

JavaValue ToJava(const AndroidJavaObject& object) {
    if (object.IsDisposed()) throw ObjectDisposedException::ForObject("AndroidJavaObject");
    return JavaValue(object.instance());
}

}  // namespace detail

AndroidJavaObject AndroidJavaObject::FromInstance(JavaObjectRef instance) {
    AndroidJavaObject made;
    // A null instance gets no handle at all, which keeps a null object distinct from a disposed
    // one.
    if (instance) {
        made.handle_ = std::make_shared<Handle>();
        made.handle_->instance = std::move(instance);
    }
    return made;
}

// The flag lives in the shared handle, so every object sharing it becomes disposed. An object
// without a handle stays null.
void AndroidJavaObject::Dispose() {
    if (!handle_) return;
    handle_->instance.reset();
    handle_->disposed = true;
}

std::string AndroidJavaObject::className() const {
    auto held = instance();
    return held ? held->className() : std::string();
}

JavaInstance& AndroidJavaObject::Require(std::string_view what) const {
    // Tested before null, because Dispose also clears the instance and the disposal is the more
    // exact error.
    if (IsDisposed()) throw ObjectDisposedException::ForObject("AndroidJavaObject");
    if (IsNull()) {
        throw AndroidJavaException("java.lang.NullPointerException",
                                   std::string(what) + " on a null object");
    }
    return *handle_->instance;
}

JavaValue AndroidJavaObject::Invoke(const std::string& method, const JavaArgs& args) const {
    JavaInstance& self = Require(method);
    return JavaClassRegistry::Require(self.className())->Call(self, method, args);
}

JavaValue AndroidJavaObject::Field(const std::string& field) const {
    JavaInstance& self = Require(field);
    return JavaClassRegistry::Require(self.className())->Get(self, field);
}

AndroidJavaClass::AndroidJavaClass(std::string_view className)
    : name_(NormalizeJavaClassName(className)), class_(JavaClassRegistry::Require(className)) {}

const JavaClassDef& AndroidJavaClass::Require() const {
    if (!class_) throw ObjectDisposedException::ForObject("AndroidJavaClass");
    return *class_;
}

AndroidJavaProxy::AndroidJavaProxy(std::string_view javaInterface)
    : interface_(NormalizeJavaClassName(javaInterface)) {}

JavaValue AndroidJavaProxy::Invoke(const std::string& methodName, const JavaArgs& args) {
    std::function<JavaValue(const JavaArgs&)> handler;
    {
        std::lock_guard lock(mutex_);
        auto it = handlers_.find(methodName);
        // Copied so that it runs after the lock is released; a handler may then use this proxy
        // again.
        if (it != handlers_.end()) handler = it->second;
    }
    if (handler) return handler(args);
    // What every Java object answers.
    if (methodName == "toString" && args.empty()) return JavaValue(interface_ + " proxy");
    // Handlers were tried first, so a registered "hashCode" replaces this one, which is the
    // proxy's address hashed and narrowed to a Java int.
    if (methodName == "hashCode" && args.empty()) {
        return JavaValue(static_cast<int>(std::hash<const void*>()(this)));
    }
    if (methodName == "equals" && args.size() == 1) {
        auto* other = std::get_if<JavaProxyRef>(&args[0]);
        // Identity, not interface: two proxies of one interface are unequal, and an argument that
        // is no proxy gives false.
        return JavaValue(other != nullptr && other->get() == this);
    }
    throw AndroidJavaException("java.lang.NoSuchMethodError",
                               "no method \"" + methodName + "\" in \"" + interface_ + "\"");
}

}  // namespace engine
