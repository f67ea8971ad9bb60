/*
 * Sizes a strip of level pages to the window, opens the buttons of unlocked levels and slides the
 * strip from page to page. Awake sets the sizes, Start drops the pages beyond the last reachable
 * one and wires the buttons, and ShowCoroutine measures the step between pages and moves to the
 * current level's page. Arrows and swipes both end in TurnTo, which alone changes the current
 * page. Choose locks the window, stores the level, and after a bounce runs the listener and hides.
 * The injected services are optional, so their uses are guarded by null checks.
 */
#include "activities/coding/ui/level_selection.h"

#include <algorithm>

#include "activities/coding/flow/selected_info.h"
#include "activities/coding/progress/progress.h"
#include "core/util/g_debug.h"
#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/level/i_level_view.h"

namespace Game::Levels::Activities::VorboCoding::Ui::Selection {

using Core::Util::GDebug::GDebug;
using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInfo;

namespace {
// Gives null both for a null component and for a transform that is not a RectTransform, so callers
// test one result.
engine::RectTransform* RectOf(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
// The size, whatever the anchors.
void SetSize(engine::RectTransform* rect, const engine::Vector2& size) {
    if (!rect) return;
    auto* parent = dynamic_cast<engine::RectTransform*>(rect->parent());
    const engine::Vector2 parentSize =
        parent ? engine::Vector2{parent->rect().width, parent->rect().height}
               : engine::Vector2{0, 0};
    // The size delta is measured against the area the anchors span, so that part of the parent is
    // subtracted. For a wanted width of 800 in a parent 1000 wide, anchors from 0 to 1 give a
    // delta of -200, while anchors at one point give 800.
    const engine::Vector2 spread = rect->anchorMax() - rect->anchorMin();
    rect->SetSizeDelta({size.x - parentSize.x * spread.x, size.y - parentSize.y * spread.y});
}
void ShowButton(engine::Button* button, bool shown) {
    if (button) button->sceneObject()->SetActive(shown);
}
}  // namespace

void LevelsSelectionWindow::SetStrip(engine::RectTransform* strip, std::vector<LevelsPage> list,
                                     engine::Button* next, engine::Button* previous) {
    levelPagesRect = strip;
    pages = std::move(list);
    nextButton = next;
    previousButton = previous;
}

engine::Button* LevelsSelectionWindow::NextButton() const {
    return nextButton.get();
}
engine::Button* LevelsSelectionWindow::PreviousButton() const {
    return previousButton.get();
}

// Without saves only level 1 counts as unlocked.
int LevelsSelectionWindow::LastUnlocked() const {
    return saves ? saves->LastUnlockedLevelNumber() : 1;
}

void LevelsSelectionWindow::Awake() {
    auto* self = RectOf(this);
    if (!self) return;
    // The scroll area, the strip and the pages share one size, 80 percent of the window's width at
    // full height: a window 2000 wide gives pages of 1600.
    const engine::Vector2 size{0.8f * self->rect().width, self->rect().height};
    // The fitter is off while the sizes are written, so it does not resize its content in between,
    // and goes back on once the pages have their width.
    if (sizeFitter) sizeFitter->SetEnabled(false);
    SetSize(RectOf(scroll.get()), size);
    SetSize(levelPagesRect.get(), size);
    for (auto& page : pages) SetSize(page.rec.get(), size);
    if (sizeFitter) sizeFitter->SetEnabled(true);
}

// Returns false, with the grid and cellSpacing untouched, when no entry fits the unlocked amount.
bool LevelsSelectionWindow::SetUpGrid(int lastUnlocked) {
    const SelectableLevelCellSettings* chosen = nullptr;
    // The last matching entry wins, so the list has to be in ascending order of minLevelsAmount.
    // With entries for 1, 4 and 7 and five levels unlocked, the entry for 4 is taken; in
    // descending order it would be the one for 1.
    for (const auto& entry : cellSettings)
        if (entry.minLevelsAmount <= lastUnlocked) chosen = &entry;
    if (!chosen) {
        GDebug::LogError(fmt::format(
            "[LevelsSelectionWindow] No cell settings for {} unlocked levels", lastUnlocked));
        return false;
    }
    // Cells shrink with the screen height but never grow past their maximum. With the default
    // values a height of 1152 gives 0.75, a height of 600 is raised to 0.5, and heights above 1536
    // stay at 1.
    const float k = std::clamp(static_cast<float>(engine::Screen::height()) / referenceHeight,
                               minScaleFactor, 1.0f);
    float s = k * chosen->maxCellSize;
    float g = k * chosen->maxCellSpacing;
    // The number of cells in a row, at most half a page: 3 for six levels. levelsPerPageAmount
    // must be at least 2, because std::clamp needs an upper bound no lower than its lower one.
    const int n = std::clamp(chosen->minLevelsAmount, 1, levelsPerPageAmount / 2);
    const float total = g * static_cast<float>(n - 1) + s * static_cast<float>(n);
    const float stripWidth = levelPagesRect ? levelPagesRect->rect().width : total;
    // Cell and gap shrink by the same factor, so the row just fills the strip. Three cells of 400
    // with gaps of 60 need 1320; a strip of 1100 brings them to about 333 and 50. The test for a
    // positive total keeps the division valid.
    if (total > stripWidth && total > 0) {
        s *= stripWidth / total;
        g *= stripWidth / total;
    }
    for (auto& page : pages)
        if (page.group) {
            page.group->SetCellSize({s, s});
            page.group->SetSpacing({g, g});
        }
    // Kept for ShowCoroutine, which uses it as the gap between pages.
    cellSpacing = g;
    return true;
}

void LevelsSelectionWindow::Start() {
    if (auto* self = RectOf(this); self && backgroundFitter) {
        const auto r = self->rect();
        // Only a window wider than 2 to 1 changes the background: 2400 by 1000 sets the ratio to
        // 2, 1920 by 1080 leaves it alone. The height test comes first to avoid dividing by zero.
        if (r.height > 0 && r.width / r.height - 2 > 0) backgroundFitter->SetAspectRatio(2);
    }
    if (levelView) levelView->ShowHomeButton();
    // The flag prevents a second registration and tells BeforeDestroy whether there is one to
    // remove.
    if (inputService && !subscribed_) {
        inputService->AddDragEndEvent(
            ITouchInputService::TouchInfoDelegate(this, &LevelsSelectionWindow::TrySwipePage));
        subscribed_ = true;
    }
    if (nextButton) nextButton->onClick().AddListener([this] { NextPage(); });
    if (previousButton) previousButton->onClick().AddListener([this] { PreviousPage(); });

    // With six levels a page, 6 unlocked of 18 gives 6 / 6, page index 1, where level 7 waits; 18
    // of 18 gives 17 / 6, page index 2. Without a provider the total equals the unlocked amount,
    // so the second case applies.
    const int last = LastUnlocked();
    const int levels =
        challengesAmountProvider ? challengesAmountProvider->GetLevelsAmount() : last;
    // The shortest drag that turns a page, as a share of the screen: 1920 / 15 is 128.
    swipeReactThreshold =
        static_cast<float>(engine::Screen::width()) / swipeReactThresholdDenominator;
    // The page of the next level to unlock; with every level open, the last level's page.
    maxUnlockedPageIndex =
        last < levels ? last / levelsPerPageAmount : std::max(0, levels - 1) / levelsPerPageAmount;
    // The rest position has to be read before the strip first moves, since TurnTo measures every
    // page from it.
    if (levelPagesRect) stripStart_ = levelPagesRect->localPosition();
    // When content has too few pages, the limit drops to the last one there is, or to 0 with none,
    // so later page indices stay within the list.
    if (static_cast<int>(pages.size()) <= maxUnlockedPageIndex) {
        GDebug::LogError(fmt::format("[LevelsSelectionWindow] {} pages for {} to show",
                                     pages.size(), maxUnlockedPageIndex + 1));
        maxUnlockedPageIndex = std::max(0, static_cast<int>(pages.size()) - 1);
    }
    if (scroll) scroll->SetHorizontal(maxUnlockedPageIndex > 0);
    // Runs from the back so that erasing a page does not shift the ones still to be visited. The
    // scene object is destroyed first, while the entry still refers to it.
    for (int p = static_cast<int>(pages.size()) - 1; p > maxUnlockedPageIndex; --p) {
        if (pages[static_cast<std::size_t>(p)].rec)
            engine::Object::Destroy(pages[static_cast<std::size_t>(p)].rec->sceneObject());
        pages.erase(pages.begin() + p);
    }
    // Comes after the erasing, so only the pages that remain are laid out.
    SetUpGrid(last);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int first = static_cast<int>(p) * levelsPerPageAmount;
        // The first page has at least one open button, even for an unlocked count of 0. Later
        // pages take what is left over: with 8 unlocked, page index 1 starts at 6 and opens 2;
        // with 6 unlocked it opens none and its buttons show but do not react.
        const int open = p == 0 ? std::min(std::max(last, 1), levelsPerPageAmount)
                                : std::clamp(last - first, 0, levelsPerPageAmount);
        auto& buttons = pages[p].levelButtons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            engine::Button* button = buttons[i].button.get();
            if (!button) continue;
            const bool unlocked = static_cast<int>(i) < open;
            if (p == 0 && !unlocked) continue;  // the first page's others keep their look
            ShowButton(button, true);
            button->SetEnabled(unlocked);
            button->SetInteractable(unlocked);
            if (unlocked) {
                // Whether a button is open depends on its position, but the level it chooses is
                // the entry's own, so the entries of a page must be listed in level order. The
                // number is copied into the listener because the loop moves on.
                const int level = buttons[i].level;
                button->onClick().AddListener([this, level] { Choose(level); });
            }
        }
    }
    if (maxUnlockedPageIndex == 0) ShowButton(nextButton.get(), false);
    // Hidden until ShowCoroutine reaches TurnTo, whose UpdateArrows decides by the current page.
    ShowButton(previousButton.get(), false);
}

