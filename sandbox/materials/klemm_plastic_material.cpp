/*
 * Keeps a set of look values as plain fields and pushes them to a renderer by two routes. Numbers,
 * colours and vectors go through a property block held by the component, textures through the
 * renderer's material. Each setter stores its field first and then calls a write helper that drops
 * unchanged values. Init prepares the material, forces every block value out once and lets the
 * preset overwrite some of them. Clone and SetFromClone carry the non-texture values from one
 * component to another through the same setters.
 */
#include "sandbox/materials/klemm_plastic_material.h"

#include "engine/app/application.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Pairs each preset with its name. A preset added to the enum needs an entry here too, or this
// table has no name for it.
const std::vector<std::pair<Tamblin::Materials::KlemmPlasticMaterial::MaterialPreset, const char*>>&
EnumNames<Tamblin::Materials::KlemmPlasticMaterial::MaterialPreset>::Get() {
    using E = Tamblin::Materials::KlemmPlasticMaterial::MaterialPreset;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::pair<E, const char*>> names{
        {E::None, "None"},
        {E::ShinyPlasticRound, "ShinyPlasticRound"},
        {E::ShinyPlasticBoxy, "ShinyPlasticBoxy"},
        {E::SatinRubber, "SatinRubber"},
        {E::TokkelFace, "TokkelFace"},
        {E::TokkelHands, "TokkelHands"},
        {E::TokkelTorso, "TokkelTorso"},
        {E::TokkelHair, "TokkelHair"},
        {E::TokkelArms, "TokkelArms"},
        {E::TokkelLegs, "TokkelLegs"},
        {E::TokkelHips, "TokkelHips"}};
    return names;
}

}  // namespace engine

