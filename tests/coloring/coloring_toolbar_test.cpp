// The colouring toolbar on the painting scene as the content builds it: tools,
// palette, skin tones, pattern and stamp rows, makeup, size by zoom, undo and
// redo, save and back.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/i_dialog_service.h"
#include "coloring/painting/layer_factory.h"
#include "coloring/painting/painting_manager.h"
#include "coloring/screen/brush_view.h"
#include "coloring/screen/color_button_view.h"
#include "coloring/screen/color_slider.h"
#include "coloring/screen/color_templates.h"
#include "coloring/screen/coloring_menu_controller.h"
#include "coloring/screen/painting_ui_controller.h"
#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/coloring_page_settings.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "core/extensions/addressable_content_extensions.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/app/screen.h"
#include "engine/content/resources.h"
#include "engine/ui/layout_group.h"
#include "tests/kit/world_test.h"

namespace {

using namespace QXV::UI::Coloring;
using Quillmoth::Core::ServiceContainer;
using QXV::Painting::LayerDescriptorCollection;
using QXV::Painting::LayerType;
using QXV::Painting::PaintingManager;
using Tamblin::Activities::VorboCrayonFactory::ColoringInfoHolder;
using Tamblin::Activities::VorboCrayonFactory::SubmenuInitialScreen;
namespace Data = Tamblin::Activities::VorboCrayonFactory::Data;

// The slider's shades come from an 8-bit strip.
bool Near(engine::Color a, engine::Color b) {
    // One 8-bit step is allowed in each channel, alpha included. For example 128/255 is about
    // 0.502 and counts as near 0.5, while a difference of two steps in any one channel fails.
    const float d = 1.0f / 255.0f;
    return std::abs(a.r - b.r) <= d && std::abs(a.g - b.g) <= d && std::abs(a.b - b.b) <= d &&
           std::abs(a.a - b.a) <= d;
}

// Stands in for the cloud store: Save counts its calls and gives the answer the test has set,
// while the two reading methods give empty results. The count shows whether a save got as far as
// the gallery at all.
class Gallery : public Data::IColoringGallery {
public:
    Data::SingleValueEnumerator<bool> Save(const Data::GallerySaveRequest&) override {
        ++saves;
        return Data::SingleValueEnumerator<bool>(answer);
    }
    Data::SingleValueEnumerator<std::vector<Data::GalleryItem>> Get(int) override {
        return Data::SingleValueEnumerator<std::vector<Data::GalleryItem>>({});
    }
    Data::SingleValueEnumerator<Data::GalleryItem> Latest(const std::string&,
                                                          const std::string&) override {
        return Data::SingleValueEnumerator<Data::GalleryItem>(Data::GalleryItem{});
    }
    bool answer = true;
    int saves = 0;
};

// Counts the pops, which is how the tests see that the toolbar has left the scene. Pushed commands
// are dropped.
class Navigation : public Tamblin::UI::INavigationService {
public:
    void PushNavigationCommand(std::shared_ptr<Tamblin::UI::NavigationCommand>) override {}
    void PopNavigationCommand() override { ++pops; }
    bool RemoveNavigationCommand(const Tamblin::UI::NavigationCommand*) override { return false; }
    std::size_t Count() const override { return 0; }
    int pops = 0;
};

class Dialogs : public Quillmoth::UI::IDialogService {
public:
    using Result = std::function<void(Quillmoth::UI::DialogResult)>;
    void ShowUserDialog(const std::string&, Quillmoth::UI::DialogButtonOptions, Result) override {}
    void ShowSuccessDialog(Result) override {}
    void ShowInfo(const std::string&, std::function<void()>) override {}
    bool ShowError(const std::string&, const std::string&, std::function<void()>) override {
        return false;
    }
    void ShowGoToStoreReviewDialog(std::function<void()>) override {}
    void ShowEmailSupportDialog(std::function<void()>) override {}
    void ShowAdvertisementOverlay(std::function<void()>) override {}
    void ShowLoadingOverlay(const std::string&) override { overlay = true; }
    void HideLoadingOverlay() override { overlay = false; }
    // A flag and not a counter: one hide clears it however many shows came before.
    bool overlay = false;
};

class ColoringToolbarTest : public testkit::WorldTest {
protected:
    std::shared_ptr<Gallery> gallery = std::make_shared<Gallery>();
    std::shared_ptr<Navigation> navigation = std::make_shared<Navigation>();
    std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
    // Raw pointers to things the scene and the loaded content hold. They are null until SetUp has
    // found them, and the manager's or the menu's is not to be used once a test has destroyed that
    // object.
    ColoringMenuController* menu = nullptr;
    PaintingManager* manager = nullptr;
    const ColorTemplates* palette = nullptr;
    const LayerDescriptorCollection* tools = nullptr;

