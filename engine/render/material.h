#pragma once
// A material: a shader name and named properties of five kinds (float, int, colour, vector,
// texture). Nothing is drawn; game code and tests read the values back. A property is found by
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
#include "engine/math/vector4.h"
#include "engine/render/texture2d.h"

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
    Texture2D* GetTexture(std::string_view name) const { return GetTexture(IdOf(name)); }
    Texture2D* GetTexture(int id) const;
    void SetTexture(std::string_view name, Texture2D* value) { Put(name, Ref<Texture2D>(value)); }
    void SetTexture(int id, Texture2D* value) { Put(id, Ref<Texture2D>(value)); }

    // "_Color" and "_MainTex", the main colour and texture.
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }
    Texture2D* mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(Texture2D* value) { SetTexture(kMainTex, value); }

    // Copies every property (and the shader) of `source`, replacing those of the same name.
    void CopyPropertiesFromMaterial(const Material& source);

    void Awake() override;

private:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

    using Value = std::variant<float, int, Color, Vector4, Ref<Texture2D>>;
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
    std::map<std::string, Ref<Texture2D>> m_Textures;
    std::map<int, Property> properties_;  // by id
};

}  // namespace engine
