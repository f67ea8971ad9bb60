/*
 * Runs the main menu over a carousel with the real navigation, dialog and settings services, while
 * recorders take the place of scene loading, analytics and the store review. The services are
 * registered first, then Make builds a menu and lets it live one frame, in which it picks the
 * entry to centre and makes its opening calls. Several tests destroy one menu and make another, to
 * see what passes between them: the pack opened last, a queued message or a pending review. The
 * recorders keep their calls as short texts in order, so one comparison checks both the calls and
 * their sequence.
 */
#include "ui/menu/main_menu.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/analytics/analytics_service.h"
#include "app/dialogs/i_dialog_service.h"
#include "app/packs/pack_data.h"
#include "app/review/i_in_app_review_service.h"
#include "app/review/in_app_review_controller.h"
#include "app/scenes/i_scene_loading_service.h"
#include "app/settings/tamblin_settings_service.h"
#include "core/messaging/messaging_manager.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/content/config_asset.h"
#include "engine/l10n/localization_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/material_property_block.h"
#include "engine/ui/button.h"
#include "tests/ui/ui_test.h"
#include "ui/dialogs/dialog_service.h"
#include "ui/menu/main_menu_cover_flow_cell.h"
#include "ui/navigation/navigation_service.h"

namespace {

using Quillmoth::Core::ServiceContainer;
using Tamblin::Commercial::PackData;
using Tamblin::Commercial::PackId;
using Tamblin::UI::MainMenu;
using Tamblin::UI::MainMenuCoverFlowCell;

// Writes each load as the scene's name, then "animated" or "plain", then "pack" if a pack came
// with it. The unnamed flag is not recorded, so no test here can depend on it.
class RecordingLoader : public Tamblin::ISceneLoadingService {
public:
    std::vector<std::string> loads;
    void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool,
                   const PackData* pack) override {
        loads.push_back(sceneName + (showLoadingAnimation ? " animated" : " plain") +
                        (pack ? " pack" : ""));
    }
};

// Keeps the screen views as name and class with a space between; other events are dropped.
class RecordingAnalytics : public Tamblin::Analytics::AnalyticsService {
public:
    std::vector<std::string> views;
    void LogScreenView(const std::string& screenName,
                       const std::optional<std::string>& className) override {
        views.push_back(screenName + " " + className.value_or(""));
    }
    void Send(const Quillmoth::Analytics::AnalyticsEvent&) override {}
};

class RecordingReview : public Quillmoth::InAppReview::IInAppReviewService {
public:
    std::vector<std::string> calls;
    // The callback is never called, so a request stays pending until the menu cancels it. The id 7
    // is fixed so that the cancelling call can be recognised as "cancel 7".
    std::uint32_t ShowInAppReview(std::function<void()>) override {
        calls.push_back("show");
        return 7;
    }
    void CancelInAppReview(std::uint32_t id) override {
        calls.push_back("cancel " + std::to_string(id));
    }
};

class MainMenuTest : public uitest::UiTest {
protected:
    // Registered by address and owned by the fixture, unlike the review service below, which is
    // shared.
    RecordingLoader loader;
    RecordingAnalytics analytics;
    // Shared with the service map, so it outlives the menus the world ends with.
    std::shared_ptr<RecordingReview> review = std::make_shared<RecordingReview>();
    Tamblin::UI::NavigationService* nav = Tamblin::UI::NavigationService::Instance();
    Tamblin::Settings::TamblinSettingsService* settings =
        Tamblin::Settings::TamblinSettingsService::Instance();
    // These three point into the menu made last. Make replaces them, and they must not be used
    // once that menu is destroyed.
    MainMenu* menu = nullptr;
    Tamblin::UI::CoverFlowView* view = nullptr;
    Tamblin::UI::CoverFlowLayout* layout = nullptr;

