/*
 * Drives the full-screen video service frame by frame and checks what each request reports: a
 * callback with an end state, and the shared started and ended events around it. SetUp mounts the
 * content, registers two URLs and logs the service's events; Record adds the callbacks to the same
 * log, so their order can be compared. Many tests begin with PlayFor, then act through the
 * service, the overlay's buttons or the app's pause state. A request made while a video plays is
 * refused, so a test must stop or pause the earlier video, or let it end, before it plays another.
 */
#include "ui/video/video_playback_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application_pause.h"
#include "engine/app/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"
#include "tests/ui/ui_test.h"
#include "ui/video/video_playback_view.h"

namespace {

using namespace Quillmoth::VideoPlayback;

constexpr const char* kUrl = "https://example.org/a.mp4";
constexpr const char* kOther = "https://example.org/b.mp4";

class VideoPlaybackServiceTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // Mounted before the service is asked for, since its overlay comes from this content.
        MountShippedContent();
        // The first video lasts 10 seconds, which the positions below rest on: 5 seconds in is a
        // normalized 0.5.
        engine::VideoMedia::Register(kUrl, 10, 30);
        engine::VideoMedia::Register(kOther, 4, 25);
        service = VideoPlaybackService::Instance();
        service->VideoEnded().Add([this](const VideoPlaybackEndedEventArgs& e) {
            events.push_back("ended " + e.FileName);
        });
        service->VideoStarted().Add([this](const VideoPlaybackStartedEventArgs& e) {
            events.push_back("started " + e.FileName);
        });
    }

    // Keeps the full report and also marks the event log, which shows whether the callback came
    // before or after the ended event.
    VideoPlaybackEndedCallback Record() {
        return [this](const VideoPlaybackEndedEventArgs& e) {
            reports.push_back(e);
            events.push_back("callback");
        };
    }
    VideoPlaybackView& View() { return *service->View(); }
    engine::VideoPlayer& Player() { return *service->Player(); }
    // Reads the object's own active flag; it says nothing of the controls' alpha, which fades
    // separately.
    static bool Shown(engine::Component* c) { return c->sceneObject()->activeSelf(); }
    // Plays the URL and runs until its clock has run `seconds`.
    void PlayFor(const std::string& url, double seconds) {
        service->PlayFullscreen(url, Record());
        Frames(2);  // prepared, then the first frame
        Seconds(seconds);
    }

    VideoPlaybackService* service = nullptr;
    std::vector<VideoPlaybackEndedEventArgs> reports;
    std::vector<std::string> events;
};

TEST_F(VideoPlaybackServiceTest, TheOverlayComesFromContentHiddenUnderTheService) {
    ASSERT_NE(service->View(), nullptr);
    EXPECT_EQ(View().transform()->parent(), service->transform());
    EXPECT_FALSE(View().sceneObject()->activeSelf());
    // Playback must begin on request, not when the overlay wakes.
    EXPECT_FALSE(Player().playOnAwake());
    EXPECT_TRUE(Player().waitForFirstFrame());
}

TEST_F(VideoPlaybackServiceTest, AUrlVideoPlayedToItsEndReportsCompletedBeforeTheEndedEvent) {
    service->PlayFullscreen(std::string(kUrl), Record());
    EXPECT_TRUE(service->IsPlaying());
    EXPECT_TRUE(View().sceneObject()->activeSelf());
    // The screen is kept awake while the video plays and goes back to the system's setting when it
    // ends.
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // The extra 0.2 seconds leave room for the frames spent preparing before the clock of the
    // 10-second video starts.
    Seconds(10.2);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].State, VideoPlaybackEndedState::Completed);
    EXPECT_EQ(reports[0].FileName, kUrl);
    EXPECT_FLOAT_EQ(reports[0].NormalizedPlayBack, 1.0f);
    // The request first stops what the service had (nothing: an ended event without a name).
    EXPECT_EQ(events, (std::vector<std::string>{"ended ", std::string("started ") + kUrl,
                                                "callback", std::string("ended ") + kUrl}));
    EXPECT_FALSE(service->IsPlaying());
    EXPECT_FALSE(View().sceneObject()->activeSelf());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
}

TEST_F(VideoPlaybackServiceTest, SkipHalfwayReportsStoppedNearTheMiddle) {
    service->SetUIMode(UIMode::Simple);
    PlayFor(kUrl, 5);
    View().SkipButton()->onClick().Invoke();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].State, VideoPlaybackEndedState::Stopped);
    // 5 of 10 seconds gives 0.5; the tolerance of 0.01 is a tenth of a second of playback.
    EXPECT_NEAR(reports[0].NormalizedPlayBack, 0.5f, 0.01f);
    EXPECT_EQ(Player().clip(), nullptr);
    EXPECT_FALSE(Player().isPlaying());
}

