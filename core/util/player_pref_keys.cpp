/*
 * Builds the table that pairs each listed preference key's identifier with its text and value
 * type. The macro derives both identifier and text from one member name, so an entry cannot pair a
 * name with another key's text. The table is built on the first call to Catalogue, and later calls
 * return the same array.
 */
#include "core/util/player_pref_keys.h"

namespace {
using Quillmoth::PlayerPrefKeyAttribute;
using Quillmoth::PlayerPrefKeyType;
// Annotations shared by the entries below; the second argument is ReadOnly, so no entry is marked
// read-only.
constexpr PlayerPrefKeyAttribute kInt{PlayerPrefKeyType::Int32, false};
constexpr PlayerPrefKeyAttribute kString{PlayerPrefKeyType::String, false};
constexpr PlayerPrefKeyAttribute kBool{PlayerPrefKeyType::Boolean, false};
constexpr PlayerPrefKeyAttribute kFloat{PlayerPrefKeyType::Single, false};
}  // namespace

// PREF_KEY(GravityCubesLevel, kInt) gives the name "GravityCubesLevel", the text
// "tamblin.cubes.level" and the Int32 annotation. A misspelt member name does not compile.
#define PREF_KEY(Name, Attribute)              \
    PlayerPrefKeys::Entry {                    \
#Name, PlayerPrefKeys::Name, Attribute \
    }

// The size 29 also stands on the local array and in the header, so change all three when adding or
// removing a key. A surplus entry does not compile, and neither does a shortfall, because
// PlayerPrefKeyAttribute has no default constructor to fill the gap.
const std::array<PlayerPrefKeys::Entry, 29>& PlayerPrefKeys::Catalogue() {
    static const std::array<Entry, 29> entries{
        PREF_KEY(ColorInLinesShownAtLeastOncePrefString, kBool),
        PREF_KEY(NewColouringUnlockedId, kString),
        PREF_KEY(NewColouringUnlocked, kBool),
        PREF_KEY(NewStickerUnlocked, kBool),
        PREF_KEY(ColoringPagesSinceUnlockKey, kInt),
        PREF_KEY(MusicAudioVolume, kFloat),
        PREF_KEY(SFXAudioVolume, kFloat),
        PREF_KEY(VoicesAudioVolume, kFloat),
        PREF_KEY(UserReviewedAppPrefString, kBool),
        PREF_KEY(InAppReviewShownAtLeastOncePrefString, kBool),
        PREF_KEY(SecondsInAppPrefString, kInt),
        PREF_KEY(SecondsInAppSinceLastRateRequestPrefString, kInt),
        PREF_KEY(SessionCountPrefString, kInt),
        PREF_KEY(AppFlyerInstallDataString, kBool),
        PREF_KEY(PushNotificationNoticeViewed, kInt),
        PREF_KEY(ActivityViewed, kInt),
        PREF_KEY(ActivityCompleted, kInt),
        PREF_KEY(BackgroundMusic, kInt),
        PREF_KEY(ShouldUseEnglishVo, kBool),
        PREF_KEY(ShouldShowComingSoon, kBool),
        PREF_KEY(ShouldShowCrossPromo, kBool),
        PREF_KEY(SwipeSensitivity, kFloat),
        PREF_KEY(JigsawPuzzleDifficulty, kInt),
        PREF_KEY(ColoringPageSaves, kString),
        PREF_KEY(ColoringPageCustomCrayonsColorCount, kInt),
        PREF_KEY(ColoringPageCustomCrayonsColorNextPos, kInt),
        PREF_KEY(ColoringPageCustomCrayons, kString),
        PREF_KEY(GravityCubesOnboardingFinished, kBool),
        PREF_KEY(GravityCubesLevel, kInt),
    };
    return entries;
}

#undef PREF_KEY
