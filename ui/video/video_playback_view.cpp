/*
 * Switches the overlay's buttons by mode and fades the controls with a single coroutine. SetUIMode
 * changes the exit buttons at once, while the play, rewind and forward buttons are set when a show
 * starts and again after its fade-in. ShowControls stops the running fade before starting another,
 * and a show carries on through its delay into the fade-out, so each new show restarts the whole
 * cycle.
 */
#include "ui/video/video_playback_view.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

// A specialization must be declared before any use that would instantiate the template, so it
// stands ahead of the registration of `mode`.
template <>
struct engine::EnumNames<Quillmoth::VideoPlayback::UIMode> {
    static const std::vector<std::pair<Quillmoth::VideoPlayback::UIMode, const char*>>& Get() {
        using Quillmoth::VideoPlayback::UIMode;
        static const std::vector<std::pair<UIMode, const char*>> names = {
            {UIMode::None, "None"}, {UIMode::Controls, "Controls"}, {UIMode::Simple, "Simple"}};
        return names;
    }
};

namespace Quillmoth::VideoPlayback {

namespace {

// Buttons left unassigned are skipped.
void SetShown(engine::Component* c, bool shown) {
    if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

void VideoPlaybackView::SetUIMode(UIMode value) {
    mode = value;
    switch (value) {
        case UIMode::None:
            SetShown(backButton.get(), false);
            SetShown(skipButton.get(), false);
            break;
        case UIMode::Controls:
            SetShown(backButton.get(), true);
            SetShown(skipButton.get(), false);
            break;
        case UIMode::Simple:
            SetShown(backButton.get(), false);
            SetShown(skipButton.get(), true);
            break;
        default:
            break;
    }
}

engine::Image* VideoPlaybackView::ImageOf(engine::Button* button,
                                          engine::Ref<engine::Image>& cache) const {
    // The Image is looked up until one is found and then kept.
    if (!cache && button) cache = button->sceneObject()->GetComponent<engine::Image>();
    return cache.get();
}

void VideoPlaybackView::ShowPlaybackControls() {
    bool shown = mode == UIMode::Controls;
    SetShown(playPauseButton.get(), shown);
    SetShown(fastForwardButton.get(), shown);
    SetShown(rewindButton.get(), shown);
}

void VideoPlaybackView::ShowPlaying(bool playing) {
    if (auto* image = ImageOf(playPauseButton.get(), playPauseImage_))
        image->SetSprite(playing ? pauseBtnSprite.get() : playBtnSprite.get());
}

void VideoPlaybackView::ShowControls(bool show) {
    if (fade_.running()) StopCoroutine(fade_);
    fade_ = {};
    // The old fade is already stopped by now, so a call on an inactive overlay leaves none
    // running.
    if (!isActiveAndEnabled()) return;
    if (show) ShowPlaybackControls();
    fade_ = StartCoroutine(Fade(show));
}

engine::Routine VideoPlaybackView::Fade(bool show) {
    engine::CanvasGroup* group = controlsGroup.get();
    auto fade = Tamblin::Utils::DoActionForDuration(transitionTime, [group, show](float t) {
        // The group may be destroyed during the fade, so it is tested at each step. At t = 0.4 the
        // alpha is 0.4 when showing and 0.6 when hiding.
        if (IsAlive(group)) group->SetAlpha(show ? t : 1 - t);
    });
    co_await std::move(fade);
    // Input is switched only once the fade is over, so controls that are fading out can still be
    // pressed.
    if (auto* g = controlsGroup.get()) {
        g->SetInteractable(show);
        g->SetBlocksRaycasts(show);
    }
    if (!show) co_return;
    // Applied again because the mode may have changed during the fade.
    ShowPlaybackControls();
    co_await engine::WaitForSeconds(HideDelay);
    // Runs inside the same routine, and with show false it returns before this point, so it nests
    // only once. With the default transitionTime a full cycle takes 0.25 + 2 + 0.25 = 2.5 seconds.
    co_await Fade(false);
}

}  // namespace Quillmoth::VideoPlayback

ENGINE_REGISTER(
    Quillmoth::VideoPlayback::VideoPlaybackView, engine::GameBehaviour,
    "Quillmoth.VideoPlayback.VideoPlaybackView",
    t.Field("transitionTime", &Quillmoth::VideoPlayback::VideoPlaybackView::transitionTime);
    t.Field("mode", &Quillmoth::VideoPlayback::VideoPlaybackView::mode);
    t.Field("playPauseButton", &Quillmoth::VideoPlayback::VideoPlaybackView::playPauseButton);
    t.Field("fastForwardButton", &Quillmoth::VideoPlayback::VideoPlaybackView::fastForwardButton);
    t.Field("rewindButton", &Quillmoth::VideoPlayback::VideoPlaybackView::rewindButton);
    t.Field("backButton", &Quillmoth::VideoPlayback::VideoPlaybackView::backButton);
    t.Field("skipButton", &Quillmoth::VideoPlayback::VideoPlaybackView::skipButton);
    t.Field("controlsGroup", &Quillmoth::VideoPlayback::VideoPlaybackView::controlsGroup);
    t.Field("playBtnSprite", &Quillmoth::VideoPlayback::VideoPlaybackView::playBtnSprite);
    t.Field("pauseBtnSprite", &Quillmoth::VideoPlayback::VideoPlaybackView::pauseBtnSprite);
    t.Field("videoPlayer", &Quillmoth::VideoPlayback::VideoPlaybackView::videoPlayer))
