/*
 * Runs a menu from which one of two games is started and to which the back button returns.
 * `StartRoutine` wires the buttons and, a frame later, switches the game cameras off and calls
 * `Show`. A click goes through `Choose` into `ActivationRoutine`, which records the running game
 * in `currentActivity`; `Show` later reads that to know what to deactivate. `activityWasSelected`
 * bars a second choice from the click until `Hide`.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/music_mixer_selection_screen.h"

#include <algorithm>

#include "activities/music_jigsaw_tictactoe/music_mixer/environment_settings_adjuster.h"
#include "app/analytics/analytics_service.h"
#include "core/extensions/ui_extensions.h"
#include "core/services/service_container.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "levels/contracts/i_character_visibility_system.h"

namespace Tamblin::Activities::MusicMixer {

namespace {
// Without a registered analytics service the event is dropped and the game starts as usual.
void SendAnalytics(const std::string& id) {
    using Quillmoth::Core::ServiceContainer;
    if (auto* analytics = ServiceContainer::GetService<Analytics::AnalyticsService>())
        analytics->Send(id);
}
}  // namespace

void MusicMixerAnalytics::LogVorboBandStarted() {
    SendAnalytics(kVorboBandStarted);
}
void MusicMixerAnalytics::LogMartiansMemoryStarted() {
    SendAnalytics(kMartiansMemoryStarted);
}

void MusicMixerActivitySelectionScreen::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine MusicMixerActivitySelectionScreen::StartRoutine() {
    if (homeButton && screenRect) homeButton->transform()->SetParent(screenRect.get());
    listening = true;
    // The listeners can outlive this screen, so each one tests both the reference and `listening`
    // before acting.
    engine::Ref<MusicMixerActivitySelectionScreen> self = this;
    if (vorboBandButton)
        vorboBandButton->onClick().AddListener([self] {
            if (self && self->listening) self->OnVorboBandButtonClicked();
        });
    if (martianMemoryButton)
        martianMemoryButton->onClick().AddListener([self] {
            if (self && self->listening) self->OnMartianMemoryButtonClicked();
        });
    if (backButton)
        backButton->onClick().AddListener([self] {
            if (self && self->listening) self->Show();
        });
    if (cameraSystem && martianMemoryActivity)
        cameraSystem->Register(martianMemoryActivity->GetCameras());
    SetScale();
    // Switching the cameras off and showing the menu wait one frame, after the registration above.
    co_await engine::NextFrame{};
    if (cameraSystem) {
        if (vorboBandActivity) cameraSystem->DisableCamera(vorboBandActivity->CurrentCameraId());
        if (martianMemoryActivity)
            cameraSystem->DisableCamera(martianMemoryActivity->CurrentCameraId());
    }
    Show();
}

// Stopping the activation keeps a game chosen just before destruction from being started
// afterwards.
void MusicMixerActivitySelectionScreen::OnDestroy() {
    listening = false;
    StopCoroutine(activation);
}

// Makes both buttons squares that fit the screen. With the default ratios, a 1000 by 700 rect and
// 100 of vertical padding, the side is min(500, 600) = 500 and the spacing is -(500 * 0.875 *
// 0.315), about -137.8. A side of 800 would give -220.5, which `minSpacing` holds at -200.
// Negative spacing lets the button rects overlap.
void MusicMixerActivitySelectionScreen::SetScale() {
    if (!screenRect) return;
    const engine::Rect rect = screenRect->rect();
    float insets = 0;
    if (layoutGroup) insets = static_cast<float>(layoutGroup->padding().vertical());
    const float s = std::min(rect.width * singleButtonToScreenRatio, rect.height - insets);
    for (engine::Button* button : {vorboBandButton.get(), martianMemoryButton.get()}) {
        if (!button) continue;
        if (auto* buttonRect = dynamic_cast<engine::RectTransform*>(button->transform()))
            ::UIExtensions::SetRectSize(buttonRect, {s, s});
    }
    if (layoutGroup)
        layoutGroup->SetSpacing(
            std::max(minSpacing, -(s * referenceButtonImageRatio * referenceSidePaddingRatio)));
}

// Each name serves both to find the controller and to name its playlist. A name without a
// controller is skipped, so the other one still fades. Fading out only lowers the volume; the
// playlist is not stopped here.
void MusicMixerActivitySelectionScreen::FadeMenuMusic(float volume, bool start) {
    for (const std::string& name : {activityMenuMusic, activityMenuAmbience}) {
        auto* controller = engine::PlaylistController::InstanceByName(name);
        if (!controller) continue;
        if (start) controller->StartPlaylist(name);
        controller->FadeToVolume(volume, kMusicFadeSeconds);
    }
}

void MusicMixerActivitySelectionScreen::StartActivityMusic() {
    FadeMenuMusic(1, true);
}
void MusicMixerActivitySelectionScreen::StopActivityMusic() {
    FadeMenuMusic(0, false);
}

// Also runs once at startup, when no game is current and only the menu itself is set up.
void MusicMixerActivitySelectionScreen::Show() {
    StartActivityMusic();
    if (characterVisibilitySystem) characterVisibilitySystem->Lock();
    if (currentActivity) {
        // The field is emptied before `Deactivate`, so `CurrentActivity` gives null during that
        // call and a nested `Show` would not deactivate the game twice. The local reference still
        // names the game.
        engine::Ref<ActivityBase> game = currentActivity;
        currentActivity = nullptr;
        game->Deactivate();
    }
    sceneObject()->SetActive(true);
    if (vorboBandUIScreen) vorboBandUIScreen->SetActive(false);
}

void MusicMixerActivitySelectionScreen::Hide() {
    sceneObject()->SetActive(false);
    activityWasSelected = false;
}

// The other game is deactivated whether or not it ever ran, so `Deactivate` has to cope with a
// game that was not activated. Stopping the previous activation first keeps two games from being
// started one after the other.
void MusicMixerActivitySelectionScreen::Choose(ActivityBase* game, ActivityBase* other) {
    activityWasSelected = true;
    StopCoroutine(activation);
    if (other) {
        other->Deactivate();
        if (cameraSystem) cameraSystem->DisableCamera(other->CurrentCameraId());
    }
    if (game && cameraSystem) cameraSystem->EnableCamera(game->CurrentCameraId());
    activation = StartCoroutine(ActivationRoutine(game));
}

void MusicMixerActivitySelectionScreen::OnVorboBandButtonClicked() {
    // A second click during the frames before `Hide` would otherwise restart the activation and
    // send the start event again.
    if (activityWasSelected) return;
    Choose(vorboBandActivity.get(), martianMemoryActivity.get());
    // `Show` switches this screen off again on the way back.
    if (vorboBandUIScreen) vorboBandUIScreen->SetActive(true);
    MusicMixerAnalytics::LogVorboBandStarted();
}

void MusicMixerActivitySelectionScreen::OnMartianMemoryButtonClicked() {
    if (activityWasSelected) return;
    Choose(martianMemoryActivity.get(), vorboBandActivity.get());
    MusicMixerAnalytics::LogMartiansMemoryStarted();
}

engine::Routine MusicMixerActivitySelectionScreen::ActivationRoutine(
    engine::Ref<ActivityBase> game) {
    co_await engine::NextFrame{};
    if (game) {
        // The environment is set before `Activate`, so the game starts with its own settings in
        // place.
        if (environmentAdjuster) environmentAdjuster->SetEnvironmentSettings(game.get());
        game->Activate();
        currentActivity = game;
    }
    co_await engine::NextFrame{};
    // Nothing suspends between hiding the screen and fading the music, so the fade does not depend
    // on the routine being resumed on an inactive object.
    Hide();
    StopActivityMusic();
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
using Screen = mm::MusicMixerActivitySelectionScreen;
// The visibility and camera systems are injected as optional, which is why each use above tests
// them for null.
ENGINE_REGISTER(mm::MusicMixerActivitySelectionScreen, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.MusicMixerActivitySelectionScreen",
                t.InjectOptional("level", &Screen::level);
                t.InjectOptional("characterVisibilitySystem", &Screen::characterVisibilitySystem);
                t.InjectOptional("cameraSystem", &Screen::cameraSystem);
                t.Field("screenRect", &Screen::screenRect);
                t.Field("homeButton", &Screen::homeButton);
                t.Field("backButton", &Screen::backButton);
                t.Field("layoutGroup", &Screen::layoutGroup);
                t.Field("singleButtonToScreenRatio", &Screen::singleButtonToScreenRatio);
                t.Field("referenceSidePaddingRatio", &Screen::referenceSidePaddingRatio);
                t.Field("referenceButtonImageRatio", &Screen::referenceButtonImageRatio);
                t.Field("minSpacing", &Screen::minSpacing);
                t.Field("vorboBandButton", &Screen::vorboBandButton);
                t.Field("vorboBandActivity", &Screen::vorboBandActivity);
                t.Field("martianMemoryButton", &Screen::martianMemoryButton);
                t.Field("martianMemoryActivity", &Screen::martianMemoryActivity);
                t.Field("environmentAdjuster", &Screen::environmentAdjuster);
                t.Field("vorboBandUIScreen", &Screen::vorboBandUIScreen);
                t.Field("activityMenuMusic", &Screen::activityMenuMusic);
                t.Field("activityMenuAmbience", &Screen::activityMenuAmbience))
