// Generated from app/localization/terms.txt by scripts/generate_term_accessors.py; do not
// edit. To change a term, edit the term list and run:
//   python3 scripts/generate_term_accessors.py
// clang-format off
#include "app/localization/terms/localization_value.h"

#include <optional>

#include "app/localization/terms/localization_key.h"
#include "engine/l10n/localization_manager.h"

namespace Localisation::ScriptLocalisation {

// Turns compile-time accessor names into translated text for the app. An accessor asks the
// accessor of the same group and name in LocalizationKey for its key, hands that key to
// GetLocalization, and returns the string that comes back from engine::LocalizationManager.
// GetLocalization is the one place here that talks to the manager, so a change to its arguments
// reaches every accessor. Nothing is stored or cached in this code: a later call performs the
// lookup again, and a string that a caller kept does not follow later changes. No result is
// checked either, so whatever the manager returns for a key goes straight to the caller.
std::string LocalizationValue::GetLocalization(std::string_view key) {
    // The seven arguments after the key are the same for every accessor, so no caller can vary the
    // lookup through this class. They are positional, and four of them are plain booleans:
    // swapping two of those still compiles and silently changes the behaviour of all terms at
    // once. Check the order against the declaration of GetTranslation before touching this line.
    // The key is a string_view, which does not own its characters, so they have to stay alive
    // until this call returns.
    return engine::LocalizationManager::GetTranslation(
        key, true, 0, true, false, nullptr, std::nullopt, true);
}

// The body shows the shape shared by the accessors below. The inner call yields the key and the
// outer call resolves it. Should the key accessor return a temporary string, that temporary lives
// until the end of the full return expression, so the view taken by GetLocalization stays valid
// for the whole lookup. The unqualified name GetLocalization is found in the enclosing
// LocalizationValue scope; a group that declared a member with that name would hide it.
std::string LocalizationValue::App_Overview_02::app_overview_section1_01() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section1_01());
}
// The numbered accessors of a section are separate terms, not pieces of one value. A screen that
// shows section1_01 to section1_03 makes three lookups, and joining or spacing the results is up
// to the caller.
std::string LocalizationValue::App_Overview_02::app_overview_section1_02() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section1_02());
}
std::string LocalizationValue::App_Overview_02::app_overview_section1_03() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section1_03());
}
// Each of the six sections has exactly one _h1 accessor. It is defined after the numbered entries
// of its section, so the order of definitions here should not be read as the order in which the
// texts are displayed.
std::string LocalizationValue::App_Overview_02::app_overview_section1_h1() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section1_h1());
}
// The number of entries differs per section. Without the _h1 and _h2 terms and the suffixed
// variant of section3_01, sections 1 to 6 have 3, 2, 3, 4, 1 and 2 numbered entries. Layout code
// that assumes a fixed count would name accessors that do not exist, which fails at compile time.
std::string LocalizationValue::App_Overview_02::app_overview_section2_01() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section2_01());
}
std::string LocalizationValue::App_Overview_02::app_overview_section2_02() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section2_02());
}
std::string LocalizationValue::App_Overview_02::app_overview_section2_h1() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section2_h1());
}
std::string LocalizationValue::App_Overview_02::app_overview_section3_01() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section3_01());
}
// A device-specific variant of section3_01. Nothing here detects the device: both accessors can be
// called everywhere, and the caller has to choose one of them. Calling this one never falls back
// to the plain section3_01 term by itself, because it passes its own key accessor's result and
// nothing else.
std::string LocalizationValue::App_Overview_02::app_overview_section3_01_samsung() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section3_01_samsung());
}
std::string LocalizationValue::App_Overview_02::app_overview_section3_02() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section3_02());
}
std::string LocalizationValue::App_Overview_02::app_overview_section3_03() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section3_03());
}
std::string LocalizationValue::App_Overview_02::app_overview_section3_h1() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section3_h1());
}
// Section 3 is the one section with a second heading-level term, _h2. Code that treats the
// sections uniformly has to handle this entry separately.
std::string LocalizationValue::App_Overview_02::app_overview_section3_h2() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section3_h2());
}
std::string LocalizationValue::App_Overview_02::app_overview_section4_01() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section4_01());
}
std::string LocalizationValue::App_Overview_02::app_overview_section4_02() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section4_02());
}
std::string LocalizationValue::App_Overview_02::app_overview_section4_03() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section4_03());
}
std::string LocalizationValue::App_Overview_02::app_overview_section4_04() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section4_04());
}
// Section 4 has the most numbered entries, 01 to 04. Adding a fifth through the term list creates
// a new accessor but displays nothing on its own, since a caller must still ask for it by name.
std::string LocalizationValue::App_Overview_02::app_overview_section4_h1() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section4_h1());
}
std::string LocalizationValue::App_Overview_02::app_overview_section5_01() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section5_01());
}
// Section 5 pairs this heading with a single numbered entry, section5_01, so it is the shortest
// section in the group.
std::string LocalizationValue::App_Overview_02::app_overview_section5_h1() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section5_h1());
}
std::string LocalizationValue::App_Overview_02::app_overview_section6_01() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section6_01());
}
std::string LocalizationValue::App_Overview_02::app_overview_section6_02() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section6_02());
}
std::string LocalizationValue::App_Overview_02::app_overview_section6_h1() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_section6_h1());
}
// This term carries no section number and is independent of the six _h1 terms. Changing the title
// leaves the section headings as they are.
std::string LocalizationValue::App_Overview_02::app_overview_title() {
    return GetLocalization(LocalizationKey::App_Overview_02::app_overview_title());
}

