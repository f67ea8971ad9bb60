// Generated from app/localization/terms.txt by scripts/generate_term_accessors.py; do not
// edit. To change a term, edit the term list and run:
//   python3 scripts/generate_term_accessors.py
// clang-format off
#include "app/localization/terms/script_localization.h"

#include <optional>

#include "engine/l10n/localization_manager.h"

using engine::LocalizationManager;

// Every accessor asks the package with the same flags: fix right-to-left text, no line
// length, keep numbers, leave parameters, no parameter root, the current language,
// localised parameters allowed.

std::string ScriptLocalization::App_Overview_02::app_overview_section1_01() {
    // The arguments are positional, and C++ converts silently between bool and int, so swapping
    // the 0 with a neighbouring true or false can still compile. Keep the order and check it
    // against the GetTranslation declaration if that signature changes. The nullopt is resolved
    // inside the call, so a string fetched before a language switch keeps its old text until the
    // accessor is called again.
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section1_01",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The definition is qualified with its category and has to match a declaration in the header, so a
// new or renamed term touches both. The category in the C++ name is also the part of the key
// before the slash: App_Overview_02 here, then the term app_overview_section1_02.
std::string ScriptLocalization::App_Overview_02::app_overview_section1_02() {
    // The key is a plain string that the compiler can't check. A wrong letter here still builds
    // and is noticed only when the text is looked up at run time, while a wrong letter in the
    // function name fails to compile at the caller.
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section1_02",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Last numbered text of section 1. The sections hold different numbers of texts: 01 to 03 here, 01
// and 02 in section 2, 01 to 04 in section 4, and just 01 in section 5. A screen can't loop over a
// fixed count and has to call the accessors it needs by name.
std::string ScriptLocalization::App_Overview_02::app_overview_section1_03() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section1_03",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The h1 term is a separate key from the numbered texts. Nothing in the accessors links a heading
// to its section except the shared name prefix, so the caller has to pair app_overview_section1_h1
// with app_overview_section1_01 to 03.
std::string ScriptLocalization::App_Overview_02::app_overview_section1_h1() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section1_h1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Numbering starts again at 01 in each section, so the section number is a needed part of the
// term: section1_01 and section2_01 are two separate keys with texts of their own.
std::string ScriptLocalization::App_Overview_02::app_overview_section2_01() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section2_01",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::App_Overview_02::app_overview_section2_02() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section2_02",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The headings stand after the numbered texts in this list, but that order has no effect at run
// time. Each accessor is independent of the others, and the caller decides the order on screen.
std::string ScriptLocalization::App_Overview_02::app_overview_section2_h1() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section2_h1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Base form of the first text in section 3. A second accessor with a device suffix follows it, and
// this one does not switch to that variant by itself, so the caller chooses between the two.
std::string ScriptLocalization::App_Overview_02::app_overview_section3_01() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section3_01",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Device variant of app_overview_section3_01. The suffix is simply part of the key, and no device
// check happens in this function. Code that picks the variant has to do its own check and
// otherwise call the accessor without the suffix.
std::string ScriptLocalization::App_Overview_02::app_overview_section3_01_samsung() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section3_01_samsung",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// This term has no device variant beside it, unlike section3_01, so one call serves all devices.
// Adding a variant means adding a new term and then a choice at each place that calls this one.
std::string ScriptLocalization::App_Overview_02::app_overview_section3_02() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section3_02",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::App_Overview_02::app_overview_section3_03() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section3_03",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Section 3 has two heading terms, h1 and h2, where the other sections have h1 alone. Layout code
// shared between the sections has to allow for the extra heading here.
std::string ScriptLocalization::App_Overview_02::app_overview_section3_h1() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section3_h1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Second heading term of section 3. The names do not show which numbered texts belong under h1 and
// which under h2, so take that grouping from the screen that shows them and not from the order of
// these functions.
std::string ScriptLocalization::App_Overview_02::app_overview_section3_h2() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section3_h2",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Section 4 has the most numbered texts in this category, 01 to 04, followed by one heading. Each
// is fetched by its own call, so a caller that shows the whole section makes five lookups.
std::string ScriptLocalization::App_Overview_02::app_overview_section4_01() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section4_01",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::App_Overview_02::app_overview_section4_02() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section4_02",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::App_Overview_02::app_overview_section4_03() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section4_03",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The fourth text exists in section 4 and in no other section here. A caller that copies the
// layout of another section would leave this one out without any compile error.
std::string ScriptLocalization::App_Overview_02::app_overview_section4_04() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section4_04",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::App_Overview_02::app_overview_section4_h1() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section4_h1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Section 5 holds a single numbered text and its heading. The 01 suffix is kept even so, and it
// must stay in the key: app_overview_section5 without it would be a different term.
std::string ScriptLocalization::App_Overview_02::app_overview_section5_01() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section5_01",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::App_Overview_02::app_overview_section5_h1() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section5_h1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Section 6 is the last numbered section of this category, with texts 01 and 02 and one h1
// heading.
std::string ScriptLocalization::App_Overview_02::app_overview_section6_01() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section6_01",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::App_Overview_02::app_overview_section6_02() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section6_02",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::App_Overview_02::app_overview_section6_h1() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_section6_h1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Title term without a section number, so it belongs to the category as a whole and not to one of
// sections 1 to 6.
std::string ScriptLocalization::App_Overview_02::app_overview_title() {
    return LocalizationManager::GetTranslation("App_Overview_02/app_overview_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// Characters that can't stand in a C++ name become underscores, so the key Important-Notice_Label
// gives the function name Important_Notice_Label. The change can't be undone from the name alone,
// because an underscore may stand for a hyphen or for itself. Read the key from the string when
// searching the term list.
std::string ScriptLocalization::UI::Important_Notice_Label() {
    // The hyphen must stay in the key. Replacing it with an underscore to match the function name
    // would ask for a different term.
    return LocalizationManager::GetTranslation("UI/Important-Notice_Label",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The capital N keeps this a legal name, since lowercase new is a C++ keyword and could not be
// used for a function. The key has the same capital.
std::string ScriptLocalization::UI::New() {
    return LocalizationManager::GetTranslation("UI/New",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The function only supplies text. Showing the pop-up and reacting to the answer are up to the
// caller, and the sibling term ending in UserRejected is a separate lookup that the caller makes
// when it needs it.
std::string ScriptLocalization::UI::RemoteNotification_PopUp_UserNotice() {
    return LocalizationManager::GetTranslation("UI/RemoteNotification_PopUp_UserNotice",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Counterpart of RemoteNotification_PopUp_UserNotice with a different last part. No permission
// state is read here, so the caller must know which of the two texts applies before it calls.
std::string ScriptLocalization::UI::RemoteNotification_PopUp_UserRejected() {
    return LocalizationManager::GetTranslation("UI/RemoteNotification_PopUp_UserRejected",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Separate term from New in the same category. This code has no rule that chooses between them, so
// a caller that marks an item has to decide on one.
std::string ScriptLocalization::UI::Updated() {
    return LocalizationManager::GetTranslation("UI/Updated",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The hyphen in app-rating becomes an underscore in the name, while the underscore before message
// was already in the key. The three app_rating_message functions share this pattern: message, then
// the same key with _no and with _yes added.
std::string ScriptLocalization::UI::app_rating_message() {
    return LocalizationManager::GetTranslation("UI/app-rating_message",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Answer text that belongs with app_rating_message. It has its own key and does not reuse ui_no,
// so a change to the general wording of no leaves this one as it is.
std::string ScriptLocalization::UI::app_rating_message_no() {
    return LocalizationManager::GetTranslation("UI/app-rating_message_no",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Also separate from ui_yes. A dialog that mixes the general yes with app_rating_message_no would
// draw on two unrelated terms, so take both answers from the app_rating_message set.
std::string ScriptLocalization::UI::app_rating_message_yes() {
    return LocalizationManager::GetTranslation("UI/app-rating_message_yes",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The key here already consists of letters and underscores, so name and key match exactly. That
// holds for many UI terms but not for all of them, so do not rely on it when writing a key by
// hand.
std::string ScriptLocalization::UI::btn_allow_notifications() {
    return LocalizationManager::GetTranslation("UI/btn_allow_notifications",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Returns a label and nothing more. Opening the device settings is work for the code behind the
// button.
std::string ScriptLocalization::UI::btn_open_device_settings() {
    return LocalizationManager::GetTranslation("UI/btn_open_device_settings",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// First of five bug_report terms: a description, two send labels, and one text each for failure
// and success. They share a prefix but no state, so the calling screen keeps track of which stage
// it is in.
std::string ScriptLocalization::UI::bug_report_description() {
    return LocalizationManager::GetTranslation("UI/bug_report_description",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The text is the same term whatever went wrong, because the accessor takes no argument and so
// can't include a reason or an error code.
std::string ScriptLocalization::UI::bug_report_fail() {
    return LocalizationManager::GetTranslation("UI/bug_report_fail",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Not the same term as bug_report_send_now, although the names differ by one suffix. Check which
// of them a screen uses before changing either text.
std::string ScriptLocalization::UI::bug_report_send() {
    return LocalizationManager::GetTranslation("UI/bug_report_send",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// A key of its own, not a variant chosen from bug_report_send at run time. Translations of the two
// can differ freely.
std::string ScriptLocalization::UI::bug_report_send_now() {
    return LocalizationManager::GetTranslation("UI/bug_report_send_now",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Counterpart of bug_report_fail. The caller must wait for the result of sending before it chooses
// between them, since neither function looks at that result.
std::string ScriptLocalization::UI::bug_report_success() {
    return LocalizationManager::GetTranslation("UI/bug_report_success",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Two hyphens are replaced here: learning-screen_PC-reference becomes
// learning_screen_PC_reference. The underscore between screen and PC is in the key already, so
// turning all underscores back into hyphens would give a wrong key.
std::string ScriptLocalization::UI::learning_screen_PC_reference() {
    return LocalizationManager::GetTranslation("UI/learning-screen_PC-reference",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The key lets-go-button has hyphens throughout, while most UI terms use underscores. The C++ name
// hides that difference, so copy the key from the string below and not from the name.
std::string ScriptLocalization::UI::lets_go_button() {
    return LocalizationManager::GetTranslation("UI/lets-go-button",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The ms_error terms are fixed texts with no mapping from error codes. The code that handles the
// failure picks one, and a new kind of error needs both a term and a branch in that code.
std::string ScriptLocalization::UI::ms_error_connection_timeout() {
    return LocalizationManager::GetTranslation("UI/ms_error_connection_timeout",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Close in name to ms_error_generic_download but a separate key. Nothing here falls back from one
// to the other.
std::string ScriptLocalization::UI::ms_error_downloading() {
    return LocalizationManager::GetTranslation("UI/ms_error_downloading",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The word generic is just part of the term. This accessor is not called by the other error
// accessors when their text can't be found.
std::string ScriptLocalization::UI::ms_error_generic_download() {
    return LocalizationManager::GetTranslation("UI/ms_error_generic_download",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The text is fetched without a parameter root, and the function takes no size, so a caller that
// wants to show the space needed has to add that figure itself.
std::string ScriptLocalization::UI::ms_error_insufficient_disk_space_download() {
    return LocalizationManager::GetTranslation("UI/ms_error_insufficient_disk_space_download",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Returns the localised string as it is, without checking or opening it. Because the lookup uses
// the current language, the value can differ from one language to another, so fetch it when it is
// needed and do not keep it across a language change.
std::string ScriptLocalization::UI::privacy_policy_link() {
    return LocalizationManager::GetTranslation("UI/privacy-policy_link",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The splash text comes as two terms, 1a and 1b. They are looked up separately, and no separator
// is added, so the caller handles spacing or line breaks between them.
std::string ScriptLocalization::UI::splashscreen_1a() {
    return LocalizationManager::GetTranslation("UI/splashscreen_1a",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Second half of the pair. Fetch it together with splashscreen_1a, so that a language change
// between the two calls does not put two languages on the same screen.
std::string ScriptLocalization::UI::splashscreen_1b() {
    return LocalizationManager::GetTranslation("UI/splashscreen_1b",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Three words joined by hyphens in the key: start-now-button. This is a different term from
// ui_start, which has an underscore in its key.
std::string ScriptLocalization::UI::start_now_button() {
    return LocalizationManager::GetTranslation("UI/start-now-button",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Mixed key, as with the privacy link: the hyphens join the words terms-of-use, and an underscore
// precedes link. In the C++ name they all look alike.
std::string ScriptLocalization::UI::terms_of_use_link() {
    return LocalizationManager::GetTranslation("UI/terms-of-use_link",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The remaining UI terms mostly carry a ui_ prefix after the category, so the key has both:
// UI/ui_available_now. The second ui is not redundant, and dropping it gives another key.
std::string ScriptLocalization::UI::ui_available_now() {
    return LocalizationManager::GetTranslation("UI/ui_available_now",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// General button text that any dialog can share. A change to this term affects every place that
// calls it, so add a new term when just one dialog needs other wording.
std::string ScriptLocalization::UI::ui_cancel() {
    return LocalizationManager::GetTranslation("UI/ui_cancel",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// CrossPromo has a coming_soon_label of its own. The two are looked up under different categories,
// so an edit to one does not reach the other.
std::string ScriptLocalization::UI::ui_coming_soon() {
    return LocalizationManager::GetTranslation("UI/ui_coming_soon",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Text for a missing-data message. It is a normal term like the rest, and GetTranslation is not
// told to use it as a replacement when some other term can't be found.
std::string ScriptLocalization::UI::ui_data_not_found() {
    return LocalizationManager::GetTranslation("UI/ui_data_not_found",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::UI::ui_end() {
    return LocalizationManager::GetTranslation("UI/ui_end",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The prompt carries no answers with it. A dialog has to fetch its button texts through other
// accessors, for example ui_yes and ui_no.
std::string ScriptLocalization::UI::ui_exit_prompt() {
    return LocalizationManager::GetTranslation("UI/ui_exit_prompt",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::UI::ui_feature_announced() {
    return LocalizationManager::GetTranslation("UI/ui_feature_announced",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::UI::ui_get() {
    return LocalizationManager::GetTranslation("UI/ui_get",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// A label from the UI category. The names of the languages themselves are terms of the separate
// Languages category further down.
std::string ScriptLocalization::UI::ui_language() {
    return LocalizationManager::GetTranslation("UI/ui_language",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Each call does a fresh lookup, as nothing is stored here. For text that is redrawn every frame,
// such as a loading screen, keep the returned string and fetch it again after the language
// changes.
std::string ScriptLocalization::UI::ui_loading() {
    return LocalizationManager::GetTranslation("UI/ui_loading",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The words maybe and later are written together in the key, ui_maybelater, with no underscore
// between them. Name and key agree on this.
std::string ScriptLocalization::UI::ui_maybelater() {
    return LocalizationManager::GetTranslation("UI/ui_maybelater",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::UI::ui_music() {
    return LocalizationManager::GetTranslation("UI/ui_music",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Shared negative answer. The rating dialog has its own text in app_rating_message_no, so changing
// this term does not change that dialog's key.
std::string ScriptLocalization::UI::ui_no() {
    return LocalizationManager::GetTranslation("UI/ui_no",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::UI::ui_ok() {
    return LocalizationManager::GetTranslation("UI/ui_ok",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The one hyphenated key among the terms with the ui_ prefix: ui_play-pack. The neighbouring ui_
// keys can be copied from their function names, but this one can't.
std::string ScriptLocalization::UI::ui_play_pack() {
    return LocalizationManager::GetTranslation("UI/ui_play-pack",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::UI::ui_quick_access_menu_title() {
    return LocalizationManager::GetTranslation("UI/ui_quick_access_menu_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::UI::ui_save() {
    return LocalizationManager::GetTranslation("UI/ui_save",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::UI::ui_start() {
    return LocalizationManager::GetTranslation("UI/ui_start",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Name and key both keep the short form vo. The key is what matters for the lookup, so do not
// spell it out in one of the two places alone.
std::string ScriptLocalization::UI::ui_vo_selection_label() {
    return LocalizationManager::GetTranslation("UI/ui_vo_selection_label",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Shared positive answer, the counterpart of ui_no. Both return display text in the current
// language, so compare button identities and not these strings when handling a choice.
std::string ScriptLocalization::UI::ui_yes() {
    return LocalizationManager::GetTranslation("UI/ui_yes",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// The ms_error prefix is also used by terms in UI, but this one belongs to Messages. Asking for
// UI/ms_error_wifi_warning would be a different key, so check the category as well as the term
// when moving code between the two.
std::string ScriptLocalization::Messages::ms_error_wifi_warning() {
    return LocalizationManager::GetTranslation("Messages/ms_error_wifi_warning",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// Starts with a capital I, unlike the other terms of this category. The key has the same capital,
// and C++ names are case-sensitive, so information_title would not compile at the caller.
std::string ScriptLocalization::ParentCenter::Information_title() {
    return LocalizationManager::GetTranslation("ParentCenter/Information_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// CrossPromo has a function with the same name. They do not clash, because each sits inside its
// own category, and the keys differ before the slash: ParentCenter/advertisement_label and
// CrossPromo/advertisement_label.
std::string ScriptLocalization::ParentCenter::advertisement_label() {
    return LocalizationManager::GetTranslation("ParentCenter/advertisement_label",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Title of the credits page as seen from this category. The lines of the credits themselves come
// from the Credits category, so a credits screen draws on both.
std::string ScriptLocalization::ParentCenter::credits_title() {
    return LocalizationManager::GetTranslation("ParentCenter/credits_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The help texts belonging to a title like this are kept in PC_Help_Section and not in
// ParentCenter. Look there for the questions and answers.
std::string ScriptLocalization::ParentCenter::help_title() {
    return LocalizationManager::GetTranslation("ParentCenter/help_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// A single play_tip term with no number. The activity categories have numbered playtip1 and
// playtip2 terms of their own, which are not derived from this one.
std::string ScriptLocalization::ParentCenter::play_tip() {
    return LocalizationManager::GetTranslation("ParentCenter/play_tip",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::ParentCenter::settings_title() {
    return LocalizationManager::GetTranslation("ParentCenter/settings_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// The pg_ prefix is part of the term in all four keys of this category, so the full key repeats
// the idea of the category name: ParentGate/pg_description.
std::string ScriptLocalization::ParentGate::pg_description() {
    return LocalizationManager::GetTranslation("ParentGate/pg_description",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Text for a failed attempt. The accessor neither counts attempts nor checks an answer, so the
// calling code decides when it is shown.
std::string ScriptLocalization::ParentGate::pg_fail() {
    return LocalizationManager::GetTranslation("ParentGate/pg_fail",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::ParentGate::pg_safe_information() {
    return LocalizationManager::GetTranslation("ParentGate/pg_safe_information",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::ParentGate::pg_title() {
    return LocalizationManager::GetTranslation("ParentGate/pg_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// The contact text is split into four numbered terms, and each key has a hyphen: contact-us_1
// becomes contact_us_1. The underscore before the number is in the key already, so contact-us-1
// would be wrong.
std::string ScriptLocalization::PC_Help_Section::contact_us_1() {
    return LocalizationManager::GetTranslation("PC_Help_Section/contact-us_1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The numbers give the order in which the four parts are named, but no code here joins them. A
// screen that shows the whole text makes four calls and puts its own layout between the parts.
std::string ScriptLocalization::PC_Help_Section::contact_us_2() {
    return LocalizationManager::GetTranslation("PC_Help_Section/contact-us_2",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::contact_us_3() {
    return LocalizationManager::GetTranslation("PC_Help_Section/contact-us_3",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Last contact part. A fifth one would need a new term and also a new call in the screen, because
// nothing here counts the parts.
std::string ScriptLocalization::PC_Help_Section::contact_us_4() {
    return LocalizationManager::GetTranslation("PC_Help_Section/contact-us_4",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Returns a string and opens nothing. As with the other link terms, it is looked up in the current
// language each time it is called.
std::string ScriptLocalization::PC_Help_Section::facebook_link() {
    return LocalizationManager::GetTranslation("PC_Help_Section/facebook_link",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// In the faq terms the suffix _a marks one half of a pair and _q the other, and _a comes first in
// this list. A screen that shows the question above its answer must call faq_01_q before faq_01_a
// and not follow the order of definition.
std::string ScriptLocalization::PC_Help_Section::faq_01_a() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_01_a",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Partner of faq_01_a, linked to it by number alone. When entries are renumbered, both halves have
// to move together, or a question will appear above the answer to another one.
std::string ScriptLocalization::PC_Help_Section::faq_01_q() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_01_q",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_02_a() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_02_a",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_02_q() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_02_q",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_03_a() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_03_a",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_03_q() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_03_q",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Entries 01 to 05 have one question and one answer each, with no platform suffix. From 06 on the
// answers are split by platform, so code that treats all entries alike has to branch at that
// point.
std::string ScriptLocalization::PC_Help_Section::faq_04_a() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_04_a",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_04_q() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_04_q",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_05_a() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_05_a",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_05_q() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_05_q",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Entry 06 is split on both sides: question and answer each have an android and an ios term. The
// caller picks the platform once and must use it for both, for example faq_06_q_android with
// faq_06_a_android.
std::string ScriptLocalization::PC_Help_Section::faq_06_a_android() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_06_a_android",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The platform is chosen by calling this function and not by a check inside it. On the wrong
// platform it still returns its text without any sign of a mismatch.
std::string ScriptLocalization::PC_Help_Section::faq_06_a_ios() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_06_a_ios",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The question has a platform form here, unlike entries 07 and 8, where one question serves both
// platforms.
std::string ScriptLocalization::PC_Help_Section::faq_06_q_android() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_06_q_android",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_06_q_ios() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_06_q_ios",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Entry 07 splits the answer but not the question. The pairs are faq_07_q with faq_07_a_android,
// and faq_07_q with faq_07_a_ios.
std::string ScriptLocalization::PC_Help_Section::faq_07_a_android() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_07_a_android",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_07_a_ios() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_07_a_ios",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Shared question for both platform answers of entry 07. There is no faq_07_q_android to call, so
// code that adds a platform suffix to every faq name would not fit this entry.
std::string ScriptLocalization::PC_Help_Section::faq_07_q() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_07_q",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The number is written 8 here, without the leading zero used for 01 to 07. Code or scripts that
// build keys by padding the number to two digits would ask for faq_08_a_android, which is not this
// key.
std::string ScriptLocalization::PC_Help_Section::faq_8_a_android() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_8_a_android",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_8_a_ios() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_8_a_ios",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Follows the pattern of entry 07, with one question for two platform answers, but keeps the
// unpadded number of its own entry: faq_8_q.
std::string ScriptLocalization::PC_Help_Section::faq_8_q() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_8_q",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::PC_Help_Section::faq_title() {
    return LocalizationManager::GetTranslation("PC_Help_Section/faq_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// Credits terms fall into groups by prefix: cat_, cred_qm_, cred_kq_ and sec_. Many cred_ terms
// end in the same words as a cat_ term, such as cat_ceo, cred_qm_mgmt_ceo and cred_kq_ceo, and
// that shared ending is the one link between them in this code.
std::string ScriptLocalization::Credits::cat_art() {
    return LocalizationManager::GetTranslation("Credits/cat_art",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Longer term that begins with another complete term, cat_art. Each is its own key, so a search
// for cat_art by prefix also finds the 2d, 3d, animation and supervision terms.
std::string ScriptLocalization::Credits::cat_art_2d() {
    return LocalizationManager::GetTranslation("Credits/cat_art_2d",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The order of the words differs from the related cred_ term: cat_art_3d here, cred_qm_prod_3d_art
// there. Building one name from the other by swapping prefixes does not work for this pair.
std::string ScriptLocalization::Credits::cat_art_3d() {
    return LocalizationManager::GetTranslation("Credits/cat_art_3d",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_art_animation() {
    return LocalizationManager::GetTranslation("Credits/cat_art_animation",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_art_supervision() {
    return LocalizationManager::GetTranslation("Credits/cat_art_supervision",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The key is spelled associat, and the function name follows it letter for letter. The cred_ group
// uses associate_producer instead, so these two can't be matched by their endings. A change of
// spelling has to reach the term list, the header and all callers together.
std::string ScriptLocalization::Credits::cat_associat_prod() {
    return LocalizationManager::GetTranslation("Credits/cat_associat_prod",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_audio_lead_sound_design() {
    return LocalizationManager::GetTranslation("Credits/cat_audio_lead_sound_design",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_cco() {
    return LocalizationManager::GetTranslation("Credits/cat_cco",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_ceo() {
    return LocalizationManager::GetTranslation("Credits/cat_ceo",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Terms ending in _heading, such as this one, cat_management_heading, cat_marketing_cs_heading and
// cat_production_heading, have no cred_ term with the same ending.
std::string ScriptLocalization::Credits::cat_char_voices_heading() {
    return LocalizationManager::GetTranslation("Credits/cat_char_voices_heading",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_creative_supervision() {
    return LocalizationManager::GetTranslation("Credits/cat_creative_supervision",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Shares its ending with cred_qm_mkt_cs. It is a separate term from cat_marketing_cs_heading,
// which merely contains the same letters.
std::string ScriptLocalization::Credits::cat_cs() {
    return LocalizationManager::GetTranslation("Credits/cat_cs",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_dev_ops_engineer() {
    return LocalizationManager::GetTranslation("Credits/cat_dev_ops_engineer",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Take care with prefixes here: cat_eng is a complete term and also the beginning of
// cat_engineering_supervision. Match whole names when replacing text in callers.
std::string ScriptLocalization::Credits::cat_eng() {
    return LocalizationManager::GetTranslation("Credits/cat_eng",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_engineering_supervision() {
    return LocalizationManager::GetTranslation("Credits/cat_engineering_supervision",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_financial_controller() {
    return LocalizationManager::GetTranslation("Credits/cat_financial_controller",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Its ending appears again in cred_kq_game_designer but not in the cred_qm_ group, so a screen
// must not expect each cat_ term to have an entry in both groups.
std::string ScriptLocalization::Credits::cat_game_designer() {
    return LocalizationManager::GetTranslation("Credits/cat_game_designer",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_head_of_studio() {
    return LocalizationManager::GetTranslation("Credits/cat_head_of_studio",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_hr() {
    return LocalizationManager::GetTranslation("Credits/cat_hr",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_management_heading() {
    return LocalizationManager::GetTranslation("Credits/cat_management_heading",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Its ending matches cred_qm_mkt_marketing, where mkt and marketing both appear. The mkt part
// belongs to the group and the marketing part to the entry, and the key needs both.
std::string ScriptLocalization::Credits::cat_marketing() {
    return LocalizationManager::GetTranslation("Credits/cat_marketing",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_marketing_cs_heading() {
    return LocalizationManager::GetTranslation("Credits/cat_marketing_cs_heading",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_musical_composition() {
    return LocalizationManager::GetTranslation("Credits/cat_musical_composition",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// cat_prod, cat_prod_mgmt and cat_production_heading start alike but are three keys. In the
// cred_qm_ names prod can also stand as the group in the middle, so read the whole name before
// assuming a match.
std::string ScriptLocalization::Credits::cat_prod() {
    return LocalizationManager::GetTranslation("Credits/cat_prod",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_prod_mgmt() {
    return LocalizationManager::GetTranslation("Credits/cat_prod_mgmt",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The capitals LD are part of the key and come back in cred_qm_prod_producer_LD. Keep the case the
// same in all of these places.
std::string ScriptLocalization::Credits::cat_producer_LD() {
    return LocalizationManager::GetTranslation("Credits/cat_producer_LD",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_production_heading() {
    return LocalizationManager::GetTranslation("Credits/cat_production_heading",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// This ending occurs twice in the cred_qm_ group, once under mgmt and once under prod. One cat_
// term can therefore belong with more than one cred_ term.
std::string ScriptLocalization::Credits::cat_qa_release() {
    return LocalizationManager::GetTranslation("Credits/cat_qa_release",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_quality_assurance() {
    return LocalizationManager::GetTranslation("Credits/cat_quality_assurance",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cat_vid_prod() {
    return LocalizationManager::GetTranslation("Credits/cat_vid_prod",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Matched by ending with cred_kq_voice_talent. It is also distinct from cat_char_voices_heading,
// which has no cred_ counterpart by name.
std::string ScriptLocalization::Credits::cat_voice_talent() {
    return LocalizationManager::GetTranslation("Credits/cat_voice_talent",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The cred_qm_ names have a middle part, mgmt, mkt or prod, before the ending. The nine mgmt terms
// all end like an existing cat_ term: cutting cred_qm_mgmt_ from this name leaves art, which gives
// cat_art.
std::string ScriptLocalization::Credits::cred_qm_mgmt_art() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mgmt_art",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_mgmt_cco() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mgmt_cco",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_mgmt_ceo() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mgmt_ceo",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_mgmt_eng() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mgmt_eng",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Long key, but built in the same way: the ending financial_controller also appears in
// cat_financial_controller and in cred_kq_financial_controller.
std::string ScriptLocalization::Credits::cred_qm_mgmt_financial_controller() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mgmt_financial_controller",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_mgmt_head_of_studio() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mgmt_head_of_studio",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_mgmt_hr() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mgmt_hr",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Here prod is the ending and mgmt the middle part, while in the later cred_qm_prod_ names prod is
// the middle part. The position in the name decides which it is.
std::string ScriptLocalization::Credits::cred_qm_mgmt_prod() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mgmt_prod",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_mgmt_qa_release() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mgmt_qa_release",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The mkt part has three terms, ending in art, cs and marketing. The ending art also occurs under
// mgmt and in the cred_kq_ group, so art alone does not identify an entry.
std::string ScriptLocalization::Credits::cred_qm_mkt_art() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mkt_art",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_mkt_cs() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mkt_cs",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_mkt_marketing() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_mkt_marketing",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// First of the prod terms. Its ending 3d_art has no cat_ term with the same ending, the closest
// being cat_art_3d, so a table that pairs the two needs an explicit entry for it.
std::string ScriptLocalization::Credits::cred_qm_prod_3d_art() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_3d_art",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_prod_art_supervision() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_art_supervision",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Ends in associate_producer, while the similar cat_ term is cat_associat_prod. Any pairing of the
// two has to be written out by hand.
std::string ScriptLocalization::Credits::cred_qm_prod_associate_producer() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_associate_producer",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_prod_audio_lead_sound_design() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_audio_lead_sound_design",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_prod_creative_supervision() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_creative_supervision",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_prod_dev_ops_engineer() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_dev_ops_engineer",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The added QM at the end sets this apart from cat_eng, which otherwise would share its ending.
// Cutting the prefix leaves eng_QM, for which there is no cat_ term.
std::string ScriptLocalization::Credits::cred_qm_prod_eng_QM() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_eng_QM",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_prod_engineering_supervision() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_engineering_supervision",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_prod_musical_composition() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_musical_composition",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_qm_prod_producer_LD() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_producer_LD",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Same ending as cred_qm_mgmt_qa_release but another key, so the two can hold different texts.
// Check the middle part when editing one of them.
std::string ScriptLocalization::Credits::cred_qm_prod_qa_release() {
    return LocalizationManager::GetTranslation("Credits/cred_qm_prod_qa_release",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The cred_kq_ terms have no mgmt or mkt group part before the ending. Code that splits a cred_
// name at fixed positions would read these wrongly, so treat the two prefixes as different shapes.
std::string ScriptLocalization::Credits::cred_kq_art() {
    return LocalizationManager::GetTranslation("Credits/cred_kq_art",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_kq_ceo() {
    return LocalizationManager::GetTranslation("Credits/cred_kq_ceo",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_kq_eng() {
    return LocalizationManager::GetTranslation("Credits/cred_kq_eng",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_kq_financial_controller() {
    return LocalizationManager::GetTranslation("Credits/cred_kq_financial_controller",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_kq_game_designer() {
    return LocalizationManager::GetTranslation("Credits/cred_kq_game_designer",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Here prod_mgmt as a whole is the ending, matching cat_prod_mgmt. It must not be read as a prod
// group with an entry called mgmt.
std::string ScriptLocalization::Credits::cred_kq_prod_mgmt() {
    return LocalizationManager::GetTranslation("Credits/cred_kq_prod_mgmt",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::cred_kq_quality_assurance() {
    return LocalizationManager::GetTranslation("Credits/cred_kq_quality_assurance",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Last of the cred_kq_ terms. All eight endings in this group are also found on a cat_ term, so
// here the swap from cred_kq_ to cat_ does give an existing name each time.
std::string ScriptLocalization::Credits::cred_kq_voice_talent() {
    return LocalizationManager::GetTranslation("Credits/cred_kq_voice_talent",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The sec_ terms form the last group of Credits. The capital after the underscore is part of the
// key, unlike the lowercase words that follow cat_ in most names.
std::string ScriptLocalization::Credits::sec_Orlenby() {
    return LocalizationManager::GetTranslation("Credits/sec_Orlenby",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::sec_Quillmoth() {
    return LocalizationManager::GetTranslation("Credits/sec_Quillmoth",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Credits::sec_Harrowfen() {
    return LocalizationManager::GetTranslation("Credits/sec_Harrowfen",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// In LearningIcons the function name equals the part of the key after the slash for every term,
// because none of them contains a hyphen or a space. The plain words Creativity, Engineering,
// Math, Science and Technology are complete terms next to their longer forms.
std::string ScriptLocalization::LearningIcons::Creativity() {
    return LocalizationManager::GetTranslation("LearningIcons/Creativity",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The underscore does not create a level below Creativity. Just the slash separates category from
// term in these keys, so Creativity_Art is one flat term, and its text does not include or depend
// on that of Creativity.
std::string ScriptLocalization::LearningIcons::Creativity_Art() {
    return LocalizationManager::GetTranslation("LearningIcons/Creativity_Art",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Creativity_Imagination() {
    return LocalizationManager::GetTranslation("LearningIcons/Creativity_Imagination",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Creativity_Music() {
    return LocalizationManager::GetTranslation("LearningIcons/Creativity_Music",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Case varies within the group: Creativity_Art and Creativity_Music have a capital after the
// underscore, while pretend_play and story_telling do not. Copy the name exactly, since no rule
// gives the case.
std::string ScriptLocalization::LearningIcons::Creativity_pretend_play() {
    return LocalizationManager::GetTranslation("LearningIcons/Creativity_pretend_play",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Creativity_story_telling() {
    return LocalizationManager::GetTranslation("LearningIcons/Creativity_story_telling",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The Emotional terms have no plain Emotional accessor beside them, unlike Creativity or Math.
// Code that shows a group title and then its members needs another source for the title here.
std::string ScriptLocalization::LearningIcons::Emotional_confidence() {
    return LocalizationManager::GetTranslation("LearningIcons/Emotional_confidence",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Emotional_resilience() {
    return LocalizationManager::GetTranslation("LearningIcons/Emotional_resilience",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Emotional_self_expression() {
    return LocalizationManager::GetTranslation("LearningIcons/Emotional_self_expression",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// A group word and a usable term at the same time. It has one longer form,
// Engineering_problem_solving.
std::string ScriptLocalization::LearningIcons::Engineering() {
    return LocalizationManager::GetTranslation("LearningIcons/Engineering",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Engineering_problem_solving() {
    return LocalizationManager::GetTranslation("LearningIcons/Engineering_problem_solving",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// As with Emotional, there is no plain Executive_Function term. The group part itself contains an
// underscore, so cutting the name at the first one would give Executive and leave
// Function_focus_attention, which is not the intended split.
std::string ScriptLocalization::LearningIcons::Executive_Function_focus_attention() {
    return LocalizationManager::GetTranslation("LearningIcons/Executive_Function_focus_attention",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Executive_Function_persistence() {
    return LocalizationManager::GetTranslation("LearningIcons/Executive_Function_persistence",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Executive_Function_planning() {
    return LocalizationManager::GetTranslation("LearningIcons/Executive_Function_planning",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Executive_Function_working_memory() {
    return LocalizationManager::GetTranslation("LearningIcons/Executive_Function_working_memory",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Math has the longest list in this category: the plain term and eight longer ones. The calling
// code keeps the list of icons, because these functions can't be enumerated at run time.
std::string ScriptLocalization::LearningIcons::Math() {
    return LocalizationManager::GetTranslation("LearningIcons/Math",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Math_matching() {
    return LocalizationManager::GetTranslation("LearningIcons/Math_matching",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Math_numbers_and_counting() {
    return LocalizationManager::GetTranslation("LearningIcons/Math_numbers_and_counting",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Math_ordering() {
    return LocalizationManager::GetTranslation("LearningIcons/Math_ordering",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Math_patterns() {
    return LocalizationManager::GetTranslation("LearningIcons/Math_patterns",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Math_shapes() {
    return LocalizationManager::GetTranslation("LearningIcons/Math_shapes",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Math_sorting() {
    return LocalizationManager::GetTranslation("LearningIcons/Math_sorting",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Math_spatial_relations() {
    return LocalizationManager::GetTranslation("LearningIcons/Math_spatial_relations",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Last of the Math group. A new skill needs a term, an accessor and an entry wherever the caller
// lists its icons, and only a missing accessor is caught by the compiler.
std::string ScriptLocalization::LearningIcons::Math_subitizing() {
    return LocalizationManager::GetTranslation("LearningIcons/Math_subitizing",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Like Math, this can be shown alone or used as the title above Science_mixing_colors,
// Science_nature and Science_weather. The caller makes that choice.
std::string ScriptLocalization::LearningIcons::Science() {
    return LocalizationManager::GetTranslation("LearningIcons/Science",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Science_mixing_colors() {
    return LocalizationManager::GetTranslation("LearningIcons/Science_mixing_colors",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Science_nature() {
    return LocalizationManager::GetTranslation("LearningIcons/Science_nature",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Science_weather() {
    return LocalizationManager::GetTranslation("LearningIcons/Science_weather",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Technology() {
    return LocalizationManager::GetTranslation("LearningIcons/Technology",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::LearningIcons::Technology_coding() {
    return LocalizationManager::GetTranslation("LearningIcons/Technology_coding",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The words machines and tools are joined by a plain underscore in one term. It is a single text
// and not two entries.
std::string ScriptLocalization::LearningIcons::Technology_machines_tools() {
    return LocalizationManager::GetTranslation("LearningIcons/Technology_machines_tools",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// Four characters are replaced in this name. In English (en-us) the space and the opening bracket
// give the double underscore, the hyphen gives the one between en and us, and the closing bracket
// gives the one at the end: English__en_us_.
std::string ScriptLocalization::Languages::English__en_us_() {
    // The space, brackets and hyphen are all part of the key. The call still passes nullopt, so
    // the result is the term's text in the current language, and calling this function neither
    // selects English nor asks for the English text.
    return LocalizationManager::GetTranslation("Languages/English (en-us)",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Same rule as for English with a shorter code: French (fr) becomes French__fr_. The double
// underscore again stands for a space followed by a bracket.
std::string ScriptLocalization::Languages::French__fr_() {
    return LocalizationManager::GetTranslation("Languages/French (fr)",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Languages::German__de_() {
    return LocalizationManager::GetTranslation("Languages/German (de)",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// This key has no code in brackets, and neither has Spanish. Code that tries to read a language
// code out of these names would find one for English, French and German and nothing for the other
// two.
std::string ScriptLocalization::Languages::Portuguese() {
    return LocalizationManager::GetTranslation("Languages/Portuguese",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Languages::Spanish() {
    return LocalizationManager::GetTranslation("Languages/Spanish",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// Same function name as in ParentCenter, so write the category at the call. Bringing both
// categories' names into one scope would leave it unclear which label is meant.
std::string ScriptLocalization::CrossPromo::advertisement_label() {
    return LocalizationManager::GetTranslation("CrossPromo/advertisement_label",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The term ends at from, and no name is passed in. Whatever should follow it is added by the
// caller, which also has to think about word order in other languages.
std::string ScriptLocalization::CrossPromo::more_from() {
    return LocalizationManager::GetTranslation("CrossPromo/more_from",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The label terms are general and shared between promoted titles. The texts for a particular title
// carry that title's prefix, such as tinkertowers_preorder_title, and are separate keys.
std::string ScriptLocalization::CrossPromo::preorder_label() {
    return LocalizationManager::GetTranslation("CrossPromo/preorder_label",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// One word away from preorder_label, and easy to mix up with it in a list of completions. The two
// are separate states, and the caller decides which one applies.
std::string ScriptLocalization::CrossPromo::preregister_label() {
    return LocalizationManager::GetTranslation("CrossPromo/preregister_label",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::sale_label() {
    return LocalizationManager::GetTranslation("CrossPromo/sale_label",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::coming_soon_label() {
    return LocalizationManager::GetTranslation("CrossPromo/coming_soon_label",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The terms for promoted titles share a pattern: a prefix written in lowercase without separators,
// then _title, _text or _calltoaction. A card fetches the three by separate calls, and all three
// must use the same prefix.
std::string ScriptLocalization::CrossPromo::pibbopuddlepark_title() {
    return LocalizationManager::GetTranslation("CrossPromo/pibbopuddlepark_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::pibbopuddlepark_text() {
    return LocalizationManager::GetTranslation("CrossPromo/pibbopuddlepark_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The word calltoaction is written without underscores in the key. Writing call_to_action would
// give another key, although that spelling would look more like the rest of the list.
std::string ScriptLocalization::CrossPromo::pibbopuddlepark_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/pibbopuddlepark_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Same three-part set as above under another prefix. No table here lists the prefixes, so a caller
// that rotates through the promotions has to name each set itself.
std::string ScriptLocalization::CrossPromo::zinnistarsailors_title() {
    return LocalizationManager::GetTranslation("CrossPromo/zinnistarsailors_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::zinnistarsailors_text() {
    return LocalizationManager::GetTranslation("CrossPromo/zinnistarsailors_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::zinnistarsailors_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/zinnistarsailors_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::bunjobakeshop_title() {
    return LocalizationManager::GetTranslation("CrossPromo/bunjobakeshop_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::bunjobakeshop_text() {
    return LocalizationManager::GetTranslation("CrossPromo/bunjobakeshop_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::bunjobakeshop_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/bunjobakeshop_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The spelling harbour is part of the prefix in all three terms of this set. It is an identifier
// and not shown text, so it does not change with the language.
std::string ScriptLocalization::CrossPromo::tamblinharbour_title() {
    return LocalizationManager::GetTranslation("CrossPromo/tamblinharbour_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::tamblinharbour_text() {
    return LocalizationManager::GetTranslation("CrossPromo/tamblinharbour_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::tamblinharbour_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/tamblinharbour_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::vorbotrainyard_title() {
    return LocalizationManager::GetTranslation("CrossPromo/vorbotrainyard_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::vorbotrainyard_text() {
    return LocalizationManager::GetTranslation("CrossPromo/vorbotrainyard_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::vorbotrainyard_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/vorbotrainyard_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::moonmeadowfarm_title() {
    return LocalizationManager::GetTranslation("CrossPromo/moonmeadowfarm_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::moonmeadowfarm_text() {
    return LocalizationManager::GetTranslation("CrossPromo/moonmeadowfarm_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::moonmeadowfarm_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/moonmeadowfarm_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The letters abc belong to the prefix, so the set is read as glowgardenabc plus _title, _text and
// _calltoaction.
std::string ScriptLocalization::CrossPromo::glowgardenabc_title() {
    return LocalizationManager::GetTranslation("CrossPromo/glowgardenabc_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::glowgardenabc_text() {
    return LocalizationManager::GetTranslation("CrossPromo/glowgardenabc_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::glowgardenabc_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/glowgardenabc_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// This prefix has two full sets: three plain terms and three with preorder in the middle. No
// release state is checked here, so the caller picks one set and should take title, text and call
// to action all from it.
std::string ScriptLocalization::CrossPromo::tinkertowers_title() {
    return LocalizationManager::GetTranslation("CrossPromo/tinkertowers_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::tinkertowers_text() {
    return LocalizationManager::GetTranslation("CrossPromo/tinkertowers_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::tinkertowers_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/tinkertowers_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The preorder part stands between the prefix and the ending: tinkertowers_preorder_title, not
// tinkertowers_title_preorder. It is a separate key, so an edit to the plain title has to be
// repeated here if both should match.
std::string ScriptLocalization::CrossPromo::tinkertowers_preorder_title() {
    return LocalizationManager::GetTranslation("CrossPromo/tinkertowers_preorder_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::tinkertowers_preorder_text() {
    return LocalizationManager::GetTranslation("CrossPromo/tinkertowers_preorder_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::tinkertowers_preorder_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/tinkertowers_preorder_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Second prefix with both a plain and a preorder set, six terms in all. Code written for
// tinkertowers can be used for this one by changing the prefix.
std::string ScriptLocalization::CrossPromo::snowpeakrescue_title() {
    return LocalizationManager::GetTranslation("CrossPromo/snowpeakrescue_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::snowpeakrescue_text() {
    return LocalizationManager::GetTranslation("CrossPromo/snowpeakrescue_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::snowpeakrescue_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/snowpeakrescue_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::snowpeakrescue_preorder_title() {
    return LocalizationManager::GetTranslation("CrossPromo/snowpeakrescue_preorder_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::snowpeakrescue_preorder_text() {
    return LocalizationManager::GetTranslation("CrossPromo/snowpeakrescue_preorder_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Last term of the preorder set for this prefix. Switching from preorder to the plain set means
// changing all three calls, or the card will mix wording from both stages.
std::string ScriptLocalization::CrossPromo::snowpeakrescue_preorder_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/snowpeakrescue_preorder_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// For this prefix the plain set has a title and a text, and the call to action is found under
// preorder alone. A card for the plain set therefore has to take its button text from somewhere
// else or do without one.
std::string ScriptLocalization::CrossPromo::bubblereefpals_title() {
    return LocalizationManager::GetTranslation("CrossPromo/bubblereefpals_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::bubblereefpals_text() {
    return LocalizationManager::GetTranslation("CrossPromo/bubblereefpals_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::bubblereefpals_preorder_title() {
    return LocalizationManager::GetTranslation("CrossPromo/bubblereefpals_preorder_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::bubblereefpals_preorder_text() {
    return LocalizationManager::GetTranslation("CrossPromo/bubblereefpals_preorder_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The one call-to-action accessor for this prefix. Its key names the preorder stage, so check that
// the wording fits before using it with the plain title and text.
std::string ScriptLocalization::CrossPromo::bubblereefpals_preorder_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/bubblereefpals_preorder_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Same shape as the set before it: plain title and text, then three preorder terms. Generic card
// code has to treat the plain call to action as optional to cover these two prefixes.
std::string ScriptLocalization::CrossPromo::sunnystreetband_title() {
    return LocalizationManager::GetTranslation("CrossPromo/sunnystreetband_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::sunnystreetband_text() {
    return LocalizationManager::GetTranslation("CrossPromo/sunnystreetband_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::sunnystreetband_preorder_title() {
    return LocalizationManager::GetTranslation("CrossPromo/sunnystreetband_preorder_title",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::sunnystreetband_preorder_text() {
    return LocalizationManager::GetTranslation("CrossPromo/sunnystreetband_preorder_text",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::CrossPromo::sunnystreetband_preorder_calltoaction() {
    return LocalizationManager::GetTranslation("CrossPromo/sunnystreetband_preorder_calltoaction",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// The digit 2 is inside the word, before _header, so this is a separate term from Codestem_header.
// Terms in this category start with a capital for headers and tips, and with a lowercase a for the
// activity terms.
std::string ScriptLocalization::Coding::Codestem2_header() {
    return LocalizationManager::GetTranslation("Coding/Codestem2_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Coding::Codestem_header() {
    return LocalizationManager::GetTranslation("Coding/Codestem_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Coding_header, CodingGame_header and Codinglearn_header are three different terms. Note the
// small l in learn and the capital G in Game, which are the same in name and key.
std::string ScriptLocalization::Coding::CodingGame_header() {
    return LocalizationManager::GetTranslation("Coding/CodingGame_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Coding::Coding_header() {
    return LocalizationManager::GetTranslation("Coding/Coding_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The category name is repeated inside the term, so the full key is Coding/Coding_playtip1.
// Leaving out the second Coding gives a different key.
std::string ScriptLocalization::Coding::Coding_playtip1() {
    return LocalizationManager::GetTranslation("Coding/Coding_playtip1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Tips are numbered 1 and 2 without a leading zero, and each activity category here has just these
// two. A screen that wants to show them all makes two calls.
std::string ScriptLocalization::Coding::Coding_playtip2() {
    return LocalizationManager::GetTranslation("Coding/Coding_playtip2",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Coding::Codinglearn_header() {
    return LocalizationManager::GetTranslation("Coding/Codinglearn_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The hyphen comes after the digit: activity_1-liner becomes activity_1_liner. The same key ending
// occurs in all five activity categories, so the category in front is what tells the texts apart.
std::string ScriptLocalization::Coding::activity_1_liner() {
    return LocalizationManager::GetTranslation("Coding/activity_1-liner",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// AllCaps and TitleCase are two stored texts of the same title. No case conversion happens here,
// so a change to the title has to be made in both terms.
std::string ScriptLocalization::Coding::activity_title_AllCaps() {
    return LocalizationManager::GetTranslation("Coding/activity_title_AllCaps",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Use this one in running text and lists, and do not derive it from the AllCaps text, since
// capital letters can't be turned back into title case without knowing the words.
std::string ScriptLocalization::Coding::activity_title_TitleCase() {
    return LocalizationManager::GetTranslation("Coding/activity_title_TitleCase",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// There is another accessor in this category whose name differs just in the case of one letter,
// Countnumber_header. C++ treats them as two functions with two keys, so check the capital N when
// choosing from a list.
std::string ScriptLocalization::Counting::CountNumber_header() {
    return LocalizationManager::GetTranslation("Counting/CountNumber_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Counting::CountQuant_header() {
    return LocalizationManager::GetTranslation("Counting/CountQuant_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Counting::CountingGame_header() {
    return LocalizationManager::GetTranslation("Counting/CountingGame_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Title term of the category itself, beside headers for single parts such as CountQuant_header.
// The Coding category has the same arrangement with Coding_header.
std::string ScriptLocalization::Counting::Counting_header() {
    return LocalizationManager::GetTranslation("Counting/Counting_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Counting::Counting_playtip1() {
    return LocalizationManager::GetTranslation("Counting/Counting_playtip1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Counting::Counting_playtip2() {
    return LocalizationManager::GetTranslation("Counting/Counting_playtip2",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Lowercase n, and so a different term from CountNumber_header. The two should not be merged
// without finding the callers of both, because each has its own key and possibly its own text.
std::string ScriptLocalization::Counting::Countnumber_header() {
    return LocalizationManager::GetTranslation("Counting/Countnumber_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Same function name as in Coding and the later activity categories. A caller can't pass the
// category as a value to one shared function, so code that handles all activities needs a branch
// or table with one entry per category.
std::string ScriptLocalization::Counting::activity_1_liner() {
    return LocalizationManager::GetTranslation("Counting/activity_1-liner",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Counting::activity_title_AllCaps() {
    return LocalizationManager::GetTranslation("Counting/activity_title_AllCaps",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::Counting::activity_title_TitleCase() {
    return LocalizationManager::GetTranslation("Counting/activity_title_TitleCase",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// Starts an activity category that has num_packs and num_scenes terms in addition to the tips,
// headers and activity terms found in Coding and Counting.
std::string ScriptLocalization::IntoTheWoods::IntoTheWoods_playtip1() {
    return LocalizationManager::GetTranslation("IntoTheWoods/IntoTheWoods_playtip1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::IntoTheWoods::IntoTheWoods_playtip2() {
    return LocalizationManager::GetTranslation("IntoTheWoods/IntoTheWoods_playtip2",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The headers here are named after single parts of the activity, and there is no header that
// repeats the category name. Building one as category plus _header works for Coding and Counting
// but not here, so use an activity_title term for the whole.
std::string ScriptLocalization::IntoTheWoods::LetTheCaveBirdIn_header() {
    return LocalizationManager::GetTranslation("IntoTheWoods/LetTheCaveBirdIn_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::IntoTheWoods::PlentifulPinecones_header() {
    return LocalizationManager::GetTranslation("IntoTheWoods/PlentifulPinecones_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::IntoTheWoods::SingingStones_header() {
    return LocalizationManager::GetTranslation("IntoTheWoods/SingingStones_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The fourth and last header of this category. The headers have no numbers, so their order on
// screen is set by the caller.
std::string ScriptLocalization::IntoTheWoods::WoodlandMaze_header() {
    return LocalizationManager::GetTranslation("IntoTheWoods/WoodlandMaze_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::IntoTheWoods::activity_1_liner() {
    return LocalizationManager::GetTranslation("IntoTheWoods/activity_1-liner",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::IntoTheWoods::activity_title_AllCaps() {
    return LocalizationManager::GetTranslation("IntoTheWoods/activity_title_AllCaps",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::IntoTheWoods::activity_title_TitleCase() {
    return LocalizationManager::GetTranslation("IntoTheWoods/activity_title_TitleCase",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Despite the name, this returns display text and not a count. It must not be used for arithmetic
// or loop limits, and if the real number of packs changes, the text has to be updated separately.
std::string ScriptLocalization::IntoTheWoods::num_packs() {
    return LocalizationManager::GetTranslation("IntoTheWoods/num_packs",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Like num_packs, a localised string. Nothing here compares it with the scenes that the program
// really contains.
std::string ScriptLocalization::IntoTheWoods::num_scenes() {
    return LocalizationManager::GetTranslation("IntoTheWoods/num_scenes",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// This category has five part headers, one more than the category before it. As there, none of
// them repeats the category name.
std::string ScriptLocalization::VeradaDudov::BlastOff_header() {
    return LocalizationManager::GetTranslation("VeradaDudov/BlastOff_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::VeradaDudov::ColorIt_header() {
    return LocalizationManager::GetTranslation("VeradaDudov/ColorIt_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The category name appears twice in the full key, before the slash and at the start of the term.
// If the category is ever renamed, both places have to change, and so do the tip names at the
// callers.
std::string ScriptLocalization::VeradaDudov::VeradaDudov_playtip1() {
    return LocalizationManager::GetTranslation("VeradaDudov/VeradaDudov_playtip1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::VeradaDudov::VeradaDudov_playtip2() {
    return LocalizationManager::GetTranslation("VeradaDudov/VeradaDudov_playtip2",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::VeradaDudov::RocketLift_header() {
    return LocalizationManager::GetTranslation("VeradaDudov/RocketLift_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::VeradaDudov::ShapesPuzzle_header() {
    return LocalizationManager::GetTranslation("VeradaDudov/ShapesPuzzle_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::VeradaDudov::SortItOut_header() {
    return LocalizationManager::GetTranslation("VeradaDudov/SortItOut_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Ends like the one-line terms of the other activities, and the hyphen is again hidden by the
// function name. The string below holds the real key.
std::string ScriptLocalization::VeradaDudov::activity_1_liner() {
    return LocalizationManager::GetTranslation("VeradaDudov/activity_1-liner",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::VeradaDudov::activity_title_AllCaps() {
    return LocalizationManager::GetTranslation("VeradaDudov/activity_title_AllCaps",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::VeradaDudov::activity_title_TitleCase() {
    return LocalizationManager::GetTranslation("VeradaDudov/activity_title_TitleCase",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Two activity categories before this one, Coding and Counting, have no num_packs or num_scenes.
// Screens shared by all activities have to leave those fields out for them.
std::string ScriptLocalization::VeradaDudov::num_packs() {
    return LocalizationManager::GetTranslation("VeradaDudov/num_packs",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::VeradaDudov::num_scenes() {
    return LocalizationManager::GetTranslation("VeradaDudov/num_scenes",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}

// Three of the four headers in this category start with Slime, and the fourth,
// StuckInSlime_header, has it in the middle. A search by the prefix Slime would therefore leave
// one out.
std::string ScriptLocalization::RevavEzadi::SlimeArt_header() {
    return LocalizationManager::GetTranslation("RevavEzadi/SlimeArt_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::RevavEzadi::SlimeColors_header() {
    return LocalizationManager::GetTranslation("RevavEzadi/SlimeColors_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::RevavEzadi::SlimeWash_header() {
    return LocalizationManager::GetTranslation("RevavEzadi/SlimeWash_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::RevavEzadi::StuckInSlime_header() {
    return LocalizationManager::GetTranslation("RevavEzadi/StuckInSlime_header",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// The tips follow the headers in this category, while in the two categories before it they stand
// elsewhere in the list. Position in this list carries no meaning, so find terms by name.
std::string ScriptLocalization::RevavEzadi::RevavEzadi_playtip1() {
    return LocalizationManager::GetTranslation("RevavEzadi/RevavEzadi_playtip1",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::RevavEzadi::RevavEzadi_playtip2() {
    return LocalizationManager::GetTranslation("RevavEzadi/RevavEzadi_playtip2",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::RevavEzadi::activity_1_liner() {
    return LocalizationManager::GetTranslation("RevavEzadi/activity_1-liner",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::RevavEzadi::activity_title_AllCaps() {
    return LocalizationManager::GetTranslation("RevavEzadi/activity_title_AllCaps",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Same pair as in the other activities: this text and the AllCaps one are looked up separately and
// have to be kept in step by whoever edits the terms.
std::string ScriptLocalization::RevavEzadi::activity_title_TitleCase() {
    return LocalizationManager::GetTranslation("RevavEzadi/activity_title_TitleCase",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
std::string ScriptLocalization::RevavEzadi::num_packs() {
    return LocalizationManager::GetTranslation("RevavEzadi/num_packs",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
// Last accessor of the list. It works like the others and needs no setup call from this code, but
// the text depends on the language that is current at the moment of the call.
std::string ScriptLocalization::RevavEzadi::num_scenes() {
    return LocalizationManager::GetTranslation("RevavEzadi/num_scenes",
                                               true, 0, true, false, nullptr, std::nullopt, true);
}
