#pragma once
// The engine's exception types for misuse that callers tell apart (a disposed object, a call in
// the wrong state); every engine part raises these same types.
#include <stdexcept>
#include <string>

namespace engine {

// A member was used after Dispose.
class ObjectDisposedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
    static ObjectDisposedException ForObject(const std::string& objectName) {
        return ObjectDisposedException("Cannot access a disposed object. Object name: '" +
                                       objectName + "'.");
    }
};

// A call that is not valid in the object's current state (First of an empty stream, for one).
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace engine
