#pragma once
// Exceptions the reactive streams raise where the original raised its runtime's standard ones.
// They live in `engine` rather than `engine::rx` so other engine parts can raise the same types.
#include <stdexcept>

namespace engine {

// A member was used after Dispose (a disposed subject, for one).
class ObjectDisposedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A call that is not valid in the object's current state (First of an empty stream, for one).
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace engine
