/*
 * Plays short sessions on a SessionRunner over a test world and checks the exit code, the messages
 * and the number of frames stepped. Play parses and runs a text, while At plants a component that
 * acts on a chosen Update, so a log line, a quit or a content error lands on a known frame. At has
 * to be called before the Play that should reach its action. World, log record and frame counter
 * carry over from one Play to the next within a test, so the order of runs matters.
 */
#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/scene/component.h"
#include "player/log_record.h"
#include "player/session.h"
#include "tests/kit/world_test.h"

using namespace engine;
using namespace player;
using ::testing::ElementsAre;

namespace {

// Does one thing on its n-th Update: logs a line, quits the game, or reports broken content.
class OnUpdate : public GameBehaviour {
public:
    int at = 30;
    // Must be set before the Update numbered at, since calling an empty std::function throws.
    std::function<void()> action;
    void Update() override {
        // Counts this component's own updates, not global frames, and compares for equality, so
        // the action fires once, at the earliest on the first Update.
        if (++updates_ == at) action();
    }

private:
    int updates_ = 0;
};

}  // namespace

class SessionRunTest : public testkit::WorldTest {
protected:
    // Shared by all runs of one test: a line logged during an earlier Play still satisfies a later
    // wait-log.
    LogRecord record;

    void SetUp() override {
        LoadScene("SCN_A", [](Scene) {});
        // Taken after the load, so FramesRun counts from the point where SCN_A is in place.
        framesBefore = Time::frameCount();
    }

    // Parses (which must succeed) and plays `text` on a fresh runner over the fixture's world.
    SessionResult Play(std::string_view text, std::string file = "t.session") {
        auto parsed = ParseSession(text, std::move(file));
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a result; after a failed parse the run still goes ahead.
        EXPECT_TRUE(parsed.ok()) << ::testing::PrintToString(parsed.errors);
        SessionRunner runner(world, record);
        return runner.Run(parsed.session);
    }
    void At(int update, std::function<void()> action) {
        auto* c = Spawn<OnUpdate>("Actor");
        c->at = update;
        c->action = std::move(action);
    }
    // Sums the frames of all runs so far in the test, whereas SessionResult::frames covers a
    // single run.
    int FramesRun() const { return Time::frameCount() - framesBefore; }

    int framesBefore = 0;
};

TEST_F(SessionRunTest, WaitsAndFrameCountsStepSimulatedFrames) {
    struct Row {
        const char* session;
        int frames;
    };
    // Frames of 1/60 s until the time has passed: a partial frame counts as one.
    for (Row row :
         {Row{"wait 1", 60}, Row{"wait 0.5", 30}, Row{"wait 0", 0}, Row{"wait 0.01", 1},
          Row{"frames 7", 7}, Row{"frames 0", 0}, Row{"wait 0.5\nframes 3\nwait 0.25", 48}}) {
        // Read afresh for each row because the counter keeps rising. In the last row the commands
        // add up to 30 + 3 + 15 = 48 frames, and 0.01 s, 0.6 of a frame, rounds up to 1.
        int before = Time::frameCount();
        auto result = Play(row.session);
        EXPECT_EQ(result.exitCode, kExitPassed) << row.session;
        EXPECT_EQ(Time::frameCount() - before, row.frames) << row.session;
        EXPECT_EQ(result.frames, row.frames) << row.session;
    }
}

TEST_F(SessionRunTest, ExpectationsSeeWhatHappenedSoFar) {
    // The wait of 0.5 s is 30 frames, so the warning arrives on the last of them. Patterns see the
    // bare message across its newline: ^ matches at "spoken", not at the "[Warning]" that failure
    // messages print.
    At(30, [] { Debug::LogWarning("spoken\nin two lines"); });
    auto result = Play(
        "expect-no-log spoken\n"
        "expect-scene SCN_A\n"
        "wait 0.5\n"
        "expect-log ^spok.n\n"
        "expect-log two lines$\n");
    EXPECT_EQ(result.exitCode, kExitPassed) << ::testing::PrintToString(result.messages);
    EXPECT_TRUE(result.messages.empty());
}