namespace Tamblin::Materials {

namespace {
// The ids are looked up once, during static initialisation, so the setters pass integers instead
// of strings. Tiling and offset are two separate vectors here, each with its own property.
const int kColorId = engine::Shader::PropertyToID("_Color");
const int kDecalId = engine::Shader::PropertyToID("_MainTex");
const int kDecalTilingId = engine::Shader::PropertyToID("_MainTex_Scale");
const int kDecalOffsetId = engine::Shader::PropertyToID("_MainTex_Offset");
const int kSpecularColorId = engine::Shader::PropertyToID("_SpecularColor");
const int kSmoothnessId = engine::Shader::PropertyToID("_Smoothness");
const int kWidthId = engine::Shader::PropertyToID("_Width");
const int kSpecularColor2Id = engine::Shader::PropertyToID("_SpecularColor2");
const int kSmoothness2Id = engine::Shader::PropertyToID("_Smoothness2");
const int kWidth2Id = engine::Shader::PropertyToID("_Width2");
const int kSpecular2DirId = engine::Shader::PropertyToID("_Specular2_Dir");
const int kBumpMapId = engine::Shader::PropertyToID("_BumpMap");
const int kBumpAmountId = engine::Shader::PropertyToID("_BumpAmount");
const int kShadowMapId = engine::Shader::PropertyToID("_ShadowMap");
const int kBakeMultiplierId = engine::Shader::PropertyToID("_BakeMultiplier");
const int kDepthId = engine::Shader::PropertyToID("_Depth");

// The engine's approximate equality of colours and vectors.
constexpr float kSameSqr = 9.9999994e-11f;

// Compares the squared distance with about 1e-10, which means a distance of about 0.00001. An
// alpha of 0.079 against 0.078 gives 0.000001 and counts as different; a gap of 0.000005 gives
// 2.5e-11 and counts as the same.
bool Differs(const engine::Vector4& a, const engine::Vector4& b) {
    const engine::Vector4 d = a - b;
    return engine::Vector4::Dot(d, d) >= kSameSqr;
}
}  // namespace

// Uses the assigned renderer or else the one on the same object. With neither it returns before
// any write, and the fields keep their values for a later call.
void KlemmPlasticMaterial::Init() {
    if (!renderer) renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    const std::string shader(engine::BuiltinShaders::kKlemmPlastic);
    const auto* shared = renderer->sharedMaterial();
    // A fresh material is made unless isNewMat is already set and the renderer still uses the
    // plastic program. A second Init therefore keeps the material of the first, while a component
    // with isNewMat false gets its own even if the renderer already has a plastic one.
    if (!isNewMat || !shared || shared->shaderName() != shader) {
        isNewMat = true;
        auto* material = engine::Material::Create(shader);
        material->SetEnableInstancing(false);
        SetSharedMaterial(material);
    }
    // This has to follow the material step, because the texture setters below write to whatever
    // material the renderer holds. The flag turns off the equality test, so a value equal to what
    // the block reports for an unset property is still written.
    writeAll_ = true;
    SetColor(color);
    SetSpecularColor(specularColor);
    SetSmoothness(smoothness);
    SetWidth(width);
    SetSpecularColor2(specularColor2);
    SetSmoothness2(smoothness2);
    SetWidth2(width2);
    SetSpecularLight2Direction(specLight2Direction);
    SetDecal(decal.get());
    SetDecalTiling(decalTiling);
    SetDecalOffset(decalOffset);
    SetBumpMap(bumpMap.get());
    SetBumpAmount(bumpAmount);
    SetShadowMap(shadowMap.get());
    SetBakeMultiplier(bakeMultiplier);
    SetShadingDepth(shadingDepth);
    writeAll_ = false;
    // The preset comes last and wins over the fields it covers. A stored smoothness of 0.2 with
    // ShinyPlasticRound ends as 0.7, in the field as well as in the block; with None it stays 0.2.
    HandlePresetChanged(preset);
}

// Swaps the material alone. Decal, bump map and shadow map are not carried over; they reach the
// new material through their setters or Init.
void KlemmPlasticMaterial::SetSharedMaterial(engine::Material* material) {
    if (renderer) renderer->SetSharedMaterial(material);
}

// Floats are compared exactly, unlike colours and vectors. Without a renderer the value still
// lands in props_, and since the whole block is handed over each time, it goes out with the next
// write that finds one.
void KlemmPlasticMaterial::WriteFloat(int id, float value) {
    if (!writeAll_ && props_.GetFloat(id) == value) return;
    props_.SetFloat(id, value);
    if (renderer) renderer->SetPropertyBlock(props_);
}

void KlemmPlasticMaterial::WriteColor(int id, const engine::Color& value) {
    if (!writeAll_ && !Differs(engine::Vector4(props_.GetColor(id)), engine::Vector4(value)))
        return;
    props_.SetColor(id, value);
    if (renderer) renderer->SetPropertyBlock(props_);
}

// The fourth component is fixed at 0, so it has no part in the comparison with an earlier write.
void KlemmPlasticMaterial::WriteVector(int id, float x, float y, float z) {
    const engine::Vector4 value{x, y, z, 0};
    if (!writeAll_ && !Differs(props_.GetVector(id), value)) return;
    props_.SetVector(id, value);
    if (renderer) renderer->SetPropertyBlock(props_);
}

// Leaves the block alone and ignores writeAll_. Without a renderer the texture stays just in the
// field its setter filled, until Init writes it.
void KlemmPlasticMaterial::WriteTexture(int id, engine::Texture* value) const {
    if (!renderer) return;
    auto* shared = renderer->sharedMaterial();
    // Returning here for a texture already in place means renderer->material() is not called for
    // an unchanged value.
    if (!shared || shared->GetTexture(id) == value) return;
    // While playing, on the renderer's own instance, so the shared material keeps its decal.
    auto* target = engine::Application::isPlaying() ? renderer->material() : shared;
    if (target) target->SetTexture(id, value);
}

// The field is set even when the write is skipped as equal, so getters, Clone and a later Init see
// the latest value. The other setters keep the same order.
void KlemmPlasticMaterial::SetColor(const engine::Color& value) {
    color = value;
    WriteColor(kColorId, value);
}
void KlemmPlasticMaterial::SetDecal(engine::Texture* value) {
    decal = value;
    WriteTexture(kDecalId, value);
}
void KlemmPlasticMaterial::SetDecalTiling(const engine::Vector2& value) {
    decalTiling = value;
    WriteVector(kDecalTilingId, value.x, value.y, 0);
}
void KlemmPlasticMaterial::SetDecalOffset(const engine::Vector2& value) {
    decalOffset = value;
    WriteVector(kDecalOffsetId, value.x, value.y, 0);
}
void KlemmPlasticMaterial::SetSpecularColor(const engine::Color& value) {
    specularColor = value;
    WriteColor(kSpecularColorId, value);
}
void KlemmPlasticMaterial::SetSmoothness(float value) {
    smoothness = value;
    WriteFloat(kSmoothnessId, value);
}
void KlemmPlasticMaterial::SetWidth(float value) {
    width = value;
    WriteFloat(kWidthId, value);
}
void KlemmPlasticMaterial::SetSpecularColor2(const engine::Color& value) {
    specularColor2 = value;
    WriteColor(kSpecularColor2Id, value);
}
void KlemmPlasticMaterial::SetSmoothness2(float value) {
    smoothness2 = value;
    WriteFloat(kSmoothness2Id, value);
}
void KlemmPlasticMaterial::SetWidth2(float value) {
    width2 = value;
    WriteFloat(kWidth2Id, value);
}
// The direction is passed on with its length as given; the default of (0, 0.66, 0.28) is about
// 0.72 long, not 1.
void KlemmPlasticMaterial::SetSpecularLight2Direction(const engine::Vector3& value) {
    specLight2Direction = value;
    WriteVector(kSpecular2DirId, value.x, value.y, value.z);
}
void KlemmPlasticMaterial::SetBumpMap(engine::Texture* value) {
    bumpMap = value;
    WriteTexture(kBumpMapId, value);
}
void KlemmPlasticMaterial::SetBumpAmount(float value) {
    bumpAmount = value;
    WriteFloat(kBumpAmountId, value);
}
void KlemmPlasticMaterial::SetShadowMap(engine::Texture* value) {
    shadowMap = value;
    WriteTexture(kShadowMapId, value);
}
void KlemmPlasticMaterial::SetBakeMultiplier(float value) {
    bakeMultiplier = value;
    WriteFloat(kBakeMultiplierId, value);
}
void KlemmPlasticMaterial::SetShadingDepth(float value) {
    shadingDepth = value;
    WriteFloat(kDepthId, value);
}
// Applies the values at once. Choosing None changes the stored preset but leaves the look of the
// previous one in place.
void KlemmPlasticMaterial::SetPreset(MaterialPreset value) {
    preset = value;
    HandlePresetChanged(value);
}

// Overwrites the specular fields through their setters, so earlier custom values are lost. It does
// not store the preset itself, and no case touches the widths, the base colour or the textures.
void KlemmPlasticMaterial::HandlePresetChanged(MaterialPreset value) {
    using P = MaterialPreset;
    switch (value) {
        case P::ShinyPlasticRound:
        case P::ShinyPlasticBoxy:
        case P::TokkelHands:
        case P::TokkelTorso:
        case P::TokkelHair:
        case P::TokkelLegs:
        case P::TokkelHips:
        case P::TokkelFace:
            SetSmoothness(0.7f);
            SetSpecularColor({1, 1, 1, 1});
            SetSmoothness2(0.35f);
            SetSpecularColor2({1, 1, 1, 0.078f});
            if (value == P::TokkelFace) {
                // With the usual uv * tiling + offset, this selects u from 0 to 0.25 and v from
                // 0.75 to 1, one cell of a 4 by 4 sheet. The other presets leave tiling and offset
                // as they are.
                SetDecalTiling({0.25f, 0.25f});
                SetDecalOffset({0.0f, 0.75f});
            }
            break;
        case P::SatinRubber:
        case P::TokkelArms:
            SetSmoothness(0.1f);
            SetSpecularColor({0.3f, 0.3f, 0.3f, 1});
            // All zero, alpha included, so smoothness2 is left at its earlier value.
            SetSpecularColor2({0, 0, 0, 0});
            break;
        default:
            break;
    }
}

KlemmPlasticMaterial::KlemmPlasticMaterialClone KlemmPlasticMaterial::Clone() const {
    // Filled by position, so the order has to match the struct's members. Swapping neighbours of
    // one type, such as tiling and offset, would still compile.
    return {color,      decalTiling,    decalOffset, specularColor, smoothness,
            width,      specularColor2, smoothness2, width2,        specLight2Direction,
            bumpAmount, bakeMultiplier, shadingDepth};
}

// The preset field stays as it was. A smoothness of 0.1 copied onto a ShinyPlasticRound component
// holds until Init or SetPreset runs and puts 0.7 back.
void KlemmPlasticMaterial::SetFromClone(const KlemmPlasticMaterialClone& clone) {
    SetBakeMultiplier(clone.BakeMultiplier);
    SetBumpAmount(clone.BumpAmount);
    SetColor(clone.Color);
    SetDecalOffset(clone.DecalOffset);
    SetDecalTiling(clone.DecalTiling);
    SetShadingDepth(clone.ShadingDepth);
    SetSmoothness(clone.Smoothness);
    SetSmoothness2(clone.Smoothness2);
    SetSpecularLight2Direction(clone.SpecLight2Direction);
    SetSpecularColor(clone.SpecularColor);
    SetSpecularColor2(clone.SpecularColor2);
    SetWidth(clone.Width);
    SetWidth2(clone.Width2);
}

// props_ and writeAll_ are not registered; Init rebuilds the block from the registered fields.
ENGINE_REGISTER(KlemmPlasticMaterial, engine::GameBehaviour,
                "Tamblin.Materials.KlemmPlasticMaterial",
                t.Field("color", &KlemmPlasticMaterial::color);
                t.Field("decal", &KlemmPlasticMaterial::decal);
                t.Field("decalTiling", &KlemmPlasticMaterial::decalTiling);
                t.Field("decalOffset", &KlemmPlasticMaterial::decalOffset);
                t.Field("specularColor", &KlemmPlasticMaterial::specularColor);
                t.Field("smoothness", &KlemmPlasticMaterial::smoothness);
                t.Field("width", &KlemmPlasticMaterial::width);
                t.Field("specularColor2", &KlemmPlasticMaterial::specularColor2);
                t.Field("smoothness2", &KlemmPlasticMaterial::smoothness2);
                t.Field("width2", &KlemmPlasticMaterial::width2);
                t.Field("specLight2Direction", &KlemmPlasticMaterial::specLight2Direction);
                t.Field("bumpMap", &KlemmPlasticMaterial::bumpMap);
                t.Field("bumpAmount", &KlemmPlasticMaterial::bumpAmount);
                t.Field("shadowMap", &KlemmPlasticMaterial::shadowMap);
                t.Field("bakeMultiplier", &KlemmPlasticMaterial::bakeMultiplier);
                t.Field("preset", &KlemmPlasticMaterial::preset);
                t.Field("shadingDepth", &KlemmPlasticMaterial::shadingDepth);
                t.Field("renderer", &KlemmPlasticMaterial::renderer);
                t.Field("isNewMat", &KlemmPlasticMaterial::isNewMat))

}  // namespace Tamblin::Materials
