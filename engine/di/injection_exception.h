#pragma once
// The one error type of the injection container. A failure inside a nested step is rethrown
// wrapped (std::throw_with_nested), so the cause stays reachable.
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

class InjectionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
