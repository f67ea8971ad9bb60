#pragma once
// The full-screen video service: one video at a time, one ended report per request that starts.
// The engine has no video player yet, so playback here is the service's own state: a started
// video runs until it is stopped or CompletePlayback reports its end.
#include <functional>
#include <string>

#include "core/services/singleton.h"
#include "engine/events/event.h"
#include "interaction/inputs/i_hardware_button_service.h"

namespace Quillmoth::VideoPlayback {

enum class VideoPlaybackEndedState { Stopped = 0, Completed = 1, Error = 2 };
enum class UIMode { None = 0, Controls = 1, Simple = 2 };

struct VideoPlaybackStartedEventArgs {
    std::string FileName;
};

struct VideoPlaybackEndedEventArgs {
    VideoPlaybackEndedState State = VideoPlaybackEndedState::Stopped;
    std::string FileName;
    float NormalizedPlayBack = 0;
};

using VideoPlaybackEndedCallback = std::function<void(const VideoPlaybackEndedEventArgs&)>;

// A key into addressable content; empty for none.
struct VideoKey {
    std::string key;
};

// (The interface's name is spelled as the app has always spelled it.)
class IVideoPlaybackSevice {
public:
    virtual ~IVideoPlaybackSevice() = default;
    virtual void PlayFullscreen(const std::string& url, VideoPlaybackEndedCallback callback) = 0;
    virtual void PlayFullscreen(const VideoKey& key, VideoPlaybackEndedCallback callback) = 0;
    virtual void SetUIMode(UIMode mode) = 0;
};

class VideoPlaybackService : public Core::Singleton<VideoPlaybackService>,
                             public IVideoPlaybackSevice,
                             public Inputs::IHardwareButtonListener {
    ENGINE_OBJECT(VideoPlaybackService, Core::Singleton<VideoPlaybackService>)
public:
    static constexpr const char* OverlayAddress = "Video/Prefabs/FullScreenVideoOverlayView.prefab";

    void PlayFullscreen(const std::string& url, VideoPlaybackEndedCallback callback) override;
    void PlayFullscreen(const VideoKey& key, VideoPlaybackEndedCallback callback) override;
    void SetUIMode(UIMode mode) override { mode_ = mode; }
    void BackButton() override { Stop(); }

    // Stops the current video, reported as Stopped.
    void Stop();
    // The player reached the end of the video.
    void CompletePlayback();

    bool IsPlaying() const { return wasPlaying; }
    UIMode Mode() const { return mode_; }
    const std::string& AssetPath() const { return assetPath; }

    engine::Event<const VideoPlaybackStartedEventArgs&>& VideoStarted() { return videoStarted_; }
    engine::Event<const VideoPlaybackEndedEventArgs&>& VideoEnded() { return videoEnded_; }

private:
    void Play(const std::string& name, VideoPlaybackEndedCallback callback);
    void EndPlayback(VideoPlaybackEndedState state, float position);

    VideoPlaybackEndedCallback currentOnCompleteCallback;
    std::string assetPath;
    bool wasPlaying = false;
    UIMode mode_ = UIMode::None;
    engine::Event<const VideoPlaybackStartedEventArgs&> videoStarted_;
    engine::Event<const VideoPlaybackEndedEventArgs&> videoEnded_;
};

}  // namespace Quillmoth::VideoPlayback
