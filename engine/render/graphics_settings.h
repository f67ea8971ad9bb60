#pragma once
// Which render pipeline draws: a project-wide default asset and an override per quality level,
// both optional. With neither the built-in pipeline draws. The headless renderer does not change
// with the choice; the game only reads it (for its logs). State is per world.
#include "engine/content/config_asset.h"

namespace engine {

// A render pipeline's configuration asset; only its name matters here.
class RenderPipelineAsset : public ConfigAsset {
    ENGINE_OBJECT(RenderPipelineAsset, ConfigAsset)
};

class GraphicsSettings {
public:
    // Null: the built-in pipeline.
    static RenderPipelineAsset* defaultRenderPipeline();
    static void SetDefaultRenderPipeline(RenderPipelineAsset* asset);

    // The override of one quality level, null when it has none.
    static RenderPipelineAsset* GetRenderPipelineForQualityLevel(int level);
    static void SetRenderPipelineForQualityLevel(int level, RenderPipelineAsset* asset);
    // The override of the quality level in force.
    static RenderPipelineAsset* overrideRenderPipeline();

    // The pipeline in use: the override when there is one, else the default; null is built-in.
    static RenderPipelineAsset* currentRenderPipeline();
};

}  // namespace engine
