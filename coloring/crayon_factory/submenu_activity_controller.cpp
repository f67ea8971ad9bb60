/*
 * Runs the menu flow from choosing a pack to opening the painting scene. Start wires the screens
 * and picks the first one; a chosen pack then passes through LoadPages, LoadPageAssets and
 * OnLoadingFinished, and ends at the page grid or, with fewer than two assets, directly at
 * painting. These steps share two handle lists matched by position, so the lists are released and
 * emptied together. Replacing the descriptor list also tells a grid routine that is still waiting
 * that its pass is over.
 */
#include "coloring/crayon_factory/submenu_activity_controller.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "app/scenes/i_scene_loading_service.h"
#include "coloring/crayon_factory/gallery_controller.h"
#include "coloring/crayon_factory/gallery_item_screen.h"
#include "coloring/crayon_factory/vorbo_crayon_factory_analytics.h"
#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/coloring_page_settings.h"
#include "coloring/stores/content_context.h"
#include "coloring/stores/file_texture_loader.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

using Data::GalleryItem;
using Data::IColoringGallery;
using Data::PackContentData;
using Data::PageContentData;
using Quillmoth::Core::ServiceContainer;
using QXV::Context::ContentContext;

namespace {

void SetShown(const engine::Component* screen, bool shown) {
    if (screen) screen->sceneObject()->SetActive(shown);
}

void LoadThroughLoadingScene(const std::string& scene) {
    if (auto* loading = ServiceContainer::GetService<ISceneLoadingService>())
        loading->LoadScene(scene, true, false, nullptr);
}

// A scene step: it empties the navigation stack and, popped, runs `back`.
void PushSceneStep(std::function<void()> back) {
    if (auto* navigation = ServiceContainer::GetService<UI::INavigationService>())
        navigation->PushNavigationCommand(
            std::make_shared<UI::SceneNavigationCommand>(std::move(back)));
}

}  // namespace

SubmenuActivityController::SubmenuActivityController() {
    // The gallery room's start-up hides and locks it; it must run before this start shows it.
    engine::World::Current().SetExecutionOrder(StaticType(), kExecutionOrder);
}

// The picture view is set up before ShowInitialScreen hides it, and the handlers are in place
// before any screen is offered to the child.
void SubmenuActivityController::Start() {
    if (loadingCanvas) loadingCanvas->Show();
    if (pageScreen) pageScreen->SetScale();
    if (galleryItemScreen) galleryItemScreen->Setup();
    Subscribe();
    ShowInitialScreen();
    if (packScreen) packScreen->Setup();

    switch (ColoringInfoHolder::initialScreen()) {
        case SubmenuInitialScreen::Gallery:
            // The gallery room resets the value when it is shown.
            PushNavigationToMainMenu();
            OnGallerySelected();
            break;
        case SubmenuInitialScreen::PageSelection: {
            // Without a pack to reopen (nothing was chosen before) the child lands on the pack
            // screen, as after a one-page pack.
            auto* pack = dynamic_cast<PackContentData*>(ContentContext::ActiveCollection());
            selectedPack = pack;
            PushNavigationToMainMenu();
            // A one-page pack is not reopened, because OnPackSelected would lead it straight back
            // into painting.
            if (pack && pack->Assets().size() >= 2)
                OnPackSelected(pack);
            else if (loadingCanvas)
                loadingCanvas->FadeOut();
            // Reset only after OnPackSelected, which reads the old value to keep a reopened pack
            // out of the analytics.
            ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::PackSelection);
            // Skips the FadeOut below: a reopened pack keeps its cover until the grid is filled or
            // the load fails.
            return;
        }
        case SubmenuInitialScreen::PackSelection:
            // The main menu's step leads back out.
            break;
    }
    if (loadingCanvas) loadingCanvas->FadeOut();
}

