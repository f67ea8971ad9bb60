// Scene changes through the loading scene, on the fixture content: local and remote packs, the
// mobile-data warning, every failure path back to the main menu, the fade and the clean-up.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/addressables/addressable_manager.h"
#include "app/dialogs/i_dialog_service.h"
#include "app/localization/terms/script_localization.h"
#include "app/packs/pack_data.h"
#include "app/scenes/bootstrap.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/scene_loading_service.h"
#include "core/messaging/messaging_manager.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/content/config_asset.h"
#include "tests/app/fixtures/remote_content_fixture.h"
#include "ui/navigation/navigation_service.h"

namespace {

using engine::LogType;
using engine::NetworkReachability;
using engine::SceneManager;
using Quillmoth::Core::ServiceContainer;
using Quillmoth::UI::DialogButtonOptions;
using Quillmoth::UI::DialogResult;
using Tamblin::SceneLoader;

// Keeps user dialogs open until the test closes them, so a test decides when and with which answer
// the loader goes on. The other kinds of dialog do nothing.
class FakeDialogService : public Quillmoth::UI::IDialogService {
public:
    // One request for a dialog. An empty onClosed marks a dialog that has already been closed.
    struct Shown {
        std::string content;
        DialogButtonOptions buttons;
        std::function<void(DialogResult)> onClosed;
    };
    std::vector<Shown> shown;

    void ShowUserDialog(const std::string& content, DialogButtonOptions buttons,
                        std::function<void(DialogResult)> onClosed) override {
        shown.push_back({content, buttons, std::move(onClosed)});
    }
    void ShowSuccessDialog(std::function<void(DialogResult)>) override {}
    void ShowInfo(const std::string&, std::function<void()>) override {}
    bool ShowError(const std::string&, const std::string&, std::function<void()>) override {
        return false;
    }
    void ShowGoToStoreReviewDialog(std::function<void()>) override {}
    void ShowEmailSupportDialog(std::function<void()>) override {}
    void ShowAdvertisementOverlay(std::function<void()>) override {}
    void ShowLoadingOverlay(const std::string&) override {}
    void HideLoadingOverlay() override {}

    void CloseLast(DialogResult result) {
        // Takes the callback out of the list before calling it. The call may open another dialog,
        // and the vector can then move its elements while the callback is still running. Needs at
        // least one dialog in the list.
        auto onClosed = std::exchange(shown.back().onClosed, nullptr);
        onClosed(result);
    }
};

// A command without effect; tests push it to see from the count whether the navigation stack was
// emptied.
class StepBack : public Tamblin::UI::NavigationCommand {
public:
    void Back() override {}
};

class SceneLoadingTest : public apptest::RemoteContentTest {
protected:
    // The service container is given the address of this member, so it has to live as long as the
    // test uses the services.
    FakeDialogService dialogs;
    Tamblin::UI::NavigationService* navigation = nullptr;

    void SetUp() override {
        RemoteContentTest::SetUp();
        ServiceContainer::AddService<Quillmoth::UI::IDialogService>(&dialogs);
        navigation = Tamblin::UI::NavigationService::Instance();
        ServiceContainer::AddService<Tamblin::UI::INavigationService>(navigation);
        // A local network is the starting point, so the mobile-data warning appears just in tests
        // that switch to carrier data.
        engine::Application::SetInternetReachability(
            NetworkReachability::ReachableViaLocalAreaNetwork);
        LoadContentScene("SCN_MainMenu");
    }

    // The label decides what is downloaded, while the scene is the same for each pack. The remote
    // flag makes the loader look at the cache first.
    Tamblin::Commercial::PackData* Pack(const std::string& label) {
        auto* pack = engine::ConfigAsset::CreateInstance<Tamblin::Commercial::PackData>();
        pack->sceneName = "SCN_Pack";
        pack->labelReference = engine::AssetLabelReference(label);
        pack->isRemoteContent = true;
        return pack;
    }

    void Request(const std::string& scene, bool animation,
                 const Tamblin::Commercial::PackData* pack) {
        // Whether the content is remote follows from the pack: null means local content.
        Tamblin::SceneLoadingService::Instance()->LoadScene(scene, animation, pack != nullptr,
                                                            pack);
    }

