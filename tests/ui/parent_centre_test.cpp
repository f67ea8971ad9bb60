/*
 * Loads the shipped parent centre scene and checks its tabs, information pages, pack information,
 * help, credits, settings and language list by their scene paths. SetUp registers recording
 * doubles for scene loading and analytics beside the navigation, dialog and settings services,
 * then loads the scene and runs one frame. The fixture tests act through Click, PressBack or a
 * control's setter, and read the result from scene objects, recorded loads and analytics lines,
 * opened links, the log or stored settings. Time moves only through Frames and Seconds, so a check
 * straight after a click sees what the click did by itself. The plain TESTs call static helpers
 * without the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "app/analytics/analytics_service.h"
#include "app/analytics/in_app_location.h"
#include "app/dialogs/i_dialog_service.h"
#include "app/scenes/i_scene_loading_service.h"
#include "app/settings/tamblin_settings_service.h"
#include "core/messaging/messaging_manager.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/l10n/localization_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/ui/ui_test.h"
#include "ui/dialogs/dialog_service.h"
#include "ui/menu/main_menu.h"
#include "ui/navigation/navigation_service.h"
#include "ui/parent_centre/credits_panel.h"
#include "ui/parent_centre/help_section.h"
#include "ui/parent_centre/info_section.h"
#include "ui/parent_centre/item_info_screen.h"
#include "ui/parent_centre/language_select_dropdown.h"
#include "ui/parent_centre/menu_button_panel.h"
#include "ui/parent_centre/qm_toggle.h"
#include "ui/parent_centre/show_only_in_english.h"
#include "ui/parent_centre/swipe_sensitivity_setting.h"

namespace {

using engine::SceneObject;
using Quillmoth::Core::ServiceContainer;
using Tamblin::UI::MenuButtonPanel;

using uitest::RecordingAnalytics;
using uitest::RecordingLoader;

// The shipped "SCN_ParentCenter", entered from the main menu: its scene step below, the
// menu's mailbox holding the home screen's location.
class ParentCentreTest : public uitest::UiTest {
protected:
    // SetUp hands out the addresses of these two, so they have to outlive the scene's use of them.
    // As fixture members they last until after TearDown.
    RecordingLoader loader;
    RecordingAnalytics analytics;
    Tamblin::UI::NavigationService* nav = Tamblin::UI::NavigationService::Instance();

    static constexpr const char* P = "Canvas/Screen/Panels/";

    void SetUp() override {
        MountShippedContent();
        // The services go in before the scene loads: the entering test finds the home screen's
        // analytics line as soon as SetUp is over, so the scene has already reported by then.
        ServiceContainer::AddService<Tamblin::ISceneLoadingService>(&loader);
        ServiceContainer::AddService<Tamblin::Analytics::AnalyticsService>(&analytics);
        ServiceContainer::AddService<Tamblin::UI::INavigationService>(nav);
        ServiceContainer::AddService<Quillmoth::UI::IDialogService>(
            Tamblin::UI::DialogService::Instance());
        ServiceContainer::AddService<Tamblin::Settings::SettingsService>(
            Tamblin::Settings::TamblinSettingsService::Instance());
        Quillmoth::Messaging::MessagingManager::Instance()->Queue(
            Tamblin::UI::MainMenu::MessageChannel,
            Tamblin::Analytics::InAppLocation::screen_parent_center_home);
        // Leaves the scene step that a later Exit pops to get back to SCN_MainMenu. The load
        // recorded on the way is cleared, so a test can compare the whole list: empty while still
        // in the centre, one entry after leaving.
        Tamblin::UI::MainMenu::LoadScene("SCN_ParentCenter", false, false, "SCN_MainMenu", nullptr);
        loader.loads.clear();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to look up
        // paths in a scene that did not load.
        ASSERT_TRUE(LoadContentScene("SCN_ParentCenter").IsValid()) << log.Dump();
        Frames(1);
    }
    void TearDown() override {
        // The current language is static state and the language test ends in French. Without the
        // reset it could carry over into the next test, and many checks here expect English texts.
        engine::LocalizationManager::Reset();
        uitest::UiTest::TearDown();
    }

    static SceneObject* At(const std::string& path) { return SceneObject::Find(path); }
    // Null means either that the path finds no object or that the object lacks the component.
    // Callers that use the result at once, such as Title, depend on the path being right.
    template <class T>
    static T* Get(const std::string& path) {
        SceneObject* object = At(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Raises the button's click event directly, with no pointer position involved. ASSERT_NE
    // returns from this helper only, so after a missing button the test itself carries on with its
    // next line.
    static void Click(const std::string& path) {
        auto* button = Get<engine::Button>(path);
        ASSERT_NE(button, nullptr) << path;
        button->onClick().Invoke();
    }
    // Looks at the whole parent chain, so an object that is itself on reads as false under a
    // hidden parent. A path that finds nothing reads as false as well.
    static bool Active(const std::string& path) {
        SceneObject* object = At(path);
        return object && object->activeInHierarchy();
    }
    static std::string Title() { return Get<engine::Text>("Canvas/Screen/Header/Title")->text(); }
    MenuButtonPanel* Bar() { return Get<MenuButtonPanel>("Canvas/Screen/TabBar"); }
};

TEST_F(ParentCentreTest, EnteringSelectsTheFirstTabAndFadesToItsColours) {
    EXPECT_TRUE(analytics.Saw("screen_parent_center_home ParentCenter"));
    // Entering has to take the location out of the mailbox. Left there, it would still be waiting
    // for the next reader of the channel.
    EXPECT_FALSE(Quillmoth::Messaging::MessagingManager::Instance()->HasQueueItems(
        Tamblin::UI::MainMenu::MessageChannel));
    auto& tabs = Bar()->tabs;
    ASSERT_EQ(tabs.size(), 5u);
    // Comparing with i == 0 checks both directions in one line: for tab 0 the panel must be on and
    // the selected sprite shown, for tabs 1 to 4 neither may hold.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i].panel->activeSelf(), i == 0) << i;
        EXPECT_EQ(tabs[i].image->sprite() == tabs[i].selectedSprite.get(), i == 0) << i;
    }
    EXPECT_EQ(Title(), "Information");
    // Long enough for the whole fade, so the colours can be compared exactly. The next test finds
    // the fade unfinished after 0.1 seconds.
    Seconds(0.3);
    EXPECT_EQ(Get<engine::Image>("Canvas/Screen/Header")->color(), tabs[0].HeaderColor);
    EXPECT_EQ(Get<engine::Image>("Canvas/Screen/TabBar")->color(), tabs[0].buttonPanelBackingColor);
}

TEST_F(ParentCentreTest, ASecondTabStopsTheFadeWhereItIsAndFadesOnFromThere) {
    // Lets the entering fade finish first, so that the colour seen midway comes from the fade to
    // the credits tab alone.
    Seconds(0.3);
    auto& tabs = Bar()->tabs;
    auto* header = Get<engine::Image>("Canvas/Screen/Header");
    Click("Canvas/Screen/TabBar/CreditsTab");
    Seconds(0.1);
    // A copy, since the header's own colour goes on changing. It matches neither the first tab (0)
    // nor credits (2), which proves the fade was interrupted partway.
    const engine::Color midway = header->color();
    EXPECT_NE(midway, tabs[0].HeaderColor);
    EXPECT_NE(midway, tabs[2].HeaderColor);
    Click("Canvas/Screen/TabBar/HelpTab");
    // The new fade starts from the colour reached, not from the old tab's.
    EXPECT_EQ(header->color(), midway);
    // After 0.1 seconds the header has left the midway colour but not reached the help tab's. The
    // further 0.2 seconds bring the new fade to 0.3 in all, and it must have ended.
    Seconds(0.1);
    EXPECT_NE(header->color(), midway);
    EXPECT_NE(header->color(), tabs[1].HeaderColor);
    Seconds(0.2);
    EXPECT_EQ(header->color(), tabs[1].HeaderColor);
    EXPECT_TRUE(tabs[1].panel->activeSelf());
    EXPECT_FALSE(tabs[2].panel->activeSelf());
    EXPECT_EQ(Title(), "Help");
}

TEST_F(ParentCentreTest, TheInformationPagesDeselectEveryTabUntilATabIsChosen) {
    auto& tabs = Bar()->tabs;
    // Each round ends on the information tab, which brings the two page buttons back; the second
    // round needs them in order to open its own page.
    for (const char* page : {"AppOverviewButton", "LegalButton"}) {
        SCOPED_TRACE(page);
        Click(std::string(P) + "Info/InfoButtons/" + page);
        for (auto& tab : tabs) EXPECT_EQ(tab.image->sprite(), tab.deselectedSprite.get());
        EXPECT_FALSE(Active(std::string(P) + "Info/InfoButtons"));
        EXPECT_FALSE(Active(std::string(P) + "Info/PolicyLinks"));
        // One flag drives the paired checks. For LegalButton it is false, so the overview must be
        // hidden, the legal page shown and the title IMPRESSUM.
        const bool overview = std::string(page) == "AppOverviewButton";
        EXPECT_EQ(Active(std::string(P) + "Info/AppOverview"), overview);
        EXPECT_EQ(Active(std::string(P) + "Info/Legal"), !overview);
        EXPECT_EQ(Title(), overview ? "About this app" : "IMPRESSUM");
        Click("Canvas/Screen/TabBar/InfoTab");
        EXPECT_TRUE(Active(std::string(P) + "Info/InfoButtons"));
        EXPECT_FALSE(Active(std::string(P) + "Info/Legal"));
        EXPECT_EQ(tabs[0].image->sprite(), tabs[0].selectedSprite.get());
    }
    EXPECT_TRUE(analytics.Saw("screen_parent_center_app_info AppOverviewPage"));
    Click(std::string(P) + "Info/PolicyLinks/LegalEmail");
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    EXPECT_EQ(engine::Application::openedUrls().back(),
              "mailto:legal@tamblin.example?subject=Request%20for%20Information%20on%20German%"
              "20Legal%20Policy");
}

// Two steps lie on the stack once a pack is open: the scene step from SetUp and the screen step of
// the pack page. The back key takes the upper one and returns to the centre, and Exit then takes
// the lower one and loads the menu.
TEST_F(ParentCentreTest, PackInformationOverAScreenStepThenBackTwiceLeaves) {
    Click("Canvas/Screen/TabBar/PacksTab");
    Click(std::string(P) + "Packs/RevavEzadi");
    EXPECT_TRUE(analytics.Saw("screen_parent_center_activity_info RevavEzadi"));
    EXPECT_FALSE(Active("Canvas/Screen"));
    EXPECT_TRUE(Active("Canvas/PackInfo"));
    auto* content = At("Canvas/PackInfo/EmptyContainer/LoadedContent")->transform();
    EXPECT_EQ(content->childCount(), 1u);
    auto* screen = Get<Tamblin::UI::ItemInfoScreen>("Canvas/PackInfo");
    EXPECT_EQ(screen->SpriteRect().width, 512);
    EXPECT_EQ(screen->SpriteRect().height, 384);
    EXPECT_NE(Get<engine::Image>("Canvas/PackInfo/Icon")->sprite(), nullptr);

    PressBack();
    EXPECT_TRUE(Active("Canvas/Screen"));
    EXPECT_FALSE(Active("Canvas/PackInfo"));
    // The loaded description is counted only after a frame has passed, which gives objects
    // destroyed at the end of a frame time to go.
    Frames(1);
    EXPECT_EQ(content->childCount(), 0u);
    // Still empty, so the back press took the pack page's step and left the scene step in place.
    EXPECT_TRUE(loader.loads.empty());
    Click("Canvas/Exit");
    EXPECT_EQ(loader.loads, std::vector<std::string>{"SCN_MainMenu plain"});
}

TEST_F(ParentCentreTest, ExitWhilePackInformationShowsReturnsToTheCentreFirst) {
    Click("Canvas/Screen/TabBar/PacksTab");
    Click(std::string(P) + "Packs/VorboCrayonFactory");
    // Exit sits beside Canvas/Screen and Canvas/PackInfo rather than under either, so hiding one
    // of them does not hide it. With the pack page open it takes one step back instead of leaving
    // for the menu.
    Click("Canvas/Exit");
    EXPECT_TRUE(Active("Canvas/Screen"));
    EXPECT_TRUE(loader.loads.empty());
    // The centre comes back on its first tab.
    EXPECT_TRUE(Active(std::string(P) + "Info"));
    Click("Canvas/Screen/TabBar/PacksTab");
    // Opening the same pack again shows that leaving by Exit did not block a second visit. This
    // time the page's own Back button closes it.
    Click(std::string(P) + "Packs/VorboCrayonFactory");
    EXPECT_TRUE(Active("Canvas/PackInfo"));
    Click("Canvas/PackInfo/Back");
    EXPECT_TRUE(Active("Canvas/Screen"));
    EXPECT_TRUE(loader.loads.empty());
}

// A missing description is logged and leaves the container without children, but the page still
// opens.
TEST_F(ParentCentreTest, APackWithoutADescriptionShowsWithoutOne) {
    Click("Canvas/Screen/TabBar/PacksTab");
    Click(std::string(P) + "Packs/VeradaDudov");
    EXPECT_TRUE(Active("Canvas/PackInfo"));
    EXPECT_TRUE(log.Matches("No description template for VeradaDudov")) << log.Dump();
    EXPECT_EQ(At("Canvas/PackInfo/EmptyContainer/LoadedContent")->transform()->childCount(), 0u);
}

TEST(ItemInfoScreenTest, ATitleLosesItsLineBreaksWithoutSpaces) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Carriage returns and line feeds are dropped with nothing put in their place, so "A\r\nB\rC"
    // becomes "ABC". Blanks already in the title stay, and a title of one line break ends up
    // empty.
    for (const Case& c : {Case{"ROBOT\nPALS", "ROBOTPALS"}, Case{"A\r\nB\rC", "ABC"},
                          Case{"one line", "one line"}, Case{"\n", ""}})
        EXPECT_EQ(Tamblin::UI::ItemInfoScreen::OneLine(c.in), c.out) << c.in;
}

TEST_F(ParentCentreTest, HelpRowsForThisStoreWithToggledAnswersRebuiltOnEachShowing) {
    Click("Canvas/Screen/TabBar/HelpTab");
    auto* help = Get<Tamblin::UI::HelpSection>(std::string(P) + "Help");
    EXPECT_TRUE(analytics.Saw("screen_parent_center_help HelpSection"));
    // No file-system service: no bug report.
    EXPECT_FALSE(Active(std::string(P) + "Help/BugReport"));
    ASSERT_EQ(help->FaqItems().size(), 5u);
    Frames(1);
    // Good for this showing only, because the rows are rebuilt when the section is shown again.
    // The checks after the tab change therefore go back to FaqItems().
    auto* first = help->FaqItems()[0].get();
    EXPECT_EQ(first->questionText->text(), "How do I open a pack?");
    EXPECT_FALSE(first->answerText->sceneObject()->activeSelf());
    EXPECT_FALSE(first->AnswerButton()->interactable());
    // The item with a link opens it from its answer.
    auto* linked = help->FaqItems()[1].get();
    ASSERT_TRUE(linked->AnswerButton()->interactable());
    linked->AnswerButton()->onClick().Invoke();
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://tamblin.example/help/downloads");

    using engine::Quaternion;
    // Opening turns the arrow by 180 degrees about z from this rotation and closing turns it back.
    // The angle between rotations is compared with a tolerance, as rounding rules out exact
    // equality.
    const Quaternion start = first->arrow->localRotation();
    first->questionText->sceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(first->answerText->sceneObject()->activeSelf());
    EXPECT_NEAR(
        Quaternion::Angle(first->arrow->localRotation(), start * Quaternion::Euler({0, 0, 180})), 0,
        0.1f);
    // The arrow carries a button of its own for the same answer: the question opened it, the arrow
    // closes it.
    first->arrow->sceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(first->answerText->sceneObject()->activeSelf());
    EXPECT_NEAR(Quaternion::Angle(first->arrow->localRotation(), start), 0, 0.1f);

    // Leaves the answer open on purpose. Finding it closed after the tab change shows that the
    // open state was not kept.
    first->questionText->sceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
    Click("Canvas/Screen/TabBar/CreditsTab");
    Click("Canvas/Screen/TabBar/HelpTab");
    Frames(1);
    ASSERT_EQ(help->FaqItems().size(), 5u);
    EXPECT_FALSE(help->FaqItems()[0]->answerText->sceneObject()->activeSelf());
    Frames(1);
    // Five and not ten: the rows of the first showing must be gone, not merely missing from the
    // list.
    EXPECT_EQ(At(std::string(P) + "Help/FAQScroll/Viewport/Content")->transform()->childCount(),
              5u);
}

TEST(HelpPlatformTest, OnlyItemsForThisStoreMakeRows) {
    using Tamblin::UI::Platform;
    struct Case {
        std::vector<Platform> platforms;
        std::string question;
        bool shown;
    };
    // One matching platform is enough, but None outweighs All in the same list, and an empty list
    // matches nothing. GooglePlay makes a row here, while iOS, Amazon and Samsung do not.
    const std::vector<Case> cases = {
        {{Platform::iOS}, "q", false},
        {{Platform::All, Platform::None}, "q", false},
        {{Platform::Amazon, Platform::Samsung}, "q", false},
        {{Platform::All}, "q", true},
        {{Platform::GooglePlay}, "q", true},
        {{}, "q", false},
    };
    for (const Case& c : cases) {
        Tamblin::UI::FAQItem item;
        item.Platforms = c.platforms;
        item.AndroidQuestion = c.question;
        item.AndroidAnswer = "a";
        // Filled in so that the iOS case would fail if its question came back: "iq" is not empty,
        // yet no row is expected.
        item.IOSQuestion = "iq";
        const auto [q, a] = Tamblin::UI::HelpSection::GetQuestionAndAnswerForPlatform(item);
        EXPECT_EQ(!q.empty(), c.shown);
        EXPECT_EQ(a, c.shown ? "a" : "");
    }
}

TEST_F(ParentCentreTest, CreditsRowsAreBuiltOnShowingAndGoOnHiding) {
    Click("Canvas/Screen/TabBar/CreditsTab");
    EXPECT_TRUE(analytics.Saw("screen_parent_center_credits CreditsPanel"));
    EXPECT_EQ(Title(), "Credits");
    auto* panel = Get<Tamblin::UI::CreditsPanel>(std::string(P) + "Credits");
    ASSERT_EQ(panel->CreditItems().size(), 2u);
    // A Ref rather than a plain pointer, because it is tested after the object is destroyed, when
    // it must read as false.
    engine::Ref<SceneObject> section = panel->CreditItems()[0].get();
    EXPECT_EQ(section->transform()->childCount(), 1u + 6u);  // its title, then six categories
    engine::Transform* content =
        At(std::string(P) + "Credits/CreditsScroll/Viewport/Content")->transform();
    Click("Canvas/Screen/TabBar/InfoTab");
    EXPECT_TRUE(panel->CreditItems().empty());
    // Detached at once, destroyed at the end of the frame.
    EXPECT_EQ(content->childCount(), 0u);
    Frames(1);
    EXPECT_FALSE(section);
}

TEST(CreditsTest, EveryCommaAndBlankStartsANewLine) {
    using Tamblin::Commercial::CreditsCategory;
    // The comma and the blank after it are replaced as a pair. In "A,B, C" the first comma has no
    // blank behind it and stays, giving "A,B" and "C"; the pair alone leaves a single line break.
    EXPECT_EQ(CreditsCategory::OneNameALine("A, B, C"), "A\nB\nC");
    EXPECT_EQ(CreditsCategory::OneNameALine("A,B, C"), "A,B\nC");
    EXPECT_EQ(CreditsCategory::OneNameALine("Solo"), "Solo");
    EXPECT_EQ(CreditsCategory::OneNameALine(", "), "\n");
}

TEST_F(ParentCentreTest, SwitchesShowTheStoredSettingsAndStoreEachChangeAtOnce) {
    Click("Canvas/Screen/TabBar/SettingsTab");
    EXPECT_TRUE(analytics.Saw("screen_parent_center_settings SettingsSection"));
    EXPECT_EQ(Title(), "Settings");
    const std::string S = std::string(P) + "Settings/";
    // A first start in English: every switch on.
    for (const char* name :
         {"MusicToggle", "EnglishVOToggle", "ComingSoonToggle", "CrossPromoToggle"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Get<engine::Toggle>(S + name)->isOn());
        EXPECT_TRUE(Active(S + name + "/On"));
        EXPECT_FALSE(Active(S + name + "/Off"));
    }
    // A click flips the switch; the content binds its change to the setting.
    Get<engine::Toggle>(S + "MusicToggle")->SetIsOn(false);
    // The fallback of -1 tells a stored 0 from a key that was not written at all. Reading the
    // preferences directly, with no frame in between, shows that the change is stored at once.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Tamblin::UI::MusicToggle::kKey, -1), 0);
    EXPECT_FALSE(Active(S + "MusicToggle/On"));
    EXPECT_TRUE(Active(S + "MusicToggle/Off"));
    // Shown again, it reads the setting back.
    Click("Canvas/Screen/TabBar/InfoTab");
    Click("Canvas/Screen/TabBar/SettingsTab");
    EXPECT_FALSE(Get<engine::Toggle>(S + "MusicToggle")->isOn());
    // Still on, so storing the music switch did not touch its neighbour.
    EXPECT_TRUE(Get<engine::Toggle>(S + "ComingSoonToggle")->isOn());
}

TEST_F(ParentCentreTest, ANoughtSensitivityShowsTheDefaultWithoutStoringIt) {
    auto* settings = Tamblin::Settings::TamblinSettingsService::Instance();
    // Stored before the tab opens, since the slider takes its value on showing. It has to be a
    // float: the any_cast<float> below throws for any other type.
    settings->StoreSetting(Tamblin::UI::SwipeSensitivitySetting::kKey, 0.0f);
    Click("Canvas/Screen/TabBar/SettingsTab");
    auto* slider = Get<engine::Slider>(std::string(P) + "Settings/SwipeSensitivity");
    EXPECT_EQ(slider->value(), 5);
    // Showing the default of 5 must not write it back, so the setting still holds 0. Only moving
    // the slider stores a value, here 7.5.
    EXPECT_EQ(
        std::any_cast<float>(settings->GetSetting(Tamblin::UI::SwipeSensitivitySetting::kKey)),
        0.0f);
    slider->SetValue(7.5f);
    EXPECT_EQ(
        std::any_cast<float>(settings->GetSetting(Tamblin::UI::SwipeSensitivitySetting::kKey)),
        7.5f);
}

TEST_F(ParentCentreTest, ChoosingALanguageClosesTheListAndRetitlesTheSettingsAtOnce) {
    Click("Canvas/Screen/TabBar/SettingsTab");
    const std::string S = std::string(P) + "Settings/";
    Frames(1);
    auto* current = Get<engine::Text>(S + "CurrentLanguage/Label");
    EXPECT_EQ(current->text(), "English");
    Click(S + "CurrentLanguage");
    ASSERT_TRUE(Active(S + "LanguageList"));
    auto* list = Get<Tamblin::UI::LanguageSelectDropdown>(S + "LanguageList");
    const auto& entries = list->LanguageButtonToggles();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(At(S + "LanguageList")->transform()->childCount(), 5u + 4u);  // dividers between
    EXPECT_TRUE(entries[0]->isOn());
    EXPECT_EQ(
        entries[1]->sceneObject()->GetComponent<Tamblin::UI::LanguageSelectButton>()->label->text(),
        "Français");
    int raised = 0;
    auto counting = list->LanguageSelected().Subscribe([&raised](const std::string&) { ++raised; });

    // The current language's entry is on already: nothing happens.
    entries[0]->SetIsOn(true);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Active(S + "LanguageList"));

    // No frame runs between this and the checks, so the event, the closed list, the old entry
    // switched off, the new language and both texts must all follow from the one call.
    entries[1]->SetIsOn(true);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Active(S + "LanguageList"));
    EXPECT_FALSE(entries[0]->isOn());
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "French");
    EXPECT_EQ(Title(), "Réglages");
    EXPECT_EQ(current->text(), "Français");
    // An entry naming a language the package does not know is logged and changes nothing.
    Click(S + "CurrentLanguage");
    auto* stray = SceneObject::Create("Stray");
    auto* strayToggle = stray->AddComponent<engine::Toggle>();
    stray->AddComponent<Tamblin::UI::LanguageSelectButton>()->SetLanguageKey("Elvish");
    // Switched on without raising its change event, so the direct call below is the only way the
    // choice reaches the list.
    strayToggle->SetIsOnWithoutNotify(true);
    list->OnLanguageSelected(strayToggle);
    EXPECT_TRUE(
        log.Has(engine::LogType::Warning, "[LanguageSelectDropdown] Unknown language Elvish"));
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "French");
    // The count stays at the one raised for French, and the list stays open for another choice.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Active(S + "LanguageList"));
    // The information title follows when its section is next shown.
    Click("Canvas/Screen/TabBar/InfoTab");
    EXPECT_EQ(Title(), "Informations");
}

TEST_F(ParentCentreTest, EnglishOnlyTextsShowForEnglishAlone) {
    auto* object = SceneObject::Create("EnglishOnly");
    // Switched off before the components are added, so every SetActive(true) in the loop is a
    // fresh showing, the moment at which the language is looked at.
    object->SetActive(false);
    auto* text = object->AddComponent<engine::Text>();
    object->AddComponent<Tamblin::UI::ShowOnlyInEnglish>();
    // English comes again at the end to show that a text hidden for the other languages is
    // switched back on.
    for (const char* language : {"English", "French", "German", "Spanish", "English"}) {
        engine::LocalizationManager::SetCurrentLanguage(language);
        object->SetActive(true);
        EXPECT_EQ(text->enabled(), std::string(language) == "English") << language;
        object->SetActive(false);
    }
}

}  // namespace