TEST_F(VideoPlaybackServiceTest, SeeksStayInsideTheVideo) {
    struct Case {
        double at;
        float seconds;
        double expected;
    };
    // The target is held between 0 and 9, one second before the end of the 10-second video: 9 + 15
    // = 24 and 2 + 15 = 17 both give 9, and 5 - 15 = -10 gives 0.
    for (const Case& c : {Case{9, 15, 9}, Case{5, -15, 0}, Case{2, 15, 9}}) {
        SCOPED_TRACE(c.at);
        PlayFor(kUrl, c.at);
        service->Seek(c.seconds);
        EXPECT_NEAR(Player().time(), c.expected, 0.05);
        // The next PlayFor would be refused while this video still plays.
        service->StopPlayback();
    }
    // The buttons seek by 15 seconds.
    PlayFor(kUrl, 1);
    // From 1 second, 1 + 15 = 16 is cut to 9; from there the rewind's 9 - 15 = -6 is raised to 0.
    View().FastForwardButton()->onClick().Invoke();
    EXPECT_NEAR(Player().time(), 9, 0.05);
    View().RewindButton()->onClick().Invoke();
    EXPECT_NEAR(Player().time(), 0, 0.05);
}

TEST_F(VideoPlaybackServiceTest, TheModeChoosesTheExitButtonsAndTheControls) {
    struct Case {
        UIMode mode;
        bool back, skip, controls;
    };
    // Skip and back are alternatives: Simple gives skip alone, Controls gives back with the
    // playback buttons, and None gives neither.
    for (const Case& c :
         {Case{UIMode::Simple, false, true, false}, Case{UIMode::Controls, true, false, true},
          Case{UIMode::None, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        service->SetUIMode(c.mode);
        service->PlayFullscreen(std::string(kUrl), Record());
        Frames(1);
        EXPECT_EQ(Shown(View().BackButton()), c.back);
        EXPECT_EQ(Shown(View().SkipButton()), c.skip);
        EXPECT_EQ(Shown(View().PlayPauseButton()), c.controls);
        EXPECT_EQ(Shown(View().RewindButton()), c.controls);
        EXPECT_EQ(Shown(View().FastForwardButton()), c.controls);
        service->StopPlayback();
    }
}

TEST_F(VideoPlaybackServiceTest, PausingShowsPlayAndTheControlsForTwoSeconds) {
    service->SetUIMode(UIMode::Controls);
    PlayFor(kUrl, 3);
    engine::CanvasGroup* controls = View().ControlsGroup();
    EXPECT_FLOAT_EQ(controls->alpha(), 0.0f);  // faded out 2 s after the start
    auto* image = View().PlayPauseButton()->sceneObject()->GetComponent<engine::Image>();
    // Read while the video plays, so this is the pause icon that the checks after each press
    // compare with.
    auto* pauseSprite = image->sprite();
    View().PlayPauseButton()->onClick().Invoke();
    EXPECT_FALSE(Player().isPlaying());
    EXPECT_FALSE(service->IsPlaying());
    EXPECT_NE(image->sprite(), pauseSprite);
    // Pausing brings the controls back and starts their two seconds again: after 1 second they are
    // opaque, after 3 they have faded.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(controls->alpha(), 1.0f);
    EXPECT_TRUE(controls->interactable());
    Seconds(2.0);
    EXPECT_FLOAT_EQ(controls->alpha(), 0.0f);
    // A faded group that still blocked raycasts would catch touches unseen.
    EXPECT_FALSE(controls->blocksRaycasts());
    // The fade must not resume the video: a second later the clock has to read exactly the same.
    double at = Player().time();
    Seconds(1.0);
    EXPECT_DOUBLE_EQ(Player().time(), at);
    // Invoke runs the click handlers directly, so it works although the controls are faded and
    // take no touches.
    View().PlayPauseButton()->onClick().Invoke();
    EXPECT_EQ(image->sprite(), pauseSprite);
    EXPECT_TRUE(service->IsPlaying());
    Seconds(1.0);
    // 0.9 instead of a full second allows for frames spent on resuming.
    EXPECT_GT(Player().time(), at + 0.9);
}

TEST_F(VideoPlaybackServiceTest, TheAppComingBackResumesOnlyAVideoThatWasPlaying) {
    PlayFor(kUrl, 1);
    // No frame runs between these calls and their checks, so pausing and resuming must both take
    // effect at once.
    engine::ApplicationPause::SetPaused(true);
    EXPECT_FALSE(Player().isPlaying());
    engine::ApplicationPause::SetPaused(false);
    EXPECT_TRUE(Player().isPlaying());
    // A video the user paused stays paused.
    service->TogglePlayPause();
    engine::ApplicationPause::SetPaused(true);
    engine::ApplicationPause::SetPaused(false);
    // Long enough to catch a late resume. The empty reports show that neither kind of pause ends
    // the video.
    Seconds(2.5);
    EXPECT_FALSE(Player().isPlaying());
    EXPECT_TRUE(reports.empty());
}

TEST_F(VideoPlaybackServiceTest, ARefusedRequestIsAnsweredAtOnceWithErrorAndNoEndedEvent) {
    PlayFor(kUrl, 1);
    std::vector<VideoPlaybackEndedEventArgs> refused;
    auto keep = [&](const VideoPlaybackEndedEventArgs& e) { refused.push_back(e); };
    // No frame runs before the checks, so both the URL and the key request are answered inside the
    // call. The playing video keeps its path, and the log has no entry from its own callback.
    service->PlayFullscreen(std::string(kOther), keep);
    service->PlayFullscreen(VideoKey{"Video/Clips/ParentCentreIntro"}, keep);
    ASSERT_EQ(refused.size(), 2u);
    for (const auto& e : refused) {
        EXPECT_EQ(e.State, VideoPlaybackEndedState::Error);
        EXPECT_FLOAT_EQ(e.NormalizedPlayBack, 0.0f);
    }
    EXPECT_EQ(service->AssetPath(), kUrl);
    EXPECT_TRUE(Player().isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"ended ", std::string("started ") + kUrl}));
    service->StopPlayback();

    // An accepted request would first log an ended event without a name. The last entry is still
    // the one from StopPlayback, so an empty request is turned down before that step.
    refused.clear();
    service->PlayFullscreen(std::string(), keep);
    service->PlayFullscreen(VideoKey{}, keep);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[VideoPlaybackSerice::PlayFullScreen] No url string passed"));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "[VideoPlaybackService::PlayFullScreen] No IKeyEvaluator video key passed"));
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[1].State, VideoPlaybackEndedState::Error);
    EXPECT_EQ(events.back(), std::string("ended ") + kUrl);  // the stop's, nothing after it
}

