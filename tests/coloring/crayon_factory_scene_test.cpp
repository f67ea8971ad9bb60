// The crayon factory's scene as the content ships it: it loads without a missing service or an
// error, opens on the pack screen with one tile per pack, loads the three-page pack into its grid
// in page order, and, entered after a save, shows the gallery room with the new picture and the
// heroes' delayed cheer (the room has started before the flow shows it).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/analytics/analytics_service.h"
#include "app/scenes/i_scene_loading_service.h"
#include "coloring/crayon_factory/gallery_controller.h"
#include "coloring/crayon_factory/gallery_item_screen.h"
#include "coloring/crayon_factory/loading_canvas.h"
#include "coloring/crayon_factory/pack_selection_screen.h"
#include "coloring/crayon_factory/pack_view.h"
#include "coloring/crayon_factory/page_selection_screen.h"
#include "coloring/crayon_factory/page_view.h"
#include "coloring/crayon_factory/screen_backdrop.h"
#include "coloring/crayon_factory/submenu_activity_controller.h"
#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "coloring/stores/pack_content_data.h"
#include "coloring/stores/page_content_data.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_middleware.h"
#include "engine/image/image_conversion.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "interaction/touch/touch_input_composite.h"
#include "tests/coloring/factory_services.h"
#include "tests/coloring/fixed_gallery.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

namespace ColoringTests {
namespace {

namespace Data = Tamblin::Activities::VorboCrayonFactory::Data;
namespace Submenu = Tamblin::Activities::VorboCrayonFactory::Submenu;
using engine::SceneObject;
using Quillmoth::Core::ServiceContainer;
using Tamblin::Activities::VorboCrayonFactory::ColoringInfoHolder;
using Tamblin::Activities::VorboCrayonFactory::SubmenuInitialScreen;
using Tamblin::Activities::VorboCrayonFactory::Gallery::GalleryController;

using coloring_test::Analytics;
using coloring_test::Loading;
using coloring_test::Navigation;

// Looks through all sounds played so far, so it tells that a sound was played at some time, not
// that it is still playing.
bool Played(const std::string& key) {
    const auto& plays = engine::AudioMiddleware::plays();
    return std::any_of(plays.begin(), plays.end(), [&](const auto& p) { return p.key == key; });
}

// Null both when the button has no image and when the image has no sprite, so one comparison with
// null covers the two.
engine::Sprite* Shown(const engine::Button* button) {
    auto* image = Submenu::ButtonImage(button);
    return image ? image->sprite() : nullptr;
}

// Runs the shipped scene against recording services. The constructor registers them, a test may
// then fill the picture store or choose the first screen, and only after that does Load bring in
// the scene, whose objects look these things up as they start. The tests then let time pass and
// read the screens through the controller.
class CrayonFactorySceneTest : public testkit::WorldTest {
protected:
    std::shared_ptr<Loading> loading = std::make_shared<Loading>();
    std::shared_ptr<Navigation> navigation = std::make_shared<Navigation>();
    std::shared_ptr<FixedGallery> pictures = std::make_shared<FixedGallery>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    Submenu::SubmenuActivityController* controller = nullptr;

    CrayonFactorySceneTest() {
        // The layout depends on the screen size, so it is fixed before any scene is loaded.
        engine::Screen::SetResolution(1920, 1080, true);
        ServiceContainer::AddService<Tamblin::ISceneLoadingService>(loading);
        ServiceContainer::AddService<Tamblin::UI::INavigationService>(navigation);
        ServiceContainer::AddService<Data::IColoringGallery>(pictures);
        ServiceContainer::AddService<Tamblin::Analytics::AnalyticsService>(analytics);
    }
    ~CrayonFactorySceneTest() override {
        // The first screen is static state. Without this reset, a test that chose the gallery and
        // stopped early would make the next one open there.
        ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::PackSelection);
        ServiceContainer::RemoveService<Tamblin::ISceneLoadingService>();
        ServiceContainer::RemoveService<Tamblin::UI::INavigationService>();
        ServiceContainer::RemoveService<Data::IColoringGallery>();
        ServiceContainer::RemoveService<Tamblin::Analytics::AnalyticsService>();
    }