engine::Routine LevelsSelectionWindow::ShowCoroutine() {
    engine::Ref<LevelsSelectionWindow> self = this;
    // The sizes below are read a frame later, after layout has had a chance to run. The window may
    // be gone by then, hence the check before any member is used.
    co_await engine::NextFrame{};
    if (!self) co_return;
    auto* window = RectOf(this);
    const float W = window ? window->rect().width : 0;
    float spacing = layoutGroup ? layoutGroup->spacing() : 0;
    if (LastUnlocked() >= levelsPerPageAmount && !pages.empty() && pages[0].rec &&
        !pages[0].levelButtons.empty() && pages[0].levelButtons[0].button) {
        const float pw = pages[0].rec->rect().width;
        auto* first = RectOf(pages[0].levelButtons[0].button.get());
        const float bw = first ? first->rect().width : 0;
        const float x0 = first ? first->localPosition().x : 0;
        // A neighbouring page's first button would reach into the window when pages are narrow.
        // For a page of 1600, a button of 400 and a window of 1920 the result is 80; above a cell
        // spacing of 60, it keeps the plain spacing.
        if (pw + bw - W > cellSpacing) {
            spacing = cellSpacing;
        } else {
            // With centred pivots this is minus the empty margin left of the first button, so the
            // pages overlap by that margin. A page of 1200 with a button 300 wide at x -400 gives
            // -600 + 400 + 150 = -50.
            spacing = -0.5f * pw - x0 + 0.5f * bw;
            for (auto* arrow : {nextButton.get(), previousButton.get()})
                if (auto* rect = RectOf(arrow)) {
                    // In this narrow layout the arrows swap to the mirrored x position and keep
                    // their height.
                    const auto at = rect->anchoredPosition();
                    rect->SetAnchoredPosition({-at.x, at.y});
                }
        }
        if (layoutGroup) layoutGroup->SetSpacing(spacing);
        // One page to the left, gap included: a page of 1600 with spacing 60 steps by -1660, so
        // page index 2 lies at -3320 from the start.
        swipeStep = {-pw - spacing, 0, 0};
    } else if (!pages.empty() && pages[0].rec) {
        swipeStep = {-pages[0].rec->rect().width - spacing, 0, 0};
    }
    // Levels count from 1 and pages from 0, so 1 is subtracted first: level 6 is on page index 0
    // and level 7 on 1. The clamp keeps a level beyond the remaining pages on the last of them.
    const int level = infoHolder ? infoHolder->CurrentLevelNumber() : 1;
    const int page =
        std::clamp((std::max(level, 1) - 1) / levelsPerPageAmount, 0, maxUnlockedPageIndex);
    // The slide takes scrollDuration for each page passed: page index 2 takes 1 second at the
    // default 0.5. Page index 0 gives 0, which places the strip at once.
    TurnTo(page, scrollDuration * static_cast<float>(page));
}

