/*
 * Keeps the choice of render pipeline in a per-world PipelineChoice: one default and a map of
 * overrides by quality level. Setters write straight into it, and currentRenderPipeline asks for
 * the override of the level in force before it falls back to the default.
 */
#include "engine/render/graphics_settings.h"

#include <map>

#include "engine/app/quality_settings.h"
#include "engine/content/field_codec.h"
#include "engine/loop/world.h"

namespace engine {

namespace {

struct PipelineChoice {
    explicit PipelineChoice(World&) {}
    Ref<RenderPipelineAsset> defaultPipeline;
    std::map<int, Ref<RenderPipelineAsset>> perLevel;
};

PipelineChoice& Current() {
    return World::Current().GetSystem<PipelineChoice>();
}

}  // namespace

RenderPipelineAsset* GraphicsSettings::defaultRenderPipeline() {
    return Current().defaultPipeline.get();
}

void GraphicsSettings::SetDefaultRenderPipeline(RenderPipelineAsset* asset) {
    Current().defaultPipeline = asset;
}

RenderPipelineAsset* GraphicsSettings::GetRenderPipelineForQualityLevel(int level) {
    // Looked up with find, so asking about a level without an override adds no empty entry.
    auto& levels = Current().perLevel;
    auto it = levels.find(level);
    return it == levels.end() ? nullptr : it->second.get();
}

void GraphicsSettings::SetRenderPipelineForQualityLevel(int level, RenderPipelineAsset* asset) {
    if (asset)
        Current().perLevel[level] = asset;
    else
        Current().perLevel.erase(level);
}

RenderPipelineAsset* GraphicsSettings::overrideRenderPipeline() {
    return GetRenderPipelineForQualityLevel(QualitySettings::GetQualityLevel());
}

RenderPipelineAsset* GraphicsSettings::currentRenderPipeline() {
    // With default A and an override B for level 2 only, level 2 gives B and level 1 gives A.
    if (auto* over = overrideRenderPipeline()) return over;
    return defaultRenderPipeline();
}

}  // namespace engine

ENGINE_REGISTER(engine::RenderPipelineAsset, engine::ConfigAsset,
                "Engine.Rendering.RenderPipelineAsset")
