/*
 * Picks saved-picture dimensions and mipmap use from the device's system memory, through one
 * shared quality level.
 */
#include "coloring/stores/user_sticker_quality_settings.h"

#include "engine/app/system_info.h"

namespace QXV::Data {

UserStickerQualitySettings::Quality UserStickerQualitySettings::CalculateQualitySetting() {
    int mb = engine::SystemInfo::systemMemorySize();
    // The higher cut-off must be tested first. Exactly 1400 gives Medium and exactly 900 gives
    // Low.
    if (mb > highQualityCutOff) return Quality::High;
    if (mb > mediumQualityCuttOff) return Quality::Medium;
    return Quality::Low;
}

int UserStickerQualitySettings::TextureWidth() {
    return CalculateQualitySetting() == Quality::High ? 1024 : 512;
}

int UserStickerQualitySettings::TextureHeight() {
    // Medium differs from TextureWidth here: it is 512 wide but 1024 high.
    return CalculateQualitySetting() == Quality::Low ? 512 : 1024;
}

bool UserStickerQualitySettings::UseMipMaps() {
    return CalculateQualitySetting() == Quality::High;
}

}  // namespace QXV::Data