// The lambdas hold a Ref and test it before use. The Subscription members are kept so that
// SelectPage, OnExit and OnDestroy can drop them individually.
void SubmenuActivityController::Subscribe() {
    engine::Ref<SubmenuActivityController> self(this);
    if (packScreen) {
        packChosen_ = packScreen->OnPackChosen.Subscribe([self](PackContentData* pack) {
            if (self) self->OnPackSelected(pack);
        });
        homeChosen_ = packScreen->OnReturnToHomeScene.Subscribe([self] {
            if (self) self->OnExit();
        });
        galleryChosen_ = packScreen->OnGallerySelected.Subscribe([self] {
            if (self) self->OnGallerySelected();
        });
    }
    if (pageScreen) {
        pageChosen_ = pageScreen->OnPageSelected.Subscribe([self](int index) {
            if (self) self->SelectPage(index);
        });
        pageScreenBack_ = pageScreen->OnReturnToPackSelection.Subscribe([self] {
            if (self) self->ReturnToPackSelection();
        });
    }
    if (galleryItemScreen) galleryItemScreen->AddOnBack(PictureViewClosedHandler());
    if (galleryController) {
        galleryController->AddOnReturnToMainMenu(GalleryBackHandler());
        galleryController->AddOnPictureSelect(PictureSelectedHandler());
    }
}

// Adding and removing both go through this builder, so they name the same object and method.
Quillmoth::Core::Delegate<> SubmenuActivityController::GalleryBackHandler() {
    return {this, &SubmenuActivityController::ShowInitialScreen};
}

Quillmoth::Core::Delegate<engine::Sprite*> SubmenuActivityController::PictureSelectedHandler() {
    return {this, &SubmenuActivityController::OnGalleryPictureSelected};
}

Quillmoth::Core::Delegate<> SubmenuActivityController::PictureViewClosedHandler() {
    return {this, &SubmenuActivityController::OnGalleryItemViewClosed};
}

void SubmenuActivityController::ShowInitialScreen() {
    SetShown(packScreen.get(), true);
    SetShown(pageScreen.get(), false);
    SetShown(galleryItemScreen.get(), false);
    if (packScreen) packScreen->EnablePackButtons();
}

void SubmenuActivityController::PushNavigationToMainMenu() {
    PushSceneStep([] { LoadThroughLoadingScene(MainMenuSceneName); });
}

// The cover goes up first and stays through both loading stages; for a grid
// ShowPageSelectionScreen takes it down, after a failure OnLoadingFailed does.
void SubmenuActivityController::OnPackSelected(PackContentData* pack) {
    if (!pack) return;
    if (loadingCanvas) loadingCanvas->Show();
    ContentContext::SetActiveContext(pack->ID());
    ContentContext::SetActiveContextCollection(pack);
    // Only the child's own choice counts, not the reopening after painting.
    if (ColoringInfoHolder::initialScreen() == SubmenuInitialScreen::PackSelection)
        Analytics::VorboCrayonFactoryAnalytics::LogPackStarted(pack->ID());
    LoadPages(pack);
    SetShown(packScreen.get(), false);
}

void SubmenuActivityController::LoadPages(PackContentData* pack) {
    selectedPack = pack;
    if (!pack) return;
    engine::Ref<SubmenuActivityController> self(this);
    // A failure reported while the loader call is still running would reach OnLoadingFailed before
    // pageDownloadHandles is assigned, and the assignment would then overwrite the fresh empty
    // list. The flag sends such a failure to the next frame instead.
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
    // Sorts the list in place, so its positions are the page order from here on; descriptors with
    // equal indexes keep their relative order.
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
    // The callbacks are copied into each page's load and run after this method may have returned,
    // so they share the count by pointer.
    auto count = std::make_shared<Count>();
    const std::size_t total = pages.size();
    engine::Ref<SubmenuActivityController> self(this);
    // Runs once for a page whichever way its load ends, and only the last call acts. With three
    // pages of which the second fails, the count goes 1, 2, 3 and the third call reports the
    // failure, when no load is still under way.
    auto settle = [self, count, total] {
        if (++count->finished != total || !self) return;
        if (count->failed)
            self->OnLoadingFailed();
        else
            self->OnLoadingFinished();
    };
    for (PageContentData* page : pages) {
        // Positions match the descriptors only if this list is empty when a pack begins, which
        // ReturnToPackSelection and OnLoadingFailed see to.
        pageAssetsDownloadHandles.push_back(
            ColoringAssetsLoader::LoadPageAssets(*page, settle, [count, settle] {
                // Set before settling, since this may be the last page and settle reads the flag
                // at once.
                count->failed = true;
                settle();
            }));
    }
}