    static bool Loaded(const std::string& name) {
        return SceneManager::GetSceneByName(name).isLoaded();
    }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }
    // Gives the canvas itself for an empty path, and null when the loading scene or the view is
    // not there. Tests that poll from the start must check for null; the others wait for the
    // loading scene first.
    static engine::SceneObject* View(const std::string& path) {
        auto* canvas = engine::SceneObject::Find("LoadingCanvas");
        if (!canvas || path.empty()) return canvas;
        auto* t = canvas->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }

    // Steps until the loading scene has come and gone again.
    bool RunUntilSceneChangeDone() {
        return RunUntil([] { return Loaded(SceneLoader::SceneName); }, 5) &&
               RunUntil([] { return !Loaded(SceneLoader::SceneName); }, 15);
    }
    bool RunUntilDialog(std::size_t count) {
        // The count is the total since the list was last cleared, so waiting for a second dialog
        // needs 2.
        return RunUntil([&] { return dialogs.shown.size() >= count; }, 5);
    }
};

TEST_F(SceneLoadingTest, LocalContentLoadsStraightAwayAndTheLoadingSceneGoes) {
    // Gives the stack one entry, so that emptying it by mistake would show in the count at the
    // end.
    navigation->PushNavigationCommand(std::make_shared<StepBack>());
    Request("SCN_Pack", true, nullptr);
    ASSERT_TRUE(RunUntil([] { return Loaded(SceneLoader::SceneName); }));
    EXPECT_FALSE(Loaded("SCN_MainMenu")) << "the loading scene replaces every scene";
    // The new scene becomes active while the loading scene is still there, which is why its views
    // can be inspected below.
    ASSERT_TRUE(RunUntil([] { return Active() == "SCN_Pack"; }));
    EXPECT_TRUE(View("Content")->activeSelf());
    EXPECT_FALSE(View("LoadBar")->activeSelf());
    EXPECT_FALSE(
        engine::SceneObject::Find("LoaderCamera")->GetComponent<engine::Camera>()->enabled());

    ASSERT_TRUE(RunUntil([] { return !Loaded(SceneLoader::SceneName); }));
    EXPECT_EQ(Active(), "SCN_Pack");
    // Rules out a scene left loaded beside the new one.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(log.Matches("QM AddressablesManager")) << "no cache check for local content";
    EXPECT_TRUE(log.Has(LogType::Log,
                        "[GarbageCollector Info] ForceGarbageCollection unloaded unref memory"));
    EXPECT_EQ(navigation->Count(), 1u) << "a successful change leaves the navigation alone";
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

TEST_F(SceneLoadingTest, CanvasFadesFromOneToZeroOverOneSecondEvenWithoutAnimation) {
    Request("SCN_Pack", false, nullptr);
    ASSERT_TRUE(RunUntil([] { return Active() == "SCN_Pack"; }));
    // Without animation the content view stays hidden, but the canvas still fades.
    EXPECT_FALSE(View("Content")->activeSelf());
    auto* group = View("")->GetComponent<engine::CanvasGroup>();
    // Holds the value from before the first step, so the samples begin with the starting alpha.
    std::vector<float> alphas{group->alpha()};
    bool completed = false;
    // The handler refers to a local variable, which is valid because the test waits for the event
    // before it returns.
    engine::SceneObject::Find("SceneLoader")->GetComponent<SceneLoader>()->OnComplete().Add([&] {
        completed = true;
    });
    // The limit of 200 samples ends the loop if the fade never reaches zero.
    while (alphas.back() > 0.0f && alphas.size() < 200) {
        Frames(1);
        alphas.push_back(group->alpha());
    }
    EXPECT_EQ(alphas.front(), 1.0f) << "the first frame sets elapsed 0";
    EXPECT_EQ(alphas.back(), 0.0f);
    // One second at about sixty frames a second, plus the starting sample, gives 61. Two either
    // way allows for rounding at the ends.
    EXPECT_NEAR(double(alphas.size()), 61.0, 2.0);
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LE(alphas[i], alphas[i - 1]);
    EXPECT_FALSE(completed) << "the memory clean-up comes between the fade and OnComplete";
    ASSERT_TRUE(RunUntil([&] { return completed; }));
    Frames(2);
    EXPECT_FALSE(Loaded(SceneLoader::SceneName));
}

TEST_F(SceneLoadingTest, CachedRemoteContentLoadsWithoutDialogOrBar) {
    // Fills the cache before the scene is requested; the later checks depend on this download
    // having finished.
    auto download = AddressableManager::AddressableManager::Download(std::string("pack_fixture"));
    ASSERT_TRUE(RunUntil([&] { return download.IsCompleted(); }));
    ASSERT_TRUE(download.GetResult());
    // Set after the download: on this connection uncached content would raise the warning, so its
    // absence shows that the cache was consulted.
    engine::Application::SetInternetReachability(
        NetworkReachability::ReachableViaCarrierDataNetwork);

    Request("SCN_Pack", true, Pack("pack_fixture"));
    bool barShown = false;
    ASSERT_TRUE(RunUntil([&] {
        // Looked at after each step, because a bar shown for a single frame would be missed by one
        // check at the end. The view is null until the loading scene is there.
        if (auto* bar = View("LoadBar")) barShown = barShown || bar->activeSelf();
        return Active() == "SCN_Pack";
    }));
    EXPECT_FALSE(barShown);
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_TRUE(RunUntil([] { return !Loaded(SceneLoader::SceneName); }));
}

TEST_F(SceneLoadingTest, UncachedContentOffCarrierDataDownloadsWithTheBarFillingFromZero) {
    // Being offline raises no warning either; the question is tied to carrier data.
    for (auto reachability :
         {NetworkReachability::ReachableViaLocalAreaNetwork, NetworkReachability::NotReachable}) {
        SCOPED_TRACE(int(reachability));
        // The first pass leaves the pack in the cache, and with it there the second would show no
        // bar.
        std::filesystem::remove_all(cache);
        engine::Application::SetInternetReachability(reachability);
        Request("SCN_Pack", true, Pack("pack_fixture"));
        ASSERT_TRUE(RunUntil([] { return Loaded(SceneLoader::SceneName); }));
        std::vector<float> fills;
        ASSERT_TRUE(RunUntil([&] {
            auto* bar = View("LoadBar");
            if (bar && bar->activeSelf()) {
                float fill = bar->transform()
                                 ->Find("Fill")
                                 ->sceneObject()
                                 ->GetComponent<engine::Image>()
                                 ->fillAmount();
                // Records changes and not frames, so the list does not depend on how long a value
                // stays on screen.
                if (fills.empty() || fills.back() != fill) fills.push_back(fill);
            }
            return Active() == "SCN_Pack";
        }));
        // The new scene is active before a full bar is seen, so 1 is not in the list. 0.625 is
        // 5/8, which a float holds exactly, so plain equality works.
        EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.625f}));
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_TRUE(
            log.Has(LogType::Log, "QM AddressablesManager: Downloading asset via coroutine"));
        // The loading scene of this pass has to be gone, or the wait at the top of the next pass
        // would be met by the old one.
        ASSERT_TRUE(RunUntil([] { return !Loaded(SceneLoader::SceneName); }));
    }
}

