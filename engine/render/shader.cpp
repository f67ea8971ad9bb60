#include "engine/render/shader.h"

#include "engine/core/name_hash.h"

namespace engine {

int Shader::PropertyToID(std::string_view name) {
    return NameHash(name);
}

}  // namespace engine
