/*
 * Scales a grid of page cells, fills it with thumbnails and turns a cell press into a page choice.
 * Setup subscribes to the cells it fills, a press runs through OnPageClick to OnPageSelected, and
 * disabling the screen drops those subscriptions. Setup must therefore run again each time the
 * screen has been hidden.
 */
#include "coloring/crayon_factory/page_selection_screen.h"

#include <algorithm>

#include "coloring/crayon_factory/screen_backdrop.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

namespace {
constexpr float kBackgroundRatio = 2.165f;
}  // namespace

// The clamped factor multiplies the scale the grid already has, so a second call compounds it.
// With the default limits, 1200 over 1000 gives 1.2, while 1500 over 1000 is cut from 1.5 to 1.33.
void PageSelectionScreen::SetScale() {
    if (!screenRect || !pagesHolderRect || pagesHolderRect->rect().height == 0) return;
    const float factor =
        std::clamp(screenRect->rect().height / pagesHolderRect->rect().height, minScale, maxScale);
    pagesHolderRect->SetLocalScale(pagesHolderRect->localScale() * factor);
}

void PageSelectionScreen::Setup(const std::vector<engine::Sprite*>& thumbnails) {
    engine::Ref<PageSelectionScreen> self(this);
    // Wired once: a second listener would return to the pack screen twice per press.
    if (backButton && !backWired_) {
        backButton->onClick().AddListener([self] {
            if (self) self->ReturnToPackSelection();
        });
        backWired_ = true;
    }
    // New slots start at 0, while live subscriptions keep their values.
    subscriptions_.resize(pages.size(), 0);
    for (std::size_t i = 0; i < thumbnails.size() && i < pages.size(); ++i) {
        PageView* page = pages[i].get();
        if (!page) continue;
        if (page->Button()) page->Button()->SetInteractable(true);
        page->Initialize(thumbnails[i], static_cast<int>(i));
        // A refilled cell that is still subscribed must not be added again, or one press would
        // raise OnPageSelected twice.
        if (subscriptions_[i] != 0) continue;
        subscriptions_[i] = page->OnSelected.Add([self](int index) {
            if (self) self->OnPageClick(index);
        });
    }
}

void PageSelectionScreen::OnPageClick(int index) {
    // The cells go dead before the event goes out, so a second press cannot choose another page
    // while the first is handled.
    for (const auto& page : pages)
        if (page && page->Button()) page->Button()->SetInteractable(false);
    OnPageSelected.Invoke(index);
}

void PageSelectionScreen::ReturnToPackSelection() {
    OnReturnToPackSelection.Invoke();
    sceneObject()->SetActive(false);
}

void PageSelectionScreen::Start() {
    if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
    FitBackdrop(backgroundRect.get(),
                canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr,
                kBackgroundRatio);
}

void PageSelectionScreen::OnDisable() {
    for (std::size_t i = 0; i < subscriptions_.size(); ++i) {
        if (subscriptions_[i] != 0 && i < pages.size() && pages[i])
            pages[i]->OnSelected.Remove(subscriptions_[i]);
        // Zeroing the slot is what lets the next Setup subscribe to this cell again.
        subscriptions_[i] = 0;
    }
}

void PageSelectionScreen::OnDestroy() {
    if (backButton) backButton->onClick().RemoveAllListeners();
}

ENGINE_REGISTER(PageSelectionScreen, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Submenu.PageSelectionScreen",
                t.Field("backButton", &PageSelectionScreen::backButton);
                t.Field("canvas", &PageSelectionScreen::canvas);
                t.Field("screenRect", &PageSelectionScreen::screenRect);
                t.Field("pagesHolderRect", &PageSelectionScreen::pagesHolderRect);
                t.Field("backgroundRect", &PageSelectionScreen::backgroundRect);
                t.Field("pages", &PageSelectionScreen::pages);
                t.Field("minScale", &PageSelectionScreen::minScale);
                t.Field("maxScale", &PageSelectionScreen::maxScale))

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
