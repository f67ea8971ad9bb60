#include "coloring/crayon_factory/submenu_activity_controller.h"

#include <algorithm>

#include "coloring/stores/file_texture_loader.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

using Data::PackContentData;
using Data::PageContentData;

void SubmenuActivityController::LoadPages(PackContentData* pack) {
    selectedPack = pack;
    if (!pack) return;
    engine::Ref<SubmenuActivityController> self(this);
    startingLoad_ = true;
    pageDownloadHandles = ColoringAssetsLoader::LoadPages(
        *pack,
        [self] {
            if (self) self->LoadPageAssets();
        },
        [self] {
            if (!self) return;
            if (self->startingLoad_)
                self->StartCoroutine(self->FailOnNextFrame());
            else
                self->OnLoadingFailed();
        });
    startingLoad_ = false;
}

void SubmenuActivityController::LoadPageAssets() {
    auto& handles = *pageDownloadHandles;
    std::stable_sort(handles.begin(), handles.end(), [](const auto& a, const auto& b) {
        return a.Result()->Index() < b.Result()->Index();
    });
    std::vector<PageContentData*> pages;
    for (const auto& handle : handles) pages.push_back(handle.Result());

    // Shared by the pages' callbacks of this pack only.
    struct Count {
        std::size_t finished = 0;
        bool failed = false;
    };
    auto count = std::make_shared<Count>();
    const std::size_t total = pages.size();
    engine::Ref<SubmenuActivityController> self(this);
    auto settle = [self, count, total] {
        if (++count->finished != total || !self) return;
        if (count->failed)
            self->OnLoadingFailed();
        else
            self->OnLoadingFinished();
    };
    for (PageContentData* page : pages) {
        pageAssetsDownloadHandles.push_back(
            ColoringAssetsLoader::LoadPageAssets(*page, settle, [count, settle] {
                count->failed = true;
                settle();
            }));
    }
}

void SubmenuActivityController::ReleaseUnused() {
    auto& handles = *pageDownloadHandles;
    if (!selectedPage && handles.empty()) return;
    std::ptrdiff_t kept = -1;
    if (selectedPage) {
        auto it = std::find_if(handles.begin(), handles.end(), [&](const auto& handle) {
            return handle.Result() == selectedPage.get();
        });
        if (it != handles.end()) kept = it - handles.begin();
    }
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (static_cast<std::ptrdiff_t>(i) == kept) continue;
        // Forgotten once released, so a second pass releases nothing twice.
        if (handles[i].IsValid()) engine::Addressables::Release(handles[i]);
        handles[i] = {};
        if (i < pageAssetsDownloadHandles.size() && pageAssetsDownloadHandles[i])
            pageAssetsDownloadHandles[i]->Release();
    }
}

void SubmenuActivityController::OnLoadingFinished() {
    LoadingFinished.Invoke();
}

std::vector<engine::Sprite*> SubmenuActivityController::PageThumbnails(
    Data::IColoringGallery& gallery) const {
    std::vector<Data::GalleryItem> latest;
    for (const auto& handle : *pageDownloadHandles) {
        const PageContentData* page = handle.Result();
        latest.push_back(page ? gallery.Latest(page->ID(), page->Category()).Current()
                              : Data::GalleryItem());
    }
    std::vector<engine::Sprite*> thumbnails;
    for (std::size_t i = 0; i < latest.size(); ++i) {
        engine::Sprite* sprite = nullptr;
        if (!latest[i].Id.empty())
            sprite = QXV::Data::FileTextureLoader::LoadSprite(
                Data::GalleryItem::PathOf(latest[i].UserUIData));
        if (!sprite && i < pageAssetsDownloadHandles.size() && pageAssetsDownloadHandles[i])
            sprite = pageAssetsDownloadHandles[i]->thumbnail.Result();
        thumbnails.push_back(sprite);
    }
    return thumbnails;
}

void SubmenuActivityController::OnLoadingFailed() {
    selectedPage = nullptr;
    ReleaseUnused();
    pageDownloadHandles = std::make_shared<PageDownloadHandles>();
    pageAssetsDownloadHandles.clear();
    LoadingFailed.Invoke();
}

engine::Routine SubmenuActivityController::FailOnNextFrame() {
    co_await engine::NextFrame{};
    OnLoadingFailed();
}

void SubmenuActivityController::OnDestroy() {
    // A chosen page's content goes on to the painting scene, which releases it.
    if (!selectedPage) ReleaseUnused();
    // Loads still under way release themselves when nobody holds their lists.
    pageDownloadHandles = std::make_shared<PageDownloadHandles>();
    pageAssetsDownloadHandles.clear();
}

ENGINE_REGISTER(SubmenuActivityController, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Submenu.SubmenuActivityController")

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