// Finds the selected page's position and releases the others. With three pages and the second
// selected, kept is 1 and positions 0 and 2 go; with no selection kept stays -1, which matches no
// position. Emptied slots stay in the lists, so both lists still line up afterwards.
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

namespace {

// The content of the page handed to the painting scene, held until that scene goes.
struct HandedOverPage {
    explicit HandedOverPage(engine::World&) {}
    engine::AsyncOperationHandle<PageContentData> descriptor;
    std::shared_ptr<PageAssetsDownloadHandle> pieces;

    // Can run on an empty holder: both members are checked, then cleared.
    void Release() {
        if (pieces) pieces->Release();
        pieces = nullptr;
        if (descriptor.IsValid()) engine::Addressables::Release(descriptor);
        descriptor = {};
    }
};

}  // namespace

// Moves ownership instead of sharing it: the descriptor goes to the world system and its slot here
// is emptied, so only one holder releases it. ReleaseUnused runs first, so the other pages are
// already gone.
void SubmenuActivityController::HandOverSelectedPage() {
    ReleaseUnused();
    auto& handed = engine::World::Current().GetSystem<HandedOverPage>();
    handed.Release();  // one the painting scene never took
    auto& handles = *pageDownloadHandles;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (handles[i].Result() != selectedPage.get()) continue;
        handed.descriptor = handles[i];
        // A shared pointer, so the pieces survive OnDestroy clearing the list.
        if (i < pageAssetsDownloadHandles.size()) handed.pieces = pageAssetsDownloadHandles[i];
        handles[i] = {};
        break;
    }
}

// When another page has been selected meanwhile, the first check returns and the newer selection
// stays untouched.
void SubmenuActivityController::ReleaseHandedOverPage(const PageContentData* page) {
    if (!page || ColoringPages::ColoringPageSettings::SelectedColoringPage() != page) return;
    ColoringPages::ColoringPageSettings::ClearColoringPageSelection();
    if (auto* handed = engine::World::Current().TryGetSystem<HandedOverPage>())
        if (handed->descriptor.Result() == page) handed->Release();
}

void SubmenuActivityController::OnLoadingFinished() {
    LoadingFinished.Invoke();
    PackContentData* pack = selectedPack.get();
    if (!pack) return;
    engine::Ref<SubmenuActivityController> self(this);
    engine::Ref<PackContentData> loaded(pack);
    // The answer itself is not used: the pages are in already.
    engine::Addressables::GetDownloadSizeAsync(pack->Assets())
        .AddCompleted([self, loaded](engine::DownloadSizeHandle size) {
            // Released before the checks, so the handle is given back on every path.
            engine::Addressables::Release(size);
            // The answer may arrive after the child chose another pack; only the pack still
            // selected goes on.
            if (!self || !loaded || self->selectedPack.get() != loaded.get()) return;
            self->ShowLoadedPack();
        });
}

void SubmenuActivityController::ShowLoadedPack() {
    PackContentData* pack = selectedPack.get();
    engine::Debug::Log("ContentItemView::Setup - Content " + pack->ID() +
                       " is available. Setting to available");
    if (pack->Assets().size() >= 2) {
        StartCoroutine(ShowPageSelectionScreen());
        return;
    }
    // A single page skips the grid: index 0 becomes active and the first descriptor is the
    // selected page.
    ContentContext::SetActiveIndex(0);
    selectedPage = pageDownloadHandles->empty() ? nullptr : pageDownloadHandles->front().Result();
    LoadColoringActivity();
}