// A key has to be loaded first, so playing begins a frame after the call, and the path reported is
// the clip's source, not the key.
TEST_F(VideoPlaybackServiceTest, AClipFromContentPlaysUnderItsSourcePath) {
    service->PlayFullscreen(VideoKey{"Video/Clips/ParentCentreIntro"}, Record());
    EXPECT_FALSE(service->IsPlaying());  // loading
    Frames(1);
    EXPECT_TRUE(service->IsPlaying());
    EXPECT_EQ(service->AssetPath(), "Video/ParentCentreIntro.mp4");
    ASSERT_NE(Player().clip(), nullptr);
    EXPECT_EQ(Player().frameCount(), 180u);
    // Enough time for all 180 frames to run out.
    Seconds(6.5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].State, VideoPlaybackEndedState::Completed);
    EXPECT_EQ(reports[0].FileName, "Video/ParentCentreIntro.mp4");
}

TEST_F(VideoPlaybackServiceTest, AClipThatFailsToLoadGivesOneErrorReport) {
    service->PlayFullscreen(VideoKey{"Video/Clips/Missing"}, Record());
    // Three frames give the failure time to arrive, and a second report time to show up if there
    // were one.
    Frames(3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].State, VideoPlaybackEndedState::Error);
    EXPECT_FLOAT_EQ(reports[0].NormalizedPlayBack, 0.0f);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[VideoPlaybackService::HandleVideoLoaded] Video load "
                        "error (Failed)"));
    EXPECT_FALSE(View().sceneObject()->activeSelf());
    // A URL the player cannot open ends the same way, once.
    service->PlayFullscreen(std::string("https://example.org/unknown.mp4"), Record());
    Frames(3);
    // One more report than before: the failed load left the service free to take this request, and
    // the URL, which SetUp does not register, failed once.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].State, VideoPlaybackEndedState::Error);
}

TEST_F(VideoPlaybackServiceTest, ANewRequestEndsTheEarlierOneAsStoppedFirst) {
    PlayFor(kUrl, 2);
    service->TogglePlayPause();  // paused by the user: a new request is accepted
    service->PlayFullscreen(std::string(kOther), Record());
    // No frame has run: the earlier request was closed inside the new call, under its own name,
    // and the service already points to the new video.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].State, VideoPlaybackEndedState::Stopped);
    EXPECT_EQ(reports[0].FileName, kUrl);
    EXPECT_EQ(service->AssetPath(), kOther);
    // The back key stops the new one.
    service->BackButton();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].State, VideoPlaybackEndedState::Stopped);
    EXPECT_EQ(reports[1].FileName, kOther);
    EXPECT_FLOAT_EQ(reports[1].NormalizedPlayBack, 0.0f);  // no frame shown yet
}

}  // namespace