// The index changes before the slide ends, so another turn made meanwhile counts from the new
// page. The arrows follow only when the strip arrives, or at once when there is no slide.
void LevelsSelectionWindow::TurnTo(int page, float duration) {
    currentPageIndex = page;
    if (swipeTween) swipeTween->Kill();
    swipeTween.reset();
    // Computed from the start position and not from where the strip is now, so an interrupted
    // slide leaves no lasting offset.
    const engine::Vector3 target = stripStart_ + swipeStep * static_cast<float>(page);
    if (!levelPagesRect || duration <= 0) {
        if (levelPagesRect) levelPagesRect->SetLocalPosition(target);
        UpdateArrows();
        return;
    }
    engine::Ref<LevelsSelectionWindow> self = this;
    auto move = engine::TweenLocalMove(levelPagesRect.get(), target, duration);
    move->SetEase(scrollEase);
    move->OnComplete([self] {
        if (self) self->UpdateArrows();
    });
    swipeTween = move;
}

void LevelsSelectionWindow::UpdateArrows() {
    if (maxUnlockedPageIndex == 0) {
        ShowButton(nextButton.get(), false);
        ShowButton(previousButton.get(), false);
        return;
    }
    ShowButton(nextButton.get(), currentPageIndex < maxUnlockedPageIndex);
    ShowButton(previousButton.get(), currentPageIndex > 0);
}

