/*
 * Lays out a scrolling row of pack tiles and turns clicks into the screen's events. Setup sizes
 * the holders, then the tiles inside them, and hands each tile its content; the tiles answer only
 * after EnablePackButtons has subscribed to them. A press runs OnPackSelected, which closes the
 * row again and raises OnPackChosen once the pulse has ended. The subscriptions_ list runs
 * parallel to packs, and its zero entries show which tiles still need a handler.
 */
#include "coloring/crayon_factory/pack_selection_screen.h"

#include <algorithm>

#include "coloring/crayon_factory/screen_backdrop.h"
#include "core/extensions/ui_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

namespace {
constexpr float kScrollSeconds = 0.5f;
constexpr float kPressScale = 0.9f;
constexpr float kPressSeconds = 0.25f;

// Null for a null component, and also for one whose transform is not a RectTransform.
engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->transform()) : nullptr;
}
}  // namespace

void PackSelectionScreen::Setup() {
    engine::Ref<PackSelectionScreen> self(this);
    if (homeButton)
        homeButton->onClick().AddListener([self] {
            if (self) self->OnReturnToHomeScene.Invoke();
        });
    if (galleryButton)
        galleryButton->onClick().AddListener([self] {
            if (self) self->OnGallerySelected.Invoke();
        });
    if (homeButton && screenRect) {
        // The world position is not kept, so the button takes its place from the anchored position
        // set next, relative to the screen rectangle.
        homeButton->transform()->SetParent(screenRect.get(), false);
        if (auto* home = RectOf(homeButton.get())) home->SetAnchoredPosition({100, -100});
    }
    // The holders go first, because the tile size is computed from the pack holder's rectangle.
    SetHoldersSize();
    SetPackButtonsSize();
    // Reads the spacing that SetPackButtonsSize has just set. With a spacing of 10 and content
    // 2000 wide, the row starts at x = 10 - 500 = -490.
    if (scrollContentRect && layoutGroup)
        scrollContentRect->SetLocalPosition(
            {layoutGroup->spacing() - scrollContentRect->rect().width * 0.25f, 0, 0});
    if (!content) return;
    const auto& collection = content->Collection();
    // Stops at the shorter list: spare tiles stay without content and spare packs get no tile.
    for (std::size_t i = 0; i < packs.size() && i < collection.size(); ++i)
        if (packs[i]) packs[i]->Initialize(collection[i].get());
}

void PackSelectionScreen::SetHoldersSize() {
    if (!screenRect) return;
    const float width = screenRect->rect().width;
    const float height = screenRect->rect().height;
    // The screen height is split into a gallery band and a pack band. For a height of 1000 and the
    // ratio 0.38 the gallery band is 380, its holder 427.5 high at y -190, and the pack holder 620
    // high at y 310.
    const float gallery = height * galleryPreferredRatio;
    if (galleryHolderRect) {
        UIExtensions::SetRectSize(galleryHolderRect.get(), {width, 1.125f * gallery});
        galleryHolderRect->SetAnchoredPosition({0, -0.5f * gallery});
    }
    if (packsHolderRect) {
        UIExtensions::SetRectSize(packsHolderRect.get(), {width, height - gallery});
        packsHolderRect->SetAnchoredPosition({0, 0.5f * (height - gallery)});
    }
    if (galleryButtonRect && galleryHolderRect) {
        // Taken after the resize above, so the button follows the new holder: 427.5 high gives a
        // button 855 wide.
        const float band = galleryHolderRect->rect().height;
        UIExtensions::SetRectSize(galleryButtonRect.get(), {2 * band, band});
    }
    FitBackdrop(backgroundRect.get(), canvas ? RectOf(canvas.get()) : nullptr, backgroundRatio);
}