engine::Routine SubmenuActivityController::ShowPageSelectionScreen() {
    SetShown(pageScreen.get(), true);
    // The copied pointer keeps the list alive across the waits. Comparing it afterwards shows
    // whether ReturnToPackSelection, OnLoadingFailed or OnDestroy has put a new list in its place.
    const auto handles = pageDownloadHandles;
    std::vector<GalleryItem> latest;
    if (auto* gallery = ServiceContainer::GetService<IColoringGallery>()) {
        // One question at a time, in page order.
        for (const auto& handle : *handles) {
            const PageContentData* page = handle.Result();
            if (!page) {
                // A blank item keeps the later answers at their own page's position.
                latest.emplace_back();
                continue;
            }
            auto answer = gallery->Latest(page->ID(), page->Category());
            latest.push_back(co_await answer);
        }
    }
    // The child went back meanwhile: that pass is over.
    if (handles != pageDownloadHandles) co_return;
    // Without a gallery service nothing was asked, so blank items fill the list and the cells fall
    // back to the pages' own thumbnails.
    latest.resize(handles->size());
    // The old sprites are set aside rather than freed, because cells may still show them until
    // Setup has put the new ones in place.
    auto previous = std::move(fileThumbnails_);
    fileThumbnails_.clear();
    const auto thumbnails = PageThumbnails(latest);
    if (pageScreen) pageScreen->Setup(thumbnails);
    FreeThumbnails(previous);
    // Done while the pack screen is hidden, as ReturnToPackSelection shows that screen without
    // enabling its buttons.
    if (packScreen) packScreen->EnablePackButtons();
    if (loadingCanvas) loadingCanvas->FadeOut();
}

void SubmenuActivityController::SelectPage(int index) {
    // Dropped first, so a further press cannot change the page once a choice is being handled.
    pageChosen_.Reset();
    const auto& handles = *pageDownloadHandles;
    if (index < 0 || static_cast<std::size_t>(index) >= handles.size() ||
        !handles[static_cast<std::size_t>(index)].Result()) {
        engine::Debug::LogError("SubmenuActivityController::SelectPage - no page at " +
                                std::to_string(index));
        return;
    }
    selectedPage = handles[static_cast<std::size_t>(index)].Result();
    ContentContext::SetActiveIndex(index);
    // Needs selectedPage set already, or it would release the chosen page too. That page's content
    // stays here until OnDestroy hands it over.
    ReleaseUnused();
    LoadColoringActivity();
}

void SubmenuActivityController::LoadColoringActivity() {
    // Stored before the scene load starts; ReleaseHandedOverPage later compares against this
    // selection.
    ColoringPages::ColoringPageSettings::SelectColoringPage(selectedPage.get());
    LoadScene(PaintingSceneName);
}

void SubmenuActivityController::LoadScene(const std::string& sceneName) {
    // The step captures nothing, so it can still run after this controller is destroyed. The
    // SceneName it loads is the crayon factory's constant, not the sceneName argument.
    PushSceneStep([] {
        // The hardware back key pops this step without the painting page saying where to
        // land: land as its Back button does, unless a save chose the gallery.
        if (ColoringInfoHolder::initialScreen() != SubmenuInitialScreen::Gallery)
            ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::PageSelection);
        LoadThroughLoadingScene(SceneName);
    });
    LoadThroughLoadingScene(sceneName);
}

void SubmenuActivityController::ReturnToPackSelection() {
    SetShown(packScreen.get(), true);
    SetShown(pageScreen.get(), false);
    // Cleared before ReleaseUnused, which would otherwise keep this page's content.
    selectedPage = nullptr;
    ReleaseUnused();
    pageAssetsDownloadHandles.clear();
    // A new list, not a cleared one: a waiting grid routine compares pointers, and with the same
    // list it would carry on with no pages.
    pageDownloadHandles = std::make_shared<PageDownloadHandles>();
}

void SubmenuActivityController::OnGallerySelected() {
    if (galleryController) galleryController->Show();
    SetShown(packScreen.get(), false);
}

void SubmenuActivityController::OnGalleryPictureSelected(engine::Sprite* sprite) {
    SetShown(galleryItemScreen.get(), true);
    if (galleryItemScreen) galleryItemScreen->Init(sprite);
}

void SubmenuActivityController::OnGalleryItemViewClosed() {
    if (galleryController) galleryController->OnItemViewClosed();
}

