#include "engine/android/java_value.h"

#include <algorithm>

namespace engine {

std::string JavaTypeName(const JavaValue& value) {
    struct Namer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool) const { return "boolean"; }
        std::string operator()(int) const { return "int"; }
        std::string operator()(std::int64_t) const { return "long"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(double) const { return "double"; }
        std::string operator()(const std::string&) const { return "java.lang.String"; }
        std::string operator()(const JavaObjectRef& o) const { return o ? o->className() : "null"; }
        std::string operator()(const JavaProxyRef& p) const { return p ? "a proxy" : "null"; }
    };
    return std::visit(Namer{}, value);
}

AndroidJavaException::AndroidJavaException(const std::string& javaClass, const std::string& detail)
    : std::runtime_error(javaClass + ": " + detail), javaClass_(javaClass) {
    stackTrace_ = javaClass + ": " + detail;
}

std::string NormalizeJavaClassName(std::string_view name) {
    std::string dotted(name);
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    return dotted;
}

}  // namespace engine
