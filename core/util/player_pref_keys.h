#pragma once
// The reference list of player-preference key texts. Several areas spell the same texts in
// their own code; this catalogue is where they are all written down, each with the kind of value
// stored under it.
#include <array>
#include <string_view>

namespace Quillmoth {

enum class PlayerPrefKeyType { Int32 = 0, String = 1, Boolean = 2, Single = 3 };

struct PlayerPrefKeyAttribute {
    constexpr PlayerPrefKeyAttribute(PlayerPrefKeyType type, bool readOnly)
        : Type(type), ReadOnly(readOnly) {}
    const PlayerPrefKeyType Type;
    const bool ReadOnly;
};

}  // namespace Quillmoth

class PlayerPrefKeys {
public:
    using Key = std::string_view;

    static constexpr Key ColorInLinesShownAtLeastOncePrefString =
        "quillmoth.colour_in_lines.shown_at_least_once";
    static constexpr Key NewColouringUnlockedId = "QXV.Progression.NewColouringUnlockedId";
    static constexpr Key NewColouringUnlocked = "QXV.Progression.NewColouringUnlocked";
    static constexpr Key NewStickerUnlocked = "QXV.Progression.NewStickerUnlocked";
    static constexpr Key ColoringPagesSinceUnlockKey = "QXV.Progression.ColoringPagesSinceUnlock";
    static constexpr Key MusicAudioVolume = "QXV.Audio.MusicAudioVolume";
    static constexpr Key SFXAudioVolume = "QXV.Audio.SFXAudioVolume";
    static constexpr Key VoicesAudioVolume = "QXV.Audio.VoicesAudioVolume";
    static constexpr Key UserReviewedAppPrefString = "quillmoth.in_app_review.user_reviewed_app";
    static constexpr Key InAppReviewShownAtLeastOncePrefString =
        "quillmoth.in_app_review.shown_at_least_once";
    static constexpr Key SecondsInAppPrefString = "quillmoth.metrics.seconds_in_app";
    static constexpr Key SecondsInAppSinceLastRateRequestPrefString =
        "quillmoth.metrics.seconds_in_app_since_last_rate_request";
    static constexpr Key SessionCountPrefString = "quillmoth.metrics.session_count";
    static constexpr Key AppFlyerInstallDataString = "quillmoth.appsflyer.installdata.updated";
    static constexpr Key PushNotificationNoticeViewed = "quillmoth.pushnotifications.notice.viewed";
    // Written with "." and the pack id appended.
    static constexpr Key ActivityViewed = "quillmoth.activity.viewed";
    // Written with "." and the level id appended.
    static constexpr Key ActivityCompleted = "quillmoth.activity.completed";
    static constexpr Key BackgroundMusic = "tamblin.settings.background.music";
    static constexpr Key ShouldUseEnglishVo = "tamblin.settings.english.vo";
    static constexpr Key ShouldShowComingSoon = "tamblin.settings.comingsoon.mainmenu";
    static constexpr Key ShouldShowCrossPromo = "tamblin.settings.crosspromo.mainmenu";
    static constexpr Key SwipeSensitivity = "tamblin.settings.swipesensitivity.mainmenu";
    static constexpr Key JigsawPuzzleDifficulty = "tamblin.jigsaw.puzzle.difficulty";
    static constexpr Key ColoringPageSaves = "tamblin.coloring.pages.saves";
    // {0} the page.
    static constexpr Key ColoringPageCustomCrayonsColorCount =
        "tamblin.coloring.custom_crayon.page.{0}.color_count";
    static constexpr Key ColoringPageCustomCrayonsColorNextPos =
        "tamblin.coloring.custom_crayon.page.{0}.next_color_pos";
    // {0} the page, {1} the crayon slot.
    static constexpr Key ColoringPageCustomCrayons =
        "tamblin.coloring.custom_crayon.page.{0}.color.{1}";
    static constexpr Key GravityCubesOnboardingFinished = "tamblin.cubes.onboarding";
    static constexpr Key GravityCubesLevel = "tamblin.cubes.level";

    static bool IsProgressionEnabled() { return false; }

    // Each key with its annotation, in catalogue order. Nothing reads it at run time.
    struct Entry {
        std::string_view name;
        Key key;
        Quillmoth::PlayerPrefKeyAttribute attribute;
    };
    static const std::array<Entry, 29>& Catalogue();
};
