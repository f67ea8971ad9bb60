/*
 * Drives the analytics, remote config and messaging services behind MobileBackend against a
 * temporary data folder, local files and a test web server. The services are process-wide, so the
 * fixture resets them around each test and points the data path at a folder of its own. Most
 * requests return a task that is still open when the call returns, so a test steps frames before
 * it reads the result. Remote values pass through two stages, fetch and then activation, with
 * defaults showing until the second one is done.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/backend/mobile_backend.h"
#include "tests/kit/http_test_server.h"
#include "tests/kit/step_until.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::Pair;
namespace fs = std::filesystem;

namespace {

class BackendTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        static std::atomic<int> counter;
        // The process id separates test processes running at the same time, and the counter
        // separates the tests within one process, so no test reads a file another one wrote.
        dir_ = fs::temp_directory_path() /
               fmt::format("backend_test_{}_{}", ::getpid(), counter.fetch_add(1));
        fs::create_directories(dir_);
        Application::SetPersistentDataPath(dir_.string());
        MobileBackend::Reset();
    }
    void TearDown() override {
        // Clears the shared services before the folder goes, so that the next test starts without
        // this one's records, values or handlers.
        MobileBackend::Reset();
        fs::remove_all(dir_);
    }

    // Reads the analytics file back with each line parsed as a JSON document of its own. A file
    // that does not exist gives an empty list, while a malformed line throws and fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir_ / BackendAnalytics::kFileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }

    fs::path dir_;
    // These references are bound when the fixture is constructed, before SetUp calls Reset, and
    // tests go on using them after further resets. Reset therefore has to clear the services in
    // place; replacing the objects would leave the references dangling.
    BackendAnalytics& analytics = MobileBackend::Analytics();
    BackendRemoteConfig& config = MobileBackend::RemoteConfig();
    BackendMessaging& messaging = MobileBackend::Messaging();
};

}  // namespace

TEST_F(BackendTest, DependencyCheckAnswersOnALaterFrameWithTheHostsStatus) {
    auto available = MobileBackend::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(available.IsCompleted());
    Frames(1);
    EXPECT_EQ(available.GetResult(), DependencyStatus::Available);

    // The status is changed between two checks, so the second task shows that each check asks for
    // the current status instead of keeping the first answer.
    MobileBackend::SetDependencyStatus(DependencyStatus::UnavailableMissing);
    auto missing = MobileBackend::CheckAndFixDependenciesAsync();
    Frames(1);
    EXPECT_EQ(missing.GetResult(), DependencyStatus::UnavailableMissing);
    EXPECT_EQ(DependencyStatusName(missing.GetResult()), "UnavailableMissing");
}

TEST_F(BackendTest, EventsAndScreenViewsBecomeJsonLinesInOrder) {
    analytics.SetUserId("user-1");
    analytics.LogEvent("pack_entered", {{"zeta", "1"}, {"activity_name", "Counting"}});
    // Without a class the line must leave out screen_class altogether: the comparison below is
    // with an object holding screen_name alone.
    analytics.SetCurrentScreen("MainMenu", std::nullopt);
    analytics.SetCurrentScreen("screen_parent_center_home", "ParentCenter");
    analytics.LogEvent("bare");

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["type"], "event");
    EXPECT_EQ(lines[0]["name"], "pack_entered");
    EXPECT_EQ(lines[0]["user_id"], "user-1");
    // Parameters keep the caller's order, not the alphabet's.
    std::ifstream in(dir_ / BackendAnalytics::kFileName);
    // The order is checked on the raw text because nlohmann::json sorts object keys by default, so
    // the parsed line would put activity_name first whatever was written.
    std::string first;
    std::getline(in, first);
    EXPECT_LT(first.find("zeta"), first.find("activity_name"));

    EXPECT_EQ(lines[1]["type"], "screen_view");
    EXPECT_EQ(lines[1]["params"], nlohmann::json({{"screen_name", "MainMenu"}}));
    EXPECT_EQ(lines[2]["params"]["screen_class"], "ParentCenter");
    EXPECT_TRUE(lines[3]["params"].empty());

    // The same four entries are also kept in memory, where a screen view is stored under the fixed
    // name screen_view and its screen goes into the parameters.
    ASSERT_EQ(analytics.records().size(), 4u);
    EXPECT_EQ(analytics.records()[1].kind, BackendAnalyticsRecord::Kind::ScreenView);
    EXPECT_EQ(analytics.records()[1].name, "screen_view");
    EXPECT_THAT(analytics.records()[2].parameters,
                ElementsAre(Pair("screen_name", "screen_parent_center_home"),
                            Pair("screen_class", "ParentCenter")));
}

TEST_F(BackendTest, CollectionOffDropsEverythingUntilSwitchedOn) {
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("dropped");
    analytics.SetCurrentScreen("Dropped", std::nullopt);
    // User id and properties are dropped as well as events, so nothing set while collection is off
    // turns up later.
    analytics.SetUserId("dropped");
    analytics.SetUserProperty("age", "5");
    EXPECT_TRUE(analytics.records().empty());
    EXPECT_FALSE(analytics.userId());
    // The file is not even created while everything is dropped.
    EXPECT_FALSE(fs::exists(dir_ / BackendAnalytics::kFileName));

    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserProperty("age", "5");
    analytics.SetUserProperty("lang", "en");
    // Setting a property again replaces its value, so age ends as 6 with one entry. Properties
    // write no lines of their own, which is why the file holds just the one event.
    analytics.SetUserProperty("age", "6");
    analytics.LogEvent("kept");
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_THAT(analytics.userProperties(), ElementsAre(Pair("age", "6"), Pair("lang", "en")));
}

TEST_F(BackendTest, WithoutDataFolderOrWithAnUnwritableOneEventsStayInMemory) {
    Application::SetPersistentDataPath("");
    analytics.LogEvent("no_folder");
    // The parent folder does not exist either, so the file cannot be opened. The events still
    // reach the in-memory records, and the failures give one warning in total instead of one for
    // each event.
    Application::SetPersistentDataPath((dir_ / "missing" / "deeper").string());
    analytics.LogEvent("bad_folder");
    analytics.LogEvent("bad_folder_again");
    EXPECT_EQ(analytics.records().size(), 3u);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(BackendTest, ValuesReadTypedWithTheirSource) {
    EXPECT_EQ(config.GetValue("missing_string").Source(), ValueSource::StaticValue);

    auto defaults = config.SetDefaultsAsync({{"greeting_string", std::string("hello")},
                                             {"count_int", std::int64_t{42}},
                                             {"ratio_float", 0.5},
                                             {"on_bool", true}});
    // The defaults are not visible yet: they take effect when the task completes on the next
    // frame, so until then the key still reads as a static value.
    EXPECT_EQ(config.GetValue("count_int").Source(), ValueSource::StaticValue);
    Frames(1);
    ASSERT_TRUE(defaults.IsCompletedSuccessfully());
    EXPECT_EQ(config.GetValue("greeting_string").StringValue(), "hello");
    EXPECT_EQ(config.GetValue("count_int").LongValue(), 42);
    EXPECT_DOUBLE_EQ(config.GetValue("ratio_float").DoubleValue(), 0.5);
    EXPECT_TRUE(config.GetValue("on_bool").BooleanValue());
    EXPECT_EQ(config.GetValue("on_bool").Source(), ValueSource::DefaultValue);
    EXPECT_EQ(config.GetValue("missing").StringValue(), "");

    // One text and what each of the three typed readers must make of it.
    struct Case {
        std::string text;
        bool boolean;
        std::int64_t integer;
        double real;
    };
    // Readers never fail. Text that is no number reads as 0, a fraction is cut off for the integer
    // (2.75 gives 2), and a number beyond 64 bits stops at the nearest limit, so 1e30 gives the
    // largest value and -1e30 the smallest. In this table only true, YES and 1 count as true; 2.75
    // and -7 do not, although they are not zero.
    const Case cases[] = {
        {"true", true, 0, 0.0},
        {"YES", true, 0, 0.0},
        {"1", true, 1, 1.0},
        {"0", false, 0, 0.0},
        {"2.75", false, 2, 2.75},
        {"-7", false, -7, -7.0},
        {"abc", false, 0, 0.0},
        {"", false, 0, 0.0},
        {"9000000000", false, 9000000000, 9e9},
        {"1e30", false, std::numeric_limits<std::int64_t>::max(), 1e30},
        {"-1e30", false, std::numeric_limits<std::int64_t>::min(), -1e30},
        {"inf", false, std::numeric_limits<std::int64_t>::max(), HUGE_VAL},
    };
    for (const Case& c : cases) {
        ConfigValue value(c.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.BooleanValue(), c.boolean) << c.text;
        EXPECT_EQ(value.LongValue(), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.real) << c.text;
    }
}

TEST_F(BackendTest, FetchedValuesApplyOnlyAfterActivation) {
    const std::string path =
        WriteFile("remote.json", R"({"count_int": 7, "name_string": "remote"})");
    for (const std::string& source : {path, "file://" + path}) {
        // Without a reset the second round would start with the first round's activated 7 and
        // could not show the default being kept after the fetch. A plain path and a file URL must
        // behave alike.
        MobileBackend::Reset();
        config.SetFetchUrl(source);
        auto defaults = config.SetDefaultsAsync({{"count_int", std::int64_t{1}}});
        auto fetch = config.FetchAsync();
        EXPECT_FALSE(fetch.IsCompleted());
        Frames(1);
        ASSERT_TRUE(fetch.IsCompletedSuccessfully()) << source;
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
        EXPECT_TRUE(config.Info().fetchTime);
        // The fetched 7 is only held ready at this point; readers still get the default 1.
        EXPECT_EQ(config.GetValue("count_int").LongValue(), 1);

        auto activate = config.ActivateAsync();
        Frames(1);
        // The result tells whether the activation put newly fetched values in force.
        EXPECT_TRUE(activate.GetResult());
        EXPECT_EQ(config.GetValue("count_int").LongValue(), 7);
        EXPECT_EQ(config.GetValue("count_int").Source(), ValueSource::RemoteValue);
        // count_int has both a default and a remote value but is listed once.
        EXPECT_THAT(config.Keys(), ElementsAre("count_int", "name_string"));
        EXPECT_THAT(config.GetKeysByPrefix("name"), ElementsAre("name_string"));

        // Nothing new fetched: a second activation changes nothing.
        auto again = config.ActivateAsync();
        Frames(1);
        EXPECT_FALSE(again.GetResult());
    }
}

TEST_F(BackendTest, FailedFetchFaultsAndKeepsDefaults) {
    const std::string bad = WriteFile("bad.json", "[1, 2");
    // Deep enough to overflow any walk that recurses: refused as malformed when read.
    const std::string deep = WriteFile(
        "deep.json", R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    // 1e400 is beyond the range of a double, whose largest value is about 1.8e308, so the whole
    // document is refused instead of being read as infinity.
    const std::string huge = WriteFile("huge.json", R"({"n_float": 1e400})");
    const std::string sources[] = {"", bad, (dir_ / "absent.json").string(), deep, huge};
    for (const std::string& source : sources) {
        MobileBackend::Reset();
        config.SetDefaultsAsync({{"count_int", std::int64_t{1}}});
        config.SetFetchUrl(source);
        auto fetch = config.FetchAndActivateAsync();
        Frames(3);
        ASSERT_TRUE(fetch.IsFaulted()) << source;
        EXPECT_THROW(fetch.GetResult(), RemoteConfigFetchError);
        // The depth case also checks the message, to show that the nesting limit stopped it and
        // not some other read error.
        if (source == deep) {
            try {
                fetch.GetResult();
            } catch (const RemoteConfigFetchError& e) {
                EXPECT_THAT(e.what(), ::testing::HasSubstr("nest deeper than 256 levels"));
            }
        }
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
        // The default still answers, so a failed fetch followed by activation must not clear or
        // replace what was there.
        EXPECT_EQ(config.GetValue("count_int").Source(), ValueSource::DefaultValue);
    }

    config.SetFetchUrl(WriteFile("good.json", R"({"a_string": "x"})"));
    const auto until = std::chrono::system_clock::now() + std::chrono::hours(1);
    // The source is a good file this time, so the throttle alone can make the fetch fault. The end
    // time is kept in a variable because Info must report exactly the same moment.
    config.SetThrottledUntil(until);
    auto throttled = config.FetchAsync();
    Frames(1);
    EXPECT_TRUE(throttled.IsFaulted());
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(config.Info().throttledEndTime, until);
    try {
        throttled.GetResult();
        // Reached only when GetResult does not throw; without it a fetch that succeeded would pass
        // unnoticed.
        ADD_FAILURE() << "a throttled fetch faults";
    } catch (const BackendException& e) {
        EXPECT_EQ(MessagingErrorName(e.ErrorCode()), "Throttled");
    }
}

// An http(s) source is fetched with a web request; a failed request faults the fetch.
TEST_F(BackendTest, HttpSourcesAreFetchedWithAWebRequest) {
    testkit::HttpTestServer server;
    server.Set("/config.json", {200, {}, R"({"count_int": 9})", "application/json"});
    server.Set("/broken.json", {200, {}, "[1, 2", "application/json"});
    config.SetDefaultsAsync({{"count_int", std::int64_t{1}}});

    config.SetFetchUrl(server.Url("/config.json"));
    auto fetch = config.FetchAndActivateAsync();
    // A web request takes an unknown number of frames, so the test steps until the task completes
    // where the file tests can count on one frame.
    ASSERT_TRUE(testkit::StepUntil(world, [&] { return fetch.IsCompleted(); }));
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(config.GetValue("count_int").LongValue(), 9);

    // No answer is set for /missing.json, while /broken.json is delivered with status 200 but
    // cannot be parsed. Both must end in the same error.
    for (const std::string path : {"/missing.json", "/broken.json"}) {
        config.SetFetchUrl(server.Url(path));
        auto failed = config.FetchAsync();
        ASSERT_TRUE(testkit::StepUntil(world, [&] { return failed.IsCompleted(); })) << path;
        EXPECT_THROW(failed.GetResult(), RemoteConfigFetchError) << path;
        EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
    }
    // The activated 9 survives both failed fetches.
    EXPECT_EQ(config.GetValue("count_int").LongValue(), 9);
}

TEST_F(BackendTest, InstanceIdStaysUntilReset) {
    auto first = MobileBackend::Analytics().GetAnalyticsInstanceIdAsync();
    EXPECT_FALSE(first.IsCompleted()) << "answers on a later frame";
    Frames(1);
    const std::string id = first.GetResult();
    EXPECT_EQ(id.size(), 32u);
    auto second = MobileBackend::Analytics().GetAnalyticsInstanceIdAsync();
    Frames(1);
    // Asking again gives the same id; it is not generated anew for each call.
    EXPECT_EQ(second.GetResult(), id);
    // A code without a name is shown as its number.
    EXPECT_EQ(MessagingErrorName(99), "99");
}

TEST_F(BackendTest, MessagingStateFollowsTheHost) {
    std::vector<std::string> tokens;
    std::vector<std::string> messages;
    messaging.AddTokenReceived([&](const std::string& t) { tokens.push_back(t); });
    auto handle = messaging.AddMessageReceived(
        [&](const BackendMessage& m) { messages.push_back(m.MessageId + "@" + m.Data.at("k")); });

    messaging.SetPermissionGranted(false);
    auto permission = messaging.RequestPermissionAsync();
    // Asked for before any token has been raised. The task still completes on the next frame
    // instead of waiting for one to arrive.
    auto before = messaging.GetTokenAsync();
    EXPECT_FALSE(permission.IsCompleted());
    Frames(1);
    EXPECT_FALSE(permission.GetResult());
    EXPECT_EQ(before.GetResult(), "");

    messaging.RaiseTokenReceived("tok-1");
    auto after = messaging.GetTokenAsync();
    Frames(1);
    EXPECT_EQ(after.GetResult(), "tok-1");
    EXPECT_THAT(tokens, ElementsAre("tok-1"));
    // The token is gone once a frame has passed, without the returned task being kept.
    messaging.DeleteTokenAsync();
    Frames(1);
    EXPECT_EQ(messaging.token(), "");

    BackendMessage message;
    message.MessageId = "m1";
    message.Data = {{"k", "v"}};
    messaging.RaiseMessageReceived(message);
    // The handle identifies the handler to remove. The same message is raised before and after, so
    // the single entry m1@v, built from the id m1 and the data value v, shows that the second one
    // no longer reached it.
    messaging.RemoveMessageReceived(handle);
    messaging.RaiseMessageReceived(message);
    EXPECT_THAT(messages, ElementsAre("m1@v"));

    // All four requests are issued before a frame runs. The repeated subscription leaves one
    // topic, and news is gone because its removal takes effect after its subscription.
    messaging.SubscribeAsync("default");
    messaging.SubscribeAsync("news");
    messaging.SubscribeAsync("default");
    messaging.UnsubscribeAsync("news");
    Frames(1);
    EXPECT_THAT(messaging.topics(), ElementsAre("default"));
}
