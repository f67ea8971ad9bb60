#pragma once
// The values that cross the Java bridge: call arguments, results and fields. Java's null (and
// a void result) is the empty alternative; `int` is Java's int, `std::int64_t` its long.
// A Java object is a JavaInstance: the C++ stand-in of the object, found through its class name
// in the JavaClassRegistry. A proxy is game code implementing a Java interface.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class AndroidJavaProxy;

// The Java side of one object. Stand-ins derive from it to keep the object's state; every
// instance answers the methods and fields its class registered.
class JavaInstance {
public:
    explicit JavaInstance(std::string className) : className_(std::move(className)) {}
    virtual ~JavaInstance() = default;
    JavaInstance(const JavaInstance&) = delete;
    JavaInstance& operator=(const JavaInstance&) = delete;

    // Dotted form ("android.os.StatFs").
    const std::string& className() const { return className_; }

private:
    std::string className_;
};

using JavaObjectRef = std::shared_ptr<JavaInstance>;
using JavaProxyRef = std::shared_ptr<AndroidJavaProxy>;

using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               JavaObjectRef, JavaProxyRef>;
using JavaArgs = std::vector<JavaValue>;

// Java's name of the value's type, for error messages ("int", "java.lang.String", "null").
std::string JavaTypeName(const JavaValue& value);

// An exception raised on the Java side, carried back to the caller: unknown classes, methods and
// fields, wrong arguments, and failures of the stand-ins. The message starts with the Java
// exception's class name ("java.lang.ClassNotFoundException: ...").
class AndroidJavaException : public std::runtime_error {
public:
    AndroidJavaException(const std::string& javaClass, const std::string& detail);

    // "java.lang.ClassNotFoundException".
    const std::string& javaClassName() const { return javaClass_; }
    // The Java side's stack trace as text (one line naming the throwing call).
    const std::string& StackTrace() const { return stackTrace_; }
    void SetStackTrace(std::string trace) { stackTrace_ = std::move(trace); }

private:
    std::string javaClass_;
    std::string stackTrace_;
};

// Class names are kept dotted; JNI's slashed form ("android/os/Build$VERSION") means the same.
std::string NormalizeJavaClassName(std::string_view name);

}  // namespace engine
