#pragma once
// The full-screen video overlay: the engine's video player that draws the video, the playback
// controls (play/pause, rewind, forward) that fade in with every start and every play/pause
// press and fade out 2 seconds later, and the two exit buttons the mode chooses between.
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "ui/video/video_playback_types.h"

namespace Quillmoth::VideoPlayback {

class VideoPlaybackView : public engine::GameBehaviour {
    ENGINE_OBJECT(VideoPlaybackView, engine::GameBehaviour)
public:
    static constexpr float HideDelay = 2.0f;

    // Stores the mode; None hides both exit buttons, Controls shows back only, Simple skip only;
    // another value is stored and changes nothing. The playback controls follow at the next show.
    void SetUIMode(UIMode mode);
    UIMode Mode() const { return mode; }

    // Fades the controls in (then, 2 seconds later, out again) or out; a new call stops the
    // running fade. Showing shows the playback controls in mode Controls only.
    void ShowControls(bool show);
    // The play/pause button's picture: pause while playing, play while paused.
    void ShowPlaying(bool playing);

    engine::VideoPlayer* VideoPlayer() const { return videoPlayer.get(); }
    engine::Button* PlayPauseButton() const { return playPauseButton.get(); }
    engine::Button* FastForwardButton() const { return fastForwardButton.get(); }
    engine::Button* RewindButton() const { return rewindButton.get(); }
    engine::Button* BackButton() const { return backButton.get(); }
    engine::Button* SkipButton() const { return skipButton.get(); }
    engine::CanvasGroup* ControlsGroup() const { return controlsGroup.get(); }
    float TransitionTime() const { return transitionTime; }

private:
    engine::Routine Fade(bool show);
    engine::Routine HideLater();
    void ShowPlaybackControls();
    engine::Image* ImageOf(engine::Button* button, engine::Ref<engine::Image>& cache) const;

    float transitionTime = 0.25f;
    UIMode mode = UIMode::None;
    engine::Ref<engine::Button> playPauseButton;
    engine::Ref<engine::Button> fastForwardButton;
    engine::Ref<engine::Button> rewindButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::CanvasGroup> controlsGroup;
    engine::Ref<engine::Sprite> playBtnSprite;
    engine::Ref<engine::Sprite> pauseBtnSprite;
    engine::Ref<engine::VideoPlayer> videoPlayer;

    engine::Coroutine fade_;
    engine::Ref<engine::Image> playPauseImage_;
    engine::Ref<engine::Image> rewindImage_;
    engine::Ref<engine::Image> forwardImage_;
};

}  // namespace Quillmoth::VideoPlayback
