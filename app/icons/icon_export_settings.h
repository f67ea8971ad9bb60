#pragma once
#include "engine/core/type_info.h"
#include "engine/math/color.h"
#include "engine/render/texture2d.h"

namespace Quillmoth::AppIcons {

// How an image is fitted into a frame of another shape.
enum class ScaleMode { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

// Export settings of an icon set. The scaler uses only FilterMode; the rest is kept for tools.
struct IconExportSettings {
    ENGINE_STRUCT(IconExportSettings)
public:
    engine::Color BackgroundColor{1, 1, 1, 1};
    int FillPercentage = 100;
    engine::FilterMode FilterMode = engine::FilterMode::Trilinear;
    AppIcons::ScaleMode ScaleMode = AppIcons::ScaleMode::ScaleToFit;
};

}  // namespace Quillmoth::AppIcons