void PackSelectionScreen::SetPackButtonsSize() {
    if (!layoutGroup || !packsHolderRect || packs.empty() || !packs[0] ||
        !packs[0]->RectTransform())
        return;
    const auto n = static_cast<float>(visiblePacksAmount);
    const float spacing = minSpacing;
    const auto bottom = static_cast<float>(layoutGroup->padding().bottom());
    const float bandWidth = packsHolderRect->rect().width;
    const float bandHeight = packsHolderRect->rect().height;
    layoutGroup->SetSpacing(spacing);

    // The first tile stands for all of them. Its height less the bottom padding is the starting
    // value, limited to what the band leaves above that padding.
    float height = packs[0]->RectTransform()->rect().height - bottom;
    if (height > bandHeight - bottom) height = bandHeight - bottom;
    // The n visible tiles share the band with n - 1 gaps. For a band 2000 wide, a spacing of 10
    // and 4 tiles this is 1970 / 4 = 492.5.
    float width = (bandWidth - spacing * (n - 1)) / n;
    // The side that is too long for packNativeRatio is cut, so the tile still fits. At a height of
    // 600, 492.5 is too wide for 0.75 and becomes 450; a width of 390 would instead bring the
    // height down to 520.
    if (width / height > packNativeRatio)
        width = height * packNativeRatio;
    else if (width / height < packNativeRatio)
        height = width / packNativeRatio;
    for (const auto& pack : packs)
        if (pack && pack->RectTransform())
            UIExtensions::SetRectSize(pack->RectTransform(), {width, height});

    layoutGroup->SetSpacing(spacing);
    engine::RectOffset padding = layoutGroup->padding();
    // What the visible tiles leave over is halved to centre them: (2000 - 1800 - 30) / 2 = 85 on
    // each side, with any fraction dropped. The top and bottom padding keep their values.
    const int side = static_cast<int>((bandWidth - width * n - spacing * (n - 1)) * 0.5f);
    padding.m_Left = side;
    padding.m_Right = side;
    layoutGroup->SetPadding(padding);
}

void PackSelectionScreen::EnablePackButtons() {
    // New slots start at 0, while handles already held keep their positions.
    subscriptions_.resize(packs.size(), 0);
    engine::Ref<PackSelectionScreen> self(this);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        PackView* pack = packs[i].get();
        if (!pack) continue;
        if (auto* button = pack->Button()) {
            button->SetInteractable(true);
            button->SetEnabled(true);
        }
        // Still subscribed from an earlier call; a second handler would run OnPackSelected twice
        // for one press.
        if (subscriptions_[i] != 0) continue;
        subscriptions_[i] = pack->OnSelected.Add([self](PackContentData* chosen) {
            if (self) self->OnPackSelected(chosen);
        });
    }
}

void PackSelectionScreen::OnPackSelected(PackContentData* pack) {
    // Dropped before the pulse starts, so no other tile can bring a second choice in while it
    // runs.
    Unsubscribe();
    engine::Ref<PackSelectionScreen> self(this);
    for (const auto& view : packs) {
        if (!view) continue;
        auto* button = view->Button();
        if (button) button->SetEnabled(false);
        // The pressed tile is found by its content. Its button is disabled like the rest but stays
        // interactable, unlike the others.
        if (view->Content() != pack) {
            if (button) button->SetInteractable(false);
            continue;
        }
        // Pressed in and back out in one tween of two loops.
        engine::Ref<PackContentData> chosen(pack);
        // Down to 0.9 in 0.25 s and back in another 0.25 s, so OnPackChosen comes about half a
        // second after the press.
        engine::TweenScale(view->transform(), kPressScale, kPressSeconds)
            ->SetLoops(2, engine::LoopType::Yoyo)
            ->OnComplete([self, chosen] {
                if (self) self->OnPackChosen.Invoke(chosen.get());
            });
    }
}

// SetPackButtonsSize gives the tiles one size, so the first speaks for the row. Without a first
// tile the result is 0 and a scroll covers no distance.
float PackSelectionScreen::TileWidth() const {
    return !packs.empty() && packs[0] && packs[0]->RectTransform()
               ? packs[0]->RectTransform()->rect().width
               : 0.0f;
}

