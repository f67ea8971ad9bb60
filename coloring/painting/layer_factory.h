#pragma once
// Turns the current tool settings into a layer and supplies its materials, one per texture
// combination. The asset is loaded once by its resource path and shared: its material caches
// last the whole run and serve every painting page. The three templates are content; what their
// shaders must do is stated in docs/coloring/painting.md.
#include <map>
#include <memory>
#include <utility>

#include "coloring/painting/i_layer.h"
#include "coloring/painting/layer_data.h"
#include "engine/content/config_asset.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace QXV::Painting {

class LayerFactory : public engine::ConfigAsset {
    ENGINE_OBJECT(LayerFactory, engine::ConfigAsset)
public:
    static constexpr const char* layerFactoryAssetPath = "Coloring/ScriptableObjects/LayerFactory";

    static int patternTextureID();
    static int fillMaskTextureID();

    // Loads the asset (null, with an error, when it is missing), keeps the page's region map
    // (none: the fill and colour inside the lines draw nothing) and the masking texture.
    static LayerFactory* Create(engine::Texture2D* fillMask, engine::RenderTexture* maskingTexture);

    // The layer for a tool, or null with the error "Invalid brush type <type>" for a type other
    // than Brush, Stamp, Eraser and FillTool. The line art is not used.
    LayerPtr CreateLayer(const LayerData& data, engine::Texture2D* lineArt,
                         engine::Texture2D* pattern, float tiling, const engine::Color& color,
                         float canvasSide, bool colorInTheLines, bool randomStampRotation);

    engine::Material* GetBrushMaterial(engine::Texture2D* dab, engine::Texture2D* pattern);
    engine::Material* GetMaskedBrushMaterial(engine::Texture2D* texture);
    engine::Material* GetFillPatternMaterial(engine::Texture2D* pattern);

    engine::Ref<engine::Material> brushTemplateMaterial;
    engine::Ref<engine::Material> fillMaterialTemplate;
    engine::Ref<engine::Material> maskedBrushMaterialTemplate;

    engine::Material* colorFillMaterial() const { return colorFillMaterial_; }
    std::size_t brushMaterialCount() const { return brushMaterials_.size(); }

private:
    engine::Texture2D* White();
    void Setup(engine::Texture2D* fillMask, engine::RenderTexture* maskingTexture);

    engine::Ref<engine::Texture2D> fillMaskTexture_;
    engine::RenderTexture* maskedBrushTexture_ = nullptr;
    engine::Material* colorFillMaterial_ = nullptr;
    std::map<std::pair<const engine::Texture2D*, const engine::Texture2D*>, engine::Material*>
        brushMaterials_;
    std::map<const engine::Texture2D*, engine::Material*> maskedBrushMaterials_;
    std::map<const engine::Texture2D*, engine::Material*> patternFillMaterials_;
    std::unique_ptr<engine::Texture2D> white_;
};

}  // namespace QXV::Painting