// The names in this group are sorted by character code, not alphabetically without regard to case.
// Capitals come before lowercase letters in ASCII, so Updated (U is 85) stands ahead of
// app_rating_message (a is 97). Look for capitalised names at the top of the group.
std::string LocalizationValue::UI::Important_Notice_Label() {
    return GetLocalization(LocalizationKey::UI::Important_Notice_Label());
}
// C++ names are case-sensitive, which is what makes this a legal function name: new in lowercase
// is a keyword and could not be used. A change that lowercased accessor names would break this
// one.
std::string LocalizationValue::UI::New() { return GetLocalization(LocalizationKey::UI::New()); }
// Returns text and nothing more. Showing the pop-up, and reacting to what the user does with it,
// belongs to the caller.
std::string LocalizationValue::UI::RemoteNotification_PopUp_UserNotice() {
    return GetLocalization(LocalizationKey::UI::RemoteNotification_PopUp_UserNotice());
}
// A term of its own next to RemoteNotification_PopUp_UserNotice. The choice between the two is
// made by the caller, as no notification state is read here.
std::string LocalizationValue::UI::RemoteNotification_PopUp_UserRejected() {
    return GetLocalization(LocalizationKey::UI::RemoteNotification_PopUp_UserRejected());
}
std::string LocalizationValue::UI::Updated() {
    return GetLocalization(LocalizationKey::UI::Updated());
}
// The message and its _no and _yes companions are three terms with three lookups. The two answer
// texts are also independent of ui_no and ui_yes further down, so rewording the general buttons
// does not reword the rating prompt, and the reverse holds too.
std::string LocalizationValue::UI::app_rating_message() {
    return GetLocalization(LocalizationKey::UI::app_rating_message());
}
std::string LocalizationValue::UI::app_rating_message_no() {
    return GetLocalization(LocalizationKey::UI::app_rating_message_no());
}
std::string LocalizationValue::UI::app_rating_message_yes() {
    return GetLocalization(LocalizationKey::UI::app_rating_message_yes());
}
// Gives the label only. Calling it does not request notification permission, so it can be used
// while building a screen without side effects from this layer.
std::string LocalizationValue::UI::btn_allow_notifications() {
    return GetLocalization(LocalizationKey::UI::btn_allow_notifications());
}
// As with the other btn_ accessor, the name describes the button that carries the text. Opening
// the settings is not done here.
std::string LocalizationValue::UI::btn_open_device_settings() {
    return GetLocalization(LocalizationKey::UI::btn_open_device_settings());
}
// The bug_report_ terms cover description, failure, two send texts and success. None of these
// accessors sends a report or knows its outcome: the caller picks bug_report_fail or
// bug_report_success after it has the result.
std::string LocalizationValue::UI::bug_report_description() {
    return GetLocalization(LocalizationKey::UI::bug_report_description());
}
std::string LocalizationValue::UI::bug_report_fail() {
    return GetLocalization(LocalizationKey::UI::bug_report_fail());
}
std::string LocalizationValue::UI::bug_report_send() {
    return GetLocalization(LocalizationKey::UI::bug_report_send());
}
// Distinct from bug_report_send. The two names differ by the _now suffix alone and both compile
// anywhere, so the compiler cannot catch a mix-up between them.
std::string LocalizationValue::UI::bug_report_send_now() {
    return GetLocalization(LocalizationKey::UI::bug_report_send_now());
}
std::string LocalizationValue::UI::bug_report_success() {
    return GetLocalization(LocalizationKey::UI::bug_report_success());
}
// Although PC_ also begins the name of the PC_Help_Section group, this term belongs to UI. The
// group qualifier decides which key is used, not a fragment inside the accessor name.
std::string LocalizationValue::UI::learning_screen_PC_reference() {
    return GetLocalization(LocalizationKey::UI::learning_screen_PC_reference());
}
std::string LocalizationValue::UI::lets_go_button() {
    return GetLocalization(LocalizationKey::UI::lets_go_button());
}
// Four ms_error_ terms live in UI; a fifth, ms_error_wifi_warning, is in Messages. Code that
// handles download errors therefore needs both groups, and searching UI alone misses the Wi-Fi
// text.
std::string LocalizationValue::UI::ms_error_connection_timeout() {
    return GetLocalization(LocalizationKey::UI::ms_error_connection_timeout());
}
std::string LocalizationValue::UI::ms_error_downloading() {
    return GetLocalization(LocalizationKey::UI::ms_error_downloading());
}
// Mapping an error condition to a text happens in the caller. This accessor is not a default that
// the more specific ms_error_ accessors fall back to: when one of those lookups yields nothing
// useful, that result is returned unchanged.
std::string LocalizationValue::UI::ms_error_generic_download() {
    return GetLocalization(LocalizationKey::UI::ms_error_generic_download());
}
// Takes no argument for the amount of space, and GetLocalization offers no way to pass one. A
// caller that wants to show a figure must add it to the returned string itself.
std::string LocalizationValue::UI::ms_error_insufficient_disk_space_download() {
    return GetLocalization(LocalizationKey::UI::ms_error_insufficient_disk_space_download());
}
// Goes through the same lookup, with the same fixed arguments, as ordinary labels. The result is
// an unvalidated string, so code that wants to use it as more than displayed text has to check it
// first.
std::string LocalizationValue::UI::privacy_policy_link() {
    return GetLocalization(LocalizationKey::UI::privacy_policy_link());
}
// splashscreen_1a and splashscreen_1b are fetched separately. A screen that shows both should
// request them together, so that both strings come from the same moment.
std::string LocalizationValue::UI::splashscreen_1a() {
    return GetLocalization(LocalizationKey::UI::splashscreen_1a());
}
std::string LocalizationValue::UI::splashscreen_1b() {
    return GetLocalization(LocalizationKey::UI::splashscreen_1b());
}
// One of several similar texts: lets_go_button, start_now_button and ui_start are three terms with
// their own accessors. Reusing one in place of another ties two places in the interface to one
// translation.
std::string LocalizationValue::UI::start_now_button() {
    return GetLocalization(LocalizationKey::UI::start_now_button());
}
std::string LocalizationValue::UI::terms_of_use_link() {
    return GetLocalization(LocalizationKey::UI::terms_of_use_link());
}
std::string LocalizationValue::UI::ui_available_now() {
    return GetLocalization(LocalizationKey::UI::ui_available_now());
}
std::string LocalizationValue::UI::ui_cancel() {
    return GetLocalization(LocalizationKey::UI::ui_cancel());
}
// CrossPromo_old has its own coming_soon_label, and the two do not share a key accessor. Changing
// the wording in one place leaves the other as it was.
std::string LocalizationValue::UI::ui_coming_soon() {
    return GetLocalization(LocalizationKey::UI::ui_coming_soon());
}
std::string LocalizationValue::UI::ui_data_not_found() {
    return GetLocalization(LocalizationKey::UI::ui_data_not_found());
}
std::string LocalizationValue::UI::ui_end() {
    return GetLocalization(LocalizationKey::UI::ui_end());
}
// Supplies the prompt text alone. The answers come from other accessors, and nothing here ends the
// program.
std::string LocalizationValue::UI::ui_exit_prompt() {
    return GetLocalization(LocalizationKey::UI::ui_exit_prompt());
}
std::string LocalizationValue::UI::ui_feature_announced() {
    return GetLocalization(LocalizationKey::UI::ui_feature_announced());
}
std::string LocalizationValue::UI::ui_get() {
    return GetLocalization(LocalizationKey::UI::ui_get());
}
// A label like its neighbours. It neither reports nor changes the current language; the names of
// individual languages are in the Languages group.
std::string LocalizationValue::UI::ui_language() {
    return GetLocalization(LocalizationKey::UI::ui_language());
}
std::string LocalizationValue::UI::ui_loading() {
    return GetLocalization(LocalizationKey::UI::ui_loading());
}
std::string LocalizationValue::UI::ui_maybelater() {
    return GetLocalization(LocalizationKey::UI::ui_maybelater());
}
std::string LocalizationValue::UI::ui_music() {
    return GetLocalization(LocalizationKey::UI::ui_music());
}
// The definitions written on one line, such as this one, ui_ok and New, behave exactly like the
// three-line ones. The layout depends on the length of the name and carries no meaning.
std::string LocalizationValue::UI::ui_no() { return GetLocalization(LocalizationKey::UI::ui_no()); }
std::string LocalizationValue::UI::ui_ok() { return GetLocalization(LocalizationKey::UI::ui_ok()); }
std::string LocalizationValue::UI::ui_play_pack() {
    return GetLocalization(LocalizationKey::UI::ui_play_pack());
}
// The longest of the ui_ names, yet still a plain label. The menu's entries are not reachable from
// this term, so they have to be looked up one by one.
std::string LocalizationValue::UI::ui_quick_access_menu_title() {
    return GetLocalization(LocalizationKey::UI::ui_quick_access_menu_title());
}
std::string LocalizationValue::UI::ui_save() {
    return GetLocalization(LocalizationKey::UI::ui_save());
}
std::string LocalizationValue::UI::ui_start() {
    return GetLocalization(LocalizationKey::UI::ui_start());
}
std::string LocalizationValue::UI::ui_vo_selection_label() {
    return GetLocalization(LocalizationKey::UI::ui_vo_selection_label());
}
// Returns the word to display, which may differ between languages. To find out which button was
// pressed, compare an identifier of the button and never this text.
std::string LocalizationValue::UI::ui_yes() {
    return GetLocalization(LocalizationKey::UI::ui_yes());
}

// The single accessor of the Messages group. It keeps the ms_error_ prefix used in UI, so
// LocalizationValue::UI::ms_error_wifi_warning does not exist and the group has to be written as
// Messages.
std::string LocalizationValue::Messages::ms_error_wifi_warning() {
    return GetLocalization(LocalizationKey::Messages::ms_error_wifi_warning());
}

// This group consists of two sorted runs placed one after the other: Information_title to
// settings_title, then announcement_toggle to home_swipesens_slider. A name starting with a may
// therefore stand in either run, so search for it rather than scanning for its alphabetical place.
std::string LocalizationValue::ParentCenter::Information_title() {
    return GetLocalization(LocalizationKey::ParentCenter::Information_title());
}
// The name advertisement_label occurs in three groups: here, in CrossPromo and in CrossPromo_old.
// Each passes its own group's key accessor, so the qualifier selects the text and moving a call
// between groups may change what is shown.
std::string LocalizationValue::ParentCenter::advertisement_label() {
    return GetLocalization(LocalizationKey::ParentCenter::advertisement_label());
}
std::string LocalizationValue::ParentCenter::credits_title() {
    return GetLocalization(LocalizationKey::ParentCenter::credits_title());
}
std::string LocalizationValue::ParentCenter::help_title() {
    return GetLocalization(LocalizationKey::ParentCenter::help_title());
}
// A general play tip with no number. The activity groups below have numbered tips instead, with
// names ending in playtip1 and playtip2.
std::string LocalizationValue::ParentCenter::play_tip() {
    return GetLocalization(LocalizationKey::ParentCenter::play_tip());
}
std::string LocalizationValue::ParentCenter::settings_title() {
    return GetLocalization(LocalizationKey::ParentCenter::settings_title());
}
// Labels a toggle. The state of that toggle is neither read nor stored here, so the text is the
// same whether it is on or off, unless the caller chooses between terms itself.
std::string LocalizationValue::ParentCenter::announcement_toggle() {
    return GetLocalization(LocalizationKey::ParentCenter::announcement_toggle());
}
std::string LocalizationValue::ParentCenter::catchphrases_title() {
    return GetLocalization(LocalizationKey::ParentCenter::catchphrases_title());
}
std::string LocalizationValue::ParentCenter::cross_promo_toggle() {
    return GetLocalization(LocalizationKey::ParentCenter::cross_promo_toggle());
}
// Labels a slider and takes no value. The current position has to be formatted by the code that
// owns the control.
std::string LocalizationValue::ParentCenter::home_swipesens_slider() {
    return GetLocalization(LocalizationKey::ParentCenter::home_swipesens_slider());
}

