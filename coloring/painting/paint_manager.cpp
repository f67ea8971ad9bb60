/*
 * Records each paint operation into one command buffer and runs it at once. Paint and ClearMask
 * check the target and both materials and then share Draw, which sets the material values, draws
 * the mesh into the mask and refreshes the two textures derived from it. initTextures uses the
 * same brush material in its other mode, so the values one operation leaves on it must be set
 * again by the next.
 */
#include "coloring/painting/paint_manager.h"

#include <limits>

#include "coloring/painting/paintable.h"
#include "engine/content/field_codec.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"

using Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;

// The shader names set here are defaults that the registered fields can replace. The property ids
// are looked up once, so that drawing needs no lookup by name.
PaintManager::PaintManager()
    : texturePaint(engine::BuiltinShaders::kPaintMeshBrush),
      extendIslands(engine::BuiltinShaders::kPaintIslandSpread),
      prepareUVID(engine::Shader::PropertyToID("_PrepareUV")),
      positionID(engine::Shader::PropertyToID("_PainterPosition")),
      hardnessID(engine::Shader::PropertyToID("_Hardness")),
      strengthID(engine::Shader::PropertyToID("_Strength")),
      radiusID(engine::Shader::PropertyToID("_Radius")),
      blendOpID(engine::Shader::PropertyToID("_BlendOp")),
      colorID(engine::Shader::PropertyToID("_PainterColor")),
      textureID(engine::Shader::PropertyToID("_MainTex")),
      uvOffsetID(engine::Shader::PropertyToID("_OffsetUV")),
      uvIslandsID(engine::Shader::PropertyToID("_UVIslands")) {}

// Until this has run there are no materials, and initTextures, Paint and ClearMask return without
// drawing.
void PaintManager::Awake() {
    paintMaterial_ = engine::Material::Create(texturePaint);
    extendMaterial_ = engine::Material::Create(extendIslands);
    command_.SetName("CommmandBuffer - " + sceneObject()->name());
}

void PaintManager::initTextures(Paintable* paintable) {
    if (!paintable || !paintable->getMask() || !paintMaterial_) return;
    command_.SetRenderTarget(paintable->getMask());
    command_.SetRenderTarget(paintable->getExtend());
    command_.SetRenderTarget(paintable->getSupport());
    // The flag stays at 1 on the shared material afterwards, which is why Draw begins by setting
    // it back to 0.
    paintMaterial_->SetFloat(prepareUVID, 1.0f);
    command_.SetRenderTarget(paintable->getUVIslands());
    command_.DrawRenderer(paintable->getRenderer(), paintMaterial_.get(), 0);
    engine::Graphics::ExecuteCommandBuffer(command_);
    command_.Clear();
}

void PaintManager::Paint(Paintable* paintable, const engine::Vector3& pos, float radius,
                         float hardness, float strength, std::optional<engine::Color> color) {
    if (!paintable || !paintable->getMask() || !paintMaterial_ || !extendMaterial_) return;
    Draw(paintable, {pos.x, pos.y, pos.z, 0.0f}, radius, hardness, strength,
         color.value_or(engine::Color(1, 0, 0, 1)));
    paintable->SetIsPainted(true);
}

// The largest float as radius puts the whole mesh within the brush, so the position does not
// matter and zero will do.
void PaintManager::ClearMask(Paintable* paintable) {
    if (!paintable || !paintable->getMask() || !paintMaterial_ || !extendMaterial_) return;
    Draw(paintable, {0, 0, 0, 0}, std::numeric_limits<float>::max(), 1.0f, 1.0f,
         engine::Color(0, 0, 0, 0));
}

// Checks nothing itself: the caller must have made sure of the target, its mask and both
// materials.
void PaintManager::Draw(Paintable* paintable, const engine::Vector4& position, float radius,
                        float hardness, float strength, const engine::Color& color) {
    paintMaterial_->SetFloat(prepareUVID, 0.0f);
    paintMaterial_->SetVector(positionID, position);
    paintMaterial_->SetFloat(hardnessID, hardness);
    paintMaterial_->SetFloat(strengthID, strength);
    paintMaterial_->SetFloat(radiusID, radius);
    // The brush reads the earlier paint from the support copy, because the mask is the render
    // target during the dab and cannot be sampled at the same time.
    paintMaterial_->SetTexture(textureID, paintable->getSupport());
    paintMaterial_->SetColor(colorID, color);
    extendMaterial_->SetFloat(uvOffsetID, paintable->extendsIslandOffset);
    extendMaterial_->SetTexture(uvIslandsID, paintable->getUVIslands());

    command_.SetRenderTarget(paintable->getMask());
    command_.DrawRenderer(paintable->getRenderer(), paintMaterial_.get(), 0);
    command_.SetRenderTarget(paintable->getSupport());
    // Has to follow the dab: the second dab finds the first one only through this copy.
    command_.Blit(paintable->getMask(), paintable->getSupport());
    command_.SetRenderTarget(paintable->getExtend());
    // The spreading starts from the mask and writes elsewhere. The mask itself is never spread, so
    // the border does not grow with every dab.
    command_.Blit(paintable->getMask(), paintable->getExtend(), extendMaterial_.get());
    engine::Graphics::ExecuteCommandBuffer(command_);
    command_.Clear();
}

ENGINE_REGISTER(PaintManager, engine::GameBehaviour, "PaintManager",
                t.Field("texturePaint", &PaintManager::texturePaint);
                t.Field("extendIslands", &PaintManager::extendIslands))
