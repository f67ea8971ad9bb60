#pragma once
// A video player stand-in: it plays a clip or a URL in simulated time and reports what a
// decoder would (preparation, the first frame, the end), drawing nothing.
//
// Sources: a clip (VideoClip, from content) or a URL. A URL's media is what the host registered
// for it (VideoMedia::Register, per world: length and frame rate, or a failure); a URL nobody
// registered cannot be opened.
//
// Timing, in the player's Update (so only while it is enabled on an active object), by the
// unscaled delta:
// - Play on a player that is not prepared starts preparing it; the preparation ends at its next
//   Update: the media opens (prepareCompleted; or errorReceived with a message, and the player
//   stops), frameCount and length become known.
// - A playing player's first frame shows at that Update too (started, frame 0, time 0). With
//   waitForFirstFrame (the default) its clock starts from the next Update; without it the clock
//   has run since Play, so that first Update already counts its delta.
// - Then each Update adds the unscaled delta to time; frame = floor(time x frameRate), at most
//   frameCount - 1. Reaching the length raises loopPointReached: a looping player wraps round,
//   another stays on its last frame, stopped playing (isPlaying false, still prepared).
// - Pause keeps the position; Play goes on from it. Stop ends playback and preparation: time 0,
//   frame -1, not prepared. Disabling the component stops it.
// - The application going to the background (OnApplicationPause(true)) pauses a playing
//   player, as the platform's decoder does; coming back does not resume it: the game calls Play.
// - Seeking (SetTime, SetFrame) clamps to the media: time to [0, length], frame to
//   [0, frameCount - 1]; it needs a prepared player (else it only sets where playback starts).
//
// A player without media (no clip, no URL) answers Play with errorReceived. frameCount is 0
// until a URL is prepared; a clip's is known at once.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/video/video_clip.h"

namespace engine {

enum class VideoSource { VideoClip = 0, Url = 1 };

// What the host says lies behind a URL, per world.
class VideoMedia {
public:
    static void Register(const std::string& url, double length, double frameRate);
    // Opening the URL fails with `message`.
    static void RegisterFailure(const std::string& url, const std::string& message);
    static void Forget(const std::string& url);
};

class VideoPlayer : public GameBehaviour {
    ENGINE_OBJECT(VideoPlayer, GameBehaviour)
public:
    VideoSource source() const { return m_Source; }
    void SetSource(VideoSource value);
    const std::string& url() const { return m_Url; }
    // Sets the source to Url; a different URL stops what plays.
    void SetUrl(std::string url);
    VideoClip* clip() const { return m_Clip.get(); }
    // Sets the source to VideoClip; a different clip stops what plays.
    void SetClip(VideoClip* clip);

    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool value) { m_PlayOnAwake = value; }
    bool waitForFirstFrame() const { return m_WaitForFirstFrame; }
    void SetWaitForFirstFrame(bool value) { m_WaitForFirstFrame = value; }
    bool isLooping() const { return m_IsLooping; }
    void SetIsLooping(bool value) { m_IsLooping = value; }

    void Prepare();
    void Play();
    void Pause();
    void Stop();
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool canSetTime() const { return true; }

    // Seconds into the media.
    double time() const { return time_; }
    void SetTime(double seconds);
    // The frame shown; -1 before the first.
    std::int64_t frame() const { return frame_; }
    void SetFrame(std::int64_t frame);
    std::uint64_t frameCount() const;
    double frameRate() const;
    double length() const;

    // Raised with the player.
    Event<VideoPlayer*>& prepareCompleted() { return prepareCompleted_; }
    Event<VideoPlayer*>& started() { return started_; }
    // The end of the media was reached (also each round of a looping player).
    Event<VideoPlayer*>& loopPointReached() { return loopPointReached_; }
    Event<VideoPlayer*, const std::string&>& errorReceived() { return errorReceived_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void Fail(const std::string& message);
    void UpdateFrame();

    VideoSource m_Source = VideoSource::VideoClip;
    std::string m_Url;
    Ref<VideoClip> m_Clip;
    bool m_PlayOnAwake = true;
    bool m_WaitForFirstFrame = true;
    bool m_IsLooping = false;

    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool firstFrameShown_ = false;
    bool clockRuns_ = false;
    double time_ = 0;
    std::int64_t frame_ = -1;
    double mediaLength_ = 0;
    double mediaFrameRate_ = 0;
    std::uint64_t mediaFrameCount_ = 0;

    Event<VideoPlayer*> prepareCompleted_;
    Event<VideoPlayer*> started_;
    Event<VideoPlayer*> loopPointReached_;
    Event<VideoPlayer*, const std::string&> errorReceived_;
};

}  // namespace engine