void SubmenuActivityController::OnExit() {
    // Leaving is the navigation stack's pop; the scene content's Home button does that.
    packChosen_.Reset();
    homeChosen_.Reset();
    galleryChosen_.Reset();
    // Keeps a later return from the gallery room from showing the pack screen again.
    if (galleryController) galleryController->RemoveOnReturnToMainMenu(GalleryBackHandler());
}

// Tries the saved picture's file first, and a file that yields no sprite falls through to the
// page's own thumbnail. One entry is pushed per item, null included, so entry i still belongs to
// cell i.
std::vector<engine::Sprite*> SubmenuActivityController::PageThumbnails(
    const std::vector<GalleryItem>& latest) {
    std::vector<engine::Sprite*> thumbnails;
    for (std::size_t i = 0; i < latest.size(); ++i) {
        engine::Sprite* sprite = nullptr;
        if (!latest[i].Id.empty()) {
            sprite = QXV::Data::FileTextureLoader::LoadSprite(
                Data::GalleryItem::PathOf(latest[i].UserUIData), QXV::Data::kThumbnailPixels);
            if (sprite) fileThumbnails_.emplace_back(sprite);
        }
        if (!sprite && i < pageAssetsDownloadHandles.size() && pageAssetsDownloadHandles[i])
            sprite = pageAssetsDownloadHandles[i]->thumbnail.Result();
        thumbnails.push_back(sprite);
    }
    return thumbnails;
}

// Leaves the list empty, so a second call on it frees nothing.
void SubmenuActivityController::FreeThumbnails(std::vector<engine::Ref<engine::Sprite>>& sprites) {
    for (auto& sprite : sprites) QXV::Data::FileTextureLoader::DestroySprite(sprite.get());
    sprites.clear();
}

// The selection goes first so that ReleaseUnused releases the whole pack. LoadingFailed goes out
// last, when the lists are empty and a listener can start another pack.
void SubmenuActivityController::OnLoadingFailed() {
    selectedPage = nullptr;
    ReleaseUnused();
    pageDownloadHandles = std::make_shared<PageDownloadHandles>();
    pageAssetsDownloadHandles.clear();
    // The pack screen comes back ready for another choice; the cover never stays.
    ShowInitialScreen();
    if (loadingCanvas) loadingCanvas->FadeOut();
    LoadingFailed.Invoke();
}

// By the next frame LoadPages has returned and stored its list, so OnLoadingFailed releases and
// replaces the right one.
engine::Routine SubmenuActivityController::FailOnNextFrame() {
    co_await engine::NextFrame{};
    OnLoadingFailed();
}

void SubmenuActivityController::OnDestroy() {
    for (auto* subscription :
         {&packChosen_, &homeChosen_, &galleryChosen_, &pageChosen_, &pageScreenBack_})
        subscription->Reset();
    // Bound to this controller, so they must not outlive it.
    if (galleryItemScreen) galleryItemScreen->RemoveOnBack(PictureViewClosedHandler());
    if (galleryController) {
        galleryController->RemoveOnReturnToMainMenu(GalleryBackHandler());
        galleryController->RemoveOnPictureSelect(PictureSelectedHandler());
    }
    // These sprites belong to this controller and are not part of the hand-over below.
    FreeThumbnails(fileThumbnails_);
    // A chosen page's content goes on to the painting scene, which releases it.
    if (selectedPage)
        HandOverSelectedPage();
    else
        ReleaseUnused();
    // Loads still under way release themselves when nobody holds their lists.
    pageDownloadHandles = std::make_shared<PageDownloadHandles>();
    pageAssetsDownloadHandles.clear();
}

// Binds the scene-assigned parts by name; the lists, the selection and the subscriptions are
// run-time state and are not registered.
ENGINE_REGISTER(SubmenuActivityController, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Submenu.SubmenuActivityController",
                t.Field("packScreen", &SubmenuActivityController::packScreen);
                t.Field("pageScreen", &SubmenuActivityController::pageScreen);
                t.Field("galleryItemScreen", &SubmenuActivityController::galleryItemScreen);
                t.Field("galleryController", &SubmenuActivityController::galleryController);
                t.Field("loadingCanvas", &SubmenuActivityController::loadingCanvas))

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
