/*
 * Runs one full-screen video request at a time as plain state and reports its start and end. Both
 * PlayFullscreen overloads check their input and go through Play, which registers for hardware
 * buttons, raises videoStarted_ and keeps the screen awake. Stop, the back button and
 * CompletePlayback all meet in EndPlayback, which undoes those steps and gives the report to the
 * request's callback first, then to the videoEnded_ listeners.
 */
#include "ui/video_playback_service.h"

#include "core/services/service_container.h"
#include "engine/app/screen.h"
#include "engine/log/log.h"

namespace Quillmoth::VideoPlayback {

namespace {

Inputs::IHardwareButtonService* HardwareButtons() {
    return Core::ServiceContainer::GetService<Inputs::IHardwareButtonService>();
}

}  // namespace

void VideoPlaybackService::PlayFullscreen(const std::string& url,
                                          VideoPlaybackEndedCallback callback) {
    if (wasPlaying) return;
    if (url.empty()) {
        engine::Debug::LogError("[VideoPlaybackSerice::PlayFullScreen] No url string passed");
        return;
    }
    Play(url, std::move(callback));
}

void VideoPlaybackService::PlayFullscreen(const VideoKey& key,
                                          VideoPlaybackEndedCallback callback) {
    if (wasPlaying) return;
    if (key.key.empty()) {
        engine::Debug::LogError(
            "[VideoPlaybackService::PlayFullScreen] No IKeyEvaluator video key passed");
        return;
    }
    // Clip loading from addressable content comes with the engine's video player; until then the
    // key stands for the clip's name.
    Play(key.key, std::move(callback));
}

void VideoPlaybackService::Play(const std::string& name, VideoPlaybackEndedCallback callback) {
    // An earlier unfinished video gets its report before the new one starts.
    Stop();
    currentOnCompleteCallback = std::move(callback);
    assetPath = name;
    if (auto* buttons = HardwareButtons()) buttons->PushListener(this);
    videoStarted_.Invoke(VideoPlaybackStartedEventArgs{assetPath});
    wasPlaying = true;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void VideoPlaybackService::Stop() {
    EndPlayback(VideoPlaybackEndedState::Stopped, 0.0f);
}

void VideoPlaybackService::CompletePlayback() {
    // Without this guard a late call, after Stop has already ended the video, would send the
    // videoEnded_ listeners a second report.
    if (!wasPlaying) return;
    EndPlayback(VideoPlaybackEndedState::Completed, 1.0f);
}

void VideoPlaybackService::EndPlayback(VideoPlaybackEndedState state, float position) {
    if (auto* buttons = HardwareButtons()) buttons->PopListener(this);
    // Built once, with its own copy of assetPath, so the callback and the listeners get the same
    // values.
    VideoPlaybackEndedEventArgs report{state, assetPath, position};
    // Forgotten before the call: each request is reported once.
    auto callback = std::move(currentOnCompleteCallback);
    currentOnCompleteCallback = nullptr;
    if (callback) callback(report);
    videoEnded_.Invoke(report);
    // Cleared after the callback and the listeners, so a PlayFullscreen made from inside the
    // report returns at its wasPlaying guard.
    wasPlaying = false;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
}

ENGINE_REGISTER(VideoPlaybackService, Core::Singleton<VideoPlaybackService>,
                "Quillmoth.VideoPlayback.VideoPlaybackService")

}  // namespace Quillmoth::VideoPlayback
