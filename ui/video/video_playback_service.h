#pragma once
// The full-screen video service: one video at a time over everything else, from a URL or from
// a clip in addressable content, with the overlay's controls; one ended report per request.
//
// Every request is answered through its callback exactly once. A request the service refuses
// (a video is playing, an empty URL, an empty key) answers at once with Error and position 0 and
// raises no VideoEnded. An accepted request first stops what the service had (its Stopped
// report, to the earlier callback and VideoEnded, even when nothing was loaded), then plays;
// it ends as Stopped (back, skip, the back key, a newer request), Completed (the end of the
// video, position 1) or Error (the clip failed to load, or the player could not open the media:
// position 0). Each end raises VideoEnded after the callback.
//
// The overlay comes from addressable content at OverlayAddress, made once when the service
// starts and kept under the service's object. Without it an error is logged and the service
// plays on a player of its own, with no controls.
#include <string>

#include "core/services/singleton.h"
#include "engine/addressables/addressables.h"
#include "engine/events/event.h"
#include "engine/video/video_clip.h"
#include "interaction/inputs/i_hardware_button_service.h"
#include "ui/video/video_playback_types.h"

namespace engine {
class VideoPlayer;
}

namespace Quillmoth::VideoPlayback {

class VideoPlaybackView;

class VideoPlaybackService : public Core::Singleton<VideoPlaybackService>,
                             public IVideoPlaybackSevice,
                             public Inputs::IHardwareButtonListener {
    ENGINE_OBJECT(VideoPlaybackService, Core::Singleton<VideoPlaybackService>)
public:
    static constexpr const char* OverlayAddress = "Video/Prefabs/FullScreenVideoOverlayView.prefab";
    static constexpr float SeekSeconds = 15.0f;
    static constexpr float ResumeCheckDelay = 2.0f;

    void PlayFullscreen(const std::string& url, VideoPlaybackEndedCallback callback) override;
    void PlayFullscreen(const VideoKey& key, VideoPlaybackEndedCallback callback) override;
    void SetUIMode(UIMode mode) override;
    void BackButton() override { StopPlayback(); }

    // Back and skip: stops the current video, reported as Stopped with its position.
    void StopPlayback();
    // The play/pause button.
    void TogglePlayPause();
    // Rewind (-15 s) and forward (+15 s): to the player's time plus `seconds`, at least 0 and,
    // past the length, the length less 1 second.
    void Seek(float seconds);

    // Whether the video should be running (cleared by a pause of the user's and at the end).
    bool IsPlaying() const { return wasPlaying; }
    UIMode Mode() const;
    const std::string& AssetPath() const { return assetPath; }
    VideoPlaybackView* View() const;
    engine::VideoPlayer* Player() const;

    engine::Event<const VideoPlaybackStartedEventArgs&>& VideoStarted() { return videoStarted_; }
    engine::Event<const VideoPlaybackEndedEventArgs&>& VideoEnded() { return videoEnded_; }

protected:
    void OnInitialize() override;
    void OnApplicationPause(bool paused) override;

private:
    void Refuse(const VideoPlaybackEndedCallback& callback);
    void Begin(const std::string& name);
    void HandleVideoLoaded(engine::AsyncOperationHandle<engine::VideoClip> handle);
    void EndPlayback(VideoPlaybackEndedState state, float position);
    engine::Routine ResumeCheck();

    engine::Ref<VideoPlaybackView> view;
    engine::Ref<engine::VideoPlayer> player_;
    VideoPlaybackEndedCallback currentOnCompleteCallback;
    std::string assetPath;
    bool wasPlaying = false;
    bool loading_ = false;
    UIMode mode_ = UIMode::None;
    engine::AsyncOperationHandle<engine::VideoClip> clipHandle_;
    engine::Subscription endReached_;
    engine::Subscription errorReceived_;
    engine::Event<const VideoPlaybackStartedEventArgs&> videoStarted_;
    engine::Event<const VideoPlaybackEndedEventArgs&> videoEnded_;
};

}  // namespace Quillmoth::VideoPlayback