    // A menu looks its services up in the container, so they all have to be there before Make.
    void SetUp() override {
        MountShippedContent();
        ServiceContainer::AddService<Tamblin::ISceneLoadingService>(&loader);
        ServiceContainer::AddService<Tamblin::Analytics::AnalyticsService>(&analytics);
        ServiceContainer::AddService<Tamblin::UI::INavigationService>(nav);
        ServiceContainer::AddService<Quillmoth::UI::IDialogService>(
            Tamblin::UI::DialogService::Instance());
        ServiceContainer::AddService<Tamblin::Settings::SettingsService>(settings);
        ServiceContainer::AddService<Quillmoth::InAppReview::IInAppReviewService>(review);
    }
    // The localisation state is held outside the fixture and would reach the next test; it is
    // dropped before the base class cleans up.
    void TearDown() override {
        engine::LocalizationManager::Reset();
        uitest::UiTest::TearDown();
    }

    static PackData* Pack(PackId id, const std::string& scene) {
        auto* pack = engine::ConfigAsset::CreateInstance<PackData>();
        pack->id = id;
        pack->sceneName = scene;
        return pack;
    }

    // A menu over a carousel of `packs` (no cell template: the carousel only keeps its index).
    void Make(const std::vector<PackData*>& packs) {
        auto* root = engine::SceneObject::Create("Menu");
        // The root stays inactive until the view, the layout and the entries are joined, because
        // the menu reads them when it starts.
        root->SetActive(false);
        layout = root->AddComponent<Tamblin::UI::CoverFlowLayout>();
        view = root->AddComponent<Tamblin::UI::CoverFlowView>();
        view->layout = layout;
        for (PackData* pack : packs) view->data.push_back({nullptr, pack, nullptr});
        menu = root->AddComponent<MainMenu>();
        menu->coverFlowView = view;
        menu->coverFlowLayout = layout;
        menu->inAppReviewController =
            root->AddComponent<Tamblin::InAppReview::InAppReviewController>();
        root->SetActive(true);
        Frames(1);
    }
    // Finds a button by its object's name and invokes its click handler directly, without a
    // pointer event. The button must exist by then, as the result of Find is used unchecked; the
    // frame lets the click take effect.
    void Click(const char* button) {
        engine::SceneObject::Find(button)->GetComponent<engine::Button>()->onClick().Invoke();
        Frames(1);
    }
};

// The window and wrapping follow the number of entries.
TEST_F(MainMenuTest, TheEntryCountSetsTheWindowAndWrapping) {
    struct Case {
        int entries;
        int maxCells;
        bool wrap;
    } cases[] = {{3, 3, false}, {4, 4, true}, {7, 5, true}};
    // Three entries are shown without wrapping; with four the carousel wraps. The window grows
    // with the entries but stays at five cells for seven of them.
    for (const Case& c : cases) {
        // Null packs will do, since only their number matters here.
        Make(std::vector<PackData*>(static_cast<std::size_t>(c.entries), nullptr));
        EXPECT_EQ(layout->TotalCellsNeeded(), c.maxCells) << c.entries;
        EXPECT_EQ(layout->IsWrapped(), c.wrap) << c.entries;
        engine::Object::Destroy(menu->sceneObject());
        Frames(1);
    }
    // These are static functions of the screen's aspect ratio and need no menu. The wider 2.4 gets
    // a larger central gap than 16:9.
    EXPECT_NEAR(MainMenu::GetCentralGap(16.0f / 9.0f), 0.5651f, 1e-4f);
    EXPECT_NEAR(MainMenu::GetDragOffsetMultiplier(16.0f / 9.0f), 3.0591f, 1e-4f);
    EXPECT_NEAR(MainMenu::GetCentralGap(2.4f), 0.8661f, 1e-4f);
}