    // A failed check in here only leaves this function, not the test. The controller is still null
    // if the scene or its object was not found, which is why each test checks it again after the
    // call.
    void Load() {
        // The start-up hook that registers it does not run in tests.
        Game::Interaction::Touch::TouchInputComposite::Register();
        MountContent("content");
        ASSERT_TRUE(LoadContentScene("scn_pack_vorboCrayonFactory").IsValid()) << log.Dump();
        auto* object = SceneObject::Find("CrayonFactory");
        ASSERT_NE(object, nullptr);
        controller = object->GetComponent<Submenu::SubmenuActivityController>();
        ASSERT_NE(controller, nullptr);
        // The tests follow these references without further checks, so a scene with a lost link
        // stops here.
        ASSERT_TRUE(controller->packScreen && controller->pageScreen &&
                    controller->galleryItemScreen && controller->galleryController &&
                    controller->loadingCanvas);
    }
    // Asks for the whole parent chain, because the cover can also be hidden by switching off an
    // object above it. A canvas without a group counts as not covering.
    bool Covered() const {
        auto* group = controller->loadingCanvas->canvasGroup.get();
        return group && group->sceneObject()->activeInHierarchy();
    }
    // A service that was not found is looked for by its message, since that line need not be
    // logged as an error and the counts below could miss it.
    void ExpectCleanLog() const {
        EXPECT_TRUE(world.contentErrors().empty());
        EXPECT_FALSE(log.Matches("^No service exists")) << log.Dump();
        EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
        EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
    }
};

TEST_F(CrayonFactorySceneTest, OpensOnThePackScreenWithOneTilePerPackAndTheRoomHidden) {
    Load();
    ASSERT_NE(controller, nullptr);
    // Read before any time has passed: the scene must start behind its cover.
    EXPECT_TRUE(Covered());
    Seconds(1.5);  // the cover's fade
    ExpectCleanLog();
    EXPECT_FALSE(Covered());

    auto* packs = controller->packScreen.get();
    EXPECT_TRUE(packs->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(controller->pageScreen->sceneObject()->activeSelf());
    EXPECT_FALSE(controller->galleryItemScreen->sceneObject()->activeSelf());
    EXPECT_TRUE(navigation->steps.empty());  // the main menu's step leads out

    // One tile per pack, in the collection's order, each showing its pack's thumbnail.
    const auto& collection = packs->content->Collection();
    ASSERT_EQ(packs->packs.size(), collection.size());
    std::size_t largest = 0;
    for (std::size_t i = 0; i < collection.size(); ++i) {
        // Compares the objects themselves, so the order of the tiles is checked along with their
        // number.
        EXPECT_EQ(packs->packs[i]->Content(), collection[i].get());
        EXPECT_NE(Shown(packs->packs[i]->Button()), nullptr) << i;
        largest = std::max(largest, collection[i]->Assets().size());
    }
    // The page tiles are part of the scene and not made on demand, so the largest pack must not
    // have more pages than there are tiles.
    EXPECT_GE(controller->pageScreen->pages.size(), largest);

    GalleryController* room = controller->galleryController.get();
    EXPECT_TRUE(room->isLocked());
    EXPECT_EQ(room->quantity(), 0);
    // An empty room still hangs its first minAmount frames; only those beyond that number are
    // hidden.
    for (std::size_t i = 0; i < room->pictures.size(); ++i)
        EXPECT_EQ(room->pictures[i].frame->sceneObject()->activeSelf(),
                  static_cast<int>(i) < room->minAmount)
            << i;
}

TEST_F(CrayonFactorySceneTest, TheThreePagePackFillsTheGridInPageOrder) {
    Load();
    ASSERT_NE(controller, nullptr);
    Seconds(1.5);
    // The index follows the order of the shipped collection. The id check on the next line catches
    // a change of that order before it can mislead the rest of the test.
    auto* vehicles = controller->packScreen->packs[1].get();
    ASSERT_EQ(vehicles->Content()->ID(), "vehicles");
    vehicles->Button()->onClick().Invoke();
    // The page screen becomes active behind the cover, so the wait is over only when the cover has
    // gone as well.
    ASSERT_TRUE(RunUntil([&] {
        return controller->pageScreen->sceneObject()->activeSelf() && !Covered();
    })) << log.Dump();
    ExpectCleanLog();
    EXPECT_FALSE(controller->packScreen->sceneObject()->activeSelf());
    // The event name is the pack id with a fixed ending, and it is sent once per opened pack.
    EXPECT_EQ(analytics->events, std::vector<std::string>{"vehiclescoloringpack_start"});

    // The pack lists its pages out of order; the grid has them by index.
    const auto& handles = *controller->pageDownloadHandles;
    ASSERT_EQ(handles.size(), 3u);
    for (std::size_t i = 0; i < handles.size(); ++i) {
        Data::PageContentData* page = handles[i].Result();
        ASSERT_NE(page, nullptr);
        // The index counts from 0 and the ids from 1, so handle 0 must hold vehicle_01 and handle
        // 2 vehicle_03.
        EXPECT_EQ(page->ID(), "vehicle_0" + std::to_string(i + 1));
        // The same sprite object must be on the tile, which ties each tile to the page at its own
        // index.
        EXPECT_EQ(Shown(controller->pageScreen->pages[i]->Button()), page->Thumbnail().Asset())
            << i;
    }
}

// Plays the return from a save: the picture is in the store and the gallery is chosen as the first
// screen, both before the scene loads.
TEST_F(CrayonFactorySceneTest, AfterASaveTheRoomShowsThePictureAndTheHeroesCheerASecondLater) {
    const auto dir = testkit::TestTempPath("crayon_factory_scene_");
    std::filesystem::create_directories(dir);
    engine::Texture2D picture(8, 8);
    const auto bytes = engine::ImageConversion::EncodeToJPG(picture, 90);
    const std::string file = (dir / "picture.jpg").string();
    // The temporary stream closes the file at the end of this statement, so the picture is
    // complete on disk before the room reads it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const auto uri = Data::GalleryItem::UriOf(file);
    pictures->items.push_back({"vehicle_02", "vehicles", uri, uri, uri});
    ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::Gallery);

    Load();
    ASSERT_NE(controller, nullptr);
    Frames(2);
    GalleryController* room = controller->galleryController.get();
    EXPECT_FALSE(room->isLocked());
    // The cheer is waiting but has not been played. The room may have started before the flow
    // shows it, and the celebration must not get lost in between.
    EXPECT_TRUE(room->celebrationPending());
    EXPECT_EQ(room->quantity(), 1);
    EXPECT_NE(Shown(room->pictures[0].button.get()), nullptr);
    EXPECT_FALSE(controller->packScreen->sceneObject()->activeSelf());
    // The choice of the gallery holds for one entry only and is already back at the default.
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::PackSelection);
    EXPECT_EQ(navigation->steps.size(), 1u);  // the way out to the main menu
    EXPECT_FALSE(Played("SFX_Heroes_BigCheer"));

    // Just past the one-second delay. The silence checked above and the sound checked below
    // together show that the cheer really waits.
    Seconds(1.1);
    EXPECT_TRUE(Played("SFX_Heroes_BigCheer")) << log.Dump();
    EXPECT_TRUE(Played("SFX_Gallery_Sparkles"));
    ExpectCleanLog();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ColoringTests
