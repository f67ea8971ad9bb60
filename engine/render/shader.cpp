/*
 * Keeps shader programs by name in one map for the process, behind a mutex, and global vectors by
 * property id in one map per world, without a lock. The name overloads hash to an id and go on to
 * the id overloads, so both reach the same entry.
 */
#include "engine/render/shader.h"

#include <map>
#include <mutex>

#include "engine/core/name_hash.h"
#include "engine/loop/world.h"

namespace engine {

namespace {
struct Registry {
    std::mutex mutex;
    // std::less<> lets Find look up a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<const ShaderProgram>, std::less<>> programs;
};
// Built on the first call, so registrars that run while other source files are being initialised
// find it ready.
Registry& registry() {
    static Registry r;
    return r;
}
// The global shader vectors of one world.
struct GlobalShaderVectors {
    explicit GlobalShaderVectors(World&) {}
    std::map<int, Vector4> vectors;
};
GlobalShaderVectors& globals() {
    return World::Current().GetSystem<GlobalShaderVectors>();
}
}  // namespace

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    SetGlobalVector(PropertyToID(name), value);
}

void Shader::SetGlobalVector(int id, const Vector4& value) {
    globals().vectors[id] = value;
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    return GetGlobalVector(PropertyToID(name));
}

Vector4 Shader::GetGlobalVector(int id) {
    const auto& vectors = globals().vectors;
    auto it = vectors.find(id);
    return it == vectors.end() ? Vector4() : it->second;
}

int Shader::PropertyToID(std::string_view name) {
    return NameHash(name);
}

const ShaderProgram* Shader::Find(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.programs.find(name);
    // The raw pointer outlives the lock but not the entry: registering the name again drops the
    // registry's share in the old program.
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
