/*
 * Simulates video playback as a small state machine driven by Update. Play and Prepare only set
 * flags; the next Update opens the media, from the clip or from the current world's URL table, and
 * copies its length, rate and frame count into the player. Later Updates add the unscaled delta to
 * time_ and derive frame_ from it. Stop is the common reset, used on a change of source, on
 * failure and on disable. Events are raised from inside these methods, so a listener may call back
 * into the player.
 */
#include "engine/video/video_player.h"

#include <cmath>
#include <map>

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"

namespace engine {

template <>
struct EnumNames<VideoSource> {
    static const std::vector<std::pair<VideoSource, const char*>>& Get() {
        static const std::vector<std::pair<VideoSource, const char*>> names = {
            {VideoSource::VideoClip, "VideoClip"}, {VideoSource::Url, "Url"}};
        return names;
    }
};

namespace {

struct Media {
    double length = 0;
    double frameRate = 0;
    std::string failure;  // non-empty: opening fails so
};

// The host's URL table of one world.
struct VideoMediaTable {
    explicit VideoMediaTable(World&) {}
    std::map<std::string, Media> urls;
};

// Looked up on each call, so a registration belongs to the world that is current at that moment.
VideoMediaTable& Table() {
    return World::Current().GetSystem<VideoMediaTable>();
}

// Rounds exactly as VideoClip::frameCount does, so a clip's count does not shift when it becomes
// prepared.
std::uint64_t FramesOf(double length, double frameRate) {
    if (length <= 0 || frameRate <= 0) return 0;
    return static_cast<std::uint64_t>(std::llround(length * frameRate));
}

}  // namespace

void VideoMedia::Register(const std::string& url, double length, double frameRate) {
    // Replaces what the URL had before, a failure included. A player copies these numbers when it
    // prepares, so one already prepared keeps the old ones.
    Table().urls[url] = Media{length < 0 ? 0 : length, frameRate < 0 ? 0 : frameRate, {}};
}

void VideoMedia::RegisterFailure(const std::string& url, const std::string& message) {
    // An empty failure text means the media opens, so an empty message has to be replaced with a
    // real one.
    Table().urls[url] = Media{0, 0, message.empty() ? "Cannot open the media" : message};
}

void VideoMedia::Forget(const std::string& url) {
    Table().urls.erase(url);
}

void VideoPlayer::SetSource(VideoSource value) {
    if (m_Source == value) return;
    // The cached length, rate and frame count belong to the old source, so they are cleared before
    // the switch.
    Stop();
    m_Source = value;
}

void VideoPlayer::SetUrl(std::string url) {
    if (m_Source == VideoSource::Url && m_Url == url) return;
    Stop();
    m_Source = VideoSource::Url;
    m_Url = std::move(url);
}

void VideoPlayer::SetClip(VideoClip* clip) {
    if (m_Source == VideoSource::VideoClip && m_Clip.get() == clip) return;
    Stop();
    m_Source = VideoSource::VideoClip;
    m_Clip = clip;
}

std::uint64_t VideoPlayer::frameCount() const {
    // Once prepared, the values copied at opening count, even if the clip asset is changed later.
    if (prepared_) return mediaFrameCount_;
    if (m_Source == VideoSource::VideoClip)
        if (auto* c = m_Clip.get()) return c->frameCount();
    return 0;
}

double VideoPlayer::frameRate() const {
    if (prepared_) return mediaFrameRate_;
    if (m_Source == VideoSource::VideoClip)
        if (auto* c = m_Clip.get()) return c->frameRate();
    return 0;
}

double VideoPlayer::length() const {
    if (prepared_) return mediaLength_;
    if (m_Source == VideoSource::VideoClip)
        if (auto* c = m_Clip.get()) return c->length();
    return 0;
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    preparing_ = true;
}

void VideoPlayer::Play() {
    if (playing_) return;
    bool hasMedia = m_Source == VideoSource::Url ? !m_Url.empty() : m_Clip.get() != nullptr;
    if (!hasMedia) {
        errorReceived_.Invoke(this, std::string("No video source to play"));
        return;
    }
    Prepare();
    playing_ = true;
    paused_ = false;
    // After a pause, or at a prepared player's end, the clock goes on at once.
    if (firstFrameShown_) clockRuns_ = true;
    // A player resting at its end would reach it again in the next Update, so Play rewinds it to
    // the start first.
    if (prepared_ && time_ >= mediaLength_ && !m_IsLooping) {
        time_ = 0;
        UpdateFrame();
    }
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    preparing_ = prepared_ = playing_ = paused_ = false;
    firstFrameShown_ = clockRuns_ = false;
    time_ = 0;
    frame_ = -1;
    mediaLength_ = mediaFrameRate_ = 0;
    mediaFrameCount_ = 0;
}

void VideoPlayer::SetTime(double seconds) {
    double limit = length();
    time_ = seconds < 0 ? 0 : (seconds > limit ? limit : seconds);
    if (prepared_ && firstFrameShown_) UpdateFrame();
}

void VideoPlayer::SetFrame(std::int64_t frame) {
    double fps = frameRate();
    if (fps <= 0) return;
    // Converted to signed before subtracting, so a count of 0 gives -1 rather than a huge number.
    // The order of the two clamps below then turns that into frame 0.
    std::int64_t last = static_cast<std::int64_t>(frameCount()) - 1;
    if (frame > last) frame = last;
    if (frame < 0) frame = 0;
    SetTime(static_cast<double>(frame) / fps);
    // The frame asked for, not one a rounding of the time might give.
    if (prepared_ && firstFrameShown_) frame_ = frame;
}

void VideoPlayer::UpdateFrame() {
    if (mediaFrameCount_ == 0) {
        frame_ = -1;
        return;
    }
    auto f = static_cast<std::int64_t>(std::floor(time_ * mediaFrameRate_));
    auto last = static_cast<std::int64_t>(mediaFrameCount_) - 1;
    // The clamp matters at the very end: 10 s at 30 frames a second gives floor(300) = 300, while
    // the last frame is 299.
    frame_ = f > last ? last : (f < 0 ? 0 : f);
}

void VideoPlayer::Fail(const std::string& message) {
    // Resets before raising the event, so a listener that sets another source and calls Play is
    // not undone by the reset.
    Stop();
    errorReceived_.Invoke(this, message);
}

void VideoPlayer::Start() {
    if (m_PlayOnAwake) Play();
}

void VideoPlayer::Update() {
    float dt = Time::unscaledDeltaTime();
    if (preparing_) {
        // Cleared before anything can fail or raise an event, so each request is handled once.
        preparing_ = false;
        if (m_Source == VideoSource::Url) {
            auto it = Table().urls.find(m_Url);
            if (it == Table().urls.end()) {
                Fail("Cannot open the URL " + m_Url);
                return;
            }
            if (!it->second.failure.empty()) {
                Fail(it->second.failure);
                return;
            }
            mediaLength_ = it->second.length;
            mediaFrameRate_ = it->second.frameRate;
        } else {
            VideoClip* clip = m_Clip.get();
            if (!clip) {
                Fail("The video clip is gone");
                return;
            }
            mediaLength_ = clip->length();
            mediaFrameRate_ = clip->frameRate();
        }
        mediaFrameCount_ = FramesOf(mediaLength_, mediaFrameRate_);
        prepared_ = true;
        // The position may have been set before the media was opened, against a length that no
        // longer holds.
        if (time_ > mediaLength_) time_ = mediaLength_;
        prepareCompleted_.Invoke(this);
        // Read after the event, since its listener may have called Play or Stop.
        if (!playing_) return;
        firstFrameShown_ = true;
        UpdateFrame();
        started_.Invoke(this);
        clockRuns_ = true;
        if (m_WaitForFirstFrame) return;  // the clock starts from the next frame
    }
    if (!playing_ || !prepared_ || !clockRuns_) return;
    time_ += dt;
    if (time_ >= mediaLength_) {
        // The length check keeps fmod from dividing by zero, which would make time_ NaN. With a
        // length of 10, a time of 10.2 wraps to 0.2; a delta spanning several rounds still raises
        // the event once.
        if (m_IsLooping && mediaLength_ > 0) {
            time_ = std::fmod(time_, mediaLength_);
            UpdateFrame();
        } else {
            time_ = mediaLength_;
            UpdateFrame();
            // Cleared before loopPointReached, so a listener can call Play to start over; the
            // return after the event leaves that new state alone.
            playing_ = false;
        }
        loopPointReached_.Invoke(this);
        return;
    }
    UpdateFrame();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnApplicationPause(bool paused) {
    if (paused) Pause();
}

}  // namespace engine

// The looping flag is stored under the key m_Looping, which differs from its member's name.
ENGINE_REGISTER(engine::VideoPlayer, engine::GameBehaviour, "Engine.Video.VideoPlayer",
                t.Field("m_Source", &engine::VideoPlayer::m_Source);
                t.Field("m_Url", &engine::VideoPlayer::m_Url);
                t.Field("m_Clip", &engine::VideoPlayer::m_Clip);
                t.Field("m_PlayOnAwake", &engine::VideoPlayer::m_PlayOnAwake);
                t.Field("m_WaitForFirstFrame", &engine::VideoPlayer::m_WaitForFirstFrame);
                t.Field("m_Looping", &engine::VideoPlayer::m_IsLooping))