TEST_F(SessionRunTest, TheFirstFailedExpectationEndsTheRunWithItsLine) {
    struct Row {
        const char* session;
        const char* message;
        int frames;
    };
    // The order of the rows matters. The warning is logged once, on the 30th update counted over
    // all rows: the first row ends at frame 0, before it, and the second row's wait passes it.
    // Swapped, "expect-log spoken" would hold.
    const Row rows[] = {
        {"expect-log spoken\nwait 1",
         "FAILED: t.session:1: expect-log spoken: no log line so far matches", 0},
        {"wait 1\nexpect-no-log sp.ken\nwait 1",
         "FAILED: t.session:2: expect-no-log sp.ken: a log line matches: [Warning] spoken\\nin two "
         "lines",
         60},
        {"# first\nframes 2\nexpect-scene SCN_B\nframes 5",
         "FAILED: t.session:3: expect-scene SCN_B: the active scene is 'SCN_A'", 2},
        // A wait that runs out fails with its line once its seconds have passed.
        {"# a\nwait-log ^never$ 0.5",
         "FAILED: t.session:2: wait-log ^never$ 0.5: no log line matches after 0.5 seconds", 30},
        {"wait-scene SCN_B 1",
         "FAILED: t.session:1: wait-scene SCN_B 1: the active scene is still 'SCN_A' after 1 "
         "seconds",
         60},
    };
    At(30, [] { Debug::LogWarning("spoken\nin two lines"); });
    for (const Row& row : rows) {
        auto result = Play(row.session);
        EXPECT_EQ(result.exitCode, kExitFailed) << row.session;
        EXPECT_THAT(result.messages, ElementsAre(row.message)) << row.session;
        EXPECT_EQ(result.frames, row.frames) << row.session;
    }
}

// A wait for a line or a scene runs frames until it holds (none when it holds at once) and
// fails with its line once its seconds have passed.
TEST_F(SessionRunTest, WaitsForALineOrASceneEndWhenItHolds) {
    world.RegisterScene("SCN_B", [](Scene) {});
    At(30, [] { Debug::Log("ready"); });
    At(45, [this] { world.LoadSceneAsync("SCN_B", LoadSceneMode::Single); });
    auto passed = [this](const char* session) {
        auto result = Play(session);
        EXPECT_EQ(result.exitCode, kExitPassed)
            << session << ": " << ::testing::PrintToString(result.messages);
    };
    passed("wait-log ^ready$");
    EXPECT_EQ(FramesRun(), 30);
    passed("wait-log ^ready$\nwait-scene SCN_A");  // both hold at once: a line so far counts
    EXPECT_EQ(FramesRun(), 30);
    passed("wait-scene SCN_B 2");
    // The load starts on frame 45 and takes some frames to finish, so the total is held to a
    // range, 46 to 49, not to an exact count.
    EXPECT_GT(FramesRun(), 45);
    EXPECT_LT(FramesRun(), 50);
}

// Errors, asserts and exceptions fail it; warnings and plain lines do not.
TEST_F(SessionRunTest, ExpectNoErrorsFailsOnTheFirstErrorLine) {
    At(10, [] { Debug::LogWarning("only a warning"); });
    At(20, [] { Debug::LogError("broken\nthing"); });
    At(25, [] { Debug::LogError("second"); });
    // The first check, at frame 15, has seen only the warning. The second, at frame 30, has two
    // errors behind it and names the earlier one. The last command is not reached, which keeps the
    // total at 30 frames.
    auto result = Play("frames 15\nexpect-no-errors\nframes 15\nexpect-no-errors\nframes 1");
    EXPECT_EQ(result.exitCode, kExitFailed);
    EXPECT_THAT(result.messages,
                ElementsAre("FAILED: t.session:4: expect-no-errors: an error was logged: [Error] "
                            "broken\\nthing"));
    EXPECT_EQ(FramesRun(), 30);
}

