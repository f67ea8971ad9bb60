/*
 * Names the screens that can be reported; renaming an enumerator changes the text its name yields.
 */
#pragma once
// Screen names, sent by their names (core/util/enum_name.h).
namespace Tamblin::Analytics {

enum class InAppLocation {
    not_set = 0,
    screen_main_menu = 1,
    screen_cross_promo = 2,
    screen_coming_soon_whats_new = 3,
    screen_parent_center_home = 4,
    screen_parent_center_app_info = 5,
    screen_parent_center_settings = 6,
    screen_parent_center_reports = 7,
    screen_parent_center_credits = 8,
    screen_parent_center_help = 9,
    screen_parent_center_activity_info = 10,
    // ReportingDataCollector sends this name as a string literal, so a rename here does not reach
    // it.
    pack_scene_view = 15,
    playpack_RevavEzadi = 16,
    playpack_VeradaDudov = 17,
    playpack_Counting = 18,
    playpack_Coding = 19,
    stem_counting_minigame = 20,
    stem_coding_minigame = 21,
};

}  // namespace Tamblin::Analytics
