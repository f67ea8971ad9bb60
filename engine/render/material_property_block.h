#pragma once
// Values one renderer draws with in place of its materials' own, without copying a material: a
// renderer holds one block (Renderer::SetPropertyBlock), and a property set in it wins over the
// same property of the materials for that renderer only. Floats, colours, vectors and textures,
// by name or by id (Shader::PropertyToID); an absent property reads as the kind's zero.
#include <map>
#include <string_view>
#include <variant>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/render/texture.h"

namespace engine {

class MaterialPropertyBlock {
public:
    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

    bool HasFloat(std::string_view name) const;
    bool HasFloat(int id) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);

    bool HasColor(int id) const;
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int id, const Color& value);

    bool HasVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(int id, const Vector4& value);

    bool HasTexture(int id) const;
    Texture* GetTexture(std::string_view name) const;
    Texture* GetTexture(int id) const;
    void SetTexture(std::string_view name, Texture* value);
    void SetTexture(int id, Texture* value);

private:
    using Value = std::variant<float, Color, Vector4, Ref<Texture>>;
    template <class T>
    const T* Find(int id) const {
        auto it = values_.find(id);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    std::map<int, Value> values_;
};

}  // namespace engine
