/*
 * Stores property values in one map from property id to a variant of four kinds. The name
 * overloads turn the name into an id through Shader::PropertyToID and call the id overloads, which
 * do the work. Reads go through Find, which yields null both for an absent id and for an id
 * holding another kind, so a getter never converts between kinds.
 */
#include "engine/render/material_property_block.h"

#include "engine/render/shader.h"

namespace engine {

namespace {
int Id(std::string_view name) {
    return Shader::PropertyToID(name);
}
}  // namespace

bool MaterialPropertyBlock::HasFloat(std::string_view name) const {
    return HasFloat(Id(name));
}
bool MaterialPropertyBlock::HasFloat(int id) const {
    return Find<float>(id) != nullptr;
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return GetFloat(Id(name));
}
float MaterialPropertyBlock::GetFloat(int id) const {
    const float* v = Find<float>(id);
    return v ? *v : 0.0f;
}
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Id(name), value);
}
// An id has one slot whatever the kind, so this replaces a colour, vector or texture stored under
// the same id, and HasColor for it then turns false.
void MaterialPropertyBlock::SetFloat(int id, float value) {
    values_[id] = value;
}

bool MaterialPropertyBlock::HasColor(int id) const {
    return Find<Color>(id) != nullptr;
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return GetColor(Id(name));
}
Color MaterialPropertyBlock::GetColor(int id) const {
    const Color* v = Find<Color>(id);
    // An id that holds a float or a vector also ends up at the default here.
    return v ? *v : Color();
}
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    SetColor(Id(name), value);
}
void MaterialPropertyBlock::SetColor(int id, const Color& value) {
    values_[id] = value;
}

bool MaterialPropertyBlock::HasVector(int id) const {
    return Find<Vector4>(id) != nullptr;
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return GetVector(Id(name));
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const Vector4* v = Find<Vector4>(id);
    return v ? *v : Vector4();
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Id(name), value);
}
void MaterialPropertyBlock::SetVector(int id, const Vector4& value) {
    values_[id] = value;
}

bool MaterialPropertyBlock::HasTexture(int id) const {
    return Find<Ref<Texture>>(id) != nullptr;
}
Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return GetTexture(Id(name));
}
Texture* MaterialPropertyBlock::GetTexture(int id) const {
    const Ref<Texture>* v = Find<Ref<Texture>>(id);
    return v ? v->get() : nullptr;
}
void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* value) {
    SetTexture(Id(name), value);
}
void MaterialPropertyBlock::SetTexture(int id, Texture* value) {
    // A null texture still makes an entry: HasTexture then answers true and isEmpty false.
    values_[id] = Ref<Texture>(value);
}

}  // namespace engine