void PackSelectionScreen::ScrollLeft() {
    if (!scrollContentRect) return;
    const float tile = TileWidth();
    // Moving left along the row raises the content's x. With tiles 300 wide, a press at x 250
    // leads to 550, and from there further presses do nothing.
    if (scrollContentRect->localPosition().x > tile) return;
    engine::TweenLocalMoveX(scrollContentRect.get(), tile, kScrollSeconds)->SetRelative();
}

void PackSelectionScreen::ScrollRight() {
    if (!scrollContentRect || !scrollViewportRect) return;
    const float tile = TileWidth();
    // The opposite limit: with tiles 300 wide and a viewport of 1200 it is -900, so a press at
    // -850 leads to -1150 and the next one is ignored.
    if (scrollContentRect->localPosition().x < tile - scrollViewportRect->rect().width) return;
    engine::TweenLocalMoveX(scrollContentRect.get(), -tile, kScrollSeconds)->SetRelative();
}

void PackSelectionScreen::Start() {
    // A canvas that is already assigned wins over the search through the parents.
    if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
    engine::Ref<PackSelectionScreen> self(this);
    if (leftArrow)
        leftArrow->onClick().AddListener([self] {
            if (self) self->ScrollLeft();
        });
    if (rightArrow)
        rightArrow->onClick().AddListener([self] {
            if (self) self->ScrollRight();
        });
}

void PackSelectionScreen::OnEnable() {
    if (backgroundRect) backgroundRect->sceneObject()->SetActive(true);
}

void PackSelectionScreen::OnDisable() {
    // OnEnable does not subscribe again, so a screen that was disabled needs EnablePackButtons
    // before its tiles can choose a pack.
    Unsubscribe();
    if (backgroundRect) backgroundRect->sceneObject()->SetActive(false);
}

void PackSelectionScreen::OnDestroy() {
    for (const auto& button : {leftArrow, rightArrow, homeButton, galleryButton})
        if (button) button->onClick().RemoveAllListeners();
}

void PackSelectionScreen::Unsubscribe() {
    for (std::size_t i = 0; i < subscriptions_.size(); ++i) {
        if (subscriptions_[i] != 0 && i < packs.size() && packs[i])
            packs[i]->OnSelected.Remove(subscriptions_[i]);
        // Cleared even when the tile is gone, so the next EnablePackButtons treats the slot as
        // free.
        subscriptions_[i] = 0;
    }
}

ENGINE_REGISTER(PackSelectionScreen, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Submenu.PackSelectionScreen",
                t.Field("content", &PackSelectionScreen::content);
                t.Field("canvas", &PackSelectionScreen::canvas);
                t.Field("homeButton", &PackSelectionScreen::homeButton);
                t.Field("galleryButton", &PackSelectionScreen::galleryButton);
                t.Field("leftArrow", &PackSelectionScreen::leftArrow);
                t.Field("rightArrow", &PackSelectionScreen::rightArrow);
                t.Field("layoutGroup", &PackSelectionScreen::layoutGroup);
                t.Field("packs", &PackSelectionScreen::packs);
                t.Field("screenRect", &PackSelectionScreen::screenRect);
                t.Field("galleryHolderRect", &PackSelectionScreen::galleryHolderRect);
                t.Field("packsHolderRect", &PackSelectionScreen::packsHolderRect);
                t.Field("scrollContentRect", &PackSelectionScreen::scrollContentRect);
                t.Field("scrollViewportRect", &PackSelectionScreen::scrollViewportRect);
                t.Field("galleryButtonRect", &PackSelectionScreen::galleryButtonRect);
                t.Field("backgroundRect", &PackSelectionScreen::backgroundRect);
                t.Field("visiblePacksAmount", &PackSelectionScreen::visiblePacksAmount);
                t.Field("galleryPreferredRatio", &PackSelectionScreen::galleryPreferredRatio);
                t.Field("packNativeRatio", &PackSelectionScreen::packNativeRatio);
                t.Field("minSpacing", &PackSelectionScreen::minSpacing);
                t.Field("backgroundRatio", &PackSelectionScreen::backgroundRatio))

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
