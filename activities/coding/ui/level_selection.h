#pragma once
// The level selection: the levels as buttons on pages of a sideways strip, six a page; levels up
// to the last unlocked one can be chosen, and pages go up to the page of the next level to
// unlock. Swipes and the arrows turn pages; a chosen level bounces, becomes the selection's
// level at its first challenge, and the listener runs.
#include <memory>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "levels/minigames/ui_window.h"

namespace engine {
class AspectRatioFitter;
class Button;
class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch
namespace Game::Levels::Internal::UI::Views {
class ILevelView;
}

namespace Game::Levels::Activities::VorboCoding {
class SelectedInfoHolder;
class VorboCodingSaves;
class IChallengesAmountProvider;
}  // namespace Game::Levels::Activities::VorboCoding

namespace Game::Levels::Activities::VorboCoding::Ui::Selection {

struct LevelSelectionButton {
    ENGINE_STRUCT(LevelSelectionButton)
public:
    int level = 1;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> levelText;
};

struct LevelsPage {
    ENGINE_STRUCT(LevelsPage)
public:
    engine::Ref<engine::RectTransform> rec;
    engine::Ref<engine::GridLayoutGroup> group;
    std::vector<LevelSelectionButton> levelButtons;
};

struct SelectableLevelCellSettings {
    ENGINE_STRUCT(SelectableLevelCellSettings)
public:
    int minLevelsAmount = 1;
    float maxCellSize = 400;
    float maxCellSpacing = 60;
};

class LevelsSelectionWindow : public MiniGames::UiWindow {
    ENGINE_OBJECT(LevelsSelectionWindow, MiniGames::UiWindow)
public:
    void Awake() override;
    void Start() override;
    engine::Routine ShowCoroutine() override;
    void BeforeDestroy() override;

    void NextPage();
    void PreviousPage();
    // A click on the button of the level (ignored once one is chosen).
    void Choose(int level);

    int CurrentPageIndex() const { return currentPageIndex; }
    int MaxUnlockedPageIndex() const { return maxUnlockedPageIndex; }
    const std::vector<LevelsPage>& Pages() const { return pages; }
    engine::Button* NextButton() const;
    engine::Button* PreviousButton() const;
    // Set in content; set directly where there is none.
    void SetStrip(engine::RectTransform* strip, std::vector<LevelsPage> list, engine::Button* next,
                  engine::Button* previous);
    void SetCellSettings(std::vector<SelectableLevelCellSettings> list) {
        cellSettings = std::move(list);
    }

private:
    void TrySwipePage(Game::Interaction::Touch::TouchInfo& touch);
    void TurnTo(int page, float duration);
    void UpdateArrows();
    bool SetUpGrid(int lastUnlocked);
    int LastUnlocked() const;
    LevelSelectionButton* Find(int level);

    std::shared_ptr<Game::Levels::Internal::UI::Views::ILevelView> levelView;
    std::shared_ptr<SelectedInfoHolder> infoHolder;
    std::shared_ptr<VorboCodingSaves> saves;
    std::shared_ptr<IChallengesAmountProvider> challengesAmountProvider;
    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::ContentSizeFitter> sizeFitter;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    engine::Ref<engine::RectTransform> levelPagesRect;
    std::vector<LevelsPage> pages;
    engine::Ref<engine::AspectRatioFitter> backgroundFitter;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    int levelsPerPageAmount = 6;
    std::vector<SelectableLevelCellSettings> cellSettings;
    float minScaleFactor = 0.5f;
    float referenceHeight = 1536;
    float swipeReactThresholdDenominator = 15;
    float scrollDuration = 0.5f;
    engine::Ease scrollEase = engine::Ease::OutQuad;

    engine::Vector3 stripStart_;
    engine::Vector3 swipeStep{-1, 0, 0};
    float swipeReactThreshold = 0;
    float cellSpacing = 0;
    int currentPageIndex = 0;
    int maxUnlockedPageIndex = 0;
    bool wasSelected = false;
    bool subscribed_ = false;
    engine::TweenPtr scaleTween, swipeTween;
};

}  // namespace Game::Levels::Activities::VorboCoding::Ui::Selection
