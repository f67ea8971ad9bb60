#pragma once
// The crayon factory's front-end controller: it wires the pack screen, the page screen, the
// gallery room and its picture view to its handlers, picks the first screen from what the
// painting scene left in ColoringInfoHolder, loads a chosen pack's pages, hands the chosen page
// to the painting scene and keeps the scene's one back step on the navigation stack.
//
// A pack loads in two stages: its page descriptors, then every page's thumbnail, line art and
// asset sprites. Pages are ordered by their Index once the descriptors are in, and position i of
// pageAssetsDownloadHandles belongs to position i of pageDownloadHandles. When every load of a
// pack has finished, LoadingFinished is raised if all succeeded; otherwise the pack's content is
// released, the lists are emptied and LoadingFailed is raised (always on a later frame than the
// call that started the pack). Leaving the scene before a page was chosen releases the pack;
// leaving it for the painting scene hands the chosen page's content to that scene, which
// releases it as it goes.
#include <memory>
#include <string>
#include <vector>

#include "coloring/crayon_factory/coloring_assets_loader.h"
#include "coloring/crayon_factory/loading_canvas.h"
#include "coloring/crayon_factory/pack_selection_screen.h"
#include "coloring/crayon_factory/page_selection_screen.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "core/events/delegate.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {
class GalleryController;
class GalleryItemScreen;
}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

class SubmenuActivityController : public engine::GameBehaviour {
    ENGINE_OBJECT(SubmenuActivityController, engine::GameBehaviour)
public:
    static constexpr const char* SceneName = "scn_pack_vorboCrayonFactory";
    static constexpr const char* PaintingSceneName = "SCN_Painting";
    static constexpr const char* MainMenuSceneName = "SCN_MainMenu";
    // After every component of default order, so the gallery room has started when it is shown.
    static constexpr int kExecutionOrder = 100;

    SubmenuActivityController();

    void Start() override;

    // Pack screen shown, page screen and picture view hidden, pack buttons pressable.
    void ShowInitialScreen();
    // The back step that loads the main menu.
    void PushNavigationToMainMenu();
    void OnPackSelected(Tamblin::Activities::VorboCrayonFactory::Data::PackContentData* pack);
    void OnGallerySelected();
    void OnGalleryPictureSelected(engine::Sprite* sprite);
    void OnGalleryItemViewClosed();
    // Fills the page screen with the pages' newest pictures and shows it.
    engine::Routine ShowPageSelectionScreen();
    // `index` is the page's position in the pack's page order.
    void SelectPage(int index);
    // Hands the selected page over and opens the painting scene.
    void LoadColoringActivity();
    // Pushes the back step that reloads the crayon factory, then loads `sceneName`.
    static void LoadScene(const std::string& sceneName);
    void ReturnToPackSelection();
    // The pack screen's Home button: drops this controller's handlers.
    void OnExit();

    // selectedPack = the pack, and its page descriptors start loading; LoadPageAssets follows
    // once they are all in.
    void LoadPages(Tamblin::Activities::VorboCrayonFactory::Data::PackContentData* pack);
    // Orders the descriptors by page index and loads every page's pieces.
    void LoadPageAssets();
    // Releases every page's content but the selected page's (all of it with no page selected).
    void ReleaseUnused();
    // The painting scene that opened `page`, as it goes: while `page` is still the one selected,
    // releases the content a controller handed over with it and clears the selection.
    static void ReleaseHandedOverPage(
        const Tamblin::Activities::VorboCrayonFactory::Data::PageContentData* page);
    // Every page of the pack has its content.
    void OnLoadingFinished();
    // One sprite per loaded page, in page order, from the store's newest picture of each page:
    // its thumbnail file when there is one and it reads, else the page's own thumbnail. The
    // sprites made from files are this controller's, freed at the next grid or when it goes.
    std::vector<engine::Sprite*> PageThumbnails(
        const std::vector<Tamblin::Activities::VorboCrayonFactory::Data::GalleryItem>& latest);

    void OnDestroy() override;

    engine::Ref<PackSelectionScreen> packScreen;
    engine::Ref<PageSelectionScreen> pageScreen;
    engine::Ref<Tamblin::Activities::VorboCrayonFactory::Gallery::GalleryItemScreen>
        galleryItemScreen;
    engine::Ref<Tamblin::Activities::VorboCrayonFactory::Gallery::GalleryController>
        galleryController;
    engine::Ref<LoadingCanvas> loadingCanvas;

    engine::Event<> LoadingFinished;
    engine::Event<> LoadingFailed;

    engine::Ref<Tamblin::Activities::VorboCrayonFactory::Data::PackContentData> selectedPack;
    engine::Ref<Tamblin::Activities::VorboCrayonFactory::Data::PageContentData> selectedPage;
    std::shared_ptr<PageDownloadHandles> pageDownloadHandles =
        std::make_shared<PageDownloadHandles>();
    std::vector<std::shared_ptr<PageAssetsDownloadHandle>> pageAssetsDownloadHandles;

private:
    void Subscribe();
    Quillmoth::Core::Delegate<> GalleryBackHandler();
    Quillmoth::Core::Delegate<engine::Sprite*> PictureSelectedHandler();
    Quillmoth::Core::Delegate<> PictureViewClosedHandler();
    // Leaving with a chosen page: its content goes on to the painting scene.
    void HandOverSelectedPage();
    // The rest of OnLoadingFinished, once the download size is known.
    void ShowLoadedPack();
    static void FreeThumbnails(std::vector<engine::Ref<engine::Sprite>>& sprites);
    void OnLoadingFailed();
    engine::Routine FailOnNextFrame();

    engine::Subscription packChosen_;
    engine::Subscription homeChosen_;
    engine::Subscription galleryChosen_;
    engine::Subscription pageChosen_;
    engine::Subscription pageScreenBack_;
    std::vector<engine::Ref<engine::Sprite>> fileThumbnails_;
    bool startingLoad_ = false;  // inside LoadPages, where no outcome may be reported yet
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
