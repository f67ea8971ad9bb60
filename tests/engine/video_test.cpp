// The video player stand-in: preparation, the first frame, playback in simulated time, the end,
// seeking and the application's pause.
#include <string>
#include <vector>

#include "engine/app/application_pause.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// A test starts with a player that stays idle until told to play and a list that records its
// callbacks in order, so a whole sequence can be compared at once.
class VideoTest : public testkit::WorldTest {
protected:
    VideoPlayer* player = Spawn<VideoPlayer>("Video");
    // Two seconds at 10 frames a second make 20 frames, so a simulated step of 0.1 s is one video
    // frame.
    VideoClip* clip = MakeClip(2.0, 10);
    std::vector<std::string> events;

    void SetUp() override {
        player->SetPlayOnAwake(false);
        player->prepareCompleted().Add([this](VideoPlayer*) { events.push_back("prepared"); });
        player->started().Add([this](VideoPlayer*) { events.push_back("started"); });
        player->loopPointReached().Add([this](VideoPlayer*) { events.push_back("end"); });
        player->errorReceived().Add(
            [this](VideoPlayer*, const std::string& m) { events.push_back("error " + m); });
    }
    static VideoClip* MakeClip(double length, double fps) {
        auto* c = ConfigAsset::CreateInstance<VideoClip>();
        c->SetLength(length);
        c->SetFrameRate(fps);
        return c;
    }
};

TEST_F(VideoTest, AClipPlaysFromItsFirstFrameToItsEndInSimulatedTime) {
    player->SetClip(clip);
    EXPECT_EQ(player->frameCount(), 20u);  // known from the clip at once
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    // This step completes preparation and starts playback without moving the clock, so n steps
    // after Play give n - 1 steps of video time.
    Frames(1, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started"}));
    EXPECT_EQ(player->frame(), 0);
    EXPECT_DOUBLE_EQ(player->time(), 0);  // waiting for the first frame: the clock starts now
    Frames(5, 0.1f);
    EXPECT_NEAR(player->time(), 0.5, 1e-6);
    EXPECT_EQ(player->frame(), 5);
    // With the five steps above these make 20 clock steps, or 2.0 s. Time stops at the length and
    // the frame at index 19, the last of 20.
    Frames(15, 0.1f);
    EXPECT_EQ(events.back(), "end");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->frame(), 19);
    EXPECT_DOUBLE_EQ(player->time(), 2.0);
}

TEST_F(VideoTest, WithoutTheFirstFrameWaitTheClockRunsFromThePlay) {
    player->SetClip(clip);
    player->SetWaitForFirstFrame(false);
    player->Play();
    // The same single step that leaves the time at 0 in the test above already counts here.
    Frames(1, 0.1f);
    EXPECT_NEAR(player->time(), 0.1, 1e-6);
}

TEST_F(VideoTest, PauseSeekLoopAndStop) {
    player->SetClip(clip);
    player->SetIsLooping(true);
    player->Play();
    Frames(6, 0.1f);
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    Frames(3, 0.1f);
    EXPECT_NEAR(player->time(), 0.5, 1e-6);
    struct Case {
        double set, expected;
    };
    // Seeking also works while paused and clamps to the clip's range: -4 becomes 0 and 9 becomes
    // the length, 2.
    for (const Case& c : {Case{1.25, 1.25}, Case{-4, 0}, Case{9, 2}}) {
        player->SetTime(c.set);
        EXPECT_DOUBLE_EQ(player->time(), c.expected);
    }
    player->SetFrame(50);
    EXPECT_EQ(player->frame(), 19);
    // The paused clip is still prepared, so no step is lost on resuming: 1.85 + 0.3 = 2.15, which
    // wraps to 0.15.
    player->SetTime(1.85);
    player->Play();
    Frames(3, 0.1f);  // round the end: a looping player goes on from the start
    EXPECT_EQ(events.back(), "end");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.15, 1e-6);
    // Stop drops the preparation too, and frame -1 tells this state apart from standing on frame
    // 0.
    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->frame(), -1);
    EXPECT_DOUBLE_EQ(player->time(), 0);
}

TEST_F(VideoTest, UrlsOpenWhatTheHostRegisteredAndFailOtherwise) {
    // 3 s at 25 frames a second give the 75 frames expected once preparation is done.
    VideoMedia::Register("https://example.org/v.mp4", 3, 25);
    player->SetUrl("https://example.org/v.mp4");
    EXPECT_EQ(player->frameCount(), 0u);  // unknown until prepared
    player->Prepare();
    Frames(1);
    EXPECT_EQ(player->frameCount(), 75u);
    EXPECT_EQ(events, std::vector<std::string>{"prepared"});
    EXPECT_FALSE(player->isPlaying());

    events.clear();
    VideoMedia::RegisterFailure("https://example.org/bad.mp4", "Codec not supported");
    // The first URL fails with its registered message, the second was never registered and gets a
    // general one.
    for (const char* url : {"https://example.org/bad.mp4", "https://example.org/none.mp4"}) {
        player->SetUrl(url);
        player->Play();
        Frames(1);
        EXPECT_FALSE(player->isPlaying());
    }
    player->SetUrl("");
    // No frame runs after this call, so the third error has to arrive synchronously.
    player->Play();
    EXPECT_EQ(events,
              (std::vector<std::string>{"error Codec not supported",
                                        "error Cannot open the URL https://example.org/none.mp4",
                                        "error No video source to play"}));
}

TEST_F(VideoTest, TheAppGoingToTheBackgroundPausesAndComingBackDoesNotResume) {
    player->SetClip(clip);
    player->Play();
    // One step to start and two on the clock give the 0.2 s that must still stand at the end.
    Frames(3, 0.1f);
    ApplicationPause::SetPaused(true);
    EXPECT_FALSE(player->isPlaying());
    ApplicationPause::SetPaused(false);
    Frames(2, 0.1f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.2, 1e-6);
    // Disabling the component ends playback.
    player->Play();
    // Unlike reaching the end of the clip, disabling also loses the preparation.
    player->SetEnabled(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
}

}  // namespace