TEST_F(SceneLoadingTest, CarrierDataWarningNoGoesHomeAndYesDownloads) {
    engine::Application::SetInternetReachability(
        NetworkReachability::ReachableViaCarrierDataNetwork);
    navigation->PushNavigationCommand(std::make_shared<StepBack>());
    Request("SCN_Pack", true, Pack("pack_fixture"));
    ASSERT_TRUE(RunUntilDialog(1));
    EXPECT_EQ(dialogs.shown[0].content, ScriptLocalization::Messages::ms_error_wifi_warning());
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtonOptions::NoYes);
    // Declining ends the request without a download and leads to the main menu.
    dialogs.CloseLast(DialogResult::No);
    ASSERT_TRUE(RunUntil([] { return !Loaded(SceneLoader::SceneName); }));
    EXPECT_EQ(Active(), "SCN_MainMenu");
    EXPECT_EQ(navigation->Count(), 0u) << "declining empties the navigation stack";
    EXPECT_FALSE(log.Matches("Downloading asset"));

    Request("SCN_Pack", true, Pack("pack_fixture"));
    // The list still holds the first dialog, so the new question is the second entry. Having to
    // ask again shows that the earlier answer is not remembered.
    ASSERT_TRUE(RunUntilDialog(2));
    dialogs.CloseLast(DialogResult::Yes);
    // No frame has run since the answer, so the bar is switched on within the dialog's callback.
    EXPECT_TRUE(View("LoadBar")->activeSelf());
    ASSERT_TRUE(RunUntil([] { return !Loaded(SceneLoader::SceneName); }));
    EXPECT_EQ(Active(), "SCN_Pack");
    EXPECT_TRUE(log.Has(LogType::Log, "QM AddressablesManager: Downloading asset via coroutine"));
}