// The four pg_ texts are passive: this group holds no gate logic, and fetching pg_fail neither
// records nor causes a failed attempt. The caller decides whether the gate was passed and selects
// the text to match.
std::string LocalizationValue::ParentGate::pg_description() {
    return GetLocalization(LocalizationKey::ParentGate::pg_description());
}
std::string LocalizationValue::ParentGate::pg_fail() {
    return GetLocalization(LocalizationKey::ParentGate::pg_fail());
}
std::string LocalizationValue::ParentGate::pg_safe_information() {
    return GetLocalization(LocalizationKey::ParentGate::pg_safe_information());
}
std::string LocalizationValue::ParentGate::pg_title() {
    return GetLocalization(LocalizationKey::ParentGate::pg_title());
}

// contact_us_1 to contact_us_4 are four fixed accessors. There is no variant that takes an index,
// so a loop over them needs a table of function pointers or four explicit calls.
std::string LocalizationValue::PC_Help_Section::contact_us_1() {
    return GetLocalization(LocalizationKey::PC_Help_Section::contact_us_1());
}
std::string LocalizationValue::PC_Help_Section::contact_us_2() {
    return GetLocalization(LocalizationKey::PC_Help_Section::contact_us_2());
}
std::string LocalizationValue::PC_Help_Section::contact_us_3() {
    return GetLocalization(LocalizationKey::PC_Help_Section::contact_us_3());
}
std::string LocalizationValue::PC_Help_Section::contact_us_4() {
    return GetLocalization(LocalizationKey::PC_Help_Section::contact_us_4());
}
// Five terms in this group end in _link. They are resolved like any other text, which means that a
// translation can supply a different value per language if the data behind the manager does so.
std::string LocalizationValue::PC_Help_Section::facebook_link() {
    return GetLocalization(LocalizationKey::PC_Help_Section::facebook_link());
}
// Answers end in _a and questions in _q, and the answer is defined first because a sorts before q.
// Read or display a pair in the order _q, then _a, not in the order of the definitions.
std::string LocalizationValue::PC_Help_Section::faq_01_a() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_01_a());
}
std::string LocalizationValue::PC_Help_Section::faq_01_q() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_01_q());
}
std::string LocalizationValue::PC_Help_Section::faq_02_a() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_02_a());
}
std::string LocalizationValue::PC_Help_Section::faq_02_q() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_02_q());
}
std::string LocalizationValue::PC_Help_Section::faq_03_a() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_03_a());
}
std::string LocalizationValue::PC_Help_Section::faq_03_q() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_03_q());
}
std::string LocalizationValue::PC_Help_Section::faq_04_a() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_04_a());
}
std::string LocalizationValue::PC_Help_Section::faq_04_q() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_04_q());
}
std::string LocalizationValue::PC_Help_Section::faq_05_a() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_05_a());
}
std::string LocalizationValue::PC_Help_Section::faq_05_q() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_05_q());
}
// Entry 06 is split by platform on both sides: there are two questions and two answers. Keep the
// suffixes matched, for example faq_06_q_ios with faq_06_a_ios. No platform check is made here, so
// a mixed pair compiles and is displayed as requested.
std::string LocalizationValue::PC_Help_Section::faq_06_a_android() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_06_a_android());
}
std::string LocalizationValue::PC_Help_Section::faq_06_a_ios() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_06_a_ios());
}
std::string LocalizationValue::PC_Help_Section::faq_06_q_android() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_06_q_android());
}
std::string LocalizationValue::PC_Help_Section::faq_06_q_ios() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_06_q_ios());
}
// Entry 07 splits the answer by platform but has a single question, faq_07_q. A caller that
// appends a platform suffix to both halves, as entry 06 requires, would ask for a faq_07_q_ios
// that is not defined.
std::string LocalizationValue::PC_Help_Section::faq_07_a_android() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_07_a_android());
}
std::string LocalizationValue::PC_Help_Section::faq_07_a_ios() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_07_a_ios());
}
std::string LocalizationValue::PC_Help_Section::faq_07_q() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_07_q());
}
// From here the number has one digit: faq_8, not faq_08. Code or macros that build names with
// two-digit padding work for 01 to 07 and fail to compile for 8. The platform split follows entry
// 07, with two answers and one shared question.
std::string LocalizationValue::PC_Help_Section::faq_8_a_android() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_8_a_android());
}
std::string LocalizationValue::PC_Help_Section::faq_8_a_ios() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_8_a_ios());
}
std::string LocalizationValue::PC_Help_Section::faq_8_q() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_8_q());
}
// The heading for the questions is a term of its own. It gives no information on how many entries
// follow, so the caller must know that list itself.
std::string LocalizationValue::PC_Help_Section::faq_title() {
    return GetLocalization(LocalizationKey::PC_Help_Section::faq_title());
}
std::string LocalizationValue::PC_Help_Section::instagram_link() {
    return GetLocalization(LocalizationKey::PC_Help_Section::instagram_link());
}
std::string LocalizationValue::PC_Help_Section::mailling_list_link() {
    return GetLocalization(LocalizationKey::PC_Help_Section::mailling_list_link());
}
std::string LocalizationValue::PC_Help_Section::twitter_link() {
    return GetLocalization(LocalizationKey::PC_Help_Section::twitter_link());
}
std::string LocalizationValue::PC_Help_Section::youtube_link() {
    return GetLocalization(LocalizationKey::PC_Help_Section::youtube_link());
}

