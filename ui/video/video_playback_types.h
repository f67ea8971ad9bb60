#pragma once
// The video service's request and report types.
#include <functional>
#include <string>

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

}  // namespace Quillmoth::VideoPlayback