void LevelsSelectionWindow::NextPage() {
    if (wasSelected || currentPageIndex >= maxUnlockedPageIndex) return;
    TurnTo(currentPageIndex + 1, scrollDuration);
}

void LevelsSelectionWindow::PreviousPage() {
    if (wasSelected || currentPageIndex <= 0) return;
    TurnTo(currentPageIndex - 1, scrollDuration);
}

void LevelsSelectionWindow::TrySwipePage(TouchInfo& touch) {
    // Only the sideways distance counts. With a threshold of 128, a drag of -200 goes to the next
    // page, 200 to the previous one, and 100 does nothing.
    const float d = touch.CurrentPos().x - touch.StartPos().x;
    if (std::abs(d) < swipeReactThreshold) return;
    if (d < 0)
        NextPage();
    else
        PreviousPage();
}

// The pointer leads into the pages' own vectors, so it holds only while those are unchanged. The
// first match wins, and null means no button carries the level.
LevelSelectionButton* LevelsSelectionWindow::Find(int level) {
    for (auto& page : pages)
        for (auto& entry : page.levelButtons)
            if (entry.level == level) return &entry;
    return nullptr;
}

// The level and challenge are stored before the listener runs, so it can already read them.
// Setting wasSelected also blocks the arrows and swipes, which test it in NextPage and
// PreviousPage.
void LevelsSelectionWindow::Choose(int level) {
    if (wasSelected) return;
    if (swipeTween) swipeTween->Kill();
    swipeTween.reset();
    if (infoHolder) {
        infoHolder->SetCurrentLevelNumber(level);
        infoHolder->SetCurrentChallengeNumber(1);
    }
    wasSelected = true;
    LevelSelectionButton* chosen = Find(level);
    for (auto& page : pages)
        for (auto& entry : page.levelButtons) {
            if (!entry.button) continue;
            entry.button->onClick().RemoveAllListeners();
            // Comparing addresses works because Find returns an entry of these same vectors. The
            // chosen button is switched off as a component, while the others become
            // non-interactable.
            if (&entry == chosen)
                entry.button->SetEnabled(false);
            else
                entry.button->SetInteractable(false);
        }
    if (scaleTween) scaleTween->Complete();
    engine::Ref<LevelsSelectionWindow> self = this;
    auto done = [self] {
        if (!self) return;
        self->InvokeListener(true);
        // The listener may have destroyed the window, so the reference is tested again.
        if (self) self->Hide();
    };
    engine::Transform* bouncing = chosen && chosen->button ? chosen->button->transform() : nullptr;
    // A level without a button has nothing to bounce, so the window finishes at once.
    if (!bouncing) {
        done();
        return;
    }
    auto bounce = engine::TweenScale(bouncing, bouncing->localScale() * 1.25f, 0.4f);
    bounce->SetEase(engine::Ease::OutQuad);
    // Two yoyo loops of 0.4 seconds grow the button to 1.25 times its scale and bring it back, so
    // the listener runs after 0.8 seconds.
    bounce->SetLoops(2, engine::LoopType::Yoyo);
    bounce->OnComplete(done);
    scaleTween = bounce;
}

