#pragma once
// A case the code does not handle: a name that content gives, or an enum value, that no branch
// knows. The one type of it for every layer; beside the other engine exception types (errors.h),
// in a file of its own.
#include <stdexcept>

namespace engine {

class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace engine
