/*
 * Drives one video player through the life of a request. PlayFullscreen stops what was there,
 * stores the callback and either begins at once (URL) or loads a clip and begins in
 * HandleVideoLoaded. Begin opens the overlay, and EndPlayback closes every accepted request. These
 * steps share wasPlaying, which gates new requests, player events and resuming. A clip still
 * loading does not count as playing, so a new request replaces it instead of being refused.
 */
#include "ui/video/video_playback_service.h"

#include <fmt/format.h>

#include "core/services/service_container.h"
#include "engine/app/screen.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"
#include "ui/video/video_playback_view.h"

namespace Quillmoth::VideoPlayback {

namespace {

Inputs::IHardwareButtonService* HardwareButtons() {
    return Core::ServiceContainer::GetService<Inputs::IHardwareButtonService>();
}

std::string_view StatusName(engine::AsyncOperationStatus status) {
    switch (status) {
        case engine::AsyncOperationStatus::None:
            return "None";
        case engine::AsyncOperationStatus::Succeeded:
            return "Succeeded";
        case engine::AsyncOperationStatus::Failed:
            return "Failed";
    }
    return "None";
}

}  // namespace

VideoPlaybackView* VideoPlaybackService::View() const {
    return view.get();
}

engine::VideoPlayer* VideoPlaybackService::Player() const {
    return player_.get();
}

// The view's mode wins, as content can set it; mode_ answers only when there is no overlay.
UIMode VideoPlaybackService::Mode() const {
    if (auto* v = view.get()) return v->Mode();
    return mode_;
}

void VideoPlaybackService::OnInitialize() {
    // The load is waited for here, so the player and its handlers are in place when this method
    // returns.
    auto load = engine::Addressables::LoadAssetAsync<engine::SceneObject>(OverlayAddress);
    engine::SceneObject* original = load.WaitForCompletionResult();
    if (original) {
        engine::SceneObject* copy = engine::Instantiate(original, transform());
        view = copy->GetComponentInChildren<VideoPlaybackView>(true);
        // A copy without a view is of no use, so it is destroyed and the service goes on as if
        // there were no overlay.
        if (!view) engine::Object::Destroy(copy);
    }
    if (load.IsValid()) engine::Addressables::Release(load);
    if (auto* v = view.get()) {
        player_ = v->VideoPlayer();
    } else {
        engine::Debug::LogError(fmt::format(
            "[VideoPlaybackService::OnInitialize] No video overlay at {0}; playing without one",
            OverlayAddress));
    }
    // This also covers an overlay whose view has no player assigned.
    if (!player_) player_ = sceneObject()->AddComponent<engine::VideoPlayer>();
    engine::VideoPlayer* player = player_.get();
    player->SetPlayOnAwake(false);
    player->SetWaitForFirstFrame(true);
    // The end and error handlers act only while wasPlaying is set, so an event arriving after
    // EndPlayback cannot cause a second report.
    endReached_ = player->loopPointReached().Subscribe([this](engine::VideoPlayer*) {
        if (wasPlaying) EndPlayback(VideoPlaybackEndedState::Completed, 1.0f);
    });
    errorReceived_ =
        player->errorReceived().Subscribe([this](engine::VideoPlayer*, const std::string& message) {
            if (!wasPlaying) return;
            engine::Debug::LogError(
                fmt::format("[VideoPlaybackService] Video player error ({0})", message));
            EndPlayback(VideoPlaybackEndedState::Error, 0.0f);
        });
    if (auto* v = view.get()) {
        v->sceneObject()->SetActive(false);
        v->SetUIMode(v->Mode());
        auto wire = [](engine::Button* button, std::function<void()> action) {
            if (button) button->onClick().AddListener(std::move(action));
        };
        // Back and skip end playback in the same way; the UI mode decides which of them is
        // visible.
        wire(v->BackButton(), [this] { StopPlayback(); });
        wire(v->SkipButton(), [this] { StopPlayback(); });
        wire(v->PlayPauseButton(), [this] { TogglePlayPause(); });
        wire(v->RewindButton(), [this] { Seek(-SeekSeconds); });
        wire(v->FastForwardButton(), [this] { Seek(SeekSeconds); });
    }
}

void VideoPlaybackService::Refuse(const VideoPlaybackEndedCallback& callback) {
    // No caller waits for ever: a refused request is answered at once, without VideoEnded.
    if (callback) callback(VideoPlaybackEndedEventArgs{VideoPlaybackEndedState::Error, {}, 0.0f});
}

void VideoPlaybackService::PlayFullscreen(const std::string& url,
                                          VideoPlaybackEndedCallback callback) {
    // Refused before StopPlayback, so the running video is left alone. A pause by the user clears
    // wasPlaying, so a request made then replaces the paused video.
    if (wasPlaying) {
        Refuse(callback);
        return;
    }
    if (url.empty()) {
        engine::Debug::LogError("[VideoPlaybackSerice::PlayFullScreen] No url string passed");
        Refuse(callback);
        return;
    }
    // Must come before the new callback is stored: EndPlayback uses up whichever callback it
    // finds, and in the other order this request would be answered as Stopped before it began.
    StopPlayback();
    currentOnCompleteCallback = std::move(callback);
    // Begin sets wasPlaying first; an error raised during SetUrl or Play would otherwise be
    // ignored and the request left unanswered.
    Begin(url);
    if (auto* player = player_.get()) {
        player->SetUrl(url);
        player->Play();
    }
}

void VideoPlaybackService::PlayFullscreen(const VideoKey& key,
                                          VideoPlaybackEndedCallback callback) {
    if (wasPlaying) {
        Refuse(callback);
        return;
    }
    if (key.key.empty()) {
        engine::Debug::LogError(
            "[VideoPlaybackService::PlayFullScreen] No IKeyEvaluator video key passed");
        Refuse(callback);
        return;
    }
    StopPlayback();
    currentOnCompleteCallback = std::move(callback);
    clipHandle_ = engine::Addressables::LoadAssetAsync<engine::VideoClip>(key.key);
    // Set before AddCompleted, because HandleVideoLoaded drops a completion that finds it false,
    // even one delivered at once.
    loading_ = true;
    // The Ref is tested on completion, so a load that outlasts the service does nothing.
    engine::Ref<VideoPlaybackService> self(this);
    clipHandle_.AddCompleted([self](engine::AsyncOperationHandle<engine::VideoClip> handle) {
        if (auto* service = self.get()) service->HandleVideoLoaded(handle);
    });
}

void VideoPlaybackService::HandleVideoLoaded(
    engine::AsyncOperationHandle<engine::VideoClip> handle) {
    // A newer request (or a stop) has taken over.
    if (!loading_ || !(handle == clipHandle_)) return;
    loading_ = false;
    engine::VideoClip* clip = handle.Result();
    // A load that succeeds without giving a clip counts as a failure too.
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded || !clip) {
        engine::Debug::LogError(
            fmt::format("[VideoPlaybackService::HandleVideoLoaded] Video load error ({0})",
                        StatusName(engine::AsyncOperationStatus::Failed)));
        EndPlayback(VideoPlaybackEndedState::Error, 0.0f);
        return;
    }
    // The path recorded in the clip, not the requested key, becomes the file name in the reports.
    Begin(clip->originalPath());
    if (auto* player = player_.get()) {
        player->SetClip(clip);
        player->Play();
    }
}

