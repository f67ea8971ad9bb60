#pragma once
// The size of saved pictures, from the device's memory: worked out again on every call.
namespace QXV::Data {

class UserStickerQualitySettings {
public:
    enum class Quality { Low = 0, Medium = 1, High = 2 };

    static constexpr int highQualityCutOff = 1400;    // MB, strictly more gives High
    static constexpr int mediumQualityCuttOff = 900;  // MB, strictly more gives Medium

    static Quality CalculateQualitySetting();
    static int TextureWidth();
    static int TextureHeight();
    static bool UseMipMaps();
};

}  // namespace QXV::Data