// Opening a pack: a back step to the menu, the screen view, the marker, then the loading scene;
// the back step loads the menu without the animation, centred on the pack opened last.
TEST_F(MainMenuTest, OpeningAPackRemembersItAndComesBackToIt) {
    // One pack object serves both menus, so the second one finds it at the same index 2.
    PackData* crayons = Pack(PackId::VorboCrayonFactory, "scn_pack_vorboCrayonFactory");
    Make({Pack(PackId::VeradaDudov, "A"), Pack(PackId::Counting, "B"), crayons});
    // The menu's own screen view is logged when it opens, before a pack is chosen.
    EXPECT_EQ(analytics.views, (std::vector<std::string>{"screen_main_menu MainMenu"}));
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 0);

    view->OnCellTapped(2);
    menu->LoadActivity(crayons);
    // Exactly one load: tapping the cell opened nothing by itself, and LoadActivity made the call.
    EXPECT_EQ(loader.loads,
              (std::vector<std::string>{"scn_pack_vorboCrayonFactory animated pack"}));
    EXPECT_EQ(analytics.views.back(), "playpack_VorboCrayonFactory scn_pack_vorboCrayonFactory");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VorboCrayonFactory_7.3.0", 0), 1);
    // Popping runs the back step that LoadActivity pushed, which loads the menu scene with no
    // pack.
    nav->PopNavigationCommand();
    EXPECT_EQ(loader.loads.back(), "SCN_MainMenu plain");

    engine::Object::Destroy(menu->sceneObject());
    Frames(1);
    Make({Pack(PackId::VeradaDudov, "A"), Pack(PackId::Counting, "B"), crayons});
    // The layout is new and would start at 0, as the first one did. The 2 comes from the pack
    // remembered outside the menu.
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 2);
}

// Each menu asks for the store review on its first frame (the service spaces the prompts);
// leaving the menu cancels a request still pending.
TEST_F(MainMenuTest, EachMenuAsksForTheStoreReviewOnItsFirstFrame) {
    // Built by hand because Make lets a frame pass, and the test has to look at the calls before
    // the first frame.
    auto* root = engine::SceneObject::Create("Menu");
    menu = root->AddComponent<MainMenu>();
    menu->inAppReviewController = root->AddComponent<Tamblin::InAppReview::InAppReviewController>();
    EXPECT_TRUE(review->calls.empty());
    Frames(1);
    EXPECT_EQ(review->calls, (std::vector<std::string>{"show"}));
    engine::Object::Destroy(root);
    Frames(1);
    Make({Pack(PackId::VeradaDudov, "A")});
    // The cancel stands between the two shows: the old menu gives up its request as it ends,
    // before the new one asks.
    EXPECT_EQ(review->calls, (std::vector<std::string>{"show", "cancel 7", "show"}));
}

// A pack id in the mailbox centres its entry; one no entry has centres the first.
TEST_F(MainMenuTest, TheMailboxCentresAPack) {
    auto* mail = Quillmoth::Messaging::MessagingManager::Instance();
    // Queued before a menu exists: the mailbox holds the message until a menu reads it.
    mail->Queue(MainMenu::MessageChannel, PackId::Counting);
    Make({Pack(PackId::VeradaDudov, "A"), Pack(PackId::Counting, "B")});
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 1);
    engine::Object::Destroy(menu->sceneObject());
    Frames(1);
    // Jigsaws is in neither entry, so the index falls back to 0. It is not 1 either, so the
    // earlier message for Counting has no effect on this menu.
    mail->Queue(MainMenu::MessageChannel, PackId::Jigsaws);
    Make({Pack(PackId::VeradaDudov, "A"), Pack(PackId::Counting, "B")});
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 0);
}

// A swipe sensitivity of 0 becomes the default, stored back.
TEST_F(MainMenuTest, ANoughtSwipeSensitivityBecomesTheDefault) {
    // The value is stored as a float, and the check below casts it back to exactly that type; any
    // other type would make the cast throw.
    settings->StoreSetting("tamblin.settings.swipesensitivity.mainmenu", 0.0f);
    Make({Pack(PackId::VeradaDudov, "A")});
    // Both places must change: the view drags at 5, and the stored 0 is replaced so that the next
    // reader gets 5 too.
    EXPECT_FLOAT_EQ(view->DragSpeed(), 5);
    EXPECT_FLOAT_EQ(
        std::any_cast<float>(settings->GetSetting("tamblin.settings.swipesensitivity.mainmenu")),
        5);
}

