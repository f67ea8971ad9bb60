#pragma once
// A case the code does not handle, such as an enum value outside the ones it knows; raised where
// a switch over an enum meets a value that names no enumerator.
#include <stdexcept>

namespace Quillmoth::Core {

class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Quillmoth::Core
