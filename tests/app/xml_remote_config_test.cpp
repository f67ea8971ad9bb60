/*
 * Runs the remote configuration component against a local HTTP server and checks the whole cycle:
 * a HEAD request for the ETag, a GET when the copy on disk is out of date, the update event, the
 * file write and finally the stored ETag. The fixture prepares folder, identifier, request
 * settings and host before a component exists, because the component builds its URL while it is
 * being created. Tests then step frames until a state is reached and inspect the server's request
 * list, the log, the preferences and the file. Parameterised suites cover unusable copies, failed
 * requests and URL building, and the last test covers the typing of single values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/remote_xml/remote_config_factory.h"
#include "app/remote_xml/s3_remote_config.h"
#include "app/remote_xml/s3_remote_config_editor.h"
#include "core/console/console_commands.h"
#include "engine/app/application.h"
#include "engine/content/content_library.h"
#include "engine/net/web_request_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_object.h"
#include "tests/core/core_test.h"
#include "tests/kit/http_test_server.h"
#include "tests/kit/step_until.h"
#include "tests/kit/temp_path.h"
#include "tools/console/console_view.h"

using namespace Quillmoth::Configuration::Remote;
using engine::LogType;
using engine::PlayerPrefs;
using Reply = testkit::HttpTestServer::Reply;
namespace fs = std::filesystem;

namespace {

constexpr const char* kBundleId = "com.quillmoth.robotpals";
// Repeats the identifier in kBundleId as part of a path segment, so the two constants must change
// together or the server has no answer under the requested path.
constexpr const char* kPath =
    "/qm-ols-ctrl/com.quillmoth.robotpals.production.remoteconfig/app.remoteconfig.xml";
constexpr const char* kETagKey = "Quillmoth.RemoteConfigETag";

// One variable sits inside a group and one directly under the root, so reading both shows that
// nesting does not matter. The two values also differ in type: "hello" is read as String and "3"
// as Int32.
const std::string kFileA = R"(<?xml version="1.0" encoding="utf-8"?>
<RemoteConfig>
  <Group><ConfigVar Name="Greeting" Value="hello" /></Group>
  <ConfigVar Name="Count" Value="3" />
</RemoteConfig>)";
// Differs from kFileA in three ways the tests lean on: another root element name, another
// greeting, and no Count. The missing Count shows whether a download replaces the old values or
// merges with them.
const std::string kFileB = R"(<Vars><ConfigVar Name="Greeting" Value="moin" /></Vars>)";

// Reads in binary so that comparisons are byte for byte. A file that does not exist yields an
// empty string instead of an error, which lets a wait condition poll for a file that has yet to be
// written.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // file is complete before the caller creates a component that reads it.
    std::ofstream(file, std::ios::binary) << text;
}

// Builds the nesting with loops rather than recursion, so the depth is bounded by memory and not
// by the stack. A depth of 2 gives two opening groups, the variable and two closing groups; 100000
// gives about 1.5 million characters of well-formed groups.
std::string DeeplyNested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<Group>";
    text += R"(<ConfigVar Name="Greeting" Value="deep" />)";
    for (int i = 0; i < depth; ++i) text += "</Group>";
    return text;
}

// Drops the success flag: a missing greeting, or one of another type, comes back as an empty
// string because TryGetValue resets its output when it fails.
std::string Greeting(const IRemoteConfig& config) {
    std::string value;
    config.TryGetValue("Greeting", value);
    return value;
}

}  // namespace

// A data folder and a local configuration that points the storage host at a local server
// (plain HTTP, 1 s time-out).
class XmlRemoteConfigTest : public coretest::CoreTest {
protected:
    // Members are initialised in the order they are declared, and each path is built from the one
    // before it, so dir, dataDir and localCopy must stay in this order. The server is up before
    // SetUp asks for its port.
    testkit::HttpTestServer server;
    fs::path dir = testkit::TestTempPath("xml_remote_config_");
    fs::path dataDir = dir / "data";
    fs::path localCopy = dataDir / "app.remoteconfig.xml";

    // Starts from an empty folder, so no file from an earlier run can pass for a local copy.
    // Identifier, data path, request settings and host all have to be in place before a test calls
    // Create, since the URL is fixed at that point.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dataDir);
        engine::Application::SetIdentifier(kBundleId);
        engine::Application::SetPersistentDataPath(dataDir.string());
        S3RemoteConfig::SetRequestSettingsForTests({"http", 1});
        MountHost("127.0.0.1:" + std::to_string(server.port()));
    }
    void TearDown() override { fs::remove_all(dir); }

    // The host is pasted into the XML attribute without escaping, so it must not contain quotes,
    // ampersands or angle brackets.
    void MountHost(const std::string& host) {
        WriteText(dir / "content/Resources/Data/Config/AppConfig.xml",
                  R"(<Configuration><Meta Key="RemoteConfig.Host" Value=")" + host +
                      R"(" /></Configuration>)");
        engine::Content::Mount(dir / "content");
    }

    // The quotation marks are part of an ETag's value. Callers pass them in, and the same quoted
    // text is what Stored and the preferences are compared with.
    static Reply File(const std::string& etag, const std::string& body) {
        return Reply{200, {{"ETag", etag}}, body, "application/xml"};
    }

    // The cast is unchecked and relies on the factory building an S3RemoteConfig. The environment
    // "qa" differs from the "production" in kPath on purpose of the first test, which checks that
    // the name does not reach the URL.
    S3RemoteConfig* Create() {
        return static_cast<S3RemoteConfig*>(RemoteConfigFactory::Create("qa"));
    }

    // Steps frames until `done` holds, within 10 s of real time. The file work runs on worker
    // threads, so frames can outrun it: between frames the test thread waits for transfers and
    // yields to the workers.
    bool Until(const std::function<bool()>& done) {
        // The limit is measured in real time while each step advances game time by one frame, so a
        // long wait here also uses up some of a running retry pause.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the deadline, so a state that already holds succeeds
        // without stepping a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step(kFrame);
            engine::WebRequestSystem::WaitForActivity(world, 10);
            std::this_thread::yield();
        }
        return true;
    }
    int Requests(const std::string& method) const {
        int n = 0;
        // Adds the comparison result as 0 or 1. The path is not looked at, so requests for any
        // address on this server count.
        for (const auto& r : server.received()) n += r.method == method;
        return n;
    }
    bool Stored(const std::string& etag) const {
        // The key is checked first so that an absent ETag cannot be mistaken for whatever
        // GetString returns by default.
        return PlayerPrefs::HasKey(kETagKey) && PlayerPrefs::GetString(kETagKey) == etag;
    }
};

TEST_F(XmlRemoteConfigTest, FirstRunAsksTheETagDownloadsWritesAndThenStoresIt) {
    server.Set(kPath, File("\"v1\"", kFileA));
    // Both flags start as true although false is expected, so the checks below also fail if the
    // handler never runs.
    bool storedAtEvent = true, writtenAtEvent = true;
    int events = 0;

    S3RemoteConfig* config = Create();
    EXPECT_EQ(RemoteConfigFactory::Create("other"), config) << "one instance per run";
    EXPECT_EQ(config->sceneObject()->name(), "(Service) S3RemoteConfig");
    EXPECT_EQ(config->Environment(), "qa");
    EXPECT_EQ(config->RemoteConfigUrl(), server.Url(kPath))
        << "the URL is built before the factory sets the environment";
    EXPECT_TRUE(log.Has(LogType::Log, "Remote Config URL: " + server.Url(kPath)));
    EXPECT_EQ(config->ToString(), "Remote config not ready.");
    config->AddRemoteConfigUpdatedEvent([&](IRemoteConfig&) {
        ++events;
        storedAtEvent = PlayerPrefs::HasKey(kETagKey);
        writtenAtEvent = fs::exists(localCopy);
    });

    // Storing the ETag is the last step of the cycle. Once it is visible, the requests, the event
    // and the file write are over and can be checked without further waiting.
    ASSERT_TRUE(Until([&] { return Stored("\"v1\""); })) << log.Dump();
    std::vector<std::string> methods;
    for (const auto& r : server.received()) methods.push_back(r.method + " " + r.path);
    // Compares the complete list, so an extra request or a GET sent ahead of the HEAD fails as
    // well as a missing one.
    EXPECT_EQ(methods, (std::vector<std::string>{std::string("HEAD ") + kPath,
                                                 std::string("GET ") + kPath}));
    EXPECT_EQ(events, 1);
    // Together with the next check this fixes the order: readers hear of the new values first,
    // then the file is written, then the ETag is stored. An ETag stored before the file could
    // vouch for content that never reached the disk.
    EXPECT_FALSE(storedAtEvent);
    EXPECT_FALSE(writtenAtEvent);
    EXPECT_EQ(ReadText(localCopy), kFileA);
    EXPECT_TRUE(config->IsOnDisk());
    EXPECT_EQ(Greeting(*config), "hello");
    std::int32_t count = 0;
    EXPECT_TRUE(config->TryGetValue("Count", count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(config->ToString(), "[Greeting: hello (String)]\n[Count: 3 (Int32)]");
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0) << log.Dump();
}

TEST_F(XmlRemoteConfigTest, AnUnchangedETagKeepsTheLocalCopyWithoutAGet) {
    WriteText(localCopy, kFileA);
    PlayerPrefs::SetString(kETagKey, "\"v1\"");
    // The server offers another body under the same ETag. Content and ETag would not disagree like
    // this in practice, but here a needless download would show up as "moin".
    server.Set(kPath, File("\"v1\"", kFileB));

    S3RemoteConfig* config = Create();
    ASSERT_TRUE(Until([&] { return config->RemoteETag().has_value(); }));
    // A GET could start only after the HEAD has been answered, so stepping goes on for a while
    // past that point before its absence is accepted.
    EXPECT_FALSE(testkit::StepUntil(
        world, [&] { return Requests("GET") > 0; }, 30));

    EXPECT_EQ(Requests("HEAD"), 1);
    EXPECT_EQ(Greeting(*config), "hello");
    EXPECT_EQ(config->RemoteETag(), "\"v1\"");
    EXPECT_EQ(ReadText(localCopy), kFileA);
}

TEST_F(XmlRemoteConfigTest, AChangedETagGivesTheCopyFirstThenTheDownload) {
    WriteText(localCopy, kFileA);
    PlayerPrefs::SetString(kETagKey, "\"v1\"");
    server.Set(kPath, File("\"v2\"", kFileB));
    // Taken inside the handler, because the preferences and the file have moved on by the time the
    // test could look at them.
    struct Seen {
        std::string greeting, storedETag, fileOnDisk;
    };
    std::vector<Seen> seen;

    S3RemoteConfig* config = Create();
    config->AddRemoteConfigUpdatedEvent([&](IRemoteConfig& c) {
        seen.push_back({Greeting(c), PlayerPrefs::GetString(kETagKey), ReadText(localCopy)});
    });
    ASSERT_TRUE(Until([&] { return Stored("\"v2\""); })) << log.Dump();

    // One call is for the copy on disk and one for the download. The handler was added after
    // Create and still receives the first, so the local values are not lost on a reader that
    // registers right after creation.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].greeting, "hello");
    EXPECT_EQ(seen[1].greeting, "moin");
    EXPECT_EQ(seen[1].storedETag, "\"v1\"") << "the new ETag waits for the file";
    EXPECT_EQ(seen[1].fileOnDisk, kFileA);
    EXPECT_EQ(ReadText(localCopy), kFileB);
    // Starts at 7 so that the zero below proves the failed lookup wrote to the output, rather than
    // leaving the caller's value alone.
    std::int32_t count = 7;
    EXPECT_FALSE(config->TryGetValue("Count", count)) << "the download replaces every value";
    EXPECT_EQ(count, 0);
}

// A copy that cannot be trusted counts as none, so even a matching ETag downloads again.
struct UnusableCopy {
    const char* name;
    std::string text;
    // True when the copy is reported with one error and one logged exception, false when it is
    // passed over without either.
    bool reportedInvalid;
};
// Test output names the case, not its bytes.
[[maybe_unused]] void PrintTo(const UnusableCopy& c, std::ostream* os) {
    *os << c.name;
}

class XmlRemoteConfigUnusableCopyTest : public XmlRemoteConfigTest,
                                        public ::testing::WithParamInterface<UnusableCopy> {};

// The stored ETag equals the server's, which would normally settle the matter without a GET. The
// unusable content is therefore the one reason left for the download.
TEST_P(XmlRemoteConfigUnusableCopyTest, IsDownloadedAgain) {
    WriteText(localCopy, GetParam().text);
    PlayerPrefs::SetString(kETagKey, "\"v1\"");
    server.Set(kPath, File("\"v1\"", kFileB));

    S3RemoteConfig* config = Create();
    // Waits for the file and not for Stored: the preferences already hold "v1" before the
    // component starts, so Stored would be true at once and the checks would run too early.
    ASSERT_TRUE(Until([&] { return ReadText(localCopy) == kFileB; })) << log.Dump();
    EXPECT_EQ(log.Has(LogType::Error, "RemoteConfig: Local remoteconfig.xml is invalid!"),
              GetParam().reportedInvalid);
    EXPECT_EQ(log.Count(LogType::Exception), GetParam().reportedInvalid ? 1 : 0) << log.Dump();
    EXPECT_EQ(Greeting(*config), "moin");
}

// A repeated name makes the whole file invalid instead of letting the last value win. The empty
// file is the one case that is treated like a missing copy and goes unreported.
INSTANTIATE_TEST_SUITE_P(
    XmlRemoteConfig, XmlRemoteConfigUnusableCopyTest,
    ::testing::Values(
        UnusableCopy{"Malformed", "<RemoteConfig><ConfigVar Name=\"A\"", true},
        UnusableCopy{"NameTwice",
                     R"(<R><ConfigVar Name="A" Value="1"/><ConfigVar Name="A" Value="2"/></R>)",
                     true},
        UnusableCopy{"EmptyFile", "", false},
        // Read on the main thread at every start: one such file must not stop every launch.
        UnusableCopy{"NestedTooDeep", DeeplyNested(100000), true}),
    [](const auto& param) { return std::string(param.param.name); });

// Each failed HEAD logs the retry text and the next attempt waits 60 s of game time.
struct FailedHead {
    const char* name;
    // Puts the server into the failing state. It has to run before Create, or the first HEAD could
    // meet a server that has not been told to fail.
    std::function<void(testkit::HttpTestServer&)> fail;
    // A regular expression anchored at both ends, so the reason and the announced pause are both
    // checked.
    const char* retryPattern;
};
[[maybe_unused]] void PrintTo(const FailedHead& c, std::ostream* os) {
    *os << c.name;
}

class XmlRemoteConfigFailedHeadTest : public XmlRemoteConfigTest,
                                      public ::testing::WithParamInterface<FailedHead> {};

TEST_P(XmlRemoteConfigFailedHeadTest, RetriesAfterThePause) {
    GetParam().fail(server);
    Create();
    ASSERT_TRUE(Until([&] { return log.Count(LogType::Warning) == 1; })) << log.Dump();
    EXPECT_TRUE(log.Matches(GetParam().retryPattern)) << log.Dump();

    // The server recovers before any game time passes, so from here the pause alone holds the next
    // attempt back.
    server.Set(kPath, File("\"v1\"", kFileA));
    // The two steps bracket the 60 s pause: after 59 s there is still one HEAD, and after 61 s the
    // second is due.
    Seconds(59);
    EXPECT_EQ(Requests("HEAD"), 1);
    Seconds(2);
    ASSERT_TRUE(Until([&] { return Stored("\"v1\""); })) << log.Dump();
    EXPECT_EQ(Requests("HEAD"), 2);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

// The two cases fail at different stages: one receives a complete answer with an error status, the
// other gets none within the 1 s limit because the server holds it back for longer.
INSTANTIATE_TEST_SUITE_P(
    XmlRemoteConfig, XmlRemoteConfigFailedHeadTest,
    ::testing::Values(
        FailedHead{"ServerError",
                   [](testkit::HttpTestServer& s) {
                       s.Set(kPath, Reply{500, {}, "down"});
                   },
                   "^RemoteConfig: Error downloading remote config:HTTP/1.1 500 Internal Server "
                   "Error, trying again in 60 seconds$"},
        FailedHead{"TimeOut", [](testkit::HttpTestServer& s) { s.SetSlow(kPath, 5.0); },
                   "^RemoteConfig: Error downloading remote config:Request timed out after 1 s.*, "
                   "trying again in 60 seconds$"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(XmlRemoteConfigTest, WithoutNetworkTheRetryWaitsForItFrameByFrame) {
    // Reachability does not hold back the first attempt, which still reaches the server and gets
    // the 503. It matters for the retry alone.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    server.Set(kPath, Reply{503, {}, "away"});
    Create();
    ASSERT_TRUE(Until([&] { return log.Count(LogType::Warning) == 1; })) << log.Dump();

    server.Set(kPath, File("\"v1\"", kFileA));
    // Twice the length of the pause, so a pause that ran on while offline would have ended and
    // sent a second HEAD.
    Seconds(120);
    EXPECT_EQ(Requests("HEAD"), 1) << "no attempt while offline";
    // A mobile data connection counts as being back online; the retry does not insist on a local
    // network.
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Seconds(59);
    EXPECT_EQ(Requests("HEAD"), 1) << "the 60 s pause begins once the network is back";
    Seconds(2);
    ASSERT_TRUE(Until([&] { return Stored("\"v1\""); })) << log.Dump();
}

// A cut-off download is a failed request: the copy and its ETag stay until a whole one arrives.
TEST_F(XmlRemoteConfigTest, ATruncatedDownloadKeepsThePreviousCopy) {
    WriteText(localCopy, kFileA);
    PlayerPrefs::SetString(kETagKey, "\"v1\"");
    // The body sent has 22 characters, far fewer than the 400 given here, so the transfer ends
    // early and is reported as shorter than declared.
    server.SetTruncated(kPath, "<Vars><ConfigVar Name=", 400);

    S3RemoteConfig* config = Create();
    ASSERT_TRUE(Until([&] { return log.Matches("^RemoteConfig: Error downloading"); }))
        << log.Dump();
    EXPECT_TRUE(
        log.Has(LogType::Error, "RemoteConfig: ETag not found for url: " + server.Url(kPath)))
        << "the HEAD answer has no ETag, so the download runs";
    EXPECT_EQ(log.Count(LogType::Warning), 0) << "a failed GET is an error";
    EXPECT_TRUE(
        log.Matches("^RemoteConfig: Error downloading remote config:Response body shorter "
                    "than its declared length.*, trying again in 60 seconds$"))
        << log.Dump();
    EXPECT_EQ(ReadText(localCopy), kFileA);
    EXPECT_TRUE(Stored("\"v1\""));
    EXPECT_EQ(Greeting(*config), "hello");

    server.Set(kPath, File("\"v2\"", kFileB));
    // One second more than the announced pause, counted in game time.
    Seconds(61);
    // The single HEAD carried no ETag, so the "v2" stored here can only have come with the answer
    // to the GET.
    ASSERT_TRUE(Until([&] { return Stored("\"v2\""); })) << log.Dump();
    EXPECT_EQ(ReadText(localCopy), kFileB);
    EXPECT_EQ(Requests("HEAD"), 1) << "only the download is retried";
}

// A download that cannot be written leaves no ETag behind, so the next run fetches it again.
TEST_F(XmlRemoteConfigTest, AFailedWriteStoresNoETag) {
    // Creates a directory with a child at the very path the file should take, so writing there
    // fails on any platform without touching permissions.
    fs::create_directories(localCopy / "in-the-way");
    server.Set(kPath, File("\"v1\"", kFileA));

    S3RemoteConfig* config = Create();
    ASSERT_TRUE(Until([&] {
        return log.Matches("^RemoteConfig: Could not write the remote config to ");
    })) << log.Dump();
    // Gives a wrongly stored ETag a chance to appear; the failure message alone does not show that
    // nothing follows it.
    Frames(2);
    EXPECT_FALSE(PlayerPrefs::HasKey(kETagKey));
    EXPECT_FALSE(config->IsOnDisk());
    EXPECT_EQ(Greeting(*config), "hello") << "the values are still in use for this run";
}

TEST_F(XmlRemoteConfigTest, UpdateHandlers) {
    server.Set(kPath, File("\"v1\"", kFileA));
    int calls = 0, lateCalls = 0;
    S3RemoteConfig* config = Create();
    // Registered ahead of the counting handler. If its exception ended the round of calls, the
    // counter below would stay at 0.
    config->AddRemoteConfigUpdatedEvent(
        [](IRemoteConfig&) { throw std::runtime_error("reader broke"); });
    // The handle is kept because removal goes by handle; the lambda itself could not be compared.
    engine::EventHandle counted =
        config->AddRemoteConfigUpdatedEvent([&](IRemoteConfig&) { ++calls; });
    EXPECT_EQ(calls, 0) << "not ready yet: not called at once";

    ASSERT_TRUE(Until([&] { return Stored("\"v1\""); })) << log.Dump();
    EXPECT_EQ(calls, 1) << "a throwing reader does not keep the others from the update";
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: reader broke")) << log.Dump();

    IRemoteConfig* seen = nullptr;
    config->AddRemoteConfigUpdatedEvent([&](IRemoteConfig& c) {
        seen = &c;
        ++lateCalls;
    });
    EXPECT_EQ(seen, config) << "a reader added once ready hears at once";
    EXPECT_EQ(lateCalls, 1);

    // The console command raises the update event once more. The removed handler stays at 1 while
    // the late one goes from 1 to 2, so the removal took away that handler and no other.
    config->RemoveRemoteConfigUpdatedEvent(counted);
    Quillmoth::Core::ConsoleCommands::ExecuteCommand("remote_cfg_add", {"Count", "4"});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lateCalls, 2);
}

TEST_F(XmlRemoteConfigTest, TryGetValueAnswersOnlyForTheTypeTheValueHas) {
    S3RemoteConfig* config = Create();
    // Parses text directly and steps no frame, so neither the server nor a local copy has a part
    // in the result. The entries without a name, with an empty name or without a value are skipped
    // and do not make the parse fail.
    ASSERT_TRUE(config->TryParseRemoteConfig(
        R"(<R><ConfigVar Name="Ratio" Value="1.5"/><ConfigVar Name="Count" Value="3"/>
           <ConfigVar Name="Start" Value="07:30;25:12:01"/><ConfigVar Value="nameless"/>
           <ConfigVar Name="" Value="empty name"/><ConfigVar Name="NoValue"/></R>)"));
    // The outputs start with values that differ from their defaults, so each failed lookup can be
    // seen to reset them.
    std::int32_t integer = 9;
    float number = 9;
    std::string text = "x";
    EXPECT_FALSE(config->TryGetValue("Ratio", integer));
    EXPECT_EQ(integer, 0);
    // An Int32 is not widened to float. Callers must ask for the exact type the text was given, so
    // "3" and "3.0" are read through different overloads.
    EXPECT_FALSE(config->TryGetValue("Count", number));
    EXPECT_EQ(number, 0.0f);
    EXPECT_FALSE(config->TryGetValue("Missing", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(config->TryGetValue("Ratio", number));
    EXPECT_EQ(number, 1.5f);
    DateTime start;
    EXPECT_TRUE(config->TryGetValue("Start", start));
    // The text is time first, then a two-digit year, month and day: "07:30;25:12:01" becomes 1
    // December 2025, 07:30.
    EXPECT_EQ(start, (DateTime{2025, 12, 1, 7, 30}));
    EXPECT_EQ(config->ToString(),
              "[Ratio: 1.5 (Single)]\n[Count: 3 (Int32)]\n[Start: 2025-12-01 07:30 (DateTime)]");

    // A document that breaks off leaves the previous set whole, whereas the valid but empty one
    // below replaces it with nothing.
    EXPECT_FALSE(config->TryParseRemoteConfig("<R><ConfigVar Name=\"Count\""));
    EXPECT_TRUE(config->TryGetValue("Count", integer)) << "a failed parse keeps the values";
    ASSERT_TRUE(config->TryParseRemoteConfig("<R/>"));
    EXPECT_EQ(config->ToString(), "Empty remote config.");
}

TEST_F(XmlRemoteConfigTest, ConsoleCommands) {
    Spawn<Quillmoth::UI::ConsoleView>("Console");
    S3RemoteConfig* config = Create();
    ASSERT_TRUE(config->TryParseRemoteConfig(
        R"(<R><ConfigVar Name="Greeting" Value="hello"/><ConfigVar Name="On" Value="TRUE"/></R>)"));
    int events = 0;
    config->AddRemoteConfigUpdatedEvent([&](IRemoteConfig&) { ++events; });
    // The values are already there, so adding the handler called it at once. The reset leaves the
    // counter for the commands alone.
    events = 0;

    Quillmoth::Core::ConsoleCommands::ExecuteCommand("remote_cfg_info", {});
    EXPECT_TRUE(log.Has(LogType::Log,
                        "Console: ∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨\n"
                        "remote config url: " +
                            server.Url(kPath) +
                            "\n"
                            "remote config local path: " +
                            localCopy.string() +
                            "\n"
                            "remote config vars:\n"
                            "[Greeting: hello (String)]\n[On: true (Boolean)]\n"
                            "∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧"))
        << log.Dump();

    // Tries one argument and three, on either side of the two the command needs. Both must leave
    // the value alone and raise no event.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"Greeting"}, std::vector<std::string>{"Greeting", "a", "b"}}) {
        log.Clear();
        Quillmoth::Core::ConsoleCommands::ExecuteCommand("remote_cfg_add", args);
        EXPECT_TRUE(
            log.Has(LogType::Error, "Console: Expecting arguments in the form \"<key> <value>\"."))
            << log.Dump();
    }
    EXPECT_EQ(Greeting(*config), "hello");
    EXPECT_EQ(events, 0);

    // The text is typed again on entry, so the greeting changes from String to Int32 and can
    // afterwards be read only as an integer.
    Quillmoth::Core::ConsoleCommands::ExecuteCommand("remote_cfg_add", {"Greeting", "12"});
    EXPECT_TRUE(log.Has(LogType::Log,
                        "Console: Temporarily replacing existing key \"Greeting\" "
                        "with value \"12\" of type \"Int32\""));
    Quillmoth::Core::ConsoleCommands::ExecuteCommand("remote_cfg_add", {"Level", "x.y"});
    EXPECT_TRUE(log.Has(LogType::Log,
                        "Console: Temporarily added new key \"Level\" with value "
                        "\"x.y\" of type \"String\""));
    EXPECT_EQ(events, 2);
    std::int32_t greeting = 0;
    EXPECT_TRUE(config->TryGetValue("Greeting", greeting));
    EXPECT_EQ(greeting, 12);
    EXPECT_FALSE(fs::exists(localCopy)) << "console changes are never saved";
}

// The host comes from the local configuration when it is a plain host; the app's identifier
// is encoded so it cannot leave its path segment. No frame runs, so no request goes out.
struct UrlCase {
    const char* name;
    // No value means the configuration has no host entry at all, which selects the default host
    // silently. A value that is refused selects the same host but logs one error.
    std::optional<std::string> host;
    std::string identifier;
    std::string url;
    bool hostRefused;
};
[[maybe_unused]] void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << c.name;
}

class XmlRemoteConfigUrlTest : public XmlRemoteConfigTest,
                               public ::testing::WithParamInterface<UrlCase> {};

TEST_P(XmlRemoteConfigUrlTest, ComesFromTheHostSettingAndTheIdentifier) {
    const UrlCase& c = GetParam();
    // Undoes the plain HTTP setting made in SetUp, so the expected addresses begin with https.
    S3RemoteConfig::SetRequestSettingsForTests({});
    // Replaces the file that SetUp wrote into the mounted folder. This and the identifier must be
    // set before Spawn, because the URL is read right after it.
    WriteText(dir / "content/Resources/Data/Config/AppConfig.xml",
              c.host ? R"(<Configuration><Meta Key="RemoteConfig.Host" Value=")" + *c.host +
                           R"(" /></Configuration>)"
                     : std::string("<Configuration />"));
    engine::Application::SetIdentifier(c.identifier);
    log.Clear();

    auto* config = Spawn<S3RemoteConfig>("Remote");
    EXPECT_EQ(config->RemoteConfigUrl(), c.url);
    EXPECT_EQ(log.Count(LogType::Error), c.hostRefused ? 1 : 0) << log.Dump();
    // Removes the component before a frame can run and start its first request to a host that is
    // not the test server.
    engine::Object::DestroyImmediate(config->sceneObject());
}

// In the encoded case each slash becomes %2F, the question mark %3F and the space %20, while the
// dots stay. The ".." thus remains plain text within one segment. A host may carry a port, but a
// path or query makes it refused as a whole, not trimmed.
INSTANTIATE_TEST_SUITE_P(
    XmlRemoteConfig, XmlRemoteConfigUrlTest,
    ::testing::Values(
        UrlCase{"DefaultHost", std::nullopt, "com.quillmoth.robotpals",
                "https://remote-config.quillmoth.example/qm-ols-ctrl/"
                "com.quillmoth.robotpals.production.remoteconfig/app.remoteconfig.xml",
                false},
        UrlCase{"SetHostAndEncodedIdentifier", "cfg.example.org:8443", "com.quillmoth/../x?y z",
                "https://cfg.example.org:8443/qm-ols-ctrl/"
                "com.quillmoth%2F..%2Fx%3Fy%20z.production.remoteconfig/app.remoteconfig.xml",
                false},
        UrlCase{"HostWithAPathRefused", "evil.example/steal?", "com.quillmoth.robotpals",
                "https://remote-config.quillmoth.example/qm-ols-ctrl/"
                "com.quillmoth.robotpals.production.remoteconfig/app.remoteconfig.xml",
                true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(XmlRemoteConfigTest, TheEditorVariantReloadsAChangedLocalCopy) {
    WriteText(localCopy, kFileA);
    PlayerPrefs::SetString(kETagKey, "\"v1\"");
    // The ETag matches, so no download is due. "moin" can then only reach the component through
    // the file on disk.
    server.Set(kPath, File("\"v1\"", kFileB));
    auto* config = Spawn<S3RemoteConfigEditor>("Remote");
    ASSERT_TRUE(Until([&] { return config->RemoteETag().has_value(); })) << log.Dump();
    EXPECT_EQ(Greeting(*config), "hello");

    // First lets time pass over an untouched file, to show that the reload depends on a change and
    // does not simply recur.
    Seconds(3);
    EXPECT_FALSE(
        log.Has(LogType::Error, "RemoteConfig: Local remote config file changed, reloading..."));
    WriteText(localCopy, kFileB);
    // Moves the time stamp forward explicitly. Two writes in quick succession may carry the same
    // time on a file system with coarse stamps, and the change would then go unnoticed.
    fs::last_write_time(localCopy, fs::last_write_time(localCopy) + std::chrono::seconds(10));
    Seconds(2.1);
    ASSERT_TRUE(Until([&] { return Greeting(*config) == "moin"; })) << log.Dump();
    EXPECT_TRUE(
        log.Has(LogType::Error, "RemoteConfig: Local remote config file changed, reloading..."));
    EXPECT_EQ(Requests("GET"), 0);
}

// Typing a value: the first rule that fits.
TEST(XmlRemoteConfigValues, ParseConfigValueTypesByTheFirstFittingRule) {
    struct Case {
        std::string text, type, shown;
    };
    // Dates are tried before Booleans, then Int32, then Single, and String takes the rest.
    // 2147483648 is one above the Int32 range and becomes a Single, shown with as many digits as
    // it takes to read the same float back. 1e50 exceeds the Single range and stays text. Spaces
    // around an integer are dropped, but a leading space keeps a date from being recognised.
    // Two-digit years fall in two centuries: 24 is 2024 and 50 is 1950.
    const Case cases[] = {
        {"", "String", ""},
        {"13:45;24:06:30", "DateTime", "2024-06-30 13:45"},
        {"00:00;50:01:01", "DateTime", "1950-01-01 00:00"},
        {"13:45;24:02:30", "String", "13:45;24:02:30"},  // no 30 February
        {"24:00;24:06:30", "String", "24:00;24:06:30"},
        {"1:45;24:06:30", "String", "1:45;24:06:30"},
        {" 13:45;24:06:30", "String", " 13:45;24:06:30"},
        {"TRUE", "Boolean", "true"},
        {"fAlSe", "Boolean", "false"},
        {"42", "Int32", "42"},
        {" -7 ", "Int32", "-7"},
        {"+5", "Int32", "5"},
        {"-2147483648", "Int32", "-2147483648"},
        {"2147483648", "Single", "2147483600"},
        {"1.5", "Single", "1.5"},
        {"-2.5e3", "Single", "-2500"},
        {".5", "Single", "0.5"},
        {"1e5", "Single", "100000"},
        {"1.2.3", "String", "1.2.3"},
        {"12abc", "String", "12abc"},
        {"1,5", "String", "1,5"},
        {"0x10", "String", "0x10"},
        {"NaN", "String", "NaN"},
        {"1e50", "String", "1e50"},
        {"yes", "String", "yes"},
    };
    for (const Case& c : cases) {
        // Names the input in a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.text);
        std::any value = S3RemoteConfig::ParseConfigValue(c.text);
        EXPECT_EQ(S3RemoteConfig::ValueTypeName(value), c.type);
        EXPECT_EQ(S3RemoteConfig::ValueText(value), c.shown);
    }
}
