// The crayon factory's stand-in button: it opens the painting scene on its page once the page's
// colour texture is loaded, with a back step to the crayon factory, and re-adds the step to the
// main menu when the painting scene sent the child back.
#include "coloring/crayon_factory/crayon_factory_placeholder.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/i_scene_loading_service.h"
#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/coloring_page_settings.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/content/resources.h"
#include "tests/kit/world_test.h"

namespace {

using Quillmoth::Core::ServiceContainer;
using Tamblin::Activities::VorboCrayonFactory::ColoringInfoHolder;
using Tamblin::Activities::VorboCrayonFactory::CrayonFactoryPlaceholder;
using Tamblin::Activities::VorboCrayonFactory::SubmenuInitialScreen;
using Tamblin::Activities::VorboCrayonFactory::Data::PageContentData;

// Records the names of the scenes asked for and loads nothing, so a test can follow the button's
// way through the scenes while its own world stays as it is. The back steps end up here too,
// because going back is also a scene load.
class Loading : public Tamblin::ISceneLoadingService {
public:
    void LoadScene(const std::string& sceneName, bool, bool,
                   const Tamblin::Commercial::PackData*) override {
        scenes.push_back(sceneName);
    }
    std::vector<std::string> scenes;
};

class Navigation : public Tamblin::UI::INavigationService {
public:
    // The step is kept alive by shared ownership, so a test can call Back on it later, as the back
    // button would.
    void PushNavigationCommand(std::shared_ptr<Tamblin::UI::NavigationCommand> command) override {
        steps.push_back(std::move(command));
    }
    // Popping and removing leave the list alone, so its length is the number of steps ever pushed.
    void PopNavigationCommand() override {}
    bool RemoveNavigationCommand(const Tamblin::UI::NavigationCommand*) override { return false; }
    std::vector<std::shared_ptr<Tamblin::UI::NavigationCommand>> steps;
};

class CrayonFactoryPlaceholderTest : public testkit::WorldTest {
protected:
    // The fixture and the service container share this object: what the button sends to the
    // service can be read here.
    std::shared_ptr<Loading> loading = std::make_shared<Loading>();
    std::shared_ptr<Navigation> navigation = std::make_shared<Navigation>();
    PageContentData* page = nullptr;

    void SetUp() override {
        MountContent("content");
        ServiceContainer::AddService<Tamblin::ISceneLoadingService>(loading);
        ServiceContainer::AddService<Tamblin::UI::INavigationService>(navigation);
        page = engine::Resources::Load<PageContentData>("Coloring/Packs/Robots/Page_Robot01");
        // A failure here skips the test body, so the tests can use the page without checking it
        // again.
        ASSERT_NE(page, nullptr);
    }
    CrayonFactoryPlaceholder* Make() {
        auto* object = engine::SceneObject::Create("CrayonFactory");
        // The component must not wake before its page is set, so the object is switched on only
        // afterwards. The frame that follows lets its start code run.
        object->SetActive(false);
        auto* placeholder = object->AddComponent<CrayonFactoryPlaceholder>();
        placeholder->page = page;
        object->SetActive(true);
        Frames(1);
        return placeholder;
    }
};

TEST_F(CrayonFactoryPlaceholderTest, OpensThePaintingSceneOnceThePageIsLoaded) {
    CrayonFactoryPlaceholder* placeholder = Make();
    EXPECT_TRUE(navigation->steps.empty());  // entered from the main menu: its step is there
    placeholder->OpenPage();
    // The second tap comes while the page is still loading and must not lead to a second scene
    // load or a second back step.
    placeholder->OpenPage();
    EXPECT_TRUE(loading->scenes.empty());  // the load completes on a later frame
    ASSERT_TRUE(RunUntil([&] { return !loading->scenes.empty(); }, 2));
    // Two more frames give a doubled load the time to show up before the list is compared.
    Frames(2);
    EXPECT_EQ(loading->scenes, std::vector<std::string>{"SCN_Painting"});
    EXPECT_EQ(ColoringPages::ColoringPageSettings::SelectedColoringPage(), page);
    EXPECT_TRUE(page->ColorTexture().IsDone());
    ASSERT_EQ(navigation->steps.size(), 1u);
    EXPECT_NE(dynamic_cast<Tamblin::UI::SceneNavigationCommand*>(navigation->steps[0].get()),
              nullptr);
    navigation->steps[0]->Back();
    // Back leads to the crayon factory's scene, the one the button stands in, not to the main
    // menu.
    EXPECT_EQ(loading->scenes.back(), "scn_pack_vorboCrayonFactory");
}

TEST_F(CrayonFactoryPlaceholderTest, ComingBackFromPaintingAddsTheStepToTheMainMenu) {
    // Set before Make, because the placeholder looks at it when it starts. Gallery is what tells
    // it that the child comes from the painting scene.
    ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::Gallery);
    Make();
    ASSERT_EQ(navigation->steps.size(), 1u);
    // The mark is used up by reading it, so the next entry counts as a normal one and adds no
    // step.
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::PackSelection);
    navigation->steps[0]->Back();
    EXPECT_EQ(loading->scenes, std::vector<std::string>{"SCN_MainMenu"});
}

}  // namespace
