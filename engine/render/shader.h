#pragma once
// Shaders as far as the game names them: by the ids of their properties. Nothing is compiled;
// a material keeps its shader's name and whatever properties were set on it.
#include <string_view>

namespace engine {

class Shader {
public:
    // The id of a property name: the same in every world and run, so ids may be taken once and
    // kept. Materials answer by name or by id alike.
    static int PropertyToID(std::string_view name);
};

}  // namespace engine