TEST_F(SessionRunTest, QuitEndsTheSessionAsPassed) {
    // The expectation after quit would fail if it were played. gameQuit stays false because the
    // session ended itself, not the game.
    auto result = Play("frames 1\nquit\nexpect-scene Nowhere\nframes 10");
    EXPECT_EQ(result.exitCode, kExitPassed);
    EXPECT_FALSE(result.gameQuit);
    EXPECT_EQ(FramesRun(), 1);
}

TEST_F(SessionRunTest, TheGameQuittingStopsTheRunWithItsCode) {
    At(30, [] { Application::Quit(3); });
    auto result = Play("wait 2\nexpect-scene Nowhere");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.gameQuit);
    EXPECT_EQ(FramesRun(), 30);
    EXPECT_THAT(result.messages,
                ElementsAre("the game quit with exit code 3", "stopped at t.session:1: wait 2"));
}

// A quit with code 0 ends the session as passed, saying where.
TEST_F(SessionRunTest, TheGameQuittingWithZeroIsAPass) {
    At(30, [] { Application::Quit(0); });
    auto result = Play("frames 10\nwait 2\nexpect-scene Nowhere");
    EXPECT_EQ(result.exitCode, kExitPassed);
    EXPECT_TRUE(result.gameQuit);
    EXPECT_TRUE(result.messages.empty()) << ::testing::PrintToString(result.messages);
    EXPECT_EQ(result.quitAt, "t.session:2: wait 2");
    EXPECT_EQ(FramesRun(), 30);
}

TEST_F(SessionRunTest, ContentErrorsDuringTheRunStopItAsMalformed) {
    At(10, [this] {
        // The report and the quit fall in the same Update, so the runner finds both at once and
        // has to rank them.
        world.ReportContentError("Scenes/SCN_B.json: object 'Door': unknown component");
        Application::Quit(0);  // content errors outrank the game's own code
    });
    auto result = Play("frames 60\nquit");
    EXPECT_EQ(result.exitCode, kExitMalformed);
    EXPECT_EQ(FramesRun(), 10);
    EXPECT_THAT(result.messages,
                ElementsAre("content error: Scenes/SCN_B.json: object 'Door': unknown component",
                            "stopped at t.session:1: frames 60"));
}

TEST_F(SessionRunTest, DeepLinkRaisesTheActivationWhereTheSessionSaysSo) {
    std::vector<std::pair<std::string, int>> seen;
    Application::AddDeepLinkActivated(
        [&](const std::string& url) { seen.emplace_back(url, FramesRun()); });
    auto result = Play("frames 3\ndeep-link app://x/y\nframes 2\ndeep-link \"app://a b\"");
    EXPECT_EQ(result.exitCode, kExitPassed) << ::testing::PrintToString(result.messages);
    // Raising a link steps no frame: the links arrive at 3 and 3 + 2 = 5. The quotes keep the
    // blank in the second URL and are not part of it.
    EXPECT_THAT(seen,
                ElementsAre(::testing::Pair("app://x/y", 3), ::testing::Pair("app://a b", 5)));
    EXPECT_EQ(Application::absoluteURL(), "app://a b");
}

namespace {

TEST_F(SessionRunTest, LoadSceneStartsAHostsSingleLoadAndAnUnknownSceneFails) {
    world.RegisterScene("SCN_Hub", [](Scene) { SceneObject::Create("HubRoot"); });
    // load-scene only starts the load; wait-scene then gives it up to 60 frames to become the
    // active scene.
    auto result = Play("frames 2\nload-scene SCN_Hub\nwait-scene SCN_Hub 1\nexpect-scene SCN_Hub");
    EXPECT_EQ(result.exitCode, kExitPassed) << ::testing::PrintToString(result.messages);
    // A single load replaces SCN_A, so one scene is left, not two.
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    result = Play("load-scene SCN_Nowhere");
    EXPECT_NE(result.exitCode, kExitPassed);
    EXPECT_TRUE(std::any_of(result.messages.begin(), result.messages.end(), [](const auto& m) {
        return m.find("no scene 'SCN_Nowhere' to load") != std::string::npos;
    })) << ::testing::PrintToString(result.messages);
}

}  // namespace