void VideoPlaybackService::Begin(const std::string& name) {
    assetPath = name;
    // From here the hardware back button reaches BackButton, until EndPlayback removes the
    // listener.
    if (auto* buttons = HardwareButtons()) buttons->PushListener(this);
    // Handlers of this event run before the overlay is shown and before IsPlaying turns true.
    videoStarted_.Invoke(VideoPlaybackStartedEventArgs{assetPath});
    if (auto* v = view.get()) {
        v->sceneObject()->SetActive(true);
        v->ShowPlaying(true);
    }
    wasPlaying = true;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // ShowControls starts no fade on an inactive view, so the overlay has to be activated first.
    if (auto* v = view.get()) v->ShowControls(true);
}

void VideoPlaybackService::StopPlayback() {
    // Worked out before the player is stopped: frame 300 of 1200 gives 0.25. With no frames known,
    // or at frame 0, it stays 0.
    float position = 0;
    if (auto* player = player_.get()) {
        auto count = player->frameCount();
        if (count > 0 && player->frame() > 0)
            position = static_cast<float>(static_cast<double>(player->frame()) /
                                          static_cast<double>(count));
        player->Stop();
        player->SetClip(nullptr);
    }
    // Makes HandleVideoLoaded ignore a load that is still under way.
    loading_ = false;
    // Released after the player has let go of the clip. A video that completed or failed keeps its
    // handle until the next StopPlayback, which every accepted request runs first.
    if (clipHandle_.IsValid()) engine::Addressables::Release(clipHandle_);
    clipHandle_ = {};
    EndPlayback(VideoPlaybackEndedState::Stopped, position);
}