TEST_F(SceneLoadingTest, FailedDownloadOrSceneLoadShowsTheGenericErrorThenTheMainMenu) {
    struct Case {
        const char* scene;
        const char* label;  // null: local content
    };
    // One failure in each stage: the first pack cannot be downloaded, the second request has
    // nothing to download but names a scene that cannot be loaded.
    for (auto c : {Case{"SCN_Pack", "pack_broken"}, Case{"SCN_Missing", nullptr}}) {
        SCOPED_TRACE(c.scene);
        // Makes entry 0 the dialog of this pass.
        dialogs.shown.clear();
        // Pushed again in each pass, because the failure before it emptied the stack.
        navigation->PushNavigationCommand(std::make_shared<StepBack>());
        Request(c.scene, true, c.label ? Pack(c.label) : nullptr);
        ASSERT_TRUE(RunUntilDialog(1));
        EXPECT_EQ(dialogs.shown[0].content, ScriptLocalization::UI::ms_error_generic_download());
        EXPECT_EQ(dialogs.shown[0].buttons, DialogButtonOptions::Ok);
        dialogs.CloseLast(DialogResult::Ok);
        ASSERT_TRUE(RunUntil([] { return !Loaded(SceneLoader::SceneName); }));
        EXPECT_EQ(Active(), "SCN_MainMenu");
        EXPECT_EQ(navigation->Count(), 0u);
        // Going back to the menu succeeds, so no second error follows.
        EXPECT_EQ(dialogs.shown.size(), 1u);
    }
}

TEST_F(SceneLoadingTest, LoadingSceneWithoutARequestLogsAndGoesToTheMainMenu) {
    for (bool foreignMessage : {false, true}) {
        SCOPED_TRACE(foreignMessage);
        // Both passes expect the same error line, so the one from the first pass has to go.
        log.Clear();
        if (foreignMessage) {
            auto* messaging = Quillmoth::Messaging::MessagingManager::Instance();
            // The message sits on the right channel but carries an int instead of a scene request;
            // the loader must treat it like an empty queue.
            messaging->QueueMessage(
                SceneLoader::MessageChannel,
                std::make_shared<Quillmoth::Messaging::SimpleBroadcast>(0, std::any(42)));
        }
        // Loaded directly and not through the loading service, so no request has been queued.
        LoadContentScene(SceneLoader::SceneName);
        EXPECT_TRUE(
            log.Has(LogType::Error, "[SceneLoader] No SceneLoadRequest found in messaging queue!"));
        ASSERT_TRUE(RunUntil([] { return Loaded("SCN_MainMenu") && Active() == "SCN_MainMenu"; }));
        // The foreign message has been taken off as well; left there, it would be met by the next
        // loading scene ahead of its real request.
        EXPECT_FALSE(Quillmoth::Messaging::MessagingManager::Instance()->HasQueueItems(
            SceneLoader::MessageChannel));
    }
}

TEST_F(SceneLoadingTest, BootstrapHandsOverToTheFirstScene) {
    LoadContentScene(Tamblin::Bootstrap::SceneName);
    EXPECT_TRUE(
        log.Has(LogType::Log, "[Bootstrap::LoadRoutine]  Loading first scene (SCN_MainMenu)"));
    ASSERT_TRUE(RunUntil([] { return Active() == "SCN_MainMenu"; }));
    EXPECT_FALSE(Loaded(Tamblin::Bootstrap::SceneName))
        << "the first scene replaces the bootstrap scene";
}

