/*
 * Registers three kinds of config asset with the fields content can fill, and builds a line of
 * text describing a challenge. A coloring challenge refers to its sticker decoration data as a
 * separate asset and does not embed it. Its voice-over, music and ambience fields are plain
 * strings, while its sound groups are addressable references.
 */
#include "coloring/stores/challenge_data.h"

#include "engine/content/field_codec.h"

namespace QXV::Data {

// An id of "c1" on an asset named "Forest" gives "Challenge data id: c1 asset name: Forest". The
// name is the asset's own, not the fullName field.
std::string ColoringChallengeData::ToString() const {
    return "Challenge data id: " + id + " asset name: " + name();
}

// Content finds the fields by these strings, so a member can be renamed as long as its string
// stays; a changed string would cut existing content off from the field.
ENGINE_REGISTER(
    StickerDecorationChallengeData, engine::ConfigAsset, "QXV.Data.StickerDecorationChallengeData",
    t.Field("decoratingBackground", &StickerDecorationChallengeData::decoratingBackground);
    t.Field("decoratingEnterSound", &StickerDecorationChallengeData::decoratingEnterSound);
    t.Field("decoratingEncouragementSound",
            &StickerDecorationChallengeData::decoratingEncouragementSound))

ENGINE_REGISTER(ColoringChallengeData, engine::ConfigAsset, "QXV.Data.ColoringChallengeData",
                t.Field("id", &ColoringChallengeData::id);
                t.Field("fullName", &ColoringChallengeData::fullName);
                t.Field("doodles", &ColoringChallengeData::doodles);
                t.Field("coloredSprite", &ColoringChallengeData::coloredSprite);
                t.Field("blackWhiteSprite", &ColoringChallengeData::blackWhiteSprite);
                t.Field("alternateImage", &ColoringChallengeData::alternateImage);
                t.Field("checklistEnterVO", &ColoringChallengeData::checklistEnterVO);
                t.Field("challengeSceneEnterVO", &ColoringChallengeData::challengeSceneEnterVO);
                t.Field("challengeSceneBGM", &ColoringChallengeData::challengeSceneBGM);
                t.Field("challengeSceneAmbience", &ColoringChallengeData::challengeSceneAmbience);
                t.Field("checklistSoundGroup", &ColoringChallengeData::checklistSoundGroup);
                t.Field("challengeSceneSoundGroup",
                        &ColoringChallengeData::challengeSceneSoundGroup);
                t.Field("background", &ColoringChallengeData::background);
                t.Field("foreground", &ColoringChallengeData::foreground);
                t.Field("stickerDecorationChallengeData",
                        &ColoringChallengeData::stickerDecorationChallengeData))

}  // namespace QXV::Data

namespace ColoringPages {

// The type is written without its namespace because the macro stands inside it, but the registered
// string has to spell the namespace out.
ENGINE_REGISTER(InteractiveStickerData, engine::ConfigAsset, "ColoringPages.InteractiveStickerData",
                t.Field("RevealedThumbnail", &InteractiveStickerData::RevealedThumbnail);
                t.Field("ListOfColors", &InteractiveStickerData::ListOfColors);
                t.Field("particleEffect", &InteractiveStickerData::particleEffect))

}  // namespace ColoringPages
