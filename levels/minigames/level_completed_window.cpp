/*
 * Runs the level-completed window from showing to destruction. OnEnable prepares the next button
 * at every showing, while Start does the one-time work on the background, the cog and the hero
 * taps. A tap on a hero comes back from the characters controller as a number and is answered with
 * that hero's wave. Next leaves through one of two routes, and both allow for the window being
 * destroyed by the code they call.
 */
#include "levels/minigames/level_completed_window.h"

#include "engine/content/field_codec.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "levels/minigames/screen_characters_controller.h"

namespace Game::Levels::MiniGames {

void LevelCompletedWindow::OnEnable() {
    if (nextButton) {
        if (MaxLevelReached()) {
            nextButton->sceneObject()->SetActive(false);
        } else {
            // OnEnable can run many times; clearing first keeps one click from calling Next once
            // per showing. It also drops listeners others added to this button.
            nextButton->onClick().RemoveAllListeners();
            nextButton->onClick().AddListener([this] { Next(); });
        }
    }
    OnShown();
}

void LevelCompletedWindow::Start() {
    FitBackgroundToWideWindow(background.get());
    if (MaxLevelReached() && cogImage) cogImage->SetSprite(gameCompletedCog.get());
    // The controller has to be set before Start, because one set later is not subscribed to.
    if (charactersController)
        heroTaps_ =
            charactersController->OnSelected.Subscribe([this](int hero) { OnHeroTapped(hero); });
}

void LevelCompletedWindow::SetCharactersController(WinScreenCharactersController* heroes) {
    charactersController = heroes;
}

void LevelCompletedWindow::OnHeroTapped(int hero) {
    if (charactersController) charactersController->TriggerWave(hero);
}

void LevelCompletedWindow::Next() {
    if (nextReport == NextReport::Event) {
        // A handler of the event may destroy this window. The reference turns null then, and no
        // member may be touched afterwards.
        engine::Ref<LevelCompletedWindow> self = this;
        OnNextButtonClicked.Invoke();
        if (!self) return;
        OnNextReported();
        sceneObject()->SetActive(false);
        return;
    }
    // The same guard as above: the listener may destroy the window before Hide.
    engine::Ref<LevelCompletedWindow> self = this;
    InvokeListener(true);
    if (self) Hide();
}

void LevelCompletedWindow::BeforeDestroy() {
    UiWindow::BeforeDestroy();
    if (nextButton) {
        // Undoes the hiding done at the last level, so the button's object is left active.
        nextButton->sceneObject()->SetActive(true);
        nextButton->onClick().RemoveAllListeners();
    }
    if (ReturnButton()) ReturnButton()->SetReturnButtonAvailability(false);
}

void LevelCompletedWindow::OnDestroy() {
    PrepareForDestroy();
    heroTaps_.Reset();
}

}  // namespace Game::Levels::MiniGames

namespace engine {
// Gives the enum's values their text names. A new NextReport value needs a row here too.
template <>
struct EnumNames<Game::Levels::MiniGames::NextReport> {
    static const std::vector<std::pair<Game::Levels::MiniGames::NextReport, const char*>>& Get() {
        using Game::Levels::MiniGames::NextReport;
        // Built once, on the first call, and shared by later ones.
        static const std::vector<std::pair<NextReport, const char*>> names = {
            {NextReport::Callback, "Callback"}, {NextReport::Event, "Event"}};
        return names;
    }
};
}  // namespace engine

ENGINE_REGISTER(Game::Levels::MiniGames::LevelCompletedWindow, Game::Levels::MiniGames::UiWindow,
                "Game.Levels.MiniGames.LevelCompletedWindow",
                t.Field("nextButton", &Game::Levels::MiniGames::LevelCompletedWindow::nextButton);
                t.Field("charactersController",
                        &Game::Levels::MiniGames::LevelCompletedWindow::charactersController);
                t.Field("cogImage", &Game::Levels::MiniGames::LevelCompletedWindow::cogImage);
                t.Field("gameCompletedCog",
                        &Game::Levels::MiniGames::LevelCompletedWindow::gameCompletedCog);
                t.Field("background", &Game::Levels::MiniGames::LevelCompletedWindow::background);
                t.Field("nextReport", &Game::Levels::MiniGames::LevelCompletedWindow::nextReport))
