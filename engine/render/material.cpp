/*
 * Holds a material's live values in one map keyed by property id, with texture scale and offset in
 * a second map under the same ids. Awake fills the first map from the registered content fields,
 * and later sets go through Put and reads through Find. SetPass looks the shader program up by
 * name at each call and hands the resulting pass to the world's ImmediateContext, where GL and
 * mesh draws pick it up.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/render/immediate_context.h"
#include "engine/render/shader.h"

namespace engine {

Material* Material::Create(std::string shaderName) {
    auto* m = ConfigAsset::CreateInstance<Material>();
    m->m_Shader = std::move(shaderName);
    return m;
}

Material* Material::CreateCopy(const Material& source) {
    auto* m = ConfigAsset::CreateInstance<Material>();
    m->CopyPropertiesFromMaterial(source);
    m->SetName(source.name() + " (Instance)");
    return m;
}

// The order matters when one name appears under several kinds: the later Put replaces the earlier,
// so a texture wins over a float of the same name.
void Material::Awake() {
    for (auto& [name, v] : m_Floats) Put(name, v);
    for (auto& [name, v] : m_Ints) Put(name, v);
    for (auto& [name, v] : m_Colors) Put(name, v);
    for (auto& [name, v] : m_Vectors) Put(name, v);
    for (auto& [name, v] : m_Textures) Put(name, v);
}

int Material::IdOf(std::string_view name) {
    return Shader::PropertyToID(name);
}

const Material::Value* Material::Find(int id) const {
    auto it = properties_.find(id);
    return it == properties_.end() ? nullptr : &it->second.value;
}

bool Material::Is(int id, MaterialPropertyType type) const {
    const Value* v = Find(id);
    // The variant's index is read as the enum value, so the alternatives of Value must stay in the
    // order of MaterialPropertyType: index 2 is Color in both.
    return v && static_cast<MaterialPropertyType>(v->index()) == type;
}

std::optional<MaterialPropertyType> Material::GetPropertyType(std::string_view name) const {
    const Value* v = Find(IdOf(name));
    if (!v) return std::nullopt;
    return static_cast<MaterialPropertyType>(v->index());
}

std::vector<std::string> Material::GetPropertyNames(MaterialPropertyType type) const {
    std::vector<std::string> out;
    for (auto& [id, p] : properties_)
        if (!p.name.empty() && static_cast<MaterialPropertyType>(p.value.index()) == type)
            out.push_back(p.name);
    // The map runs in id order, so the names have to be sorted separately.
    std::sort(out.begin(), out.end());
    return out;
}

float Material::GetFloat(int id) const {
    const Value* v = Find(id);
    // Kinds are not converted: after SetInt with 3, GetFloat on the same property gives 0, not 3.
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}

int Material::GetInt(int id) const {
    const Value* v = Find(id);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : 0;
}

Color Material::GetColor(int id) const {
    const Value* v = Find(id);
    return v && std::holds_alternative<Color>(*v) ? std::get<Color>(*v) : Color::clear();
}

Vector4 Material::GetVector(int id) const {
    const Value* v = Find(id);
    return v && std::holds_alternative<Vector4>(*v) ? std::get<Vector4>(*v) : Vector4{};
}

Texture* Material::GetTexture(int id) const {
    const Value* v = Find(id);
    return v && std::holds_alternative<Ref<Texture>>(*v) ? std::get<Ref<Texture>>(*v).get()
                                                         : nullptr;
}

Vector4 Material::GetTextureScaleOffset(int id) const {
    auto it = scaleOffsets_.find(id);
    return it == scaleOffsets_.end() ? Vector4{1, 1, 0, 0} : it->second;
}

Vector2 Material::GetTextureScale(int id) const {
    Vector4 st = GetTextureScaleOffset(id);
    return {st.x, st.y};
}

Vector2 Material::GetTextureOffset(int id) const {
    Vector4 st = GetTextureScaleOffset(id);
    return {st.z, st.w};
}

void Material::SetTextureScale(int id, const Vector2& scale) {
    // Scale and offset share one vector, so the offset is read first and written back. On an
    // untouched id, a scale of (2, 2) stores (2, 2, 0, 0).
    Vector4 st = GetTextureScaleOffset(id);
    scaleOffsets_[id] = {scale.x, scale.y, st.z, st.w};
}

void Material::SetTextureOffset(int id, const Vector2& offset) {
    Vector4 st = GetTextureScaleOffset(id);
    scaleOffsets_[id] = {st.x, st.y, offset.x, offset.y};
}

int Material::passCount() const {
    const ShaderProgram* program = Shader::Find(m_Shader);
    return program ? program->passCount() : 0;
}

bool Material::SetPass(int pass) {
    auto& context = ImmediateContext::Current();
    // Unbinding first means that each failing return below leaves no pass behind, so a draw cannot
    // pick up the previous material's pass.
    context.BindPass(nullptr);
    const ShaderProgram* program = Shader::Find(m_Shader);
    if (!program) {
        if (!missingShaderLogged_) {
            // Set once and not cleared by a change of shader name, so a material reports at most
            // one missing program.
            missingShaderLogged_ = true;
            Debug::LogError(
                fmt::format("Material '{}': no shader program named '{}'", name(), m_Shader));
        }
        return false;
    }
    if (pass < 0 || pass >= program->passCount()) return false;
    std::unique_ptr<ShaderPass> bound = program->Bind(*this, pass);
    if (!bound) return false;
    context.BindPass(std::move(bound));
    return true;
}

void Material::Put(std::string_view name, Value value) {
    auto& p = properties_[IdOf(name)];
    p.name = std::string(name);
    p.value = std::move(value);
}

void Material::Put(int id, Value value) {
    // Only the value changes: a name given earlier stays, and a property first set by id has an
    // empty name until it is set by name.
    properties_[id].value = std::move(value);
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
    m_Shader = source.m_Shader;
    for (auto& [id, p] : source.properties_) {
        auto& mine = properties_[id];
        // A source property set only by id has no name to give, so the name already held here is
        // kept. Properties that the source lacks stay as they are.
        if (!p.name.empty()) mine.name = p.name;
        mine.value = p.value;
    }
    for (auto& [id, st] : source.scaleOffsets_) scaleOffsets_[id] = st;
}

}  // namespace engine

ENGINE_REGISTER(engine::Material, engine::ConfigAsset, "Engine.Material",
                t.Field("m_Shader", &engine::Material::m_Shader);
                t.Field("m_Floats", &engine::Material::m_Floats);
                t.Field("m_Ints", &engine::Material::m_Ints);
                t.Field("m_Colors", &engine::Material::m_Colors);
                t.Field("m_Vectors", &engine::Material::m_Vectors);
                t.Field("m_Textures", &engine::Material::m_Textures))