// Names in this group fall mainly into cat_, cred_ and sec_ prefixes. The prefix is a naming
// convention only: no code here links a cat_ term to the cred_ terms shown under it, so that
// pairing has to be kept up by the screen that displays them.
std::string LocalizationValue::Credits::cat_art() {
    return GetLocalization(LocalizationKey::Credits::cat_art());
}
// The five cat_art terms are independent. cat_art_2d is not derived from cat_art by adding a word,
// so a new wording for the general term has to be repeated in the specific ones where it should
// apply.
std::string LocalizationValue::Credits::cat_art_2d() {
    return GetLocalization(LocalizationKey::Credits::cat_art_2d());
}
std::string LocalizationValue::Credits::cat_art_3d() {
    return GetLocalization(LocalizationKey::Credits::cat_art_3d());
}
std::string LocalizationValue::Credits::cat_art_animation() {
    return GetLocalization(LocalizationKey::Credits::cat_art_animation());
}
std::string LocalizationValue::Credits::cat_art_supervision() {
    return GetLocalization(LocalizationKey::Credits::cat_art_supervision());
}
// The name has to be used exactly as it stands, since the key accessor is spelled the same way.
// The related credit is cred_qm_prod_associate_producer, whose ending differs, so a search for one
// does not find the other.
std::string LocalizationValue::Credits::cat_associat_prod() {
    return GetLocalization(LocalizationKey::Credits::cat_associat_prod());
}
std::string LocalizationValue::Credits::cat_audio_lead_sound_design() {
    return GetLocalization(LocalizationKey::Credits::cat_audio_lead_sound_design());
}
std::string LocalizationValue::Credits::cat_cco() {
    return GetLocalization(LocalizationKey::Credits::cat_cco());
}
std::string LocalizationValue::Credits::cat_ceo() {
    return GetLocalization(LocalizationKey::Credits::cat_ceo());
}
// One of four names ending in _heading, next to management, marketing_cs and production. The
// remaining cat_ terms lack that ending, which helps to tell a block heading from a category
// within it.
std::string LocalizationValue::Credits::cat_char_voices_heading() {
    return GetLocalization(LocalizationKey::Credits::cat_char_voices_heading());
}
std::string LocalizationValue::Credits::cat_creative_supervision() {
    return GetLocalization(LocalizationKey::Credits::cat_creative_supervision());
}
std::string LocalizationValue::Credits::cat_cs() {
    return GetLocalization(LocalizationKey::Credits::cat_cs());
}
std::string LocalizationValue::Credits::cat_dev_ops_engineer() {
    return GetLocalization(LocalizationKey::Credits::cat_dev_ops_engineer());
}
// Not the same term as cat_eng_QM, which is defined near the end of the group. The suffix is part
// of the name, and leaving it out selects this accessor instead.
std::string LocalizationValue::Credits::cat_eng() {
    return GetLocalization(LocalizationKey::Credits::cat_eng());
}
std::string LocalizationValue::Credits::cat_engineering_supervision() {
    return GetLocalization(LocalizationKey::Credits::cat_engineering_supervision());
}
std::string LocalizationValue::Credits::cat_financial_controller() {
    return GetLocalization(LocalizationKey::Credits::cat_financial_controller());
}
std::string LocalizationValue::Credits::cat_game_designer() {
    return GetLocalization(LocalizationKey::Credits::cat_game_designer());
}
std::string LocalizationValue::Credits::cat_head_of_studio() {
    return GetLocalization(LocalizationKey::Credits::cat_head_of_studio());
}
std::string LocalizationValue::Credits::cat_hr() {
    return GetLocalization(LocalizationKey::Credits::cat_hr());
}
std::string LocalizationValue::Credits::cat_management_heading() {
    return GetLocalization(LocalizationKey::Credits::cat_management_heading());
}
std::string LocalizationValue::Credits::cat_marketing() {
    return GetLocalization(LocalizationKey::Credits::cat_marketing());
}
// A combined heading with its own key accessor. It is not assembled from cat_marketing and cat_cs,
// so editing either of those does not alter it.
std::string LocalizationValue::Credits::cat_marketing_cs_heading() {
    return GetLocalization(LocalizationKey::Credits::cat_marketing_cs_heading());
}
std::string LocalizationValue::Credits::cat_musical_composition() {
    return GetLocalization(LocalizationKey::Credits::cat_musical_composition());
}
// Four similar names follow: cat_prod, cat_prod_mgmt, cat_producer_LD and cat_production_heading.
// They all return std::string and take no arguments, so a wrong completion in an editor compiles
// without a warning.
std::string LocalizationValue::Credits::cat_prod() {
    return GetLocalization(LocalizationKey::Credits::cat_prod());
}
std::string LocalizationValue::Credits::cat_prod_mgmt() {
    return GetLocalization(LocalizationKey::Credits::cat_prod_mgmt());
}
std::string LocalizationValue::Credits::cat_producer_LD() {
    return GetLocalization(LocalizationKey::Credits::cat_producer_LD());
}
std::string LocalizationValue::Credits::cat_production_heading() {
    return GetLocalization(LocalizationKey::Credits::cat_production_heading());
}
// cat_qa_release and cat_quality_assurance are separate categories. The credit names are divided
// in the same way: the cred_qm_ entries use qa_release, while the cred_kq_ entry uses
// quality_assurance.
std::string LocalizationValue::Credits::cat_qa_release() {
    return GetLocalization(LocalizationKey::Credits::cat_qa_release());
}
std::string LocalizationValue::Credits::cat_quality_assurance() {
    return GetLocalization(LocalizationKey::Credits::cat_quality_assurance());
}
std::string LocalizationValue::Credits::cat_vid_prod() {
    return GetLocalization(LocalizationKey::Credits::cat_vid_prod());
}
std::string LocalizationValue::Credits::cat_voice_talent() {
    return GetLocalization(LocalizationKey::Credits::cat_voice_talent());
}
// The cred_qm_ names carry a middle part, mgmt, mkt or prod, with 9, 3 and 11 accessors. The
// cred_kq_ names have no such part. Code that splits names at underscores has to allow for both
// shapes.
std::string LocalizationValue::Credits::cred_qm_mgmt_art() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mgmt_art());
}
std::string LocalizationValue::Credits::cred_qm_mgmt_cco() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mgmt_cco());
}
std::string LocalizationValue::Credits::cred_qm_mgmt_ceo() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mgmt_ceo());
}
std::string LocalizationValue::Credits::cred_qm_mgmt_eng() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mgmt_eng());
}
std::string LocalizationValue::Credits::cred_qm_mgmt_financial_controller() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mgmt_financial_controller());
}
std::string LocalizationValue::Credits::cred_qm_mgmt_head_of_studio() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mgmt_head_of_studio());
}
std::string LocalizationValue::Credits::cred_qm_mgmt_hr() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mgmt_hr());
}
std::string LocalizationValue::Credits::cred_qm_mgmt_prod() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mgmt_prod());
}
// The ending qa_release occurs under mgmt here and again under prod in cred_qm_prod_qa_release.
// The middle part is what distinguishes the two, so keep it when copying a call.
std::string LocalizationValue::Credits::cred_qm_mgmt_qa_release() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mgmt_qa_release());
}
std::string LocalizationValue::Credits::cred_qm_mkt_art() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mkt_art());
}
std::string LocalizationValue::Credits::cred_qm_mkt_cs() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mkt_cs());
}
std::string LocalizationValue::Credits::cred_qm_mkt_marketing() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_mkt_marketing());
}
// A credit name cannot be formed by swapping the prefix of its category. cat_art_3d would lead to
// cred_qm_prod_art_3d, but the accessor that exists is cred_qm_prod_3d_art.
std::string LocalizationValue::Credits::cred_qm_prod_3d_art() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_3d_art());
}
std::string LocalizationValue::Credits::cred_qm_prod_art_supervision() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_art_supervision());
}
std::string LocalizationValue::Credits::cred_qm_prod_associate_producer() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_associate_producer());
}
std::string LocalizationValue::Credits::cred_qm_prod_audio_lead_sound_design() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_audio_lead_sound_design());
}
std::string LocalizationValue::Credits::cred_qm_prod_creative_supervision() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_creative_supervision());
}
std::string LocalizationValue::Credits::cred_qm_prod_dev_ops_engineer() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_dev_ops_engineer());
}
// Here the ending does match a category, cat_eng_QM. Both keep the capital QM while the earlier
// part of this name has a lowercase qm, and since C++ distinguishes case, both spellings must be
// kept.
std::string LocalizationValue::Credits::cred_qm_prod_eng_QM() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_eng_QM());
}
std::string LocalizationValue::Credits::cred_qm_prod_engineering_supervision() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_engineering_supervision());
}
std::string LocalizationValue::Credits::cred_qm_prod_musical_composition() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_musical_composition());
}
std::string LocalizationValue::Credits::cred_qm_prod_producer_LD() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_producer_LD());
}
std::string LocalizationValue::Credits::cred_qm_prod_qa_release() {
    return GetLocalization(LocalizationKey::Credits::cred_qm_prod_qa_release());
}
// The eight cred_kq_ entries stand apart from the cred_qm_ ones even where the endings agree. For
// example, cred_kq_ceo and cred_qm_mgmt_ceo are two terms, and changing one leaves the other
// alone.
std::string LocalizationValue::Credits::cred_kq_art() {
    return GetLocalization(LocalizationKey::Credits::cred_kq_art());
}
std::string LocalizationValue::Credits::cred_kq_ceo() {
    return GetLocalization(LocalizationKey::Credits::cred_kq_ceo());
}
std::string LocalizationValue::Credits::cred_kq_eng() {
    return GetLocalization(LocalizationKey::Credits::cred_kq_eng());
}
std::string LocalizationValue::Credits::cred_kq_financial_controller() {
    return GetLocalization(LocalizationKey::Credits::cred_kq_financial_controller());
}
std::string LocalizationValue::Credits::cred_kq_game_designer() {
    return GetLocalization(LocalizationKey::Credits::cred_kq_game_designer());
}
std::string LocalizationValue::Credits::cred_kq_prod_mgmt() {
    return GetLocalization(LocalizationKey::Credits::cred_kq_prod_mgmt());
}
std::string LocalizationValue::Credits::cred_kq_quality_assurance() {
    return GetLocalization(LocalizationKey::Credits::cred_kq_quality_assurance());
}
std::string LocalizationValue::Credits::cred_kq_voice_talent() {
    return GetLocalization(LocalizationKey::Credits::cred_kq_voice_talent());
}
// Four terms use the sec_ prefix. Three stand together here, while sec_top_line_funding comes last
// in the group, after Category and cat_eng_QM, so it is easy to overlook when working on the
// sections.
std::string LocalizationValue::Credits::sec_Orlenby() {
    return GetLocalization(LocalizationKey::Credits::sec_Orlenby());
}
std::string LocalizationValue::Credits::sec_Quillmoth() {
    return GetLocalization(LocalizationKey::Credits::sec_Quillmoth());
}
std::string LocalizationValue::Credits::sec_Harrowfen() {
    return GetLocalization(LocalizationKey::Credits::sec_Harrowfen());
}
// Has neither the cat_ prefix nor a lowercase start. A script that collects the credits by prefix
// would skip this accessor.
std::string LocalizationValue::Credits::Category() {
    return GetLocalization(LocalizationKey::Credits::Category());
}
std::string LocalizationValue::Credits::cat_eng_QM() {
    return GetLocalization(LocalizationKey::Credits::cat_eng_QM());
}
std::string LocalizationValue::Credits::sec_top_line_funding() {
    return GetLocalization(LocalizationKey::Credits::sec_top_line_funding());
}

