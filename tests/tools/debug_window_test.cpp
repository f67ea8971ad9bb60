// The time-scale utility's modes and the debug window's log history.
#include <gtest/gtest.h>

#include "engine/loop/time.h"
#include "tests/kit/world_test.h"
#include "tools/debug_window/debug_time_scale_utility.h"
#include "tools/debug_window/log_history_service.h"
#include "tools/debug_window/parse_utilities.h"

namespace {

using Quillmoth::DebugWindow::LogHistoryService;
using Quillmoth::DebugWindow::LogMessage;
using Quillmoth::DebugWindow::RingBuffer;
using Mode = DebugTimeScaleUtility::PlaybackMode;

class DebugWindowTest : public testkit::WorldTest {};

// Each mode has a stored speed, and changing it touches the engine's time scale just while that
// mode is running.
TEST_F(DebugWindowTest, TimeScaleModesFollowTheirSpeedsOnlyWhileRunning) {
    EXPECT_EQ(DebugTimeScaleUtility::playbackMode(), Mode::Default);
    EXPECT_FLOAT_EQ(DebugTimeScaleUtility::SlowMoSpeed(), 0.1f);
    DebugTimeScaleUtility::FastForward();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    // Fast forward is running, so the scale stays at 3; the new 0.25 is used once slow motion
    // starts.
    DebugTimeScaleUtility::SetSlowMoSpeed(0.25f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    DebugTimeScaleUtility::SlowMo();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);

    DebugTimeScaleUtility::Pause();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    DebugTimeScaleUtility::DefaultSpeed();
    DebugTimeScaleUtility::SetFastForwardSpeed(5.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Setting the scale directly changes no mode, so the mode still reads Default at a scale of 2.
    DebugTimeScaleUtility::SetTimeScale(2.0f);
    EXPECT_EQ(DebugTimeScaleUtility::playbackMode(), Mode::Default);
    EXPECT_EQ(Quillmoth::DebugWindow::ParseUtilities::ToDisplayText(
                  DebugTimeScaleUtility::playbackMode()),
              "Default");
}

// Each test's world starts with the defaults, whatever an earlier test left.
TEST_F(DebugWindowTest, TimeScaleStateBelongsToTheWorld) {
    EXPECT_EQ(DebugTimeScaleUtility::playbackMode(), Mode::Default);
    EXPECT_FLOAT_EQ(DebugTimeScaleUtility::SlowMoSpeed(), 0.1f);
    EXPECT_FLOAT_EQ(DebugTimeScaleUtility::FastForwardSpeed(), 3.0f);
    // These values are left changed on purpose: if they outlived the world, repeating this test
    // would fail at the checks above.
    DebugTimeScaleUtility::SetSlowMoSpeed(0.5f);
    DebugTimeScaleUtility::SetFastForwardSpeed(9.0f);
    DebugTimeScaleUtility::Pause();
}

TEST(RingBufferTest, KeepsTheNewestItemsOldestFirst) {
    RingBuffer<int> three(3);
    // Five items go into three places: 4 replaces 1 and 5 replaces 2, so iteration yields 3, 4, 5.
    for (int i = 1; i <= 5; ++i) three.Add(i);
    EXPECT_EQ(std::vector<int>(three.begin(), three.end()), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(three.Count(), 3u);
    RingBuffer<int> one(1);
    one.Add(1);
    one.Add(2);
    EXPECT_EQ(one.Collection().front(), 2);
    for (int bad : {0, -4}) {
        // Reaching `ADD_FAILURE` means the constructor accepted the size. The message must quote
        // the rejected number, for both zero and a negative size.
        try {
            RingBuffer<int> none(bad);
            ADD_FAILURE();
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "invalid max size " + std::to_string(bad) + ", must be greater than zero.");
        }
    }
}

TEST_F(DebugWindowTest, TheHistoryRecordsEveryLevelUntilDisposed) {
    // Room for two messages and three logged: "a" leaves the store, yet the subscriber has heard
    // all three.
    LogHistoryService history(2);
    std::vector<std::string> heard;
    auto listening =
        history.LogReceived().Subscribe([&](const LogMessage& m) { heard.push_back(m.Message); });
    engine::Debug::Log("a");
    engine::Debug::LogWarning("b");
    engine::Debug::LogError("c");
    ASSERT_EQ(history.Count(), 2u);
    auto kept = history.Messages();
    EXPECT_EQ(kept[0].Message, "b");
    EXPECT_FALSE(kept[0].IsErrorType());
    EXPECT_TRUE(kept[1].IsErrorType());
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"}));

    history.Dispose();
    // After disposal a new message reaches neither the store nor the subscriber, but what was kept
    // can still be read.
    engine::Debug::Log("d");
    EXPECT_EQ(history.Messages().back().Message, "c");
    EXPECT_EQ(heard.size(), 3u);

    // The text form is the level, the message, a blank line and then the trace. Assert and
    // Exception count as errors alongside Error.
    LogMessage warning{"a", "t", engine::LogType::Warning};
    EXPECT_EQ(warning.ToString(), "Warning: a\n\nt");
    EXPECT_TRUE((LogMessage{"", "", engine::LogType::Assert}).IsErrorType());
    EXPECT_TRUE((LogMessage{"", "", engine::LogType::Exception}).IsErrorType());
}

}  // namespace
