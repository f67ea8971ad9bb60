#pragma once
// The one hash of names that content and code share: animator parameters and states, shader
// property ids. A pure function, so ids taken once (in a static or a constructor) hold in every
// world.
#include <string_view>

namespace engine {

// CRC-32 of the name's bytes, as a signed int; "" is 0.
int NameHash(std::string_view name);

}  // namespace engine