// Creativity is a term in its own right as well as the first part of five longer names.
// Engineering, Math, Science and Technology follow the same pattern, so the bare name returns the
// text of the area and not a list of its parts.
std::string LocalizationValue::LearningIcons::Creativity() {
    return GetLocalization(LocalizationKey::LearningIcons::Creativity());
}
std::string LocalizationValue::LearningIcons::Creativity_Art() {
    return GetLocalization(LocalizationKey::LearningIcons::Creativity_Art());
}
std::string LocalizationValue::LearningIcons::Creativity_Imagination() {
    return GetLocalization(LocalizationKey::LearningIcons::Creativity_Imagination());
}
std::string LocalizationValue::LearningIcons::Creativity_Music() {
    return GetLocalization(LocalizationKey::LearningIcons::Creativity_Music());
}
// Capitalisation after the underscore varies within the group: Creativity_Music but
// Creativity_pretend_play. The spelling has to be copied exactly, as a guessed
// Creativity_Pretend_Play would not compile.
std::string LocalizationValue::LearningIcons::Creativity_pretend_play() {
    return GetLocalization(LocalizationKey::LearningIcons::Creativity_pretend_play());
}
std::string LocalizationValue::LearningIcons::Creativity_story_telling() {
    return GetLocalization(LocalizationKey::LearningIcons::Creativity_story_telling());
}
// There is no bare Emotional accessor, unlike Creativity or Math. A screen that needs a heading
// over the three Emotional_ terms has to take that text from elsewhere.
std::string LocalizationValue::LearningIcons::Emotional_confidence() {
    return GetLocalization(LocalizationKey::LearningIcons::Emotional_confidence());
}
std::string LocalizationValue::LearningIcons::Emotional_resilience() {
    return GetLocalization(LocalizationKey::LearningIcons::Emotional_resilience());
}
std::string LocalizationValue::LearningIcons::Emotional_self_expression() {
    return GetLocalization(LocalizationKey::LearningIcons::Emotional_self_expression());
}
std::string LocalizationValue::LearningIcons::Engineering() {
    return GetLocalization(LocalizationKey::LearningIcons::Engineering());
}
std::string LocalizationValue::LearningIcons::Engineering_problem_solving() {
    return GetLocalization(LocalizationKey::LearningIcons::Engineering_problem_solving());
}
// Executive_Function is also without a bare accessor, and its area name itself contains an
// underscore. Splitting Executive_Function_planning at the first underscore gives Executive and
// Function_planning, so the area cannot be recovered from a name by that rule.
std::string LocalizationValue::LearningIcons::Executive_Function_focus_attention() {
    return GetLocalization(LocalizationKey::LearningIcons::Executive_Function_focus_attention());
}
std::string LocalizationValue::LearningIcons::Executive_Function_persistence() {
    return GetLocalization(LocalizationKey::LearningIcons::Executive_Function_persistence());
}
std::string LocalizationValue::LearningIcons::Executive_Function_planning() {
    return GetLocalization(LocalizationKey::LearningIcons::Executive_Function_planning());
}
std::string LocalizationValue::LearningIcons::Executive_Function_working_memory() {
    return GetLocalization(LocalizationKey::LearningIcons::Executive_Function_working_memory());
}
// The largest area, with the bare term and eight specific ones. The accessors are independent
// calls, so showing them all means nine lookups.
std::string LocalizationValue::LearningIcons::Math() {
    return GetLocalization(LocalizationKey::LearningIcons::Math());
}
std::string LocalizationValue::LearningIcons::Math_matching() {
    return GetLocalization(LocalizationKey::LearningIcons::Math_matching());
}
std::string LocalizationValue::LearningIcons::Math_numbers_and_counting() {
    return GetLocalization(LocalizationKey::LearningIcons::Math_numbers_and_counting());
}
std::string LocalizationValue::LearningIcons::Math_ordering() {
    return GetLocalization(LocalizationKey::LearningIcons::Math_ordering());
}
std::string LocalizationValue::LearningIcons::Math_patterns() {
    return GetLocalization(LocalizationKey::LearningIcons::Math_patterns());
}
std::string LocalizationValue::LearningIcons::Math_shapes() {
    return GetLocalization(LocalizationKey::LearningIcons::Math_shapes());
}
std::string LocalizationValue::LearningIcons::Math_sorting() {
    return GetLocalization(LocalizationKey::LearningIcons::Math_sorting());
}
std::string LocalizationValue::LearningIcons::Math_spatial_relations() {
    return GetLocalization(LocalizationKey::LearningIcons::Math_spatial_relations());
}
std::string LocalizationValue::LearningIcons::Math_subitizing() {
    return GetLocalization(LocalizationKey::LearningIcons::Math_subitizing());
}
// With three specific terms, this area is smaller than Math. The number of terms per area ranges
// from one under Engineering to eight under Math, so icon layouts should not rely on a fixed
// number.
std::string LocalizationValue::LearningIcons::Science() {
    return GetLocalization(LocalizationKey::LearningIcons::Science());
}
std::string LocalizationValue::LearningIcons::Science_mixing_colors() {
    return GetLocalization(LocalizationKey::LearningIcons::Science_mixing_colors());
}
std::string LocalizationValue::LearningIcons::Science_nature() {
    return GetLocalization(LocalizationKey::LearningIcons::Science_nature());
}
std::string LocalizationValue::LearningIcons::Science_weather() {
    return GetLocalization(LocalizationKey::LearningIcons::Science_weather());
}
std::string LocalizationValue::LearningIcons::Technology() {
    return GetLocalization(LocalizationKey::LearningIcons::Technology());
}
// This is the name of a skill in the learning list. The Coding activity has separate title terms
// in its own group, and the two are not linked.
std::string LocalizationValue::LearningIcons::Technology_coding() {
    return GetLocalization(LocalizationKey::LearningIcons::Technology_coding());
}
std::string LocalizationValue::LearningIcons::Technology_machines_tools() {
    return GetLocalization(LocalizationKey::LearningIcons::Technology_machines_tools());
}

// The five accessors return a display name for a language. Calling one does not switch to that
// language, and the returned text may itself be translated, so it is unsuitable as a stored
// setting or an identifier.
std::string LocalizationValue::Languages::English() {
    return GetLocalization(LocalizationKey::Languages::English());
}
std::string LocalizationValue::Languages::French() {
    return GetLocalization(LocalizationKey::Languages::French());
}
std::string LocalizationValue::Languages::German() {
    return GetLocalization(LocalizationKey::Languages::German());
}
// Two of the five names carry a regional suffix, _BR here and _LA for Spanish. English, French and
// German have none, so the names cannot be treated as language codes of a uniform format.
std::string LocalizationValue::Languages::Portuguese_BR() {
    return GetLocalization(LocalizationKey::Languages::Portuguese_BR());
}
std::string LocalizationValue::Languages::Spanish_LA() {
    return GetLocalization(LocalizationKey::Languages::Spanish_LA());
}

// The group is called Default with a capital D, which keeps it a valid name, since default in
// lowercase is a C++ keyword. The value arrives as an ordinary std::string through the same lookup
// as visible text; turning it into a font is the caller's task.
std::string LocalizationValue::Default::CHILD_FACING_FONT_SELECT() {
    return GetLocalization(LocalizationKey::Default::CHILD_FACING_FONT_SELECT());
}
// Names written entirely in capitals share their style with preprocessor macros. A macro of this
// name in an included header would be replaced before the compiler sees the function, so avoid
// defining one.
std::string LocalizationValue::Default::PARENT_FACING_FONT_SELECT() {
    return GetLocalization(LocalizationKey::Default::PARENT_FACING_FONT_SELECT());
}
// Returns a string and loads nothing. If the caller uses it to find an asset, a changed
// translation affects which asset is found and not merely what is read on screen.
std::string LocalizationValue::Default::QXVLogo_Atlas() {
    return GetLocalization(LocalizationKey::Default::QXVLogo_Atlas());
}
// Resolved through the manager like the rest, so code that needs a fixed, language-independent
// identifier for the app should not take it from here.
std::string LocalizationValue::Default::app_name() {
    return GetLocalization(LocalizationKey::Default::app_name());
}

// CrossPromo and CrossPromo_old overlap in many names but use separate key accessors. Six general
// labels exist in both; the old group adds coming_soon_label. Changing a shared label in one group
// does not carry over to the other.
std::string LocalizationValue::CrossPromo::advertisement_label() {
    return GetLocalization(LocalizationKey::CrossPromo::advertisement_label());
}
std::string LocalizationValue::CrossPromo::more_from() {
    return GetLocalization(LocalizationKey::CrossPromo::more_from());
}
std::string LocalizationValue::CrossPromo::preorder_label() {
    return GetLocalization(LocalizationKey::CrossPromo::preorder_label());
}
std::string LocalizationValue::CrossPromo::preregister_label() {
    return GetLocalization(LocalizationKey::CrossPromo::preregister_label());
}
std::string LocalizationValue::CrossPromo::sale_label() {
    return GetLocalization(LocalizationKey::CrossPromo::sale_label());
}
// A complete phrase with its own term. It is not built by appending a name to more_from, which
// matters for languages where the word order of such a phrase differs.
std::string LocalizationValue::CrossPromo::more_from_quillmoth() {
    return GetLocalization(LocalizationKey::CrossPromo::more_from_quillmoth());
}
// Twelve titles follow, and this group has titles only. The _text and _calltoaction terms exist in
// CrossPromo_old alone, so moving a promotion from the old group to this one leaves two of its
// three strings without a counterpart.
std::string LocalizationValue::CrossPromo::tamblinvorbobuilders_title() {
    return GetLocalization(LocalizationKey::CrossPromo::tamblinvorbobuilders_title());
}
std::string LocalizationValue::CrossPromo::pibbopuddlepark_title() {
    return GetLocalization(LocalizationKey::CrossPromo::pibbopuddlepark_title());
}
std::string LocalizationValue::CrossPromo::zinnistarsailors_title() {
    return GetLocalization(LocalizationKey::CrossPromo::zinnistarsailors_title());
}
std::string LocalizationValue::CrossPromo::bunjobakeshop_title() {
    return GetLocalization(LocalizationKey::CrossPromo::bunjobakeshop_title());
}
std::string LocalizationValue::CrossPromo::tamblinharbour_title() {
    return GetLocalization(LocalizationKey::CrossPromo::tamblinharbour_title());
}
std::string LocalizationValue::CrossPromo::vorbotrainyard_title() {
    return GetLocalization(LocalizationKey::CrossPromo::vorbotrainyard_title());
}
std::string LocalizationValue::CrossPromo::moonmeadowfarm_title() {
    return GetLocalization(LocalizationKey::CrossPromo::moonmeadowfarm_title());
}
std::string LocalizationValue::CrossPromo::glowgardenabc_title() {
    return GetLocalization(LocalizationKey::CrossPromo::glowgardenabc_title());
}
std::string LocalizationValue::CrossPromo::tinkertowers_title() {
    return GetLocalization(LocalizationKey::CrossPromo::tinkertowers_title());
}
// This title and the two after it appear only in this group, as does the first title of the list.
// The other eight have a namesake in CrossPromo_old.
std::string LocalizationValue::CrossPromo::snowpeakrescue_title() {
    return GetLocalization(LocalizationKey::CrossPromo::snowpeakrescue_title());
}
std::string LocalizationValue::CrossPromo::bubblereefpals_title() {
    return GetLocalization(LocalizationKey::CrossPromo::bubblereefpals_title());
}
std::string LocalizationValue::CrossPromo::sunnystreetband_title() {
    return GetLocalization(LocalizationKey::CrossPromo::sunnystreetband_title());
}

