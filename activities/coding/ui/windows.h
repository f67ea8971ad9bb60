#pragma once
// The coding game's windows on the mini-game kit: its canvas kinds, controller and template
// lookup, the loading curtain, the level-completed screen, and the level selection, hero
// selection and editor windows.
#include <memory>

#include "activities/coding/flow/selected_info.h"
#include "activities/coding/ui/editor.h"
#include "activities/coding/ui/finger.h"
#include "activities/coding/ui/hero_selection.h"
#include "activities/coding/ui/level_selection.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "levels/minigames/level_completed_window.h"
#include "levels/minigames/screen_characters_controller.h"
#include "levels/minigames/ui_controller.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Game::Levels::Activities::VorboCoding {
namespace Coding {
class AssetReferencesHolder;
class DirectionalLightAdjuster;
}  // namespace Coding
using Coding::AssetReferencesHolder;
using Coding::DirectionalLightAdjuster;
class SelectedInfoHolder;
namespace Audio {
class AudioManager;
}
}  // namespace Game::Levels::Activities::VorboCoding

namespace Game::Levels::Activities::VorboCoding::Ui {

enum class VorboCodingCanvasType { Default = 0, Selection = 1, Coding = 2 };

class UiController : public MiniGames::UiController {
    ENGINE_OBJECT(UiController, MiniGames::UiController)
};

// The first template of the selection's window list whose window is of the type.
class WindowPrefabProvider : public MiniGames::IWindowPrefabProvider {
    ENGINE_STRUCT(WindowPrefabProvider)
public:
    engine::SceneObject* GetWindowTemplate(const MiniGames::WindowType& type) override;

private:
    engine::Ref<AssetReferencesHolder> assetReferencesHolder;
};

class ScreenCharacter : public MiniGames::ScreenCharacter {
    ENGINE_OBJECT(ScreenCharacter, MiniGames::ScreenCharacter)
};

namespace Selection {
class WinScreenCharactersController : public MiniGames::WinScreenCharactersController {
    ENGINE_OBJECT(WinScreenCharactersController, MiniGames::WinScreenCharactersController)
protected:
    bool MaxLevelReached() const override;

private:
    std::shared_ptr<ISelectedInfoProvider> infoProvider;
};
}  // namespace Selection

// The level-completed screen: the next button unless the last level is reached, the light.
class LevelCompletedWindow : public MiniGames::LevelCompletedWindow {
    ENGINE_OBJECT(LevelCompletedWindow, MiniGames::LevelCompletedWindow)
protected:
    bool MaxLevelReached() const override;
    void OnShown() override;

private:
    std::shared_ptr<ISelectedInfoProvider> infoProvider;
    engine::Ref<DirectionalLightAdjuster> lightAdjuster;
};

namespace Selection {

// The curtain: it slides in over the screen and calls its listener once in; hidden, it fades
// out after a delay and then closes.
class LoadingWindow : public MiniGames::UiWindow {
    ENGINE_OBJECT(LoadingWindow, MiniGames::UiWindow)
public:
    engine::Routine ShowCoroutine() override;
    void Hide() override;
    void BeforeDestroy() override;

    bool IsFading() const { return fading_; }
    // Set in content; set directly where there is none.
    void SetCurtain(engine::CanvasGroup* group, engine::RectTransform* placeholder) {
        canvasGroup = group;
        movingPlaceholder = placeholder;
    }

private:
    void KillTweens();

    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> movingPlaceholder;
    float moveDuration = 0.5f;
    float fadeDuration = 1.0f;
    float fadeDelay = 1.0f;
    engine::TweenPtr movingTween;
    engine::TweenPtr fadeTween;
    bool fading_ = false;
};

// One hero's panel on the selection screen.
struct SelectionScreenPlaceholder {
    ENGINE_STRUCT(SelectionScreenPlaceholder)
public:
    CharacterType type = CharacterType::Bunjo;
    engine::Ref<engine::RectTransform> placeholder;
    engine::Ref<engine::Image> placeholderImage;
    engine::Ref<engine::Image> gradientImage;
};

// The hero selection: the panels slide in one after another with the heroes' colliders off, the
// heroes then wave in turn until a tap chooses one; the others grey out, the chosen hero cheers,
// everything slides away and the listener loads the challenge.
class CharactersSelectionWindow : public MiniGames::UiWindow {
    ENGINE_OBJECT(CharactersSelectionWindow, MiniGames::UiWindow)
public:
    void Start() override;
    engine::Routine ShowCoroutine() override;
    void BeforeDestroy() override;
    // The choice handler of the screen heroes' `OnSelected`.
    void OnCharacterSelected(int hero);

    bool WasSelected() const { return wasSelected; }
    SelectionScreenCharactersController* Heroes() const { return charactersController.get(); }
    const engine::TweenPtr& WaveSequence() const { return waveSeq; }

protected:
    std::shared_ptr<ISelectedInfoSetter> infoSetter;
    engine::Ref<DirectionalLightAdjuster> lightAdjuster;
    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<SelectionScreenCharactersController> charactersController;
    std::vector<SelectionScreenPlaceholder> characters;
    engine::Ref<engine::Image> background;
    float exitDelay = 1;
    float characterAppearDuration = 1;
    engine::Color inactiveBackgroundColor{0.5f, 0.5f, 0.5f, 1};
    bool wasSelected = false;
    engine::TweenPtr appearSeq, disappearSeq, waveSeq, fadeSeq, hideSeq;

private:
    void SetUpSelection();
    void BuildSequences();
    void StartWaves();
    void KillSequences();

    engine::Subscription choice_;
};

}  // namespace Selection

}  // namespace Game::Levels::Activities::VorboCoding::Ui
