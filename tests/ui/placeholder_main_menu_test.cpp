/*
 * Drives a PlaceholderMainMenu against a loader that writes every request down as text, so a test
 * compares a whole load history and no scene is loaded. The fixture registers that loader and the
 * NavigationService instance as services. A test then gives the menu a pack, or none, calls
 * OpenPack, and checks both the recorded loads and the number of commands waiting in the
 * navigation stack.
 */
#include "ui/placeholder_main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/packs/pack_data.h"
#include "app/scenes/i_scene_loading_service.h"
#include "core/services/service_container.h"
#include "engine/content/config_asset.h"
#include "tests/ui/ui_test.h"
#include "ui/navigation/navigation_service.h"

namespace {

using Quillmoth::Core::ServiceContainer;
using Tamblin::UI::NavigationService;
using Tamblin::UI::PlaceholderMainMenu;

// Records each load as "scene animation remote pack".
class RecordingLoader : public Tamblin::ISceneLoadingService {
public:
    std::vector<std::string> loads;
    void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool isRemoteContent,
                   const Tamblin::Commercial::PackData* pack) override {
        // The pack pointer is reduced to present or absent, so a record shows that some pack was
        // passed but not which one.
        loads.push_back(sceneName + (showLoadingAnimation ? " animated" : " plain") +
                        (isRemoteContent ? " remote" : " local") + (pack ? " pack" : " none"));
    }
};

class PlaceholderMainMenuTest : public uitest::UiTest {
protected:
    RecordingLoader loader;
    NavigationService* nav = NavigationService::Instance();
    // The menu is spawned while the fixture is constructed, before SetUp registers the services,
    // so a lookup made during the spawn would not find this test's loader.
    PlaceholderMainMenu* menu = Spawn<PlaceholderMainMenu>("MainMenu");

    void SetUp() override {
        ServiceContainer::AddService<Tamblin::ISceneLoadingService>(&loader);
        ServiceContainer::AddService<Tamblin::UI::INavigationService>(nav);
    }
};

// The pack opens as the carousel opens one: a back step to the menu, then the pack's scene with
// the loading animation; a second click before the scene changes does nothing.
TEST_F(PlaceholderMainMenuTest, OpensThePackOnceWithABackStepToTheMenu) {
    auto* pack = engine::ConfigAsset::CreateInstance<Tamblin::Commercial::PackData>();
    pack->sceneName = "SCN_Pack";
    menu->SetPack(pack);
    menu->OpenPack();
    menu->OpenPack();
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"SCN_Pack animated local pack"}));
    ASSERT_EQ(nav->Count(), 1u);

    // Popping the one command adds a second load: the menu scene, animated, with no pack.
    nav->PopNavigationCommand();
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"SCN_Pack animated local pack",
                                                      "SCN_MainMenu animated local none"}));
}

TEST_F(PlaceholderMainMenuTest, WithoutAPackItLogsAndStays) {
    menu->OpenPack();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "[PlaceholderMainMenu] No pack to open"));
    EXPECT_TRUE(loader.loads.empty());
    EXPECT_EQ(nav->Count(), 0u);
}

}  // namespace