std::string LocalizationValue::CrossPromo_old::advertisement_label() {
    return GetLocalization(LocalizationKey::CrossPromo_old::advertisement_label());
}
// The one general label of this group that CrossPromo lacks. Replacing the qualifier
// CrossPromo_old with CrossPromo compiles for the other six labels and fails here.
std::string LocalizationValue::CrossPromo_old::coming_soon_label() {
    return GetLocalization(LocalizationKey::CrossPromo_old::coming_soon_label());
}
std::string LocalizationValue::CrossPromo_old::more_from() {
    return GetLocalization(LocalizationKey::CrossPromo_old::more_from());
}
std::string LocalizationValue::CrossPromo_old::more_from_quillmoth() {
    return GetLocalization(LocalizationKey::CrossPromo_old::more_from_quillmoth());
}
std::string LocalizationValue::CrossPromo_old::preorder_label() {
    return GetLocalization(LocalizationKey::CrossPromo_old::preorder_label());
}
std::string LocalizationValue::CrossPromo_old::preregister_label() {
    return GetLocalization(LocalizationKey::CrossPromo_old::preregister_label());
}
std::string LocalizationValue::CrossPromo_old::sale_label() {
    return GetLocalization(LocalizationKey::CrossPromo_old::sale_label());
}
// From here the accessors come in threes: _title, _text and _calltoaction. There are eleven such
// sets, 33 accessors in total, and a caller that shows a promotion must take all three from the
// same set, since nothing checks that they belong together.
std::string LocalizationValue::CrossPromo_old::pibbopuddlepark_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::pibbopuddlepark_title());
}
std::string LocalizationValue::CrossPromo_old::pibbopuddlepark_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::pibbopuddlepark_text());
}
// The button text of the set. It carries no destination, so the link that the button follows has
// to come from somewhere else.
std::string LocalizationValue::CrossPromo_old::pibbopuddlepark_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::pibbopuddlepark_calltoaction());
}
std::string LocalizationValue::CrossPromo_old::zinnistarsailors_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::zinnistarsailors_title());
}
std::string LocalizationValue::CrossPromo_old::zinnistarsailors_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::zinnistarsailors_text());
}
std::string LocalizationValue::CrossPromo_old::zinnistarsailors_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::zinnistarsailors_calltoaction());
}
std::string LocalizationValue::CrossPromo_old::bunjobakeshop_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::bunjobakeshop_title());
}
std::string LocalizationValue::CrossPromo_old::bunjobakeshop_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::bunjobakeshop_text());
}
std::string LocalizationValue::CrossPromo_old::bunjobakeshop_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::bunjobakeshop_calltoaction());
}
std::string LocalizationValue::CrossPromo_old::tamblinharbour_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::tamblinharbour_title());
}
std::string LocalizationValue::CrossPromo_old::tamblinharbour_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::tamblinharbour_text());
}
std::string LocalizationValue::CrossPromo_old::tamblinharbour_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::tamblinharbour_calltoaction());
}
std::string LocalizationValue::CrossPromo_old::vorbotrainyard_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::vorbotrainyard_title());
}
std::string LocalizationValue::CrossPromo_old::vorbotrainyard_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::vorbotrainyard_text());
}
std::string LocalizationValue::CrossPromo_old::vorbotrainyard_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::vorbotrainyard_calltoaction());
}
std::string LocalizationValue::CrossPromo_old::moonmeadowfarm_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::moonmeadowfarm_title());
}
std::string LocalizationValue::CrossPromo_old::moonmeadowfarm_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::moonmeadowfarm_text());
}
std::string LocalizationValue::CrossPromo_old::moonmeadowfarm_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::moonmeadowfarm_calltoaction());
}
std::string LocalizationValue::CrossPromo_old::glowgardenabc_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::glowgardenabc_title());
}
std::string LocalizationValue::CrossPromo_old::glowgardenabc_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::glowgardenabc_text());
}
std::string LocalizationValue::CrossPromo_old::glowgardenabc_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::glowgardenabc_calltoaction());
}
// This set has no title in CrossPromo, so a caller cannot switch groups for it. It is also one of
// two entries with a second set for the preorder case.
std::string LocalizationValue::CrossPromo_old::cloudkitchen_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::cloudkitchen_title());
}
std::string LocalizationValue::CrossPromo_old::cloudkitchen_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::cloudkitchen_text());
}
std::string LocalizationValue::CrossPromo_old::cloudkitchen_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::cloudkitchen_calltoaction());
}
// The _preorder_ set is chosen by the caller, not by date or availability, which are not consulted
// here. When a preorder ends, the calling code must move to the plain set, and it must do so for
// all three strings.
std::string LocalizationValue::CrossPromo_old::cloudkitchen_preorder_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::cloudkitchen_preorder_title());
}
std::string LocalizationValue::CrossPromo_old::cloudkitchen_preorder_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::cloudkitchen_preorder_text());
}
std::string LocalizationValue::CrossPromo_old::cloudkitchen_preorder_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::cloudkitchen_preorder_calltoaction());
}
std::string LocalizationValue::CrossPromo_old::tinkertowers_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::tinkertowers_title());
}
std::string LocalizationValue::CrossPromo_old::tinkertowers_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::tinkertowers_text());
}
std::string LocalizationValue::CrossPromo_old::tinkertowers_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::tinkertowers_calltoaction());
}
// Follows the same scheme: the plain set precedes and the _preorder_ set comes after it. The
// general preorder_label above is a further term and is not combined with these.
std::string LocalizationValue::CrossPromo_old::tinkertowers_preorder_title() {
    return GetLocalization(LocalizationKey::CrossPromo_old::tinkertowers_preorder_title());
}
std::string LocalizationValue::CrossPromo_old::tinkertowers_preorder_text() {
    return GetLocalization(LocalizationKey::CrossPromo_old::tinkertowers_preorder_text());
}
std::string LocalizationValue::CrossPromo_old::tinkertowers_preorder_calltoaction() {
    return GetLocalization(LocalizationKey::CrossPromo_old::tinkertowers_preorder_calltoaction());
}

// Codestem2_header precedes Codestem_header because the digit 2 is 50 in ASCII and the underscore
// is 95. The same rule places CodingGame_header before Coding_header, as G is 71.
std::string LocalizationValue::Coding::Codestem2_header() {
    return GetLocalization(LocalizationKey::Coding::Codestem2_header());
}
std::string LocalizationValue::Coding::Codestem_header() {
    return GetLocalization(LocalizationKey::Coding::Codestem_header());
}
std::string LocalizationValue::Coding::CodingGame_header() {
    return GetLocalization(LocalizationKey::Coding::CodingGame_header());
}
std::string LocalizationValue::Coding::Coding_header() {
    return GetLocalization(LocalizationKey::Coding::Coding_header());
}
// Two numbered tips per activity is the pattern in every activity group except Shapes, which has
// none. The numbers are part of the function names, so a third tip needs a new term and a new
// call.
std::string LocalizationValue::Coding::Coding_playtip1() {
    return GetLocalization(LocalizationKey::Coding::Coding_playtip1());
}
std::string LocalizationValue::Coding::Coding_playtip2() {
    return GetLocalization(LocalizationKey::Coding::Coding_playtip2());
}
std::string LocalizationValue::Coding::Codinglearn_header() {
    return GetLocalization(LocalizationKey::Coding::Codinglearn_header());
}
// The digit 1 belongs to the name, activity_1_liner, and is not an index. No activity_2_liner
// exists in any group.
std::string LocalizationValue::Coding::activity_1_liner() {
    return GetLocalization(LocalizationKey::Coding::activity_1_liner());
}
// The capitalised and the title-case versions are two terms. No case conversion takes place here,
// so a changed title must be edited in both or the two will disagree. Keeping them separate also
// leaves translators in control where simple uppercasing gives the wrong result, as with the
// German letter ß.
std::string LocalizationValue::Coding::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::Coding::activity_title_AllCaps());
}
std::string LocalizationValue::Coding::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::Coding::activity_title_TitleCase());
}

