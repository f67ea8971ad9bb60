/*
 * Chooses the layer class for a tool and supplies its materials from caches keyed by texture.
 * Create loads the shared asset and stores the page's region map and masking texture in it;
 * CreateLayer then combines these with the tool data, the pattern and the colour. Because the
 * caches outlive a page, the masked and fill materials get the current page's textures again at
 * each request.
 */
#include "coloring/painting/layer_factory.h"

#include "coloring/painting/brush_layer.h"
#include "coloring/painting/fill_layer.h"
#include "coloring/painting/stamp_layer.h"
#include "engine/content/field_codec.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/render/shader.h"

namespace QXV::Painting {

// The name is looked up at the first call, and the static keeps the id for later ones.
int LayerFactory::patternTextureID() {
    static const int id = engine::Shader::PropertyToID("_PatternTex");
    return id;
}

int LayerFactory::fillMaskTextureID() {
    static const int id = engine::Shader::PropertyToID("_FillMask");
    return id;
}

LayerFactory* LayerFactory::Create(engine::Texture2D* fillMask,
                                   engine::RenderTexture* maskingTexture) {
    auto* factory = engine::Resources::Load<LayerFactory>(layerFactoryAssetPath);
    if (!factory) {
        engine::Debug::LogError(std::string("No layer factory at the resource path ") +
                                layerFactoryAssetPath);
        return nullptr;
    }
    // The asset is shared, so each Create replaces the region map and masking texture that earlier
    // callers set; layers made afterwards use the new ones.
    factory->Setup(fillMask, maskingTexture);
    return factory;
}

void LayerFactory::Setup(engine::Texture2D* fillMask, engine::RenderTexture* maskingTexture) {
    fillMaskTexture_ = fillMask;
    if (fillMaterialTemplate) {
        colorFillMaterial_ = engine::Material::CreateCopy(*fillMaterialTemplate);
        colorFillMaterial_->SetTexture(fillMaskTextureID(), fillMask);
    }
    maskedBrushTexture_ = maskingTexture;
}

// Made on first use and kept by the factory, so its address stays a valid cache key and materials
// can go on pointing at it.
engine::Texture2D* LayerFactory::White() {
    if (!white_) {
        white_ = std::make_unique<engine::Texture2D>(1, 1);
        white_->SetPixel(0, 0, engine::Color::white());
        white_->Apply();
    }
    return white_.get();
}

LayerPtr LayerFactory::CreateLayer(const LayerData& data, engine::Texture2D* /*lineArt*/,
                                   engine::Texture2D* pattern, float tiling,
                                   const engine::Color& color, float canvasSide,
                                   bool colorInTheLines, bool randomStampRotation) {
    // White stands in for a missing pattern because multiplying by it leaves a colour unchanged.
    if (!pattern) pattern = White();
    const engine::Color white = engine::Color::white();
    switch (data.layerType) {
        case LayerType::Brush: {
            engine::Material* material = GetBrushMaterial(data.texture.get(), pattern);
            // The scale belongs to the cached material, not to the layer, so it is set again for
            // each brush layer.
            if (material) material->SetTextureScale(patternTextureID(), {tiling, tiling});
            if (colorInTheLines) {
                engine::Material* mask = GetMaskedBrushMaterial(pattern);
                return std::make_shared<MaskedBrushLayer>(data, material, mask, color,
                                                          fillMaskTexture_.get(), canvasSide);
            }
            return std::make_shared<Brush>(data, material, color, canvasSide);
        }
        // Stamps are given white instead of the chosen colour, and their pattern scale is not
        // touched here. Both variants receive the random rotation choice.
        case LayerType::Stamp: {
            engine::Material* material = GetBrushMaterial(data.texture.get(), pattern);
            if (colorInTheLines) {
                engine::Material* mask = GetMaskedBrushMaterial(pattern);
                return std::make_shared<MaskedStampLayer>(data, material, mask, white,
                                                          fillMaskTexture_.get(), canvasSide,
                                                          randomStampRotation);
            }
            return std::make_shared<Stamp>(data, material, white, canvasSide, randomStampRotation);
        }
        case LayerType::Eraser:
            // The white of the empty page, whatever colour, pattern or region is chosen.
            return std::make_shared<Brush>(data, GetBrushMaterial(data.texture.get(), White()),
                                           white, canvasSide);
        case LayerType::FillTool:
            return std::make_shared<FillLayer>(GetFillPatternMaterial(pattern),
                                               fillMaskTexture_.get(), color);
        // MaskedBrush ends here too: a masked stroke is requested as Brush with colorInTheLines
        // set, not by its own type.
        default:
            engine::Debug::LogError(std::string("Invalid brush type ") +
                                    std::string(LayerTypeName(data.layerType)));
            return nullptr;
    }
}

// Gives one material per pair of dab and pattern, so two tools with the same pair share it. Null
// is returned when a new material is needed and the template is not set.
engine::Material* LayerFactory::GetBrushMaterial(engine::Texture2D* dab,
                                                 engine::Texture2D* pattern) {
    // Replacing null before the key is built makes "no pattern" and the white texture share one
    // entry.
    if (!pattern) pattern = White();
    std::pair<const engine::Texture2D*, const engine::Texture2D*> key{dab, pattern};
    if (auto it = brushMaterials_.find(key); it != brushMaterials_.end()) return it->second;
    if (!brushTemplateMaterial) return nullptr;
    engine::Material* material = engine::Material::CreateCopy(*brushTemplateMaterial);
    material->SetMainTexture(dab);
    material->SetTexture(patternTextureID(), pattern);
    brushMaterials_[key] = material;
    return material;
}

engine::Material* LayerFactory::GetMaskedBrushMaterial(engine::Texture2D* texture) {
    // The reference is to the map's own slot, so the assignment below fills the cache. Without a
    // template the slot stays null, and the next call tries again.
    engine::Material*& material = maskedBrushMaterials_[texture];
    if (!material) {
        if (!maskedBrushMaterialTemplate) return nullptr;
        material = engine::Material::CreateCopy(*maskedBrushMaterialTemplate);
        material->SetMainTexture(texture);
    }
    // Set on cached materials as well as new ones: a material made for an earlier page would
    // otherwise keep that page's region map.
    material->SetTexture(fillMaskTextureID(), fillMaskTexture_.get());
    // The masked layers copy the masking texture through it.
    material->SetMainTexture(maskedBrushTexture_);
    return material;
}

// The pattern is set once, when its material is made, while the region map is refreshed on each
// call because it changes with the page.
engine::Material* LayerFactory::GetFillPatternMaterial(engine::Texture2D* pattern) {
    engine::Material*& material = patternFillMaterials_[pattern];
    if (!material) {
        if (!fillMaterialTemplate) return nullptr;
        material = engine::Material::CreateCopy(*fillMaterialTemplate);
        material->SetMainTexture(pattern);
    }
    material->SetTexture(fillMaskTextureID(), fillMaskTexture_.get());
    return material;
}

}  // namespace QXV::Painting

ENGINE_REGISTER(QXV::Painting::LayerFactory, engine::ConfigAsset, "QXV.Painting.LayerFactory",
                t.Field("brushTemplateMaterial",
                        &QXV::Painting::LayerFactory::brushTemplateMaterial);
                t.Field("fillMaterialTemplate", &QXV::Painting::LayerFactory::fillMaterialTemplate);
                t.Field("maskedBrushMaterialTemplate",
                        &QXV::Painting::LayerFactory::maskedBrushMaterialTemplate))