// The app's own loading scene and menu placeholder, not the fixture's.
TEST_F(SceneLoadingTest, AppContentLoadingSceneWiresEveryViewAndReachesTheMenu) {
    UseContent("content");
    LoadContentScene("SCN_MainMenu");
    // Leaves out what loading the menu directly has logged, so the checks for errors and warnings
    // cover the change itself.
    log.Clear();
    Request("SCN_MainMenu", true, nullptr);
    ASSERT_TRUE(RunUntil([] { return Loaded(SceneLoader::SceneName); }));
    EXPECT_TRUE(View("Content")->activeSelf());
    ASSERT_TRUE(RunUntil([] { return !Loaded(SceneLoader::SceneName); }));
    EXPECT_EQ(Active(), "SCN_MainMenu");
    EXPECT_NE(engine::SceneObject::Find("MainMenu"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(LogType::Warning), 0) << log.Dump();
}

class SceneLoadingWithoutMenuTest : public SceneLoadingTest {
protected:
    // Does its own set-up in place of the parent's, which would load SCN_MainMenu, a scene this
    // content lacks. The dialog service is left to the test, which runs both with and without it.
    void SetUp() override {
        UseContent("tests/app/fixtures/scene_flow_without_menu");
        navigation = Tamblin::UI::NavigationService::Instance();
        ServiceContainer::AddService<Tamblin::UI::INavigationService>(navigation);
    }
};

TEST_F(SceneLoadingWithoutMenuTest, MissingMainMenuIsRetriedOnceThenGivenUp) {
    for (bool withDialogs : {true, false}) {
        SCOPED_TRACE(withDialogs);
        log.Clear();
        dialogs.shown.clear();
        if (withDialogs)
            ServiceContainer::AddService<Quillmoth::UI::IDialogService>(&dialogs);
        else
            ServiceContainer::RemoveService<Quillmoth::UI::IDialogService>();
        // Gives the pass a scene to start from and, in the second pass, follows a loading scene
        // that was left standing.
        LoadContentScene("SCN_Pack");
        // The missing scene brings the first error, the first try for the menu the second; the
        // next failure ends the attempts.
        Request("SCN_Missing", false, nullptr);
        // Runs a fixed number of frames because the wanted end is that nothing further happens.
        // Dialogs are closed as they appear, or the loader would wait for an answer.
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            if (!dialogs.shown.empty() && dialogs.shown.back().onClosed)
                dialogs.CloseLast(DialogResult::Ok);
        }
        EXPECT_TRUE(
            log.Has(LogType::Error, "[SceneLoader] SCN_MainMenu failed to load again, giving up"))
            << log.Dump();
        // Without a dialog service the loader carries on by itself and reaches the same end with
        // no dialog shown.
        EXPECT_EQ(dialogs.shown.size(), withDialogs ? 2u : 0u)
            << "one error for the scene, one for the first menu try";
        EXPECT_TRUE(Loaded(SceneLoader::SceneName))
            << "nothing to hand over to, so the loading scene stays";
    }
}

class SceneLoadingWithoutLoadingSceneTest : public apptest::RemoteContentTest {
protected:
    void SetUp() override { UseContent("tests/app/fixtures/scene_flow_without_loading_scene"); }
};

TEST_F(SceneLoadingWithoutLoadingSceneTest, CurrentSceneStaysAndTheRequestIsDropped) {
    LoadContentScene("SCN_MainMenu");
    Tamblin::SceneLoadingService::Instance()->LoadScene("SCN_Pack", true, false, nullptr);
    // A few frames in which a scene change that was still under way would take effect.
    Frames(3);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "[SceneLoadingService::LoadScene] SCN_LoadingScene failed to load; staying "
                        "in the current scene"))
        << log.Dump();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SCN_MainMenu");
    EXPECT_FALSE(Quillmoth::Messaging::MessagingManager::Instance()->HasQueueItems(
        SceneLoader::MessageChannel))
        << "a stale request would be served by the next loading scene instead of its own";
}

}  // namespace
