#pragma once
// The crayon factory's front-end controller: here, the loading of a chosen pack's pages and the
// release of what is not needed once a page is chosen or the child goes back.
//
// A pack loads in two stages: its page descriptors, then every page's thumbnail, line art and
// asset sprites. Pages are ordered by their Index once the descriptors are in, and position i of
// pageAssetsDownloadHandles belongs to position i of pageDownloadHandles. When every load of a
// pack has finished, LoadingFinished is raised if all succeeded; otherwise the pack's content is
// released, the lists are emptied and LoadingFailed is raised (always on a later frame than the
// call that started the pack). Leaving the scene before a page was chosen releases the pack.
#include <memory>
#include <vector>

#include "coloring/crayon_factory/coloring_assets_loader.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

class SubmenuActivityController : public engine::GameBehaviour {
    ENGINE_OBJECT(SubmenuActivityController, engine::GameBehaviour)
public:
    // selectedPack = the pack, and its page descriptors start loading; LoadPageAssets follows
    // once they are all in.
    void LoadPages(Tamblin::Activities::VorboCrayonFactory::Data::PackContentData* pack);
    // Orders the descriptors by page index and loads every page's pieces.
    void LoadPageAssets();
    // Releases every page's content but the selected page's (all of it with no page selected).
    void ReleaseUnused();
    // Every page of the pack has its content.
    void OnLoadingFinished();
    // One sprite per loaded page, in page order: the child's newest saved picture of the page
    // when there is one and its thumbnail file reads, else the page's own thumbnail.
    std::vector<engine::Sprite*> PageThumbnails(
        Tamblin::Activities::VorboCrayonFactory::Data::IColoringGallery& gallery) const;

    void OnDestroy() override;

    engine::Event<> LoadingFinished;
    engine::Event<> LoadingFailed;

    engine::Ref<Tamblin::Activities::VorboCrayonFactory::Data::PackContentData> selectedPack;
    engine::Ref<Tamblin::Activities::VorboCrayonFactory::Data::PageContentData> selectedPage;
    std::shared_ptr<PageDownloadHandles> pageDownloadHandles =
        std::make_shared<PageDownloadHandles>();
    std::vector<std::shared_ptr<PageAssetsDownloadHandle>> pageAssetsDownloadHandles;

private:
    void OnLoadingFailed();
    engine::Routine FailOnNextFrame();

    bool startingLoad_ = false;  // inside LoadPages, where no outcome may be reported yet
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