// The level buttons' listeners hold a plain this, so they must go before the window does.
void LevelsSelectionWindow::BeforeDestroy() {
    MiniGames::UiWindow::BeforeDestroy();
    for (auto& page : pages)
        for (auto& entry : page.levelButtons)
            if (entry.button) entry.button->onClick().RemoveAllListeners();
    if (levelView) levelView->HideHomeButton();
    // Removal passes a delegate built from the same object and method as in Start, so that it
    // matches the one added there.
    if (inputService && subscribed_)
        inputService->RemoveDragEndEvent(
            ITouchInputService::TouchInfoDelegate(this, &LevelsSelectionWindow::TrySwipePage));
    subscribed_ = false;
    for (auto* tween : {&scaleTween, &swipeTween}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

}  // namespace Game::Levels::Activities::VorboCoding::Ui::Selection

namespace sel = Game::Levels::Activities::VorboCoding::Ui::Selection;

// Ties the field names used in content to the members, so renaming one needs both sides changed.
// The strip's start, step, thresholds and page indices are not listed, since they are worked out
// at run time.
ENGINE_REGISTER(sel::LevelSelectionButton, void,
                "Game.Levels.Activities.VorboCoding.Ui.Selection.LevelSelectionButton",
                t.Field("level", &sel::LevelSelectionButton::level);
                t.Field("button", &sel::LevelSelectionButton::button);
                t.Field("levelText", &sel::LevelSelectionButton::levelText))
ENGINE_REGISTER(sel::LevelsPage, void, "Game.Levels.Activities.VorboCoding.Ui.Selection.LevelsPage",
                t.Field("rec", &sel::LevelsPage::rec);
                t.Field("group", &sel::LevelsPage::group);
                t.Field("levelButtons", &sel::LevelsPage::levelButtons))
ENGINE_REGISTER(sel::SelectableLevelCellSettings, void,
                "Game.Levels.Activities.VorboCoding.Ui.Selection.SelectableLevelCellSettings",
                t.Field("minLevelsAmount", &sel::SelectableLevelCellSettings::minLevelsAmount);
                t.Field("maxCellSize", &sel::SelectableLevelCellSettings::maxCellSize);
                t.Field("maxCellSpacing", &sel::SelectableLevelCellSettings::maxCellSpacing))
ENGINE_REGISTER(sel::LevelsSelectionWindow, Game::Levels::MiniGames::UiWindow,
                "Game.Levels.Activities.VorboCoding.Ui.Selection.LevelsSelectionWindow",
                t.InjectOptional("levelView", &sel::LevelsSelectionWindow::levelView);
                t.InjectOptional("infoHolder", &sel::LevelsSelectionWindow::infoHolder);
                t.InjectOptional("saves", &sel::LevelsSelectionWindow::saves);
                t.InjectOptional("challengesAmountProvider",
                                 &sel::LevelsSelectionWindow::challengesAmountProvider);
                t.InjectOptional("inputService", &sel::LevelsSelectionWindow::inputService);
                t.Field("scroll", &sel::LevelsSelectionWindow::scroll);
                t.Field("sizeFitter", &sel::LevelsSelectionWindow::sizeFitter);
                t.Field("layoutGroup", &sel::LevelsSelectionWindow::layoutGroup);
                t.Field("levelPagesRect", &sel::LevelsSelectionWindow::levelPagesRect);
                t.Field("pages", &sel::LevelsSelectionWindow::pages);
                t.Field("backgroundFitter", &sel::LevelsSelectionWindow::backgroundFitter);
                t.Field("nextButton", &sel::LevelsSelectionWindow::nextButton);
                t.Field("previousButton", &sel::LevelsSelectionWindow::previousButton);
                t.Field("levelsPerPageAmount", &sel::LevelsSelectionWindow::levelsPerPageAmount);
                t.Field("cellSettings", &sel::LevelsSelectionWindow::cellSettings);
                t.Field("minScaleFactor", &sel::LevelsSelectionWindow::minScaleFactor);
                t.Field("referenceHeight", &sel::LevelsSelectionWindow::referenceHeight);
                t.Field("swipeReactThresholdDenominator",
                        &sel::LevelsSelectionWindow::swipeReactThresholdDenominator);
                t.Field("scrollDuration", &sel::LevelsSelectionWindow::scrollDuration);
                t.Field("scrollEase", &sel::LevelsSelectionWindow::scrollEase))
