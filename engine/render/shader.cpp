#include "engine/render/shader.h"

#include <map>
#include <mutex>

#include "engine/core/name_hash.h"

namespace engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const ShaderProgram>, std::less<>> programs;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    return NameHash(name);
}

const ShaderProgram* Shader::Find(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.programs.find(name);
    return it == r.programs.end() ? nullptr : it->second.get();
}

void Shader::Register(std::string name, std::shared_ptr<const ShaderProgram> program) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.programs[std::move(name)] = std::move(program);
}

std::vector<std::string> Shader::RegisteredNames() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (auto& [name, program] : r.programs) names.push_back(name);
    return names;
}

}  // namespace engine
