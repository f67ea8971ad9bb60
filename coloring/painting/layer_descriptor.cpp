/*
 * Copies a tool descriptor for use at run time and registers the fields of the descriptor and of
 * its collection.
 */
#include "coloring/painting/layer_descriptor.h"

namespace QXV::Painting {

// The layer data is held by value, so changing the clone's size or spacing leaves the source
// alone. The icons, textures and pattern data are references, so the clone points at the same
// objects as the source and a change made inside one of them shows in both.
LayerDescriptor LayerDescriptor::CreateClone(const LayerDescriptor& descriptor) {
    LayerDescriptor clone = descriptor;
    // The clone is enabled even when its source is disabled, so a caller that cares must check the
    // source's flag.
    clone.enabled = true;
    return clone;
}

}  // namespace QXV::Painting

ENGINE_REGISTER(
    QXV::Painting::LayerDescriptor, void, "QXV.Painting.LayerDescriptor",
    t.Field("name", &QXV::Painting::LayerDescriptor::name);
    t.Field("enabled", &QXV::Painting::LayerDescriptor::enabled);
    t.Field("defaultIcon", &QXV::Painting::LayerDescriptor::defaultIcon);
    t.Field("selectedIcon", &QXV::Painting::LayerDescriptor::selectedIcon);
    t.Field("layerData", &QXV::Painting::LayerDescriptor::layerData);
    t.Field("patternTextureData", &QXV::Painting::LayerDescriptor::patternTextureData);
    t.Field("allowMagicColor", &QXV::Painting::LayerDescriptor::allowMagicColor);
    t.Field("customSelectSFX", &QXV::Painting::LayerDescriptor::customSelectSFX);
    t.Field("customSelectReleaseSFX", &QXV::Painting::LayerDescriptor::customSelectReleaseSFX);
    t.Field("customColorSelectSFX", &QXV::Painting::LayerDescriptor::customColorSelectSFX);
    t.Field("customToolIconHeight", &QXV::Painting::LayerDescriptor::customToolIconHeight))

ENGINE_REGISTER(QXV::Painting::LayerDescriptorCollection, engine::ConfigAsset,
                "QXV.Painting.LayerDescriptorCollection",
                t.Field("Layers", &QXV::Painting::LayerDescriptorCollection::Layers))