    void SetUp() override {
        // The order of the steps matters: content is mounted before anything is loaded from it,
        // and services, the selected page and its texture are in place before the scene that works
        // with them is loaded.
        MountContent("content");
        engine::Screen::SetResolution(1920, 1080, true);
        ServiceContainer::AddService<Data::IColoringGallery>(gallery);
        ServiceContainer::AddService<Tamblin::UI::INavigationService>(navigation);
        ServiceContainer::AddService<Quillmoth::UI::IDialogService>(dialogs);
        // The crayon factory's hand-over: the page selected, its colour texture
        // loaded.
        auto* page =
            engine::Resources::Load<Data::PageContentData>("Coloring/Packs/Robots/Page_Robot01");
        ASSERT_NE(page, nullptr);
        auto colour = QXV::Extensions::AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<
            engine::Texture2D>(page->ColorTexture());
        // The assertions here are fatal on purpose: googletest skips the test body when SetUp
        // fails that way, so no test runs on null pointers.
        ASSERT_TRUE(RunUntil([&] { return colour.IsDone(); }));
        ColoringPages::ColoringPageSettings::SelectColoringPage(page);
        ASSERT_TRUE(LoadContentScene("SCN_Painting").IsValid());
        // Gives the scene's components a few frames to start before they are looked up and tested.
        Frames(3);
        auto* toolbar = engine::SceneObject::Find("UI/Toolbar");
        ASSERT_NE(toolbar, nullptr);
        menu = toolbar->GetComponent<ColoringMenuController>();
        manager = ServiceContainer::GetService<PaintingManager>();
        palette = engine::Resources::Load<ColorTemplates>(ColorTemplates::assetPath);
        tools = engine::Resources::Load<LayerDescriptorCollection>(
            LayerDescriptorCollection::paintingToolsPath);
        ASSERT_TRUE(menu && manager && palette && tools);
    }

