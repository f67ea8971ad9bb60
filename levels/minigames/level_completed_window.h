#pragma once
// The level-completed screen: the winner heroes, a next button (hidden once the last level is
// reached) and a cog. Next runs the listener at most once and hides the window, or, where the game
// reports Next by event, raises `OnNextButtonClicked` and hides the window's object. A window
// wider than 2:1 gives its background the ratio 2. The game says whether the last level is
// reached and what the screen's showing changes besides (`OnShown`: the light).
#include "engine/events/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/minigames/ui_window.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Game::Levels::MiniGames {

class WinScreenCharactersController;

enum class NextReport { Callback = 0, Event = 1 };

class LevelCompletedWindow : public UiWindow {
    ENGINE_OBJECT(LevelCompletedWindow, UiWindow)
public:
    engine::Event<> OnNextButtonClicked;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void BeforeDestroy() override;
    // The next button's click.
    void Next();

    engine::Button* NextButton() const { return nextButton.get(); }
    void SetBackground(engine::Image* image) { background = image; }
    void SetNextReport(NextReport report) { nextReport = report; }
    void SetNextButton(engine::Button* button) { nextButton = button; }
    void SetCharactersController(WinScreenCharactersController* heroes);
    void SetCog(engine::Image* image, engine::Sprite* completed) {
        cogImage = image;
        gameCompletedCog = completed;
    }

protected:
    virtual bool MaxLevelReached() const { return false; }
    virtual void OnShown() {}
    // Where Next is reported by event: after the event, before the window's object hides.
    virtual void OnNextReported() {}

private:
    void OnHeroTapped(int hero);

    engine::Ref<engine::Button> nextButton;
    engine::Ref<WinScreenCharactersController> charactersController;
    engine::Ref<engine::Image> cogImage;
    engine::Ref<engine::Sprite> gameCompletedCog;
    engine::Ref<engine::Image> background;
    NextReport nextReport = NextReport::Callback;
    engine::Subscription heroTaps_;
};

}  // namespace Game::Levels::MiniGames
