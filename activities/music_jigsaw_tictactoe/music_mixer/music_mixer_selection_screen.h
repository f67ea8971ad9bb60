#pragma once
// The music mixer's selection screen: two game buttons (the band and the martian memory game)
// and the back button. A choice switches the cameras, then one frame later applies the game's
// lighting preset and activates it, and one more frame later hides the screen and fades the
// menu music out; further choices are ignored until then. Back shows the screen again: the
// menu music fades in, the hero visibility system is locked and the current game deactivated.
#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "levels/activities/activity_base.h"

namespace engine {
class Button;
class HorizontalLayoutGroup;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Game::Levels::Internal::Interfaces {
class ILevel;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterVisibilitySystem;
}

namespace Tamblin::Activities::MusicMixer {

class EnvironmentSettingsAdjuster;

// The pack's start events, sent on the container's analytics service.
struct MusicMixerAnalytics {
    static constexpr const char* kVorboBandStarted = "vorbo_band_music_start";
    static constexpr const char* kMartiansMemoryStarted = "martian_memory_music_start";
    static void LogVorboBandStarted();
    static void LogMartiansMemoryStarted();
};

class MusicMixerActivitySelectionScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(MusicMixerActivitySelectionScreen, engine::GameBehaviour)
public:
    using ActivityBase = Levels::Activities::ActivityBase;
    using ICameraSystem = ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
    using ICharacterVisibilitySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem;
    static constexpr float kMusicFadeSeconds = 0.25f;

    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void OnVorboBandButtonClicked();
    void OnMartianMemoryButtonClicked();
    void StartActivityMusic();
    void StopActivityMusic();
    void SetScale();

    ActivityBase* CurrentActivity() const { return currentActivity.get(); }
    bool ActivityWasSelected() const { return activityWasSelected; }

    std::shared_ptr<::Game::Levels::Internal::Interfaces::ILevel> level;
    std::shared_ptr<ICharacterVisibilitySystem> characterVisibilitySystem;
    std::shared_ptr<ICameraSystem> cameraSystem;

    engine::Ref<engine::RectTransform> screenRect;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    float singleButtonToScreenRatio = 0.5f;
    float referenceSidePaddingRatio = 0.315f;
    float referenceButtonImageRatio = 0.875f;
    float minSpacing = -200;
    engine::Ref<engine::Button> vorboBandButton;
    engine::Ref<ActivityBase> vorboBandActivity;
    engine::Ref<engine::Button> martianMemoryButton;
    engine::Ref<ActivityBase> martianMemoryActivity;
    engine::Ref<EnvironmentSettingsAdjuster> environmentAdjuster;
    engine::Ref<engine::SceneObject> vorboBandUIScreen;
    std::string activityMenuMusic = "ActivityMenuMusic";
    std::string activityMenuAmbience = "ActivityMenuAmbience";

private:
    engine::Routine StartRoutine();
    engine::Routine ActivationRoutine(engine::Ref<ActivityBase> game);
    // The other game out and its camera off, this one's camera on, then the activation.
    void Choose(ActivityBase* game, ActivityBase* other);
    void FadeMenuMusic(float volume, bool start);

    engine::Ref<ActivityBase> currentActivity;
    engine::Coroutine activation;
    bool activityWasSelected = false;
    // Click listeners cannot be taken back one by one: destruction turns them off.
    bool listening = false;
};

}  // namespace Tamblin::Activities::MusicMixer
