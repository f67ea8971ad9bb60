#pragma once
// A material: a shader name and named properties of five kinds (float, int, colour, vector,
// texture), plus a scale and offset per texture property. SetPass binds a pass of its shader's
// program (shader.h) for the immediate-mode draws that follow. A property is found by
// name or by its id (Shader::PropertyToID); one name holds one value, and setting it as another
// kind changes its kind. Reading an absent property gives the kind's zero (clear colour, null
// texture) and logs nothing; Has* tell whether it is set.
//
// Content: `<path>.asset.json` of type "Engine.Material", fields
//   "m_Shader": "Name", "m_Floats": {"_Glossiness": 0.5}, "m_Ints": {..},
//   "m_Colors": {"_Color": [1, 0, 0, 1]}, "m_Vectors": {..}, "m_Textures": {"_MainTex": {"asset":
//   ..}}
// These fields are what the material starts with; the live values are read and set by the calls.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/texture.h"

namespace engine {

enum class MaterialPropertyType { Float, Int, Color, Vector, Texture };

class Material : public ConfigAsset {
    ENGINE_OBJECT(Material, ConfigAsset)
public:
    // A new material of the shader, owned by the asset store (it lives until the world ends).
    static Material* Create(std::string shaderName);
    // A copy of every property and the shader, named "<source name> (Instance)" as a renderer's
    // own copy is.
    static Material* CreateCopy(const Material& source);

    const std::string& shaderName() const { return m_Shader; }
    void SetShaderName(std::string name) { m_Shader = std::move(name); }

    bool HasProperty(std::string_view name) const { return HasProperty(IdOf(name)); }
    bool HasProperty(int id) const { return properties_.count(id) != 0; }
    bool HasFloat(std::string_view name) const {
        return Is(IdOf(name), MaterialPropertyType::Float);
    }
    bool HasFloat(int id) const { return Is(id, MaterialPropertyType::Float); }
    bool HasInt(std::string_view name) const { return Is(IdOf(name), MaterialPropertyType::Int); }
    bool HasInt(int id) const { return Is(id, MaterialPropertyType::Int); }
    bool HasColor(std::string_view name) const {
        return Is(IdOf(name), MaterialPropertyType::Color);
    }
    bool HasColor(int id) const { return Is(id, MaterialPropertyType::Color); }
    bool HasVector(std::string_view name) const {
        return Is(IdOf(name), MaterialPropertyType::Vector);
    }
    bool HasVector(int id) const { return Is(id, MaterialPropertyType::Vector); }
    bool HasTexture(std::string_view name) const {
        return Is(IdOf(name), MaterialPropertyType::Texture);
    }
    bool HasTexture(int id) const { return Is(id, MaterialPropertyType::Texture); }
    // The kind of a set property.
    std::optional<MaterialPropertyType> GetPropertyType(std::string_view name) const;
    // Names of the set properties of a kind, in name order (a property set only by id has none).
    std::vector<std::string> GetPropertyNames(MaterialPropertyType type) const;

    float GetFloat(std::string_view name) const { return GetFloat(IdOf(name)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { Put(name, value); }
    void SetFloat(int id, float value) { Put(id, value); }
    int GetInt(std::string_view name) const { return GetInt(IdOf(name)); }
    int GetInt(int id) const;
    void SetInt(std::string_view name, int value) { Put(name, value); }
    void SetInt(int id, int value) { Put(id, value); }
    Color GetColor(std::string_view name) const { return GetColor(IdOf(name)); }
    Color GetColor(int id) const;
    void SetColor(std::string_view name, const Color& value) { Put(name, value); }
    void SetColor(int id, const Color& value) { Put(id, value); }
    Vector4 GetVector(std::string_view name) const { return GetVector(IdOf(name)); }
    Vector4 GetVector(int id) const;
    void SetVector(std::string_view name, const Vector4& value) { Put(name, value); }
    void SetVector(int id, const Vector4& value) { Put(id, value); }
    Texture* GetTexture(std::string_view name) const { return GetTexture(IdOf(name)); }
    Texture* GetTexture(int id) const;
    void SetTexture(std::string_view name, Texture* value) { Put(name, Ref<Texture>(value)); }
    void SetTexture(int id, Texture* value) { Put(id, Ref<Texture>(value)); }

    // A texture property's scale and offset (1, 1 and 0, 0 until set), kept apart from its
    // texture: setting the texture keeps them.
    Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(IdOf(name)); }
    Vector2 GetTextureScale(int id) const;
    void SetTextureScale(std::string_view name, const Vector2& scale) {
        SetTextureScale(IdOf(name), scale);
    }
    void SetTextureScale(int id, const Vector2& scale);
    Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(IdOf(name)); }
    Vector2 GetTextureOffset(int id) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset) {
        SetTextureOffset(IdOf(name), offset);
    }
    void SetTextureOffset(int id, const Vector2& offset);
    // Scale in x, y and offset in z, w.
    Vector4 GetTextureScaleOffset(int id) const;

    // "_Color" and "_MainTex", the main colour and texture.
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }
    Texture* mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(Texture* value) { SetTexture(kMainTex, value); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(const Vector2& v) { SetTextureScale(kMainTex, v); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(const Vector2& v) { SetTextureOffset(kMainTex, v); }

    // Copies every property (and the shader) of `source`, replacing those of the same name.
    void CopyPropertiesFromMaterial(const Material& source);

    // Whether the renderers of this material may be drawn instanced (headless: a setting only).
    bool enableInstancing() const { return m_EnableInstancingVariants; }
    void SetEnableInstancing(bool value) { m_EnableInstancingVariants = value; }

    // Passes of the shader's program; 0 when no program has the shader's name.
    int passCount() const;
    // Binds the pass, with the material's values as they are now, for the GL draws that follow.
    // False (and nothing bound, so the draws that follow draw nothing) when the shader has no
    // program (logged once per material) or the pass does not exist.
    bool SetPass(int pass);

    void Awake() override;

private:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

    bool m_EnableInstancingVariants = false;
    using Value = std::variant<float, int, Color, Vector4, Ref<Texture>>;
    struct Property {
        std::string name;  // empty when set only by id
        Value value;
    };
    static int IdOf(std::string_view name);
    bool Is(int id, MaterialPropertyType type) const;
    const Value* Find(int id) const;
    void Put(std::string_view name, Value value);
    void Put(int id, Value value);

    std::string m_Shader;
    std::map<std::string, float> m_Floats;
    std::map<std::string, int> m_Ints;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, Vector4> m_Vectors;
    std::map<std::string, Ref<Texture>> m_Textures;
    std::map<int, Property> properties_;   // by id
    std::map<int, Vector4> scaleOffsets_;  // by texture id: scale x, y, offset z, w
    bool missingShaderLogged_ = false;
};

}  // namespace engine