// Differs from Countnumber_header in this group by one letter, N (78) against n (110). C++ treats
// them as two functions with two key accessors. A search that ignores case finds both, so check
// the capital before editing a call.
std::string LocalizationValue::Counting::CountNumber_header() {
    return GetLocalization(LocalizationKey::Counting::CountNumber_header());
}
std::string LocalizationValue::Counting::CountQuant_header() {
    return GetLocalization(LocalizationKey::Counting::CountQuant_header());
}
std::string LocalizationValue::Counting::CountingGame_header() {
    return GetLocalization(LocalizationKey::Counting::CountingGame_header());
}
std::string LocalizationValue::Counting::Counting_header() {
    return GetLocalization(LocalizationKey::Counting::Counting_header());
}
std::string LocalizationValue::Counting::Counting_playtip1() {
    return GetLocalization(LocalizationKey::Counting::Counting_playtip1());
}
std::string LocalizationValue::Counting::Counting_playtip2() {
    return GetLocalization(LocalizationKey::Counting::Counting_playtip2());
}
// Sorted after the Counting_ names because lowercase n follows lowercase i, while
// CountNumber_header is at the top because capitals come first. The two similar names are
// therefore far apart in the group.
std::string LocalizationValue::Counting::Countnumber_header() {
    return GetLocalization(LocalizationKey::Counting::Countnumber_header());
}
// The three activity_ names recur in all eleven activity groups, from Coding to TicTacToe. Because
// the groups are separate scopes with no common interface visible in these definitions, generic
// code has to be given the accessors of the chosen activity explicitly.
std::string LocalizationValue::Counting::activity_1_liner() {
    return GetLocalization(LocalizationKey::Counting::activity_1_liner());
}
std::string LocalizationValue::Counting::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::Counting::activity_title_AllCaps());
}
std::string LocalizationValue::Counting::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::Counting::activity_title_TitleCase());
}

// The tips carry the group's name as a prefix here. That is not a rule: Jigsaws uses Jigsaw_,
// MusicMixer uses MMMusic_ and TicTacToe uses TTTOE_, so the prefix cannot be derived from the
// group.
std::string LocalizationValue::IntoTheWoods::IntoTheWoods_playtip1() {
    return GetLocalization(LocalizationKey::IntoTheWoods::IntoTheWoods_playtip1());
}
std::string LocalizationValue::IntoTheWoods::IntoTheWoods_playtip2() {
    return GetLocalization(LocalizationKey::IntoTheWoods::IntoTheWoods_playtip2());
}
// The headers in this group are named after their content, not after the group. Their position in
// the list is alphabetical and says nothing about the order in which they are shown.
std::string LocalizationValue::IntoTheWoods::LetTheCaveBirdIn_header() {
    return GetLocalization(LocalizationKey::IntoTheWoods::LetTheCaveBirdIn_header());
}
std::string LocalizationValue::IntoTheWoods::PlentifulPinecones_header() {
    return GetLocalization(LocalizationKey::IntoTheWoods::PlentifulPinecones_header());
}
std::string LocalizationValue::IntoTheWoods::SingingStones_header() {
    return GetLocalization(LocalizationKey::IntoTheWoods::SingingStones_header());
}
std::string LocalizationValue::IntoTheWoods::WoodlandMaze_header() {
    return GetLocalization(LocalizationKey::IntoTheWoods::WoodlandMaze_header());
}
std::string LocalizationValue::IntoTheWoods::activity_1_liner() {
    return GetLocalization(LocalizationKey::IntoTheWoods::activity_1_liner());
}
std::string LocalizationValue::IntoTheWoods::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::IntoTheWoods::activity_title_AllCaps());
}
std::string LocalizationValue::IntoTheWoods::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::IntoTheWoods::activity_title_TitleCase());
}
// Returns text despite its name. The value has to be parsed before it can be compared or added as
// a number, and it is a translated term, so it does not change when the actual number of packs
// does.
std::string LocalizationValue::IntoTheWoods::num_packs() {
    return GetLocalization(LocalizationKey::IntoTheWoods::num_packs());
}
// num_packs and num_scenes exist in four activity groups, this one and the next three. The
// remaining seven have neither, so a screen shared by all activities must allow for their absence.
std::string LocalizationValue::IntoTheWoods::num_scenes() {
    return GetLocalization(LocalizationKey::IntoTheWoods::num_scenes());
}

// This group has five headers, against four in each of the other three groups with num_packs. A
// shared layout for these four activities has to cope with both counts.
std::string LocalizationValue::VeradaDudov::BlastOff_header() {
    return GetLocalization(LocalizationKey::VeradaDudov::BlastOff_header());
}
std::string LocalizationValue::VeradaDudov::ColorIt_header() {
    return GetLocalization(LocalizationKey::VeradaDudov::ColorIt_header());
}
std::string LocalizationValue::VeradaDudov::VeradaDudov_playtip1() {
    return GetLocalization(LocalizationKey::VeradaDudov::VeradaDudov_playtip1());
}
std::string LocalizationValue::VeradaDudov::VeradaDudov_playtip2() {
    return GetLocalization(LocalizationKey::VeradaDudov::VeradaDudov_playtip2());
}
std::string LocalizationValue::VeradaDudov::RocketLift_header() {
    return GetLocalization(LocalizationKey::VeradaDudov::RocketLift_header());
}
std::string LocalizationValue::VeradaDudov::ShapesPuzzle_header() {
    return GetLocalization(LocalizationKey::VeradaDudov::ShapesPuzzle_header());
}
std::string LocalizationValue::VeradaDudov::SortItOut_header() {
    return GetLocalization(LocalizationKey::VeradaDudov::SortItOut_header());
}
std::string LocalizationValue::VeradaDudov::activity_1_liner() {
    return GetLocalization(LocalizationKey::VeradaDudov::activity_1_liner());
}
std::string LocalizationValue::VeradaDudov::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::VeradaDudov::activity_title_AllCaps());
}
std::string LocalizationValue::VeradaDudov::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::VeradaDudov::activity_title_TitleCase());
}
// Independent of the num_packs in the other groups. If the same figure applies to several
// activities, it has to be changed in each of them.
std::string LocalizationValue::VeradaDudov::num_packs() {
    return GetLocalization(LocalizationKey::VeradaDudov::num_packs());
}
std::string LocalizationValue::VeradaDudov::num_scenes() {
    return GetLocalization(LocalizationKey::VeradaDudov::num_scenes());
}

// Three of the four headers here begin with Slime and the fourth ends with it,
// StuckInSlime_header. A search by prefix therefore returns an incomplete list.
std::string LocalizationValue::RevavEzadi::SlimeArt_header() {
    return GetLocalization(LocalizationKey::RevavEzadi::SlimeArt_header());
}
std::string LocalizationValue::RevavEzadi::SlimeColors_header() {
    return GetLocalization(LocalizationKey::RevavEzadi::SlimeColors_header());
}
std::string LocalizationValue::RevavEzadi::SlimeWash_header() {
    return GetLocalization(LocalizationKey::RevavEzadi::SlimeWash_header());
}
std::string LocalizationValue::RevavEzadi::StuckInSlime_header() {
    return GetLocalization(LocalizationKey::RevavEzadi::StuckInSlime_header());
}
std::string LocalizationValue::RevavEzadi::RevavEzadi_playtip1() {
    return GetLocalization(LocalizationKey::RevavEzadi::RevavEzadi_playtip1());
}
std::string LocalizationValue::RevavEzadi::RevavEzadi_playtip2() {
    return GetLocalization(LocalizationKey::RevavEzadi::RevavEzadi_playtip2());
}
std::string LocalizationValue::RevavEzadi::activity_1_liner() {
    return GetLocalization(LocalizationKey::RevavEzadi::activity_1_liner());
}
std::string LocalizationValue::RevavEzadi::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::RevavEzadi::activity_title_AllCaps());
}
std::string LocalizationValue::RevavEzadi::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::RevavEzadi::activity_title_TitleCase());
}
std::string LocalizationValue::RevavEzadi::num_packs() {
    return GetLocalization(LocalizationKey::RevavEzadi::num_packs());
}
std::string LocalizationValue::RevavEzadi::num_scenes() {
    return GetLocalization(LocalizationKey::RevavEzadi::num_scenes());
}