// The back key asks once; back again closes the prompt (Cancel) and a third press within
// 0.25 s does not ask again; after that it does. No keeps the app, Yes quits it.
TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuitting) {
    Make({Pack(PackId::VeradaDudov, "A")});
    PressBack();
    EXPECT_TRUE(menu->IsExitPromptOpen());
    // The open prompt is one navigation step, so the count tells whether it is there.
    EXPECT_EQ(nav->Count(), 1u);
    PressBack();
    EXPECT_EQ(nav->Count(), 0u);
    // Comes at once after the closing press, so it falls within the 0.25 s and must be swallowed.
    // Without that pause a quick series of presses would open the prompt again and again.
    PressBack();
    EXPECT_EQ(nav->Count(), 0u);
    // 0.3 s is just past the pause, so the next press asks again.
    Seconds(0.3);
    EXPECT_FALSE(menu->IsExitPromptOpen());
    PressBack();
    EXPECT_EQ(nav->Count(), 1u);
    Click("NegativeButton");
    EXPECT_FALSE(engine::Application::quitRequested());
    // This wait is needed after the No button too; a press within the pause would open no prompt,
    // and Click would find no button.
    Seconds(0.3);
    PressBack();
    Click("PositiveButton");
    EXPECT_TRUE(engine::Application::quitRequested());
}

// A placeholder is greyed, shows the lock, ignores presses and taps; a pack brightens while
// pressed and shows the star until its updated content is opened.
TEST_F(MainMenuTest, CellsShowPacksAndPlaceholders) {
    auto* object = engine::SceneObject::Create("Cell");
    // The cell's renderers, star and sprites are set before it wakes.
    object->SetActive(false);
    auto* cell = object->AddComponent<MainMenuCoverFlowCell>();
    cell->mainSpriteRenderer = object->AddComponent<engine::SpriteRenderer>();
    auto* star = engine::SceneObject::Create("Star");
    cell->newStar = star;
    // The lock and play sprites are separate instances, so comparing pointers shows which one the
    // badge carries.
    cell->lockSprite = engine::ConfigAsset::CreateInstance<engine::Sprite>();
    cell->playSprite = engine::ConfigAsset::CreateInstance<engine::Sprite>();
    auto* badge = engine::SceneObject::Create("Badge");
    cell->extraInfoButtonSpriteRenderer = badge->AddComponent<engine::SpriteRenderer>();
    object->SetActive(true);
    auto* icon = engine::ConfigAsset::CreateInstance<engine::Sprite>();

    // The invalid id is what makes the entry a placeholder, though it has an icon and a pack
    // object. The cell is dimmed to 0.15 and the badge shows the lock.
    cell->SetData({icon, Pack(PackId::Invalid, ""), nullptr});
    EXPECT_FLOAT_EQ(cell->ColorAmount(), 0.15f);
    EXPECT_EQ(cell->extraInfoButtonSpriteRenderer->sprite(), cell->lockSprite.get());
    EXPECT_FALSE(star->activeSelf());

    cell->SetData({icon, Pack(PackId::VorboCrayonFactory, "S"), nullptr});
    EXPECT_FLOAT_EQ(cell->ColorAmount(), 1);
    EXPECT_EQ(cell->extraInfoButtonSpriteRenderer->sprite(), cell->playSprite.get());
    EXPECT_TRUE(star->activeSelf());
    // The mark is kept by the tracker, not by the cell, so the star goes out only when SetData
    // runs again below.
    Tamblin::Commercial::UpdatedPackTracker::MarkUpdatedContentPlayed(PackId::VorboCrayonFactory);
    cell->SetData({icon, Pack(PackId::VorboCrayonFactory, "S"), nullptr});
    EXPECT_FALSE(star->activeSelf());

    // A missing icon is named; the cell still shows its pack.
    cell->SetData({nullptr, Pack(PackId::Counting, "S"), nullptr});
    // The message names the path that was expected, built from the pack's id, so the missing
    // picture can be found from the log.
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[MainMenuCoverFlowCell] No icon for UI/MainMenuIcons/Counting"));
    EXPECT_FLOAT_EQ(cell->ColorAmount(), 1);
}

}  // namespace