    static bool Shown(engine::SceneObject* o) { return o && o->activeSelf(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) {
        // An unset reference counts as not shown. The object's own active flag is what is read, so
        // a hidden parent does not make its child count as hidden.
        return c && c->sceneObject()->activeSelf();
    }
    // The palette positions whose selection mark shows.
    std::vector<int> MarkedColors() const { return Marked(menu->colorButtonViews()); }
    std::vector<int> MarkedTextures() const { return Marked(menu->textureButtonViews()); }
    // Returns positions in row order and not just a count, so a comparison with {2} fails both for
    // a wrong mark and for a second one left behind.
    static std::vector<int> Marked(const std::vector<engine::Ref<ColorButtonView>>& views) {
        std::vector<int> marked;
        for (std::size_t i = 0; i < views.size(); ++i)
            if (Shown(views[i]->SelectedImage)) marked.push_back(static_cast<int>(i));
        return marked;
    }
    // Looks tools up by name so that the tests don't depend on their order in the content. An
    // unknown name fails the test but still returns 0, and the body then carries on with the first
    // tool.
    int ToolIndex(const std::string& name) const {
        for (std::size_t i = 0; i < tools->Layers.size(); ++i)
            if (tools->Layers[i].name == name) return static_cast<int>(i);
        ADD_FAILURE() << "no tool " << name;
        return 0;
    }
    // The position is not checked, so it must lie inside the palette.
    engine::Color Colour(int p) const { return palette->Colors[static_cast<std::size_t>(p)].Color; }
    engine::Color SkinTone(int p) const {
        return palette->SkinTones[static_cast<std::size_t>(p)].Color;
    }
    // The colour painted on the button itself. Comparing it apart from the manager's LayerColor
    // shows whether the visible palette changed, not just the colour in use.
    engine::Color Face(int p) const {
        return menu->colorButtonViews()[static_cast<std::size_t>(p)]->ColorImage->color();
    }
};

TEST_F(ColoringToolbarTest, StartsOnTheFirstToolAndColourWithoutSlidingOut) {
    EXPECT_EQ(menu->brushViews().size(), tools->Layers.size());
    EXPECT_EQ(menu->colorButtonViews().size(), palette->Colors.size());
    // The selected brush points into the tool asset, while the manager is given the data of a
    // clone. Size and stamp changes go to the clone, so the shared asset keeps its values.
    EXPECT_EQ(menu->selectedBrush(), &tools->Layers[0]);
    EXPECT_EQ(manager->BrushName, tools->Layers[0].name);
    EXPECT_EQ(manager->SelectedLayerData.get(), &menu->selectedBrushClone()->layerData);
    EXPECT_EQ(MarkedColors(), std::vector<int>{0});
    // The slider rests on the middle shade: the colour itself.
    EXPECT_TRUE(Near(manager->LayerColor, Colour(0)));
    EXPECT_EQ(manager->SelectedPatternTexture.get(), nullptr);
    // Long enough for a slide to have finished, so a first tool that had slid out would show an
    // offset here.
    Seconds(1);
    for (const auto& view : menu->brushViews()) EXPECT_EQ(view->container->anchoredPosition().x, 0);
    EXPECT_TRUE(menu->brushViews()[0]->brushStroke->enabled());
    EXPECT_FALSE(menu->brushViews()[1]->brushStroke->enabled());
    EXPECT_TRUE(Shown(menu->saveButton));
    EXPECT_TRUE(Shown(menu->backButton));
    EXPECT_FALSE(Shown(menu->colorInTheLinesToggle));
    EXPECT_FALSE(Shown(menu->patternTextureGroup.get()));
}

TEST_F(ColoringToolbarTest, ToolsPickTheirPaletteColourButTheEraserKeepsIt) {
    // The same number serves as tool position and palette position: picking tool n this way marks
    // colour n.
    const int fill = ToolIndex("Paint Bucket");
    menu->SwitchBrush(fill, true);
    EXPECT_EQ(MarkedColors(), std::vector<int>{fill});
    EXPECT_TRUE(Near(manager->LayerColor, Colour(fill)));
    EXPECT_FALSE(Shown(menu->toolSizeSlider));  // a fill has no size

    // The eraser hides the colour controls but leaves the mark and the last colour index where the
    // paint bucket put them.
    menu->SwitchBrush(ToolIndex("Eraser"), true);
    EXPECT_EQ(MarkedColors(), std::vector<int>{fill});
    EXPECT_EQ(menu->lastSelectedColorIndex(), fill);
    EXPECT_FALSE(Shown(menu->colorGroup.get()));
    EXPECT_FALSE(Shown(menu->colorSlider));
    EXPECT_TRUE(Shown(menu->toolSizeSlider));
    EXPECT_EQ(manager->SelectedLayerData->layerType, LayerType::Eraser);

    // A position the palette does not have: logged, nothing selected.
    menu->SelectColor(static_cast<int>(palette->Colors.size()));
    EXPECT_TRUE(log.Matches("SelectColor - the palette has no position"));
    EXPECT_EQ(MarkedColors(), std::vector<int>{fill});
}

TEST_F(ColoringToolbarTest, AToolPickedInTheFirstSecondDoesNotSlideLaterOnesDo) {
    // Picked right after the scene has started. Half a second is enough for a slide, as the second
    // half of the test shows, so an x of 0 means that none took place.
    menu->SwitchBrush(2, true);
    Seconds(0.5);
    EXPECT_EQ(menu->brushViews()[2]->container->anchoredPosition().x, 0);
    // Brings the time since the first pick to 1.5 s, past the opening second in which picks don't
    // slide.
    Seconds(1);
    menu->SwitchBrush(3, true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(menu->brushViews()[3]->container->anchoredPosition().x,
                    BrushView::selectedOffset);
    // The tool picked before must rest at 0 while the new one stands out.
    EXPECT_FLOAT_EQ(menu->brushViews()[2]->container->anchoredPosition().x, 0);
}

TEST_F(ColoringToolbarTest, PatternToolsShowARowOnlyForSeveralTextures) {
    // This tool's pattern is set straight away with a tiling of 8 and a white layer colour. No row
    // is built, since there would be nothing to choose from.
    menu->SwitchBrush(ToolIndex("Stripes"), false);
    EXPECT_FALSE(Shown(menu->patternTextureGroup.get()));
    EXPECT_TRUE(menu->textureButtonViews().empty());
    EXPECT_EQ(manager->PatternTextureTiling, 8);
    EXPECT_NE(manager->SelectedPatternTexture.get(), nullptr);
    EXPECT_EQ(manager->LayerColor, engine::Color::white());

    const int patterns = ToolIndex("Patterns");
    menu->SwitchBrush(patterns, false);
    // Child counts are read a frame after the switch, which leaves time for buttons of an earlier
    // row to go.
    Frames(1);
    EXPECT_EQ(menu->textureButtonViews().size(), 4u);
    EXPECT_EQ(menu->patternTextureScrollView->childCount(), 4u);
    EXPECT_TRUE(Shown(menu->patternTextureGroup.get()));
    EXPECT_FALSE(Shown(menu->colorGroup.get()));
    EXPECT_FALSE(Shown(menu->colorSlider));
    EXPECT_EQ(MarkedTextures(), std::vector<int>{0});
    auto* dots = engine::Resources::Load<engine::Texture2D>("Coloring/Textures/Patterns/Dots");
    EXPECT_EQ(manager->SelectedPatternTexture.get(), dots);

    // The tiling belongs to the texture and not to the tool: the second pattern of the same tool
    // brings 4.
    menu->SwitchPatternTexture(1);
    EXPECT_EQ(MarkedTextures(), std::vector<int>{1});
    EXPECT_EQ(manager->PatternTextureTiling, 4);
    // Remembered to show that picking the tool again does not fall back to the first pattern,
    // Dots.
    auto* checks = manager->SelectedPatternTexture.get();

    // The same tool again: the row is rebuilt unmarked and the pattern stays.
    menu->SwitchBrush(patterns, false);
    // Four children and not eight: the rebuilt row replaces the old buttons and is not added after
    // them.
    Frames(1);
    EXPECT_EQ(menu->patternTextureScrollView->childCount(), 4u);
    EXPECT_TRUE(MarkedTextures().empty());
    EXPECT_EQ(manager->SelectedPatternTexture.get(), checks);
}

TEST_F(ColoringToolbarTest, AStampTravelsInTheToolCopyNotAsAPattern) {
    const int stamps = ToolIndex("Stamps");
    menu->SwitchBrush(stamps, false);
    EXPECT_EQ(manager->SelectedPatternTexture.get(), nullptr);
    // The chosen stamp is written to the texture of the cloned tool data. The pattern slot stays
    // empty, and the last check shows that the asset's own entry did not receive the star.
    menu->SwitchPatternTexture(1);
    auto* star = engine::Resources::Load<engine::Texture2D>("Coloring/Textures/Stamps/Star");
    EXPECT_EQ(manager->SelectedLayerData->texture.get(), star);
    EXPECT_EQ(manager->SelectedPatternTexture.get(), nullptr);
    EXPECT_TRUE(manager->stampRotateRandom);
    EXPECT_NE(tools->Layers[static_cast<std::size_t>(stamps)].layerData.texture.get(), star);
}

TEST_F(ColoringToolbarTest, SkinTonePaletteSwapsTheFacesAndKeepsThePosition) {
    menu->ToggleSkinTonePalette();
    EXPECT_TRUE(menu->SkinTonePaletteSelected());
    // The first toggle moves the mark from colour 0 to position 2. After toggling back it is still
    // at 2, now with the normal palette's colour.
    EXPECT_EQ(MarkedColors(), std::vector<int>{2});
    EXPECT_TRUE(Near(manager->LayerColor, SkinTone(2)));
    // Position 3 is not the selected one, so this shows that the whole row was repainted and not
    // just the marked button.
    EXPECT_EQ(Face(3), SkinTone(3));
    // This button opens the skin tones and also leads back: while they are open its colour panel
    // gives way to the back arrow.
    const auto& skinButton = menu->colorButtonViews()[ColoringMenuController::SKIN_TONES_INDEX];
    EXPECT_FALSE(Shown(skinButton->ColorPanel.get()));
    EXPECT_TRUE(Shown(skinButton->BackButton));

    menu->ToggleSkinTonePalette();
    EXPECT_FALSE(menu->SkinTonePaletteSelected());
    EXPECT_EQ(MarkedColors(), std::vector<int>{2});
    EXPECT_TRUE(Near(manager->LayerColor, Colour(2)));
    EXPECT_EQ(Face(3), Colour(3));
    EXPECT_TRUE(Shown(skinButton->ColorPanel.get()));
}

TEST_F(ColoringToolbarTest, MakeupCaseSwapsTheToolsAndItsNamedToolsDriveTheSkinTones) {
    menu->OpenMakeupBag();
    Frames(1);
    auto* makeup = engine::Resources::Load<LayerDescriptorCollection>(
        LayerDescriptorCollection::makeupToolsPath);
    EXPECT_TRUE(menu->MakeupSetShown());
    EXPECT_EQ(menu->brushViews().size(), makeup->Layers.size());
    // Matching the makeup set's size exactly shows that the buttons of the former tools are gone
    // from the column.
    EXPECT_EQ(menu->brushScrollView->childCount(), makeup->Layers.size());
    EXPECT_FALSE(Shown(menu->makeupCaseButton));
    EXPECT_TRUE(Shown(menu->pencilCaseButton));
    // Fetched once and used again after switching back, so the same layout group must stay in
    // place while its buttons are exchanged.
    auto* column =
        menu->brushScrollView->sceneObject()->GetComponent<engine::VerticalLayoutGroup>();
    EXPECT_EQ(column->padding().top(), 20);
    // Tool 0 is the foundation: the skin tones open.
    EXPECT_EQ(manager->BrushName, "Foundation bottle");
    EXPECT_TRUE(menu->SkinTonePaletteSelected());

    // Here the palette position is not the tool's own number: the lipstick is tool 1 but marks
    // colour 2.
    menu->SwitchBrush(1, true);  // the lipstick closes them and takes position 2
    EXPECT_EQ(manager->BrushName, "Lipstick");
    EXPECT_FALSE(menu->SkinTonePaletteSelected());
    EXPECT_EQ(MarkedColors(), std::vector<int>{2});

    // Opening the set afresh would select tool 0, the foundation, and show the skin tones. The
    // lipstick staying selected is the sign that the second call did nothing.
    menu->OpenMakeupBag();  // already open: nothing changes
    EXPECT_EQ(manager->BrushName, "Lipstick");
    menu->SwitchMakeupTools();
    Frames(1);
    EXPECT_FALSE(menu->MakeupSetShown());
    EXPECT_EQ(menu->brushScrollView->childCount(), tools->Layers.size());
    // The padding of 20 belongs to the makeup set and has to be taken back, or the normal tools
    // would sit too low.
    EXPECT_EQ(column->padding().top(), 0);
    EXPECT_TRUE(Shown(menu->makeupCaseButton));
}

TEST_F(ColoringToolbarTest, ToolSizeFollowsTheZoom) {
    // One reference to the asset's data and one to the toolbar's clone. Both are references, so
    // the checks after the zoom see the clone's new values without fetching it again.
    const auto& crayon = tools->Layers[0].layerData;
    const auto& copy = menu->selectedBrushClone()->layerData;
    EXPECT_FLOAT_EQ(menu->canvasCamera->orthographicSize(), PaintingManager::minZoomMultiplier());
    EXPECT_FLOAT_EQ(copy.size, crayon.size);
    EXPECT_FLOAT_EQ(copy.spacing, crayon.spacing);

    // At the far end of the zoom the size becomes minSize and the spacing shrinks by the same
    // ratio. With a size of 40, a minSize of 10 and a spacing of 4, the spacing becomes 10 / 40 *
    // 4 = 1.
    menu->canvasCamera->SetOrthographicSize(PaintingManager::maxZoomMultiplier());
    Frames(1);
    EXPECT_FLOAT_EQ(copy.size, crayon.minSize);
    EXPECT_FLOAT_EQ(copy.spacing, crayon.minSize / crayon.size * crayon.spacing);
    // The slider keeps showing the unscaled size; the zoom changes what is painted with, not what
    // the user has set.
    EXPECT_FLOAT_EQ(menu->toolSizeSlider->value(), crayon.size);
    EXPECT_FLOAT_EQ(tools->Layers[0].layerData.size,
                    crayon.size);  // the asset is untouched
}

TEST_F(ColoringToolbarTest, UndoAndRedoButtonsFollowThePaintingManager) {
    ASSERT_NE(manager->layerFactory(), nullptr);  // the page set the manager up
    // The buttons are looked at a frame after each change, here and below, so the toolbar has had
    // a chance to catch up with the manager's undo and redo state.
    Frames(1);
    EXPECT_FALSE(menu->undoButton->interactable());
    EXPECT_FALSE(menu->redoButton->interactable());
    // With a single layer recorded, one undo empties the undo side and fills the redo side, and
    // one redo turns that round. Exactly one of the two buttons is therefore usable at each step
    // below.
    auto layer = manager->CreateDrawLayer();
    ASSERT_NE(layer, nullptr);
    manager->AddLayerToUndo(layer);
    Frames(1);
    EXPECT_TRUE(menu->undoButton->interactable());
    EXPECT_FALSE(menu->redoButton->interactable());
    menu->OnUndoButton();
    Frames(1);
    EXPECT_FALSE(menu->undoButton->interactable());
    EXPECT_TRUE(menu->redoButton->interactable());
    menu->OnRedoButton();
    Frames(1);
    EXPECT_TRUE(menu->undoButton->interactable());
    EXPECT_FALSE(menu->redoButton->interactable());
}

TEST_F(ColoringToolbarTest, SaveLeavesForTheGallery) {
    menu->OnConfirmButton();
    // The button is locked and the overlay shown inside the call itself, not when the delayed save
    // starts, so a second press in between finds the button disabled.
    EXPECT_FALSE(menu->saveButton->interactable());
    EXPECT_TRUE(dialogs->overlay);
    Frames(3);
    EXPECT_EQ(gallery->saves, 0);  // the save starts 0.1 s later
    // The log line marks the end of the save, whichever way it went, and the remaining checks rely
    // on that.
    ASSERT_TRUE(RunUntil([&] { return log.Has("Image saved: True"); }, 2));
    EXPECT_EQ(gallery->saves, 1);
    EXPECT_FALSE(dialogs->overlay);
    EXPECT_EQ(navigation->pops, 1);
    // The screen to open next is set as well as the pop: the user comes out at the gallery, where
    // the new picture is.
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::Gallery);
    EXPECT_TRUE(menu->saveButton->interactable());
}

TEST_F(ColoringToolbarTest, AFailedSaveKeepsThePage) {
    gallery->answer = false;
    menu->OnConfirmButton();
    ASSERT_TRUE(RunUntil([&] { return log.Has("Image saved: False"); }, 2));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Could not save user image!"));
    EXPECT_FALSE(dialogs->overlay);
    // No pop and an unchanged initial screen: the user stays on the page with the button usable
    // again and can try once more.
    EXPECT_EQ(navigation->pops, 0);
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::PackSelection);
    EXPECT_TRUE(menu->saveButton->interactable());
}

TEST_F(ColoringToolbarTest, ASaveOfAPageThatWasNotSetUpFailsAndStoresNothing) {
    // A page root whose page never set up (its line art did not decode): a canvas, no picture.
    auto* holder = engine::SceneObject::Create("NotSetUp");
    // Deactivated before the component is added, so the controller stays without a set-up page.
    // The menu's own canvas is then replaced by it.
    holder->SetActive(false);
    menu->canvasController = holder->AddComponent<QXV::UI::Coloring::PaintingUIController>();
    menu->OnConfirmButton();
    ASSERT_TRUE(RunUntil([&] { return log.Has("Image saved: False"); }, 2)) << log.Dump();
    EXPECT_FALSE(log.Matches("^Image saved: True"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Could not save user image!"));
    // Unlike the save the gallery refuses, this one ends before the gallery is asked, so nothing
    // empty is stored.
    EXPECT_EQ(gallery->saves, 0);
    EXPECT_FALSE(dialogs->overlay);
    EXPECT_EQ(navigation->pops, 0);
    EXPECT_TRUE(menu->saveButton->interactable());
}

TEST_F(ColoringToolbarTest, SaveWithoutACanvasGivesTheButtonBack) {
    // With the manager's object gone there is no picture to take. The save must still end by
    // removing the overlay and unlocking the button, or the user would be stuck.
    engine::Object::Destroy(manager->sceneObject());
    menu->OnConfirmButton();
    // Waits out the 0.1 s delay before the save with time to spare.
    Seconds(0.5);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "PaintingController::SaveUsersImage - Final Art Render Texture is null"));
    EXPECT_EQ(gallery->saves, 0);
    EXPECT_FALSE(dialogs->overlay);
    EXPECT_TRUE(menu->saveButton->interactable());
    EXPECT_EQ(navigation->pops, 0);
}

TEST_F(ColoringToolbarTest, ASaveAskedForJustBeforeLeavingDoesNotRun) {
    menu->OnConfirmButton();
    // Destroys the menu during the delay before the save starts. The half second that follows is
    // well past that delay, so a save still pending would have reached the gallery by then.
    engine::Object::Destroy(menu->sceneObject());
    Seconds(0.5);
    EXPECT_EQ(gallery->saves, 0);
    EXPECT_FALSE(log.Matches("^Image saved"));
}

TEST_F(ColoringToolbarTest, BackLeavesForPageSelection) {
    // Leaving this way pops once, as a finished save does, but leads to page selection and not to
    // the gallery.
    menu->BackButton();
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::PageSelection);
    EXPECT_EQ(navigation->pops, 1);
}

}  // namespace

TEST_F(ColoringToolbarTest, ThePagesManagerKeepsItsLayerFactoryThroughAnUnusedAssetUnload) {
    // The scene load's unload runs after the page started; a factory no handle held was freed.
    ASSERT_NE(manager->layerFactory(), nullptr);
    // A weak pointer watches the factory without keeping it alive; a strong one held here would
    // make the test pass whatever the manager does.
    std::weak_ptr<engine::ObjectLife> factory = manager->layerFactory()->life();
    engine::Resources::UnloadUnusedAssets();
    // An expired pointer would mean that the factory was freed. The object inside is checked as
    // well, and then compared with the manager's, so a factory built anew in its place would not
    // pass either.
    auto life = factory.lock();
    ASSERT_TRUE(life);
    EXPECT_NE(life->object, nullptr);
    EXPECT_EQ(manager->layerFactory(), life->object);
}