// The prefix of the two tips is not the group's name: the group contains the word Quest and the
// tip names leave it out. Copying the group name into the accessor name would not compile.
std::string LocalizationValue::BunjoBouncyQuestWoods::BunjoBouncyWoods_playtip1() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::BunjoBouncyWoods_playtip1());
}
std::string LocalizationValue::BunjoBouncyQuestWoods::BunjoBouncyWoods_playtip2() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::BunjoBouncyWoods_playtip2());
}
// The four headers in this group keep the common _header ending, which is the dependable part of
// the pattern. What stands before it varies freely.
std::string LocalizationValue::BunjoBouncyQuestWoods::BunjoForest_header() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::BunjoForest_header());
}
std::string LocalizationValue::BunjoBouncyQuestWoods::EarnCookies_header() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::EarnCookies_header());
}
std::string LocalizationValue::BunjoBouncyQuestWoods::PhysicsFun_header() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::PhysicsFun_header());
}
std::string LocalizationValue::BunjoBouncyQuestWoods::TakeAim_header() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::TakeAim_header());
}
std::string LocalizationValue::BunjoBouncyQuestWoods::activity_1_liner() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::activity_1_liner());
}
std::string LocalizationValue::BunjoBouncyQuestWoods::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::activity_title_AllCaps());
}
std::string LocalizationValue::BunjoBouncyQuestWoods::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::activity_title_TitleCase());
}
std::string LocalizationValue::BunjoBouncyQuestWoods::num_packs() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::num_packs());
}
std::string LocalizationValue::BunjoBouncyQuestWoods::num_scenes() {
    return GetLocalization(LocalizationKey::BunjoBouncyQuestWoods::num_scenes());
}

// JigsawSub_header comes before Jigsaw_header since S is 83 and the underscore 95, and
// Jigsawnmake_header comes after both since n is 110. Use the names exactly as spelled, because
// the key accessors repeat them letter for letter.
std::string LocalizationValue::Jigsaws::JigsawSub_header() {
    return GetLocalization(LocalizationKey::Jigsaws::JigsawSub_header());
}
std::string LocalizationValue::Jigsaws::Jigsaw_header() {
    return GetLocalization(LocalizationKey::Jigsaws::Jigsaw_header());
}
std::string LocalizationValue::Jigsaws::Jigsaw_playtip1() {
    return GetLocalization(LocalizationKey::Jigsaws::Jigsaw_playtip1());
}
std::string LocalizationValue::Jigsaws::Jigsaw_playtip2() {
    return GetLocalization(LocalizationKey::Jigsaws::Jigsaw_playtip2());
}
std::string LocalizationValue::Jigsaws::Jigsawnmake_header() {
    return GetLocalization(LocalizationKey::Jigsaws::Jigsawnmake_header());
}
std::string LocalizationValue::Jigsaws::Jigsawusicname_header() {
    return GetLocalization(LocalizationKey::Jigsaws::Jigsawusicname_header());
}
std::string LocalizationValue::Jigsaws::activity_1_liner() {
    return GetLocalization(LocalizationKey::Jigsaws::activity_1_liner());
}
// The title terms describe this activity as a whole. They do not depend on Jigsaw_header, so a
// renamed activity may need changes to the headers as well.
std::string LocalizationValue::Jigsaws::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::Jigsaws::activity_title_AllCaps());
}
std::string LocalizationValue::Jigsaws::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::Jigsaws::activity_title_TitleCase());
}
std::string LocalizationValue::Jigsaws::igsaw_header() {
    return GetLocalization(LocalizationKey::Jigsaws::igsaw_header());
}

// Four header names start with CrayonFactory or Crayon followed by a capital or lowercase word,
// and CrayonFactory_header is the plain form. The endings Sub and name select different terms, not
// different formats of one text.
std::string LocalizationValue::VorboCrayonFactory::CrayonColor_header() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::CrayonColor_header());
}
std::string LocalizationValue::VorboCrayonFactory::CrayonFactorySub_header() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::CrayonFactorySub_header());
}
std::string LocalizationValue::VorboCrayonFactory::CrayonFactory_header() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::CrayonFactory_header());
}
std::string LocalizationValue::VorboCrayonFactory::CrayonFactoryname_header() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::CrayonFactoryname_header());
}
std::string LocalizationValue::VorboCrayonFactory::CrayonMake_header() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::CrayonMake_header());
}
// Here the tip prefix equals the full group name, while the headers use the shorter Crayon and
// CrayonFactory. Two conventions thus occur side by side in one group.
std::string LocalizationValue::VorboCrayonFactory::VorboCrayonFactory_playtip1() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::VorboCrayonFactory_playtip1());
}
std::string LocalizationValue::VorboCrayonFactory::VorboCrayonFactory_playtip2() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::VorboCrayonFactory_playtip2());
}
std::string LocalizationValue::VorboCrayonFactory::activity_1_liner() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::activity_1_liner());
}
std::string LocalizationValue::VorboCrayonFactory::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::activity_title_AllCaps());
}
std::string LocalizationValue::VorboCrayonFactory::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::VorboCrayonFactory::activity_title_TitleCase());
}

// Every header and tip in this group starts with three capital Ms. A name typed with two is
// reported by the compiler, which is an advantage of accessors over key strings written by hand,
// where the mistake would surface only at run time.
std::string LocalizationValue::MusicMixer::MMMusicGame_header() {
    return GetLocalization(LocalizationKey::MusicMixer::MMMusicGame_header());
}
std::string LocalizationValue::MusicMixer::MMMusicMake_header() {
    return GetLocalization(LocalizationKey::MusicMixer::MMMusicMake_header());
}
std::string LocalizationValue::MusicMixer::MMMusicSub_header() {
    return GetLocalization(LocalizationKey::MusicMixer::MMMusicSub_header());
}
std::string LocalizationValue::MusicMixer::MMMusic_header() {
    return GetLocalization(LocalizationKey::MusicMixer::MMMusic_header());
}
std::string LocalizationValue::MusicMixer::MMMusic_playtip1() {
    return GetLocalization(LocalizationKey::MusicMixer::MMMusic_playtip1());
}
std::string LocalizationValue::MusicMixer::MMMusic_playtip2() {
    return GetLocalization(LocalizationKey::MusicMixer::MMMusic_playtip2());
}
std::string LocalizationValue::MusicMixer::MMMusicname_header() {
    return GetLocalization(LocalizationKey::MusicMixer::MMMusicname_header());
}
std::string LocalizationValue::MusicMixer::activity_1_liner() {
    return GetLocalization(LocalizationKey::MusicMixer::activity_1_liner());
}
std::string LocalizationValue::MusicMixer::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::MusicMixer::activity_title_AllCaps());
}
std::string LocalizationValue::MusicMixer::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::MusicMixer::activity_title_TitleCase());
}

// The smallest activity group: the three activity_ terms and no headers, tips or counts. Code
// written for the other activities cannot assume more than these three for every group.
std::string LocalizationValue::Shapes::activity_1_liner() {
    return GetLocalization(LocalizationKey::Shapes::activity_1_liner());
}
std::string LocalizationValue::Shapes::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::Shapes::activity_title_AllCaps());
}
std::string LocalizationValue::Shapes::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::Shapes::activity_title_TitleCase());
}

// This name begins with two Ts, whereas the other headers and the tips of the group begin with
// three. It is sorted first because its third letter, O (79), comes before T (84). Both spellings
// have to be kept as they are to match the key accessors.
std::string LocalizationValue::TicTacToe::TTOEMake_header() {
    return GetLocalization(LocalizationKey::TicTacToe::TTOEMake_header());
}
std::string LocalizationValue::TicTacToe::TTTOEGame_header() {
    return GetLocalization(LocalizationKey::TicTacToe::TTTOEGame_header());
}
std::string LocalizationValue::TicTacToe::TTTOESub_header() {
    return GetLocalization(LocalizationKey::TicTacToe::TTTOESub_header());
}
std::string LocalizationValue::TicTacToe::TTTOE_header() {
    return GetLocalization(LocalizationKey::TicTacToe::TTTOE_header());
}
std::string LocalizationValue::TicTacToe::TTTOE_playtip1() {
    return GetLocalization(LocalizationKey::TicTacToe::TTTOE_playtip1());
}
std::string LocalizationValue::TicTacToe::TTTOE_playtip2() {
    return GetLocalization(LocalizationKey::TicTacToe::TTTOE_playtip2());
}
// Separate from TTTOE_header, with name as part of the identifier. The same pairing of a plain
// header with a name header is found in the VorboCrayonFactory and MusicMixer groups.
std::string LocalizationValue::TicTacToe::TTTOEname_header() {
    return GetLocalization(LocalizationKey::TicTacToe::TTTOEname_header());
}
std::string LocalizationValue::TicTacToe::activity_1_liner() {
    return GetLocalization(LocalizationKey::TicTacToe::activity_1_liner());
}
std::string LocalizationValue::TicTacToe::activity_title_AllCaps() {
    return GetLocalization(LocalizationKey::TicTacToe::activity_title_AllCaps());
}
std::string LocalizationValue::TicTacToe::activity_title_TitleCase() {
    return GetLocalization(LocalizationKey::TicTacToe::activity_title_TitleCase());
}

}  // namespace Localisation::ScriptLocalisation