void VideoPlaybackService::EndPlayback(VideoPlaybackEndedState state, float position) {
    if (auto* buttons = HardwareButtons()) buttons->PopListener(this);
    // Holds its own copy of assetPath, so VideoEnded carries the same name as the callback,
    // whatever the callback does.
    VideoPlaybackEndedEventArgs report{state, assetPath, position};
    if (auto* v = view.get()) v->sceneObject()->SetActive(false);
    // Forgotten before the call: each request is reported once.
    auto callback = std::move(currentOnCompleteCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    currentOnCompleteCallback = nullptr;
    if (callback) callback(report);
    videoEnded_.Invoke(report);
    // Cleared after both reports, so a handler that requests a video while one was running is
    // refused.
    wasPlaying = false;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
}

void VideoPlaybackService::SetUIMode(UIMode mode) {
    mode_ = mode;
    if (auto* v = view.get()) v->SetUIMode(mode);
}

void VideoPlaybackService::TogglePlayPause() {
    engine::VideoPlayer* player = player_.get();
    if (!player) return;
    bool playing = player->isPlaying();
    if (playing)
        player->Pause();
    else
        player->Play();
    // A pause by the user clears the flag, which keeps OnApplicationPause from resuming the video
    // later.
    wasPlaying = !playing;
    if (auto* v = view.get()) {
        v->ShowPlaying(!playing);
        v->ShowControls(true);
    }
}

void VideoPlaybackService::Seek(float seconds) {
    engine::VideoPlayer* player = player_.get();
    if (!player) return;
    // In a 100-second video, +15 from 90 gives 105 and lands on 99; -15 from 10 gives -5 and lands
    // on 0.
    double target = player->time() + seconds;
    if (target < 0) target = 0;
    if (target > player->length()) target = player->length() - 1;
    player->SetTime(target);
}

void VideoPlaybackService::OnApplicationPause(bool paused) {
    if (!wasPlaying) return;
    engine::VideoPlayer* player = player_.get();
    if (!player) return;
    // wasPlaying stays set through this pause, and that is how the return knows to resume.
    if (paused) {
        player->Pause();
        return;
    }
    player->Play();
    StartCoroutine(ResumeCheck());
}

engine::Routine VideoPlaybackService::ResumeCheck() {
    // Player and flag are read after the wait, since the video may have ended or been paused
    // meanwhile.
    co_await engine::WaitForSeconds(ResumeCheckDelay);
    engine::VideoPlayer* player = player_.get();
    if (player && !player->isPlaying() && wasPlaying) player->Play();
}

ENGINE_REGISTER(VideoPlaybackService, Core::Singleton<VideoPlaybackService>,
                "Quillmoth.VideoPlayback.VideoPlaybackService")

}  // namespace Quillmoth::VideoPlayback
