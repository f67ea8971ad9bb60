#include "engine/android/java_class_registry.h"

#include <shared_mutex>
#include <unordered_map>

#include "engine/android/device_state.h"

namespace engine {

namespace {

[[noreturn]] void ThrowNoSuchMethod(std::string_view kind, const std::string& cls,
                                    const std::string& member) {
    throw AndroidJavaException(
        "java.lang.NoSuchMethodError",
        "no " + std::string(kind) + " \"" + member + "\" in class \"" + cls + "\"");
}

[[noreturn]] void ThrowNoSuchField(std::string_view kind, const std::string& cls,
                                   const std::string& field) {
    throw AndroidJavaException(
        "java.lang.NoSuchFieldError",
        "no " + std::string(kind) + " \"" + field + "\" in class \"" + cls + "\"");
}

struct Registry {
    std::shared_mutex mutex;
    std::unordered_map<std::string, JavaClassPtr> classes;

    Registry() {
        for (auto& def : detail::BuiltInJavaClasses()) {
            std::string name = def.name();
            classes[name] = std::make_shared<const JavaClassDef>(std::move(def));
        }
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

JavaObjectRef JavaClassDef::Construct(const JavaArgs& args) const {
    detail::CheckInjectedFailure(name_, "<init>");
    if (!constructor_) ThrowNoSuchMethod("constructor", name_, "<init>");
    return constructor_(args);
}

JavaValue JavaClassDef::CallStatic(const std::string& method, const JavaArgs& args) const {
    auto it = statics_.find(method);
    if (it == statics_.end()) ThrowNoSuchMethod("static method", name_, method);
    detail::CheckInjectedFailure(name_, method);
    return it->second(args);
}

JavaValue JavaClassDef::GetStatic(const std::string& field) const {
    auto it = staticFields_.find(field);
    if (it == staticFields_.end()) ThrowNoSuchField("static field", name_, field);
    detail::CheckInjectedFailure(name_, field);
    return it->second();
}

JavaValue JavaClassDef::Call(JavaInstance& self, const std::string& method,
                             const JavaArgs& args) const {
    auto it = methods_.find(method);
    if (it == methods_.end()) ThrowNoSuchMethod("method", name_, method);
    detail::CheckInjectedFailure(name_, method);
    return it->second(self, args);
}

JavaValue JavaClassDef::Get(JavaInstance& self, const std::string& field) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) ThrowNoSuchField("field", name_, field);
    detail::CheckInjectedFailure(name_, field);
    return it->second(self);
}

void JavaClassDef::ThrowWrongReceiver(const JavaInstance& self, const std::string& member) {
    throw AndroidJavaException(
        "java.lang.IncompatibleClassChangeError",
        "\"" + member + "\" called on an object of class \"" + self.className() + "\"");
}

JavaClassPtr JavaClassRegistry::Register(JavaClassDef def) {
    auto& r = TheRegistry();
    std::string name = def.name();
    auto made = std::make_shared<const JavaClassDef>(std::move(def));
    std::unique_lock lock(r.mutex);
    auto& slot = r.classes[name];
    return std::exchange(slot, std::move(made));
}

void JavaClassRegistry::Unregister(std::string_view name) {
    auto& r = TheRegistry();
    std::unique_lock lock(r.mutex);
    r.classes.erase(NormalizeJavaClassName(name));
}

JavaClassPtr JavaClassRegistry::Find(std::string_view name) {
    auto& r = TheRegistry();
    std::shared_lock lock(r.mutex);
    auto it = r.classes.find(NormalizeJavaClassName(name));
    return it == r.classes.end() ? nullptr : it->second;
}

JavaClassPtr JavaClassRegistry::Require(std::string_view name) {
    if (auto found = Find(name)) return found;
    throw AndroidJavaException("java.lang.ClassNotFoundException", NormalizeJavaClassName(name));
}

}  // namespace engine
