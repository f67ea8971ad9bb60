#pragma once
// Challenge and sticker data made in the editor. The app reads none of their fields; they are
// kept so that the catalogue's content loads whole.
#include <string>
#include <vector>

#include "engine/addressables/addressables.h"
#include "engine/content/config_asset.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace QXV::Data {

class StickerDecorationChallengeData : public engine::ConfigAsset {
    ENGINE_OBJECT(StickerDecorationChallengeData, engine::ConfigAsset)
public:
    engine::Ref<engine::Sprite> decoratingBackground;
    engine::AssetReference decoratingEnterSound;
    engine::AssetReference decoratingEncouragementSound;
};

class ColoringChallengeData : public engine::ConfigAsset {
    ENGINE_OBJECT(ColoringChallengeData, engine::ConfigAsset)
public:
    // "Challenge data id: <id> asset name: <name>"
    std::string ToString() const;

    std::string id;
    std::string fullName;
    std::vector<engine::Ref<engine::Sprite>> doodles;
    engine::Ref<engine::Sprite> coloredSprite;
    engine::Ref<engine::Sprite> blackWhiteSprite;
    engine::Ref<engine::Sprite> alternateImage;
    std::string checklistEnterVO;
    std::string challengeSceneEnterVO;
    std::string challengeSceneBGM;
    std::string challengeSceneAmbience;
    engine::AssetReference checklistSoundGroup;
    engine::AssetReference challengeSceneSoundGroup;
    engine::Ref<engine::SceneObject> background;
    engine::Ref<engine::SceneObject> foreground;
    engine::Ref<StickerDecorationChallengeData> stickerDecorationChallengeData;
};

}  // namespace QXV::Data

namespace ColoringPages {

class InteractiveStickerData : public engine::ConfigAsset {
    ENGINE_OBJECT(InteractiveStickerData, engine::ConfigAsset)
public:
    std::vector<engine::AssetReference> RevealedThumbnail;  // to ColoringPageData assets
    std::vector<engine::Color> ListOfColors;                // 8 bits a channel in the editor
    engine::Ref<engine::SceneObject> particleEffect;
};

}  // namespace ColoringPages
