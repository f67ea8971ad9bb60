#include "ui/video_playback_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/core_test.h"

namespace {

using namespace Quillmoth::VideoPlayback;

class VideoPlaybackServiceTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        service->VideoEnded().Add([this](const VideoPlaybackEndedEventArgs& e) {
            events.push_back("ended " + e.FileName);
        });
        service->VideoStarted().Add([this](const VideoPlaybackStartedEventArgs& e) {
            events.push_back("started " + e.FileName);
        });
    }

    VideoPlaybackEndedCallback Record() {
        return [this](const VideoPlaybackEndedEventArgs& e) {
            reports.push_back(e);
            events.push_back("callback");
        };
    }

    VideoPlaybackService* service = VideoPlaybackService::Instance();
    std::vector<VideoPlaybackEndedEventArgs> reports;
    std::vector<std::string> events;
};

TEST_F(VideoPlaybackServiceTest, AVideoPlayedToItsEndReportsCompletedBeforeTheEndedEvent) {
    service->PlayFullscreen(std::string("https://example.org/a.mp4"), Record());
    EXPECT_TRUE(service->IsPlaying());
    service->PlayFullscreen(std::string("https://example.org/b.mp4"),
                            Record());  // ignored while playing
    service->CompletePlayback();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].State, VideoPlaybackEndedState::Completed);
    EXPECT_EQ(reports[0].FileName, "https://example.org/a.mp4");
    EXPECT_EQ(reports[0].NormalizedPlayBack, 1.0f);
    // Every accepted request first stops what was there: a Stopped end with the old name.
    EXPECT_EQ(events, (std::vector<std::string>{"ended ", "started https://example.org/a.mp4",
                                                "callback", "ended https://example.org/a.mp4"}));
    EXPECT_FALSE(service->IsPlaying());
}

TEST_F(VideoPlaybackServiceTest, MissingSourcesAreRefusedWithAnErrorAndNoReport) {
    service->PlayFullscreen(std::string(), Record());
    service->PlayFullscreen(VideoKey{}, Record());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[VideoPlaybackSerice::PlayFullScreen] No url string passed"));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "[VideoPlaybackService::PlayFullScreen] No IKeyEvaluator video key passed"));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(VideoPlaybackServiceTest, TheBackKeyStopsTheVideo) {
    service->PlayFullscreen(VideoKey{"Video/Intro"}, Record());
    service->BackButton();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].State, VideoPlaybackEndedState::Stopped);
    EXPECT_EQ(reports[0].FileName, "Video/Intro");
}

}  // namespace
