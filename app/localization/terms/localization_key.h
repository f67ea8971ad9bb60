// Generated from app/localization/terms.txt by scripts/generate_term_accessors.py; do not
// edit. To change a term, edit the term list and run:
//   python3 scripts/generate_term_accessors.py
// clang-format off
#pragma once
// Keys of the term list (category class, "/", property name), without any lookup.
#include <string_view>

namespace Localisation::ScriptLocalisation {

// Gives string table keys compile-time names, so a mistyped key stops the build instead of failing
// at lookup. Each nested struct stands for one category, and its static functions return constant
// text; there is no state, no instance to create and no order of calls. A caller hands the
// returned view to whatever finds the translation, as the result is the key itself and not the
// text shown to a user. The views cover string literals, so they stay valid for the whole run and
// may be stored. UI::ui_ok(), for example, gives the 8 characters "UI/ui_ok".
struct LocalizationKey {
    // The "_02" belongs to the category, not to the key names after the slash, so
    // "App_Overview/app_overview_title" would be a different key. Section numbers have one digit
    // and item numbers two, as in section1_01. The six sections differ in length: 3, 2, 3, 4, 1
    // and 2 numbered items, so code that builds keys in a loop needs a limit for each section.
    struct App_Overview_02 {
        static constexpr std::string_view app_overview_section1_01() {
            return "App_Overview_02/app_overview_section1_01";
        }
        static constexpr std::string_view app_overview_section1_02() {
            return "App_Overview_02/app_overview_section1_02";
        }
        static constexpr std::string_view app_overview_section1_03() {
            return "App_Overview_02/app_overview_section1_03";
        }
        // Each of the six sections has an h1 key. It is declared after the numbered items because
        // names run in character order, where digits come before letters, so the declaration order
        // says nothing about where a heading appears on the screen.
        static constexpr std::string_view app_overview_section1_h1() {
            return "App_Overview_02/app_overview_section1_h1";
        }
        static constexpr std::string_view app_overview_section2_01() {
            return "App_Overview_02/app_overview_section2_01";
        }
        static constexpr std::string_view app_overview_section2_02() {
            return "App_Overview_02/app_overview_section2_02";
        }
        static constexpr std::string_view app_overview_section2_h1() {
            return "App_Overview_02/app_overview_section2_h1";
        }
        static constexpr std::string_view app_overview_section3_01() {
            return "App_Overview_02/app_overview_section3_01";
        }
        // Shares its stem with section3_01 and is a complete key of its own. Nothing here chooses
        // between the two, so the caller has to ask for one or the other. Items 02 and 03 have no
        // such variant, and appending the suffix to them gives a key that this list does not hold.
        static constexpr std::string_view app_overview_section3_01_samsung() {
            return "App_Overview_02/app_overview_section3_01_samsung";
        }
        static constexpr std::string_view app_overview_section3_02() {
            return "App_Overview_02/app_overview_section3_02";
        }
        static constexpr std::string_view app_overview_section3_03() {
            return "App_Overview_02/app_overview_section3_03";
        }
        static constexpr std::string_view app_overview_section3_h1() {
            return "App_Overview_02/app_overview_section3_h1";
        }
        // Section 3 is the only one with a second heading key. Code that treats the sections alike
        // must allow for it here and must not expect an h2 elsewhere.
        static constexpr std::string_view app_overview_section3_h2() {
            return "App_Overview_02/app_overview_section3_h2";
        }
        static constexpr std::string_view app_overview_section4_01() {
            return "App_Overview_02/app_overview_section4_01";
        }
        static constexpr std::string_view app_overview_section4_02() {
            return "App_Overview_02/app_overview_section4_02";
        }
        static constexpr std::string_view app_overview_section4_03() {
            return "App_Overview_02/app_overview_section4_03";
        }
        // The highest item number in any section. A layout with room for three items per section,
        // which is enough for the other five, would leave this one out.
        static constexpr std::string_view app_overview_section4_04() {
            return "App_Overview_02/app_overview_section4_04";
        }
        static constexpr std::string_view app_overview_section4_h1() {
            return "App_Overview_02/app_overview_section4_h1";
        }
        // The only numbered item of section 5, still written with its two-digit number. The number
        // is part of the key, so "app_overview_section5" alone names nothing here.
        static constexpr std::string_view app_overview_section5_01() {
            return "App_Overview_02/app_overview_section5_01";
        }
        static constexpr std::string_view app_overview_section5_h1() {
            return "App_Overview_02/app_overview_section5_h1";
        }
        static constexpr std::string_view app_overview_section6_01() {
            return "App_Overview_02/app_overview_section6_01";
        }
        static constexpr std::string_view app_overview_section6_02() {
            return "App_Overview_02/app_overview_section6_02";
        }
        static constexpr std::string_view app_overview_section6_h1() {
            return "App_Overview_02/app_overview_section6_h1";
        }
        // The one key of this category without a section number. A filter on
        // "App_Overview_02/app_overview_section" therefore passes it by, and it has to be asked
        // for by name.
        static constexpr std::string_view app_overview_title() {
            return "App_Overview_02/app_overview_title";
        }
    };
    // Holds keys for several unrelated purposes, told apart only by the start of the name:
    // bug_report_, btn_, ms_error_, ui_ and others. Names run in character order, in which
    // capitals come before small letters, so Updated stands ahead of app_rating_message. The
    // struct cannot be enumerated at run time; code that needs the whole set has to keep its own
    // list.
    struct UI {
        static constexpr std::string_view Important_Notice_Label() {
            return "UI/Important_Notice_Label";
        }
        // A legal function name because C++ is case-sensitive and reserves only the lower-case
        // word. A naming rule that turned these functions to lower case would not compile here.
        static constexpr std::string_view New() { return "UI/New"; }
        // One of a pair that differs only after "User". The two functions have the same type, so
        // the compiler cannot notice if one is passed where the other was meant.
        static constexpr std::string_view RemoteNotification_PopUp_UserNotice() {
            return "UI/RemoteNotification_PopUp_UserNotice";
        }
        static constexpr std::string_view RemoteNotification_PopUp_UserRejected() {
            return "UI/RemoteNotification_PopUp_UserRejected";
        }
        static constexpr std::string_view Updated() { return "UI/Updated"; }
        // A full key that is also the beginning of the two keys after it. Comparing whole keys
        // keeps them apart, while a starts-with test on "UI/app_rating_message" matches all three.
        static constexpr std::string_view app_rating_message() { return "UI/app_rating_message"; }
        static constexpr std::string_view app_rating_message_no() {
            return "UI/app_rating_message_no";
        }
        static constexpr std::string_view app_rating_message_yes() {
            return "UI/app_rating_message_yes";
        }
        // Yields only the key of a label. Calling it neither asks for a permission nor opens
        // anything; that action belongs to the code that owns the button, as it does for
        // btn_open_device_settings.
        static constexpr std::string_view btn_allow_notifications() {
            return "UI/btn_allow_notifications";
        }
        static constexpr std::string_view btn_open_device_settings() {
            return "UI/btn_open_device_settings";
        }
        static constexpr std::string_view bug_report_description() {
            return "UI/bug_report_description";
        }
        static constexpr std::string_view bug_report_fail() { return "UI/bug_report_fail"; }
        // Also the beginning of bug_report_send_now, so a search for this key by prefix finds
        // both. The five bug_report_ keys are independent: none of them carries the state of a
        // report, and the caller picks between the fail and success keys from its own result.
        static constexpr std::string_view bug_report_send() { return "UI/bug_report_send"; }
        static constexpr std::string_view bug_report_send_now() { return "UI/bug_report_send_now"; }
        static constexpr std::string_view bug_report_success() { return "UI/bug_report_success"; }
        // The capitals inside the name are part of the key. A lookup that compares exact
        // characters finds nothing under "learning_screen_pc_reference".
        static constexpr std::string_view learning_screen_PC_reference() {
            return "UI/learning_screen_PC_reference";
        }
        static constexpr std::string_view lets_go_button() { return "UI/lets_go_button"; }
        // First of four ms_error_ keys in this category. A fifth, ms_error_wifi_warning, is filed
        // under Messages, so the prefix does not settle the category: "UI/ms_error_wifi_warning"
        // is not a key of this list.
        static constexpr std::string_view ms_error_connection_timeout() {
            return "UI/ms_error_connection_timeout";
        }
        // The endings of the download errors do not follow one pattern: this one is "downloading",
        // while the generic and disk space keys end in "_download". Use the functions instead of
        // joining a cause and a suffix.
        static constexpr std::string_view ms_error_downloading() {
            return "UI/ms_error_downloading";
        }
        static constexpr std::string_view ms_error_generic_download() {
            return "UI/ms_error_generic_download";
        }
        static constexpr std::string_view ms_error_insufficient_disk_space_download() {
            return "UI/ms_error_insufficient_disk_space_download";
        }
        // Returns a key, not an address. Passing the result straight to something that opens links
        // would hand it the text "UI/privacy_policy_link"; it has to go through the string table
        // first. The same holds for terms_of_use_link.
        static constexpr std::string_view privacy_policy_link() { return "UI/privacy_policy_link"; }
        // Number and letter form one part with no separator, so the two splash screen keys differ
        // in their last character alone.
        static constexpr std::string_view splashscreen_1a() { return "UI/splashscreen_1a"; }
        static constexpr std::string_view splashscreen_1b() { return "UI/splashscreen_1b"; }
        static constexpr std::string_view start_now_button() { return "UI/start_now_button"; }
        static constexpr std::string_view terms_of_use_link() { return "UI/terms_of_use_link"; }
        // From here to the end of the category the names repeat the category in small letters.
        // Both parts are needed: the key is "UI/ui_available_now", and "UI/available_now" would be
        // another one.
        static constexpr std::string_view ui_available_now() { return "UI/ui_available_now"; }
        static constexpr std::string_view ui_cancel() { return "UI/ui_cancel"; }
        // Not the same term as coming_soon_label in CrossPromo_old. The two keys are looked up
        // separately, so a change to the text of one leaves the other as it was.
        static constexpr std::string_view ui_coming_soon() { return "UI/ui_coming_soon"; }
        static constexpr std::string_view ui_data_not_found() { return "UI/ui_data_not_found"; }
        static constexpr std::string_view ui_end() { return "UI/ui_end"; }
        static constexpr std::string_view ui_exit_prompt() { return "UI/ui_exit_prompt"; }
        static constexpr std::string_view ui_feature_announced() {
            return "UI/ui_feature_announced";
        }
        static constexpr std::string_view ui_get() { return "UI/ui_get"; }
        static constexpr std::string_view ui_language() { return "UI/ui_language"; }
        static constexpr std::string_view ui_loading() { return "UI/ui_loading"; }
        // Written without a separator between the two words, unlike ui_coming_soon or
        // ui_exit_prompt. A key assembled from words joined by underscores would miss it.
        static constexpr std::string_view ui_maybelater() { return "UI/ui_maybelater"; }
        static constexpr std::string_view ui_music() { return "UI/ui_music"; }
        // Stands for the caption of an answer, not for the answer. Code that records a choice
        // should keep its own value, since these views are all non-empty text and say nothing
        // about which button was pressed.
        static constexpr std::string_view ui_no() { return "UI/ui_no"; }
        static constexpr std::string_view ui_ok() { return "UI/ui_ok"; }
        static constexpr std::string_view ui_play_pack() { return "UI/ui_play_pack"; }
        static constexpr std::string_view ui_quick_access_menu_title() {
            return "UI/ui_quick_access_menu_title";
        }
        static constexpr std::string_view ui_save() { return "UI/ui_save"; }
        static constexpr std::string_view ui_start() { return "UI/ui_start"; }
        static constexpr std::string_view ui_vo_selection_label() {
            return "UI/ui_vo_selection_label";
        }
        static constexpr std::string_view ui_yes() { return "UI/ui_yes"; }
    };
    // A category with a single key. It stays a struct of its own because the struct name is the
    // part before the slash; moving the function into UI would have to change the key as well, and
    // a table entry under the old key would no longer be found.
    struct Messages {
        static constexpr std::string_view ms_error_wifi_warning() {
            return "Messages/ms_error_wifi_warning";
        }
    };
    // The first six names run in character order and the four after them start a new run, from
    // announcement_toggle to home_swipesens_slider. Declaration order is therefore no basis for a
    // binary search over these keys.
    struct ParentCenter {
        static constexpr std::string_view Information_title() {
            return "ParentCenter/Information_title";
        }
        // The same function name exists in CrossPromo and CrossPromo_old, and the results differ
        // only before the slash. Code that drops the category and keeps "advertisement_label" can
        // no longer tell which of the three terms was meant.
        static constexpr std::string_view advertisement_label() {
            return "ParentCenter/advertisement_label";
        }
        static constexpr std::string_view credits_title() { return "ParentCenter/credits_title"; }
        static constexpr std::string_view help_title() { return "ParentCenter/help_title"; }
        static constexpr std::string_view play_tip() { return "ParentCenter/play_tip"; }
        static constexpr std::string_view settings_title() { return "ParentCenter/settings_title"; }
        // Returns constant text and does not report whether the toggle is on. The same goes for
        // cross_promo_toggle and for the slider key at the end of the category, whose position has
        // to be kept elsewhere.
        static constexpr std::string_view announcement_toggle() {
            return "ParentCenter/announcement_toggle";
        }
        static constexpr std::string_view catchphrases_title() {
            return "ParentCenter/catchphrases_title";
        }
        static constexpr std::string_view cross_promo_toggle() {
            return "ParentCenter/cross_promo_toggle";
        }
        static constexpr std::string_view home_swipesens_slider() {
            return "ParentCenter/home_swipesens_slider";
        }
    };
    // All four names carry the pg_ prefix in addition to the category, so the key is
    // "ParentGate/pg_title" and not "ParentGate/title".
    struct ParentGate {
        static constexpr std::string_view pg_description() { return "ParentGate/pg_description"; }
        static constexpr std::string_view pg_fail() { return "ParentGate/pg_fail"; }
        static constexpr std::string_view pg_safe_information() {
            return "ParentGate/pg_safe_information";
        }
        static constexpr std::string_view pg_title() { return "ParentGate/pg_title"; }
    };
    // Mixes three ways of numbering: contact_us_1 to 4 with one digit, faq_01 to faq_07 with two,
    // and faq_8 with one again. Some entries are also split by platform and others are not, so the
    // functions are a surer way to a key than a format string.
    struct PC_Help_Section {
        // The number comes last and is not padded: the first key ends in "_1", not in "_01" as a
        // question number would. The four keys are separate terms, and whether they are joined or
        // laid out one by one is up to the caller.
        static constexpr std::string_view contact_us_1() { return "PC_Help_Section/contact_us_1"; }
        static constexpr std::string_view contact_us_2() { return "PC_Help_Section/contact_us_2"; }
        static constexpr std::string_view contact_us_3() { return "PC_Help_Section/contact_us_3"; }
        static constexpr std::string_view contact_us_4() { return "PC_Help_Section/contact_us_4"; }
        // As with the other _link names in this category, the result is a key to look up and not
        // something that can be opened directly.
        static constexpr std::string_view facebook_link() {
            return "PC_Help_Section/facebook_link";
        }
        // The answer ends in _a and its question in _q. By name the answer comes first, so a
        // screen that follows declaration order would show each answer above its question. Entries
        // 01 to 05 have exactly one key of each kind and need no platform choice.
        static constexpr std::string_view faq_01_a() { return "PC_Help_Section/faq_01_a"; }
        static constexpr std::string_view faq_01_q() { return "PC_Help_Section/faq_01_q"; }
        static constexpr std::string_view faq_02_a() { return "PC_Help_Section/faq_02_a"; }
        static constexpr std::string_view faq_02_q() { return "PC_Help_Section/faq_02_q"; }
        static constexpr std::string_view faq_03_a() { return "PC_Help_Section/faq_03_a"; }
        static constexpr std::string_view faq_03_q() { return "PC_Help_Section/faq_03_q"; }
        static constexpr std::string_view faq_04_a() { return "PC_Help_Section/faq_04_a"; }
        static constexpr std::string_view faq_04_q() { return "PC_Help_Section/faq_04_q"; }
        static constexpr std::string_view faq_05_a() { return "PC_Help_Section/faq_05_a"; }
        static constexpr std::string_view faq_05_q() { return "PC_Help_Section/faq_05_q"; }
        // In entry 06 both the answer and the question exist once for Android and once for iOS.
        // The caller must use the same platform for both; mixing them pairs a question with the
        // other platform's answer. There is no plain "faq_06_a" or "faq_06_q" to fall back on.
        static constexpr std::string_view faq_06_a_android() {
            return "PC_Help_Section/faq_06_a_android";
        }
        static constexpr std::string_view faq_06_a_ios() { return "PC_Help_Section/faq_06_a_ios"; }
        static constexpr std::string_view faq_06_q_android() {
            return "PC_Help_Section/faq_06_q_android";
        }
        static constexpr std::string_view faq_06_q_ios() { return "PC_Help_Section/faq_06_q_ios"; }
        // In entry 07 only the answer depends on the platform, while faq_07_q is shared. Adding a
        // platform suffix to every part of an entry would therefore work for 06 and give a key
        // outside this list for question 07.
        static constexpr std::string_view faq_07_a_android() {
            return "PC_Help_Section/faq_07_a_android";
        }
        static constexpr std::string_view faq_07_a_ios() { return "PC_Help_Section/faq_07_a_ios"; }
        static constexpr std::string_view faq_07_q() { return "PC_Help_Section/faq_07_q"; }
        // Entry 8 is split like entry 07 but its number has no leading zero. A two-digit format
        // turns 8 into "08" and gives "faq_08_q", which is not among these keys; the key is
        // "faq_8_q".
        static constexpr std::string_view faq_8_a_android() {
            return "PC_Help_Section/faq_8_a_android";
        }
        static constexpr std::string_view faq_8_a_ios() { return "PC_Help_Section/faq_8_a_ios"; }
        static constexpr std::string_view faq_8_q() { return "PC_Help_Section/faq_8_q"; }
        // Begins with "faq_" as the questions and answers do but has no number. Code that picks
        // entries by that prefix has to leave this one out before it reads a number from the name.
        static constexpr std::string_view faq_title() { return "PC_Help_Section/faq_title"; }
        static constexpr std::string_view instagram_link() {
            return "PC_Help_Section/instagram_link";
        }
        // The characters after the slash match the function name one for one, double letters
        // included. Changing the literal alone would compile and quietly ask for a different term,
        // because nothing here compares it with the string table.
        static constexpr std::string_view mailling_list_link() {
            return "PC_Help_Section/mailling_list_link";
        }
        static constexpr std::string_view twitter_link() { return "PC_Help_Section/twitter_link"; }
        static constexpr std::string_view youtube_link() { return "PC_Help_Section/youtube_link"; }
    };
    // Names fall into families by their first part: cat_, cred_ and sec_, with Category standing
    // apart. Most cred_ names end in the same words as a cat_ name, which suggests how they pair,
    // but nothing in the code ties them together and a few do not match. Treat the pairing as
    // something the caller must state explicitly.
    struct Credits {
        // A key in its own right and also the beginning of four others: cat_art_2d, cat_art_3d,
        // cat_art_animation and cat_art_supervision. A test for "Credits/cat_art" has to compare
        // the whole key, or it takes in all five.
        static constexpr std::string_view cat_art() { return "Credits/cat_art"; }
        static constexpr std::string_view cat_art_2d() { return "Credits/cat_art_2d"; }
        static constexpr std::string_view cat_art_3d() { return "Credits/cat_art_3d"; }
        static constexpr std::string_view cat_art_animation() {
            return "Credits/cat_art_animation";
        }
        static constexpr std::string_view cat_art_supervision() {
            return "Credits/cat_art_supervision";
        }
        // Its counterpart in the cred_ family ends in "associate_producer", not in
        // "associat_prod". Replacing the prefix of one name does not give the other, so the two
        // have to be listed as a pair.
        static constexpr std::string_view cat_associat_prod() {
            return "Credits/cat_associat_prod";
        }
        static constexpr std::string_view cat_audio_lead_sound_design() {
            return "Credits/cat_audio_lead_sound_design";
        }
        static constexpr std::string_view cat_cco() { return "Credits/cat_cco"; }
        static constexpr std::string_view cat_ceo() { return "Credits/cat_ceo"; }
        // One of four cat_ names that end in _heading; the others cover management, marketing_cs
        // and production. No cred_ name has that ending, so a step that looks for a cred_ partner
        // for every cat_ key must pass over these four.
        static constexpr std::string_view cat_char_voices_heading() {
            return "Credits/cat_char_voices_heading";
        }
        static constexpr std::string_view cat_creative_supervision() {
            return "Credits/cat_creative_supervision";
        }
        static constexpr std::string_view cat_cs() { return "Credits/cat_cs"; }
        static constexpr std::string_view cat_dev_ops_engineer() {
            return "Credits/cat_dev_ops_engineer";
        }
        // Distinct from cat_eng_QM, which is declared near the end of the category, and from
        // cat_engineering_supervision, which begins with the same letters. Only a comparison of
        // the complete key separates the three.
        static constexpr std::string_view cat_eng() { return "Credits/cat_eng"; }
        static constexpr std::string_view cat_engineering_supervision() {
            return "Credits/cat_engineering_supervision";
        }
        static constexpr std::string_view cat_financial_controller() {
            return "Credits/cat_financial_controller";
        }
        static constexpr std::string_view cat_game_designer() {
            return "Credits/cat_game_designer";
        }
        static constexpr std::string_view cat_head_of_studio() {
            return "Credits/cat_head_of_studio";
        }
        static constexpr std::string_view cat_hr() { return "Credits/cat_hr"; }
        static constexpr std::string_view cat_management_heading() {
            return "Credits/cat_management_heading";
        }
        static constexpr std::string_view cat_marketing() { return "Credits/cat_marketing"; }
        static constexpr std::string_view cat_marketing_cs_heading() {
            return "Credits/cat_marketing_cs_heading";
        }
        static constexpr std::string_view cat_musical_composition() {
            return "Credits/cat_musical_composition";
        }
        // Three more names start with these letters: cat_prod_mgmt, cat_producer_LD and
        // cat_production_heading. The character after "prod" decides, so a prefix test needs at
        // least the full name, and an exact comparison is simpler.
        static constexpr std::string_view cat_prod() { return "Credits/cat_prod"; }
        static constexpr std::string_view cat_prod_mgmt() { return "Credits/cat_prod_mgmt"; }
        static constexpr std::string_view cat_producer_LD() { return "Credits/cat_producer_LD"; }
        static constexpr std::string_view cat_production_heading() {
            return "Credits/cat_production_heading";
        }
        // A different term from cat_quality_assurance, and the cred_ names keep the two apart:
        // those with cred_qm_ use qa_release, and the one with cred_kq_ uses quality_assurance.
        static constexpr std::string_view cat_qa_release() { return "Credits/cat_qa_release"; }
        static constexpr std::string_view cat_quality_assurance() {
            return "Credits/cat_quality_assurance";
        }
        static constexpr std::string_view cat_vid_prod() { return "Credits/cat_vid_prod"; }
        static constexpr std::string_view cat_voice_talent() { return "Credits/cat_voice_talent"; }
        // Names with cred_qm_ carry a group before the role: mgmt for nine, mkt for three and prod
        // for eleven. The same role can occur in more than one group, as art does in mgmt and mkt,
        // so the role alone does not identify a key. For all nine mgmt names, the part after the
        // group also exists as a cat_ name; here "art" leads to cat_art.
        static constexpr std::string_view cred_qm_mgmt_art() { return "Credits/cred_qm_mgmt_art"; }
        static constexpr std::string_view cred_qm_mgmt_cco() { return "Credits/cred_qm_mgmt_cco"; }
        static constexpr std::string_view cred_qm_mgmt_ceo() { return "Credits/cred_qm_mgmt_ceo"; }
        static constexpr std::string_view cred_qm_mgmt_eng() { return "Credits/cred_qm_mgmt_eng"; }
        static constexpr std::string_view cred_qm_mgmt_financial_controller() {
            return "Credits/cred_qm_mgmt_financial_controller";
        }
        static constexpr std::string_view cred_qm_mgmt_head_of_studio() {
            return "Credits/cred_qm_mgmt_head_of_studio";
        }
        static constexpr std::string_view cred_qm_mgmt_hr() { return "Credits/cred_qm_mgmt_hr"; }
        static constexpr std::string_view cred_qm_mgmt_prod() {
            return "Credits/cred_qm_mgmt_prod";
        }
        static constexpr std::string_view cred_qm_mgmt_qa_release() {
            return "Credits/cred_qm_mgmt_qa_release";
        }
        // The mkt group has three roles, art, cs and marketing, and each has a cat_ name with the
        // same ending.
        static constexpr std::string_view cred_qm_mkt_art() { return "Credits/cred_qm_mkt_art"; }
        static constexpr std::string_view cred_qm_mkt_cs() { return "Credits/cred_qm_mkt_cs"; }
        static constexpr std::string_view cred_qm_mkt_marketing() {
            return "Credits/cred_qm_mkt_marketing";
        }
        // The words are in the other order than in cat_art_3d. This name and
        // cred_qm_prod_associate_producer are the two in the prod group whose ending has no equal
        // among the cat_ names; the other nine match.
        static constexpr std::string_view cred_qm_prod_3d_art() {
            return "Credits/cred_qm_prod_3d_art";
        }
        static constexpr std::string_view cred_qm_prod_art_supervision() {
            return "Credits/cred_qm_prod_art_supervision";
        }
        static constexpr std::string_view cred_qm_prod_associate_producer() {
            return "Credits/cred_qm_prod_associate_producer";
        }
        static constexpr std::string_view cred_qm_prod_audio_lead_sound_design() {
            return "Credits/cred_qm_prod_audio_lead_sound_design";
        }
        static constexpr std::string_view cred_qm_prod_creative_supervision() {
            return "Credits/cred_qm_prod_creative_supervision";
        }
        static constexpr std::string_view cred_qm_prod_dev_ops_engineer() {
            return "Credits/cred_qm_prod_dev_ops_engineer";
        }
        // Ends in eng_QM and so corresponds by name to cat_eng_QM, not to cat_eng. The roles
        // cred_qm_mgmt_eng and cred_kq_eng are the ones that match the shorter name.
        static constexpr std::string_view cred_qm_prod_eng_QM() {
            return "Credits/cred_qm_prod_eng_QM";
        }
        static constexpr std::string_view cred_qm_prod_engineering_supervision() {
            return "Credits/cred_qm_prod_engineering_supervision";
        }
        static constexpr std::string_view cred_qm_prod_musical_composition() {
            return "Credits/cred_qm_prod_musical_composition";
        }
        static constexpr std::string_view cred_qm_prod_producer_LD() {
            return "Credits/cred_qm_prod_producer_LD";
        }
        static constexpr std::string_view cred_qm_prod_qa_release() {
            return "Credits/cred_qm_prod_qa_release";
        }
        // Names with cred_kq_ have no group part: the role follows at once. Code that splits a
        // cred_ name on underscores and takes the third piece as a group would read "art" here and
        // "financial" from the financial_controller name. All eight roles match the ending of a
        // cat_ name.
        static constexpr std::string_view cred_kq_art() { return "Credits/cred_kq_art"; }
        static constexpr std::string_view cred_kq_ceo() { return "Credits/cred_kq_ceo"; }
        static constexpr std::string_view cred_kq_eng() { return "Credits/cred_kq_eng"; }
        static constexpr std::string_view cred_kq_financial_controller() {
            return "Credits/cred_kq_financial_controller";
        }
        static constexpr std::string_view cred_kq_game_designer() {
            return "Credits/cred_kq_game_designer";
        }
        static constexpr std::string_view cred_kq_prod_mgmt() {
            return "Credits/cred_kq_prod_mgmt";
        }
        static constexpr std::string_view cred_kq_quality_assurance() {
            return "Credits/cred_kq_quality_assurance";
        }
        static constexpr std::string_view cred_kq_voice_talent() {
            return "Credits/cred_kq_voice_talent";
        }
        // First of four sec_ names. They are not declared together: Category and cat_eng_QM stand
        // between the third and sec_top_line_funding, so a range of neighbouring functions is not
        // the same as the family.
        static constexpr std::string_view sec_Orlenby() { return "Credits/sec_Orlenby"; }
        static constexpr std::string_view sec_Quillmoth() { return "Credits/sec_Quillmoth"; }
        static constexpr std::string_view sec_Harrowfen() { return "Credits/sec_Harrowfen"; }
        // The word is the term's own name here, and the part before the slash is still Credits. It
        // has none of the three family prefixes, so code that sorts credits by prefix needs a case
        // for it or must ignore it.
        static constexpr std::string_view Category() { return "Credits/Category"; }
        static constexpr std::string_view cat_eng_QM() { return "Credits/cat_eng_QM"; }
        static constexpr std::string_view sec_top_line_funding() {
            return "Credits/sec_top_line_funding";
        }
    };
    // Names are an area, optionally followed by a skill. Five areas also have a key for the area
    // itself: Creativity, Engineering, Math, Science and Technology. Emotional and
    // Executive_Function occur only with a skill. The area cannot be found by cutting at the first
    // underscore, since Executive_Function contains one: that cut would leave "Executive".
    struct LearningIcons {
        static constexpr std::string_view Creativity() { return "LearningIcons/Creativity"; }
        // Capitals in the skill part vary within one area: Art, Imagination and Music have them,
        // pretend_play and story_telling do not. An exact lookup depends on this, so a skill name
        // should not be recased to fit the others.
        static constexpr std::string_view Creativity_Art() {
            return "LearningIcons/Creativity_Art";
        }
        static constexpr std::string_view Creativity_Imagination() {
            return "LearningIcons/Creativity_Imagination";
        }
        static constexpr std::string_view Creativity_Music() {
            return "LearningIcons/Creativity_Music";
        }
        static constexpr std::string_view Creativity_pretend_play() {
            return "LearningIcons/Creativity_pretend_play";
        }
        static constexpr std::string_view Creativity_story_telling() {
            return "LearningIcons/Creativity_story_telling";
        }
        // There is no "LearningIcons/Emotional" in this list. A fallback from a skill to its area
        // works for Math_shapes, which leads to Math, but has nothing to reach from here or from
        // the four Executive_Function names.
        static constexpr std::string_view Emotional_confidence() {
            return "LearningIcons/Emotional_confidence";
        }
        static constexpr std::string_view Emotional_resilience() {
            return "LearningIcons/Emotional_resilience";
        }
        static constexpr std::string_view Emotional_self_expression() {
            return "LearningIcons/Emotional_self_expression";
        }
        // Serves both as the key of the area and as the beginning of its one skill,
        // Engineering_problem_solving. To list the skills without the area, test for the name
        // followed by an underscore.
        static constexpr std::string_view Engineering() { return "LearningIcons/Engineering"; }
        static constexpr std::string_view Engineering_problem_solving() {
            return "LearningIcons/Engineering_problem_solving";
        }
        static constexpr std::string_view Executive_Function_focus_attention() {
            return "LearningIcons/Executive_Function_focus_attention";
        }
        static constexpr std::string_view Executive_Function_persistence() {
            return "LearningIcons/Executive_Function_persistence";
        }
        static constexpr std::string_view Executive_Function_planning() {
            return "LearningIcons/Executive_Function_planning";
        }
        static constexpr std::string_view Executive_Function_working_memory() {
            return "LearningIcons/Executive_Function_working_memory";
        }
        // The area with the most skills, eight beside its own key. They are independent constants,
        // so a skill added to the term list does not reach a hand-written list of Math keys unless
        // that list is extended too.
        static constexpr std::string_view Math() { return "LearningIcons/Math"; }
        static constexpr std::string_view Math_matching() { return "LearningIcons/Math_matching"; }
        static constexpr std::string_view Math_numbers_and_counting() {
            return "LearningIcons/Math_numbers_and_counting";
        }
        static constexpr std::string_view Math_ordering() { return "LearningIcons/Math_ordering"; }
        static constexpr std::string_view Math_patterns() { return "LearningIcons/Math_patterns"; }
        static constexpr std::string_view Math_shapes() { return "LearningIcons/Math_shapes"; }
        static constexpr std::string_view Math_sorting() { return "LearningIcons/Math_sorting"; }
        static constexpr std::string_view Math_spatial_relations() {
            return "LearningIcons/Math_spatial_relations";
        }
        static constexpr std::string_view Math_subitizing() {
            return "LearningIcons/Math_subitizing";
        }
        static constexpr std::string_view Science() { return "LearningIcons/Science"; }
        static constexpr std::string_view Science_mixing_colors() {
            return "LearningIcons/Science_mixing_colors";
        }
        static constexpr std::string_view Science_nature() {
            return "LearningIcons/Science_nature";
        }
        static constexpr std::string_view Science_weather() {
            return "LearningIcons/Science_weather";
        }
        static constexpr std::string_view Technology() { return "LearningIcons/Technology"; }
        static constexpr std::string_view Technology_coding() {
            return "LearningIcons/Technology_coding";
        }
        static constexpr std::string_view Technology_machines_tools() {
            return "LearningIcons/Technology_machines_tools";
        }
    };
    // These are keys of language names to be shown, not the locale codes that select a
    // translation. In the string table document a translation is marked by a Locale key such as
    // "EN", while "Languages/English" is the key of an item, which can itself have a text for each
    // locale.
    struct Languages {
        static constexpr std::string_view English() { return "Languages/English"; }
        static constexpr std::string_view French() { return "Languages/French"; }
        static constexpr std::string_view German() { return "Languages/German"; }
        // Carries a suffix after the language, as Spanish_LA does, while the other three names are
        // the language alone. There is no "Languages/Portuguese" here, so shortening the name to
        // the bare language loses the key.
        static constexpr std::string_view Portuguese_BR() { return "Languages/Portuguese_BR"; }
        static constexpr std::string_view Spanish_LA() { return "Languages/Spanish_LA"; }
    };
    // Allowed as a struct name because only the lower-case word is reserved in C++. It is a
    // category like the rest: nothing falls back to it when a key in another category has no
    // entry.
    struct Default {
        // The result is the key text and not a font, so whatever uses it must look it up first.
        // This name and the next are in capitals throughout and differ only in their first word;
        // exact comparison needs the capitals kept.
        static constexpr std::string_view CHILD_FACING_FONT_SELECT() {
            return "Default/CHILD_FACING_FONT_SELECT";
        }
        static constexpr std::string_view PARENT_FACING_FONT_SELECT() {
            return "Default/PARENT_FACING_FONT_SELECT";
        }
        static constexpr std::string_view QXVLogo_Atlas() { return "Default/QXVLogo_Atlas"; }
        static constexpr std::string_view app_name() { return "Default/app_name"; }
    };
    // Six keys for general labels and twelve that end in _title. CrossPromo_old repeats all six
    // labels and eight of the titles under its own prefix, so a caller has to stay with one of the
    // two structs: a label from one and a title from the other are looked up as unrelated terms.
    struct CrossPromo {
        static constexpr std::string_view advertisement_label() {
            return "CrossPromo/advertisement_label";
        }
        // Also the beginning of the longer more_from_ key in this category. The two are separate
        // terms, and the shorter one is not completed by code here; anything to be added after its
        // text is up to the caller.
        static constexpr std::string_view more_from() { return "CrossPromo/more_from"; }
        static constexpr std::string_view preorder_label() { return "CrossPromo/preorder_label"; }
        static constexpr std::string_view preregister_label() {
            return "CrossPromo/preregister_label";
        }
        static constexpr std::string_view sale_label() { return "CrossPromo/sale_label"; }
        static constexpr std::string_view more_from_quillmoth() {
            return "CrossPromo/more_from_quillmoth";
        }
        // First of the twelve title keys. In this category a title has no matching _text or
        // _calltoaction key, in contrast to CrossPromo_old, so code written for the three-part
        // entries there cannot be pointed here by changing the prefix alone.
        static constexpr std::string_view tamblinvorbobuilders_title() {
            return "CrossPromo/tamblinvorbobuilders_title";
        }
        static constexpr std::string_view pibbopuddlepark_title() {
            return "CrossPromo/pibbopuddlepark_title";
        }
        static constexpr std::string_view zinnistarsailors_title() {
            return "CrossPromo/zinnistarsailors_title";
        }
        static constexpr std::string_view bunjobakeshop_title() {
            return "CrossPromo/bunjobakeshop_title";
        }
        static constexpr std::string_view tamblinharbour_title() {
            return "CrossPromo/tamblinharbour_title";
        }
        static constexpr std::string_view vorbotrainyard_title() {
            return "CrossPromo/vorbotrainyard_title";
        }
        static constexpr std::string_view moonmeadowfarm_title() {
            return "CrossPromo/moonmeadowfarm_title";
        }
        static constexpr std::string_view glowgardenabc_title() {
            return "CrossPromo/glowgardenabc_title";
        }
        // The last title that also exists in CrossPromo_old. The three after it, and the first
        // title of this category, have no key there.
        static constexpr std::string_view tinkertowers_title() {
            return "CrossPromo/tinkertowers_title";
        }
        static constexpr std::string_view snowpeakrescue_title() {
            return "CrossPromo/snowpeakrescue_title";
        }
        static constexpr std::string_view bubblereefpals_title() {
            return "CrossPromo/bubblereefpals_title";
        }
        static constexpr std::string_view sunnystreetband_title() {
            return "CrossPromo/sunnystreetband_title";
        }
    };
    // Its name begins with the whole name of CrossPromo, so a category filter must include the
    // slash: "CrossPromo/" selects the other struct alone, whereas "CrossPromo" selects both.
    // After seven labels it holds eleven entries of three keys each, ending in _title, _text and
    // _calltoaction, which makes forty keys.
    struct CrossPromo_old {
        static constexpr std::string_view advertisement_label() {
            return "CrossPromo_old/advertisement_label";
        }
        // The one label here without a counterpart in CrossPromo. A generic function that takes
        // either struct as its template argument and calls this name compiles for this struct
        // only.
        static constexpr std::string_view coming_soon_label() {
            return "CrossPromo_old/coming_soon_label";
        }
        static constexpr std::string_view more_from() { return "CrossPromo_old/more_from"; }
        static constexpr std::string_view more_from_quillmoth() {
            return "CrossPromo_old/more_from_quillmoth";
        }
        static constexpr std::string_view preorder_label() {
            return "CrossPromo_old/preorder_label";
        }
        static constexpr std::string_view preregister_label() {
            return "CrossPromo_old/preregister_label";
        }
        static constexpr std::string_view sale_label() { return "CrossPromo_old/sale_label"; }
        // Start of the three-part entries. The stem before the last underscore is the same for
        // title, text and calltoaction, so a caller can keep the stem and add the part; take care
        // to cut at the last underscore, as some stems contain one themselves.
        static constexpr std::string_view pibbopuddlepark_title() {
            return "CrossPromo_old/pibbopuddlepark_title";
        }
        static constexpr std::string_view pibbopuddlepark_text() {
            return "CrossPromo_old/pibbopuddlepark_text";
        }
        static constexpr std::string_view pibbopuddlepark_calltoaction() {
            return "CrossPromo_old/pibbopuddlepark_calltoaction";
        }
        static constexpr std::string_view zinnistarsailors_title() {
            return "CrossPromo_old/zinnistarsailors_title";
        }
        static constexpr std::string_view zinnistarsailors_text() {
            return "CrossPromo_old/zinnistarsailors_text";
        }
        static constexpr std::string_view zinnistarsailors_calltoaction() {
            return "CrossPromo_old/zinnistarsailors_calltoaction";
        }
        static constexpr std::string_view bunjobakeshop_title() {
            return "CrossPromo_old/bunjobakeshop_title";
        }
        static constexpr std::string_view bunjobakeshop_text() {
            return "CrossPromo_old/bunjobakeshop_text";
        }
        static constexpr std::string_view bunjobakeshop_calltoaction() {
            return "CrossPromo_old/bunjobakeshop_calltoaction";
        }
        static constexpr std::string_view tamblinharbour_title() {
            return "CrossPromo_old/tamblinharbour_title";
        }
        static constexpr std::string_view tamblinharbour_text() {
            return "CrossPromo_old/tamblinharbour_text";
        }
        static constexpr std::string_view tamblinharbour_calltoaction() {
            return "CrossPromo_old/tamblinharbour_calltoaction";
        }
        static constexpr std::string_view vorbotrainyard_title() {
            return "CrossPromo_old/vorbotrainyard_title";
        }
        static constexpr std::string_view vorbotrainyard_text() {
            return "CrossPromo_old/vorbotrainyard_text";
        }
        static constexpr std::string_view vorbotrainyard_calltoaction() {
            return "CrossPromo_old/vorbotrainyard_calltoaction";
        }
        static constexpr std::string_view moonmeadowfarm_title() {
            return "CrossPromo_old/moonmeadowfarm_title";
        }
        static constexpr std::string_view moonmeadowfarm_text() {
            return "CrossPromo_old/moonmeadowfarm_text";
        }
        static constexpr std::string_view moonmeadowfarm_calltoaction() {
            return "CrossPromo_old/moonmeadowfarm_calltoaction";
        }
        static constexpr std::string_view glowgardenabc_title() {
            return "CrossPromo_old/glowgardenabc_title";
        }
        static constexpr std::string_view glowgardenabc_text() {
            return "CrossPromo_old/glowgardenabc_text";
        }
        static constexpr std::string_view glowgardenabc_calltoaction() {
            return "CrossPromo_old/glowgardenabc_calltoaction";
        }
        // This stem occurs in no CrossPromo title. Code that walks the entries here and asks for
        // the same title under the other prefix finds no key for it.
        static constexpr std::string_view cloudkitchen_title() {
            return "CrossPromo_old/cloudkitchen_title";
        }
        static constexpr std::string_view cloudkitchen_text() {
            return "CrossPromo_old/cloudkitchen_text";
        }
        static constexpr std::string_view cloudkitchen_calltoaction() {
            return "CrossPromo_old/cloudkitchen_calltoaction";
        }
        // The preorder form is a complete second set of three keys beside the plain one. Its stem
        // ends in "_preorder", so cutting at the first underscore would merge it with the plain
        // entry. Which set applies is decided by the caller, and all three parts should come from
        // the same set.
        static constexpr std::string_view cloudkitchen_preorder_title() {
            return "CrossPromo_old/cloudkitchen_preorder_title";
        }
        static constexpr std::string_view cloudkitchen_preorder_text() {
            return "CrossPromo_old/cloudkitchen_preorder_text";
        }
        static constexpr std::string_view cloudkitchen_preorder_calltoaction() {
            return "CrossPromo_old/cloudkitchen_preorder_calltoaction";
        }
        static constexpr std::string_view tinkertowers_title() {
            return "CrossPromo_old/tinkertowers_title";
        }
        static constexpr std::string_view tinkertowers_text() {
            return "CrossPromo_old/tinkertowers_text";
        }
        static constexpr std::string_view tinkertowers_calltoaction() {
            return "CrossPromo_old/tinkertowers_calltoaction";
        }
        // The second and last entry with a preorder set. For the other stems, adding "_preorder"
        // gives keys that are not declared, so the form cannot be asked for in general.
        static constexpr std::string_view tinkertowers_preorder_title() {
            return "CrossPromo_old/tinkertowers_preorder_title";
        }
        static constexpr std::string_view tinkertowers_preorder_text() {
            return "CrossPromo_old/tinkertowers_preorder_text";
        }
        static constexpr std::string_view tinkertowers_preorder_calltoaction() {
            return "CrossPromo_old/tinkertowers_preorder_calltoaction";
        }
    };
    // First of eleven categories that share three function names: activity_1_liner,
    // activity_title_AllCaps and activity_title_TitleCase. A template that takes the struct as its
    // argument can rely on those three. The _header names differ from category to category and
    // have to be handled one by one.
    struct Coding {
        // The digit separates this key from Codestem_header, and it comes first because "2" sorts
        // before the underscore. For the same reason CodingGame_header stands before Coding_header
        // and Codinglearn_header after it.
        static constexpr std::string_view Codestem2_header() { return "Coding/Codestem2_header"; }
        static constexpr std::string_view Codestem_header() { return "Coding/Codestem_header"; }
        static constexpr std::string_view CodingGame_header() { return "Coding/CodingGame_header"; }
        static constexpr std::string_view Coding_header() { return "Coding/Coding_header"; }
        // Play tips come as a pair numbered 1 and 2 without padding. In six of the eleven activity
        // categories the part before "_playtip" equals the category name; four use another stem,
        // and Shapes has no play tips at all.
        static constexpr std::string_view Coding_playtip1() { return "Coding/Coding_playtip1"; }
        static constexpr std::string_view Coding_playtip2() { return "Coding/Coding_playtip2"; }
        static constexpr std::string_view Codinglearn_header() {
            return "Coding/Codinglearn_header";
        }
        static constexpr std::string_view activity_1_liner() { return "Coding/activity_1_liner"; }
        // The capitals form is a term of its own beside the TitleCase one. The caller picks the
        // form it needs and does not have to convert case, which would be unreliable for text in
        // many languages. The two texts must be kept in step in the string table.
        static constexpr std::string_view activity_title_AllCaps() {
            return "Coding/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "Coding/activity_title_TitleCase";
        }
    };
    // Holds two names that differ only in the case of one letter, CountNumber_header and
    // Countnumber_header. C++ and an exact lookup treat them as two, so both are valid here, but a
    // tool or table that ignores case would let one take the place of the other.
    struct Counting {
        static constexpr std::string_view CountNumber_header() {
            return "Counting/CountNumber_header";
        }
        static constexpr std::string_view CountQuant_header() {
            return "Counting/CountQuant_header";
        }
        static constexpr std::string_view CountingGame_header() {
            return "Counting/CountingGame_header";
        }
        static constexpr std::string_view Counting_header() { return "Counting/Counting_header"; }
        static constexpr std::string_view Counting_playtip1() {
            return "Counting/Counting_playtip1";
        }
        static constexpr std::string_view Counting_playtip2() {
            return "Counting/Counting_playtip2";
        }
        // Compare the small "n" with the capital in CountNumber_header. The wrong choice still
        // compiles and returns a valid key, so check the letter when editing a call.
        static constexpr std::string_view Countnumber_header() {
            return "Counting/Countnumber_header";
        }
        static constexpr std::string_view activity_1_liner() { return "Counting/activity_1_liner"; }
        static constexpr std::string_view activity_title_AllCaps() {
            return "Counting/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "Counting/activity_title_TitleCase";
        }
    };
    // Besides the three shared activity names, this category has four headers, two play tips and
    // the keys num_packs and num_scenes. Only four of the activity categories have that last pair,
    // so a template that calls it cannot be used with the others.
    struct IntoTheWoods {
        static constexpr std::string_view IntoTheWoods_playtip1() {
            return "IntoTheWoods/IntoTheWoods_playtip1";
        }
        static constexpr std::string_view IntoTheWoods_playtip2() {
            return "IntoTheWoods/IntoTheWoods_playtip2";
        }
        static constexpr std::string_view LetTheCaveBirdIn_header() {
            return "IntoTheWoods/LetTheCaveBirdIn_header";
        }
        static constexpr std::string_view PlentifulPinecones_header() {
            return "IntoTheWoods/PlentifulPinecones_header";
        }
        static constexpr std::string_view SingingStones_header() {
            return "IntoTheWoods/SingingStones_header";
        }
        static constexpr std::string_view WoodlandMaze_header() {
            return "IntoTheWoods/WoodlandMaze_header";
        }
        static constexpr std::string_view activity_1_liner() {
            return "IntoTheWoods/activity_1_liner";
        }
        static constexpr std::string_view activity_title_AllCaps() {
            return "IntoTheWoods/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "IntoTheWoods/activity_title_TitleCase";
        }
        // Despite the name, the result is text and not a count: it is the key
        // "IntoTheWoods/num_packs". Any number has to come from the string found under that key,
        // and converting the key itself to an integer would fail.
        static constexpr std::string_view num_packs() { return "IntoTheWoods/num_packs"; }
        static constexpr std::string_view num_scenes() { return "IntoTheWoods/num_scenes"; }
    };
    // Has the same make-up as IntoTheWoods, with one header more: five in place of four. Code that
    // shows the headers of an activity should take their number from its own list and not assume
    // four.
    struct VeradaDudov {
        static constexpr std::string_view BlastOff_header() {
            return "VeradaDudov/BlastOff_header";
        }
        static constexpr std::string_view ColorIt_header() { return "VeradaDudov/ColorIt_header"; }
        static constexpr std::string_view VeradaDudov_playtip1() {
            return "VeradaDudov/VeradaDudov_playtip1";
        }
        static constexpr std::string_view VeradaDudov_playtip2() {
            return "VeradaDudov/VeradaDudov_playtip2";
        }
        static constexpr std::string_view RocketLift_header() {
            return "VeradaDudov/RocketLift_header";
        }
        static constexpr std::string_view ShapesPuzzle_header() {
            return "VeradaDudov/ShapesPuzzle_header";
        }
        static constexpr std::string_view SortItOut_header() {
            return "VeradaDudov/SortItOut_header";
        }
        static constexpr std::string_view activity_1_liner() {
            return "VeradaDudov/activity_1_liner";
        }
        static constexpr std::string_view activity_title_AllCaps() {
            return "VeradaDudov/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "VeradaDudov/activity_title_TitleCase";
        }
        // Like its neighbour num_scenes, a key whose text must be looked up. The function returns
        // the same view on every call and does not follow what is installed or unlocked.
        static constexpr std::string_view num_packs() { return "VeradaDudov/num_packs"; }
        static constexpr std::string_view num_scenes() { return "VeradaDudov/num_scenes"; }
    };
    // Four headers, a pair of play tips and the num_ pair. Three of the header names begin with
    // the same word and the fourth has it in the middle, so a search for headers should go by the
    // _header ending and not by a common start.
    struct RevavEzadi {
        static constexpr std::string_view SlimeArt_header() { return "RevavEzadi/SlimeArt_header"; }
        static constexpr std::string_view SlimeColors_header() {
            return "RevavEzadi/SlimeColors_header";
        }
        static constexpr std::string_view SlimeWash_header() {
            return "RevavEzadi/SlimeWash_header";
        }
        static constexpr std::string_view StuckInSlime_header() {
            return "RevavEzadi/StuckInSlime_header";
        }
        static constexpr std::string_view RevavEzadi_playtip1() {
            return "RevavEzadi/RevavEzadi_playtip1";
        }
        static constexpr std::string_view RevavEzadi_playtip2() {
            return "RevavEzadi/RevavEzadi_playtip2";
        }
        static constexpr std::string_view activity_1_liner() {
            return "RevavEzadi/activity_1_liner";
        }
        static constexpr std::string_view activity_title_AllCaps() {
            return "RevavEzadi/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "RevavEzadi/activity_title_TitleCase";
        }
        static constexpr std::string_view num_packs() { return "RevavEzadi/num_packs"; }
        static constexpr std::string_view num_scenes() { return "RevavEzadi/num_scenes"; }
    };
    // The play tips here use a shorter stem than the category: the name before the slash contains
    // "Quest" and the one after it does not. Building the key from the category name twice, as
    // would work for Coding or IntoTheWoods, gives one that is not in this list.
    struct BunjoBouncyQuestWoods {
        static constexpr std::string_view BunjoBouncyWoods_playtip1() {
            return "BunjoBouncyQuestWoods/BunjoBouncyWoods_playtip1";
        }
        static constexpr std::string_view BunjoBouncyWoods_playtip2() {
            return "BunjoBouncyQuestWoods/BunjoBouncyWoods_playtip2";
        }
        static constexpr std::string_view BunjoForest_header() {
            return "BunjoBouncyQuestWoods/BunjoForest_header";
        }
        static constexpr std::string_view EarnCookies_header() {
            return "BunjoBouncyQuestWoods/EarnCookies_header";
        }
        static constexpr std::string_view PhysicsFun_header() {
            return "BunjoBouncyQuestWoods/PhysicsFun_header";
        }
        static constexpr std::string_view TakeAim_header() {
            return "BunjoBouncyQuestWoods/TakeAim_header";
        }
        static constexpr std::string_view activity_1_liner() {
            return "BunjoBouncyQuestWoods/activity_1_liner";
        }
        static constexpr std::string_view activity_title_AllCaps() {
            return "BunjoBouncyQuestWoods/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "BunjoBouncyQuestWoods/activity_title_TitleCase";
        }
        // The last category with the num_ pair. The four categories that follow have neither
        // function, which a template would report at compile time and a joined string only at
        // lookup.
        static constexpr std::string_view num_packs() { return "BunjoBouncyQuestWoods/num_packs"; }
        static constexpr std::string_view num_scenes() {
            return "BunjoBouncyQuestWoods/num_scenes";
        }
    };
    // The category name ends in "s" and the play tip stem does not: the key is
    // "Jigsaws/Jigsaw_playtip1". The category part and the stem must therefore be kept as two
    // separate values.
    struct Jigsaws {
        static constexpr std::string_view JigsawSub_header() { return "Jigsaws/JigsawSub_header"; }
        static constexpr std::string_view Jigsaw_header() { return "Jigsaws/Jigsaw_header"; }
        static constexpr std::string_view Jigsaw_playtip1() { return "Jigsaws/Jigsaw_playtip1"; }
        static constexpr std::string_view Jigsaw_playtip2() { return "Jigsaws/Jigsaw_playtip2"; }
        static constexpr std::string_view Jigsawnmake_header() {
            return "Jigsaws/Jigsawnmake_header";
        }
        static constexpr std::string_view Jigsawusicname_header() {
            return "Jigsaws/Jigsawusicname_header";
        }
        static constexpr std::string_view activity_1_liner() { return "Jigsaws/activity_1_liner"; }
        static constexpr std::string_view activity_title_AllCaps() {
            return "Jigsaws/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "Jigsaws/activity_title_TitleCase";
        }
        // A separate key from Jigsaw_header, one letter shorter. Since it is also the tail of that
        // longer key, a search for the text "igsaw_header" finds both; compare the entire key,
        // category included.
        static constexpr std::string_view igsaw_header() { return "Jigsaws/igsaw_header"; }
    };
    // Four of the five headers begin with CrayonFactory or a longer form of it, and the play tips
    // with the full category name. CrayonFactorySub_header, CrayonFactory_header and
    // CrayonFactoryname_header differ only in what stands between the stem and the ending, so
    // match them whole.
    struct VorboCrayonFactory {
        static constexpr std::string_view CrayonColor_header() {
            return "VorboCrayonFactory/CrayonColor_header";
        }
        static constexpr std::string_view CrayonFactorySub_header() {
            return "VorboCrayonFactory/CrayonFactorySub_header";
        }
        static constexpr std::string_view CrayonFactory_header() {
            return "VorboCrayonFactory/CrayonFactory_header";
        }
        static constexpr std::string_view CrayonFactoryname_header() {
            return "VorboCrayonFactory/CrayonFactoryname_header";
        }
        static constexpr std::string_view CrayonMake_header() {
            return "VorboCrayonFactory/CrayonMake_header";
        }
        static constexpr std::string_view VorboCrayonFactory_playtip1() {
            return "VorboCrayonFactory/VorboCrayonFactory_playtip1";
        }
        static constexpr std::string_view VorboCrayonFactory_playtip2() {
            return "VorboCrayonFactory/VorboCrayonFactory_playtip2";
        }
        static constexpr std::string_view activity_1_liner() {
            return "VorboCrayonFactory/activity_1_liner";
        }
        static constexpr std::string_view activity_title_AllCaps() {
            return "VorboCrayonFactory/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "VorboCrayonFactory/activity_title_TitleCase";
        }
    };
    // Headers and play tips use the stem MMMusic in place of the category name, so the first play
    // tip is "MusicMixer/MMMusic_playtip1". The three activity_ names are not affected and follow
    // the common pattern.
    struct MusicMixer {
        static constexpr std::string_view MMMusicGame_header() {
            return "MusicMixer/MMMusicGame_header";
        }
        static constexpr std::string_view MMMusicMake_header() {
            return "MusicMixer/MMMusicMake_header";
        }
        static constexpr std::string_view MMMusicSub_header() {
            return "MusicMixer/MMMusicSub_header";
        }
        static constexpr std::string_view MMMusic_header() { return "MusicMixer/MMMusic_header"; }
        static constexpr std::string_view MMMusic_playtip1() {
            return "MusicMixer/MMMusic_playtip1";
        }
        static constexpr std::string_view MMMusic_playtip2() {
            return "MusicMixer/MMMusic_playtip2";
        }
        static constexpr std::string_view MMMusicname_header() {
            return "MusicMixer/MMMusicname_header";
        }
        static constexpr std::string_view activity_1_liner() {
            return "MusicMixer/activity_1_liner";
        }
        static constexpr std::string_view activity_title_AllCaps() {
            return "MusicMixer/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "MusicMixer/activity_title_TitleCase";
        }
    };
    // The smallest of the activity categories: only the three shared names, with no header, play
    // tip or num_ key. It marks what code for all activities may count on; anything beyond these
    // three needs a check or a separate path.
    struct Shapes {
        static constexpr std::string_view activity_1_liner() { return "Shapes/activity_1_liner"; }
        static constexpr std::string_view activity_title_AllCaps() {
            return "Shapes/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "Shapes/activity_title_TitleCase";
        }
    };
    // Headers and play tips use a stem in place of the category name. It is TTTOE for all of them
    // but the Make header, which has TTOE, so that key cannot be derived from the others and
    // should be taken from its function.
    struct TicTacToe {
        static constexpr std::string_view TTOEMake_header() { return "TicTacToe/TTOEMake_header"; }
        static constexpr std::string_view TTTOEGame_header() {
            return "TicTacToe/TTTOEGame_header";
        }
        static constexpr std::string_view TTTOESub_header() { return "TicTacToe/TTTOESub_header"; }
        static constexpr std::string_view TTTOE_header() { return "TicTacToe/TTTOE_header"; }
        static constexpr std::string_view TTTOE_playtip1() { return "TicTacToe/TTTOE_playtip1"; }
        static constexpr std::string_view TTTOE_playtip2() { return "TicTacToe/TTTOE_playtip2"; }
        static constexpr std::string_view TTTOEname_header() {
            return "TicTacToe/TTTOEname_header";
        }
        static constexpr std::string_view activity_1_liner() {
            return "TicTacToe/activity_1_liner";
        }
        static constexpr std::string_view activity_title_AllCaps() {
            return "TicTacToe/activity_title_AllCaps";
        }
        static constexpr std::string_view activity_title_TitleCase() {
            return "TicTacToe/activity_title_TitleCase";
        }
    };
};

}  // namespace Localisation::ScriptLocalisation
