/*
 * Declares a component whose public fields are the lasting state and whose property block is
 * derived from them. Awake runs Init, which brings renderer and block in line with the fields;
 * after that, changes should go through the setters, because assigning a field directly does not
 * reach the renderer. Getters read the fields, not the block. The end of the header ties the
 * preset enum to a table of names.
 */
#pragma once
// The toy-plastic look: the renderer uses a material of the plastic program, and this component
// drives its colour, specular, decal and shading values per object through one property block,
// so many objects share a material while each keeps its own values. Textures go on the material.
// A preset picks a ready-made specular look.
#include <string>

#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/material_property_block.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Renderer;
class Texture;
}  // namespace engine

namespace Tamblin::Materials {

class KlemmPlasticMaterial : public engine::GameBehaviour {
    ENGINE_OBJECT(KlemmPlasticMaterial, engine::GameBehaviour)
public:
    // The name table in the source file lists the same values and has to be kept in step with this
    // list.
    enum class MaterialPreset {
        None = 0,
        ShinyPlasticRound = 1,
        ShinyPlasticBoxy = 2,
        SatinRubber = 3,
        TokkelFace = 4,
        TokkelHands = 5,
        TokkelTorso = 6,
        TokkelHair = 7,
        TokkelArms = 8,
        TokkelLegs = 9,
        TokkelHips = 10,
    };

    // The numeric values, without textures or the preset.
    struct KlemmPlasticMaterialClone {
        // Clone fills these members by position, so their order is part of its contract. New
        // members also need a line in Clone and SetFromClone.
        engine::Color Color;
        engine::Vector2 DecalTiling;
        engine::Vector2 DecalOffset;
        engine::Color SpecularColor;
        // The zeros are not the component's defaults: a clone built empty and passed to
        // SetFromClone would set smoothness, widths, bump amount and shading depth to 0.
        float Smoothness = 0;
        float Width = 0;
        engine::Color SpecularColor2;
        float Smoothness2 = 0;
        float Width2 = 0;
        engine::Vector3 SpecLight2Direction;
        float BumpAmount = 0;
        float BakeMultiplier = 0;
        float ShadingDepth = 0;
    };

    void Awake() override { Init(); }

    // Makes sure the renderer uses the plastic program, then writes every value, zeros
    // included, and the preset on top.
    void Init();
    void SetSharedMaterial(engine::Material* material);
    KlemmPlasticMaterialClone Clone() const;
    void SetFromClone(const KlemmPlasticMaterialClone& clone);
    // Gives write access to the block itself. A change made through it reaches the renderer with
    // the next setter that really writes, or when the caller hands the block over.
    engine::MaterialPropertyBlock& GetProps() { return props_; }

    engine::Color Color() const { return color; }
    void SetColor(const engine::Color& value);
    engine::Texture* Decal() const { return decal.get(); }
    void SetDecal(engine::Texture* value);
    engine::Vector2 DecalTiling() const { return decalTiling; }
    void SetDecalTiling(const engine::Vector2& value);
    engine::Vector2 DecalOffset() const { return decalOffset; }
    void SetDecalOffset(const engine::Vector2& value);
    engine::Color SpecularColor() const { return specularColor; }
    void SetSpecularColor(const engine::Color& value);
    float Smoothness() const { return smoothness; }
    void SetSmoothness(float value);
    float Width() const { return width; }
    void SetWidth(float value);
    engine::Color SpecularColor2() const { return specularColor2; }
    void SetSpecularColor2(const engine::Color& value);
    float Smoothness2() const { return smoothness2; }
    void SetSmoothness2(float value);
    float Width2() const { return width2; }
    void SetWidth2(float value);
    engine::Vector3 SpecularLight2Direction() const { return specLight2Direction; }
    void SetSpecularLight2Direction(const engine::Vector3& value);
    engine::Texture* BumpMap() const { return bumpMap.get(); }
    void SetBumpMap(engine::Texture* value);
    float BumpAmount() const { return bumpAmount; }
    void SetBumpAmount(float value);
    engine::Texture* ShadowMap() const { return shadowMap.get(); }
    void SetShadowMap(engine::Texture* value);
    float BakeMultiplier() const { return bakeMultiplier; }
    void SetBakeMultiplier(float value);
    float ShadingDepth() const { return shadingDepth; }
    void SetShadingDepth(float value);
    MaterialPreset Preset() const { return preset; }
    void SetPreset(MaterialPreset value);
    // Applies a preset's values without storing it in the preset field; SetPreset does both.
    void HandlePresetChanged(MaterialPreset value);

    engine::Color color{1, 1, 1, 1};
    engine::Ref<engine::Texture> decal;
    engine::Vector2 decalTiling{1, 1};
    engine::Vector2 decalOffset{0, 0};
    engine::Color specularColor{1, 1, 1, 1};
    // This, the two specular colours and smoothness2 start with the same values that the default
    // preset sets, so on an untouched component the preset step changes nothing.
    float smoothness = 0.7f;
    float width = 1.0f;
    engine::Color specularColor2{1, 1, 1, 0.078f};
    float smoothness2 = 0.35f;
    float width2 = 10.0f;
    engine::Vector3 specLight2Direction{0, 0.66f, 0.28f};
    engine::Ref<engine::Texture> bumpMap;
    float bumpAmount = 1.0f;
    engine::Ref<engine::Texture> shadowMap;
    float bakeMultiplier = 0.33f;
    MaterialPreset preset = MaterialPreset::ShinyPlasticRound;
    float shadingDepth = 0.7f;
    // May be left empty: Init then looks for a renderer on the same object and stores it here.
    engine::Ref<engine::Renderer> renderer;
    // Set once Init has installed a material of its own. It is registered with the other fields,
    // and while it is true Init keeps a material that already uses the plastic program.
    bool isNewMat = false;

private:
    void WriteFloat(int id, float value);
    void WriteColor(int id, const engine::Color& value);
    void WriteVector(int id, float x, float y, float z);
    // Can be const because it changes the renderer's material and none of this component's
    // members.
    void WriteTexture(int id, engine::Texture* value) const;

    // Also serves as the record of what was last written: the write helpers compare new values
    // with it.
    engine::MaterialPropertyBlock props_;
    // Init writes every value, equal or not.
    bool writeAll_ = false;
};

}  // namespace Tamblin::Materials

namespace engine {
// C++ requires this specialisation to be declared before its first use, so code that asks for the
// preset names has to include this header.
template <>
struct EnumNames<Tamblin::Materials::KlemmPlasticMaterial::MaterialPreset> {
    static const std::vector<
        std::pair<Tamblin::Materials::KlemmPlasticMaterial::MaterialPreset, const char*>>&
    Get();
};
}  // namespace engine
