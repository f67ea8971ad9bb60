// The bug-report upload: the log file, its GZip archive posted to a local server, the 2 MiB
// limit, the refusals before anything is sent and the remote switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "app/bugreport/file_system_log.h"
#include "app/bugreport/file_system_service.h"
#include "app/files/archiver.h"
#include "app/remote_xml/i_remote_config.h"
#include "app/support/shared_files_stand_in.h"
#include "app/support/support_identifier_service.h"
#include "core/services/service_container.h"
#include "engine/android/android_device.h"
#include "engine/app/application.h"
#include "engine/compression/gzip.h"
#include "tests/app/fake_remote_config.h"
#include "tests/app/temp_folder.h"
#include "tests/core/core_test.h"
#include "tests/kit/http_test_server.h"
#include "tests/kit/step_until.h"

namespace {

namespace fs = std::filesystem;
using apptest::FakeRemoteConfig;
using apptest::TempFolder;
using Quillmoth::Configuration::Remote::IRemoteConfig;
using Quillmoth::Core::ServiceContainer;
using Quillmoth::Core::SharedFilesStandIn;
using Quillmoth::Core::SupportIdentifierService;
using Quillmoth::FileSystem::FileSystemLog;
using Quillmoth::FileSystem::FileSystemService;
using Quillmoth::FileSystem::IFileSystemService;

// Well-formed, so the service accepts it. Its first four characters, 0f8f, are what the masked
// form in the log shows.
constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kEnabledKey = "Common.Support.FileSystemLog.Enabled";

// What one subscription to UploadBugReport heard.
struct Outcome {
    // Set by the error and the completion callbacks, not by a value, so waiting on it means the
    // subscription has ended one way or the other.
    bool done = false;
    // Stays empty when no value was delivered, which keeps that case apart from a delivered false.
    std::optional<bool> value;
    std::string error;
    bool completed = false;
};

// Runs the service against a local HTTP server, with a data folder and a remote configuration of
// its own. The tests drive the upload by stepping frames.
class LogUploadTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        // The log file lies under this path, so it is set before a test first asks for the service
        // or the log.
        engine::Application::SetPersistentDataPath(data.path().string());
        engine::Application::SetIdentifier("com.example.app");
        // The shared file must stay inside this test's folder: test processes run side by side.
        engine::AndroidDevice::Reset();
        SharedFilesStandIn::SetSharedFolder((data.path() / "shared").string());
        SupportIdentifierService::SetUUID(kGuid);
        config = std::make_shared<FakeRemoteConfig>();
        ServiceContainer::AddService<IRemoteConfig>(config);
    }
    // The identifier and the device are static state that would leak into the next test of the
    // process. The base teardown comes last, after this class has put its own settings back.
    void TearDown() override {
        SupportIdentifierService::SetUUID("");
        engine::AndroidDevice::Reset();
        CoreTest::TearDown();
    }

    // Readiness and address are set before the frame that runs Start, because Start looks at the
    // remote configuration. With false the service comes up disabled and uploads wait until the
    // configuration is published.
    FileSystemService* StartService(bool configReady = true) {
        config->ready = configReady;
        auto* service = FileSystemService::Instance();
        service->SetbaseUri("http://127.0.0.1:" + std::to_string(server.port()));
        Frames(1);  // Start
        return service;
    }
    std::shared_ptr<Outcome> Upload(IFileSystemService& service) {
        // The callbacks hold their own reference to the outcome, so it stays valid if one fires
        // after the caller has let go of it.
        auto outcome = std::make_shared<Outcome>();
        service.UploadBugReport()->Subscribe([outcome](bool v) { outcome->value = v; },
                                             [outcome](std::exception_ptr e) {
                                                 // An exception_ptr can be looked into only by
                                                 // throwing it again; the message is what the tests
                                                 // compare.
                                                 try {
                                                     std::rethrow_exception(e);
                                                 } catch (const std::exception& ex) {
                                                     outcome->error = ex.what();
                                                 }
                                                 outcome->done = true;
                                             },
                                             [outcome] {
                                                 outcome->completed = true;
                                                 outcome->done = true;
                                             });
        return outcome;
    }
    bool Finish(const std::shared_ptr<Outcome>& o) {
        return testkit::StepUntil(world, [&] { return o->done; });
    }
    // Unpacks the file part of one received request. With nothing posted it returns a placeholder,
    // so a check that some text is absent would pass by itself; such a test must first assert that
    // a request arrived.
    std::string PostedLog(std::size_t index = 0) {
        const auto received = server.received();
        if (received.size() <= index || received[index].parts.empty()) return "<nothing posted>";
        const auto& content = received[index].parts[0].content;
        auto bytes =
            engine::GZip::Decompress(std::vector<std::uint8_t>(content.begin(), content.end()));
        return std::string(bytes.begin(), bytes.end());
    }
    std::string Archive() const { return data / "file-com.example.app.zip"; }
    // The environment suffix belongs to the path itself, as no question mark precedes it. PROD
    // applies until a test turns the sandbox on.
    std::string Path() const { return std::string("/filesys/") + kGuid + "&PROD"; }

    TempFolder data{"log-upload"};
    testkit::HttpTestServer server;
    std::shared_ptr<FakeRemoteConfig> config;
};

TEST_F(LogUploadTest, PostsTheGzippedLogAsAZipFilePartAndDeletesTheArchive) {
    // The route is registered with the Sandbox suffix, so the upload succeeds only if the service
    // has taken up the switch made below.
    server.Set(std::string("/filesys/") + kGuid + "&Sandbox", {200, {}, "ok"});
    auto* service = StartService();
    service->SetIsSandbox(true);
    ASSERT_TRUE(service->IsEnabled());
    // Written through the engine's log, not to the file directly, to show that ordinary log calls
    // reach the uploaded file.
    engine::Debug::Log("something happened");

    auto outcome = Upload(*service);
    ASSERT_TRUE(Finish(outcome)) << log.Dump();
    EXPECT_EQ(outcome->error, "");
    EXPECT_EQ(outcome->value, true);
    EXPECT_TRUE(outcome->completed);

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    ASSERT_EQ(received[0].parts.size(), 1u);
    EXPECT_EQ(received[0].parts[0].name, "file");
    EXPECT_EQ(received[0].parts[0].fileName, "file-com.example.app.zip");
    EXPECT_EQ(received[0].parts[0].contentType, "application/zip");
    // Searches rather than compares, because the service's own start-up lines are in the same
    // file.
    EXPECT_NE(PostedLog().find("[INFO] - something happened\n"), std::string::npos) << PostedLog();
    EXPECT_FALSE(fs::exists(Archive()));
    EXPECT_TRUE(log.Has("FileSystemService::PrepareFile - Uploaded log file Successfully"));
    EXPECT_TRUE(log.Has("FileSystemService::OnInitialize - initializing with UUID: 0f8f********."));
}

TEST_F(LogUploadTest, ALogOfExactlyTwoMebibytesIsSentAndOneByteMoreIsRefused) {
    server.Set(Path(), {200, {}, "ok"});
    auto* service = StartService();
    for (std::int64_t size : {FileSystemService::MaxLogSize, FileSystemService::MaxLogSize + 1}) {
        // The log keeps its file open, so the stream is closed before the file is replaced;
        // otherwise later lines would go through a handle opened on the old content.
        FileSystemLog::Instance()->DisposeFileStream();
        TempFolder::Write(FileSystemLog::Path(), std::string(static_cast<std::size_t>(size), 'x'));
        auto outcome = Upload(*service);  // measures the file before anything else is logged
        ASSERT_TRUE(Finish(outcome)) << log.Dump();
        if (size == FileSystemService::MaxLogSize) {
            EXPECT_EQ(outcome->value, true) << outcome->error;
            // Lines logged after the size was measured may follow the filler in the posted file,
            // so only the first part, as long as the limit, is compared.
            EXPECT_EQ(PostedLog().substr(0, static_cast<std::size_t>(size)),
                      std::string(static_cast<std::size_t>(size), 'x'));
            EXPECT_TRUE(
                log.Has(std::string("FileSystemService::PrepareFile - GetFile from location ") +
                        FileSystemLog::Path() + " and Size 2MB"));
        } else {
            EXPECT_EQ(outcome->error, "File Size too big");
            EXPECT_FALSE(outcome->value.has_value());
        }
    }
    // One request for two uploads: the limit itself passes, while one byte more is refused before
    // anything is posted.
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_FALSE(fs::exists(Archive()));
}

TEST_F(LogUploadTest, RefusesBeforeSendingAnything) {
    struct Case {
        const char* name;
        std::function<void(FileSystemService&)> arrange;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"offline",
         [](FileSystemService&) {
             engine::Application::SetInternetReachability(
                 engine::NetworkReachability::NotReachable);
         },
         "Internet Error"},
        {"no host", [](FileSystemService& s) { s.SetbaseUri(""); }, "Invalid URL"},
        {"unknown id", [](FileSystemService&) { SupportIdentifierService::SetUUID("unknown"); },
         "Invalid UUID"},
        // Not an identifier: it would change the address.
        {"tampered id",
         [](FileSystemService&) { SupportIdentifierService::SetUUID("../admin?x=1"); },
         "Invalid UUID"},
    };
    // Each case starts from a service that came up in good order and breaks one condition
    // afterwards, so the refusal comes from the check made at upload time.
    for (const auto& c : cases) {
        FileSystemService* service = StartService();
        c.arrange(*service);
        auto outcome = Upload(*service);
        ASSERT_TRUE(Finish(outcome)) << c.name;
        EXPECT_EQ(outcome->error, c.error) << c.name;
        // Destroying the service makes the next round start a new one, and the two resets after it
        // undo what a case may have changed. Without them "offline" would mask the errors of the
        // later cases.
        engine::Object::DestroyImmediate(service->sceneObject());
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        SupportIdentifierService::SetUUID(kGuid);
    }
    EXPECT_TRUE(server.received().empty());
}

TEST_F(LogUploadTest, AServerErrorFailsWithInternetErrorAndStillDeletesTheArchive) {
    // The subscriber hears only a general "Internet Error"; the status line goes to the log. The
    // archive is removed on this path as on the successful one.
    server.Set(Path(), {500, {}, "down"});
    auto* service = StartService();
    auto outcome = Upload(*service);
    ASSERT_TRUE(Finish(outcome));
    EXPECT_EQ(outcome->error, "Internet Error");
    EXPECT_TRUE(log.Has(
        "FileSystemService::PrepareFile Network Error - HTTP/1.1 500 Internal Server Error"))
        << log.Dump();
    EXPECT_FALSE(fs::exists(Archive()));
}

TEST_F(LogUploadTest, OneUploadAtATime) {
    server.Set(Path(), {200, {}, "ok"});
    auto* service = StartService();
    auto first = Upload(*service);
    auto second = Upload(*service);
    // Checked before any frame is stepped: the refusal arrives during the subscription itself, and
    // the first upload carries on undisturbed.
    EXPECT_EQ(second->error, "Upload already in progress");
    ASSERT_TRUE(Finish(first));
    EXPECT_EQ(first->value, true);
    // Finishing the first upload frees the slot, so a third is accepted. The server therefore sees
    // two requests, the refused one not among them.
    auto third = Upload(*service);
    ASSERT_TRUE(Finish(third));
    EXPECT_EQ(third->value, true);
    EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(LogUploadTest, UploadsWaitForTheRemoteConfigurationWhichSwitchesTheService) {
    server.Set(Path(), {200, {}, "ok"});
    auto* service = StartService(false);
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "Unable to read FileSystemService config. Invalid Remote service."));
    EXPECT_FALSE(service->IsEnabled());
    EXPECT_EQ(service->Uuid(), kGuid);  // as the help page reads it, before any configuration
    // Asked for before the configuration is known, the upload is neither sent nor refused. It is
    // held, and goes out once the configuration is published.
    auto outcome = Upload(*service);
    Frames(10);
    EXPECT_FALSE(outcome->done) << outcome->error;
    EXPECT_TRUE(server.received().empty());

    config->Publish();  // no key: enabled
    EXPECT_TRUE(service->IsEnabled());
    ASSERT_TRUE(Finish(outcome));
    EXPECT_EQ(outcome->value, true);

    // Each publish takes effect at once, with no frame in between, and can switch the service off
    // and on again while it lives.
    config->values[kEnabledKey] = false;
    config->Publish();
    EXPECT_FALSE(service->IsEnabled());
    config->values[kEnabledKey] = true;
    config->Publish();
    EXPECT_TRUE(service->IsEnabled());
}

TEST_F(LogUploadTest, DestroyingTheServiceMidUploadTellsTheSubscriber) {
    // With the configuration not ready the upload is sure to be still waiting when the service is
    // destroyed. The subscriber must then get an error, as it would otherwise wait for good.
    auto* service = StartService(false);
    service->Uuid();
    auto outcome = Upload(*service);
    Frames(2);
    engine::Object::DestroyImmediate(service->sceneObject());
    ASSERT_TRUE(Finish(outcome));
    EXPECT_EQ(outcome->error, "Upload cancelled");
    EXPECT_TRUE(server.received().empty());
}

// The log goes out with the report, so the identifier in it, and in the address logged, shows
// by its start only; the address posted to carries it whole.
TEST_F(LogUploadTest, TheLogHoldsTheIdentifierMaskedAndThePostCarriesItWhole) {
    server.Set(Path(), {200, {}, "ok"});
    auto* service = StartService();
    auto outcome = Upload(*service);
    ASSERT_TRUE(Finish(outcome)) << log.Dump();
    EXPECT_EQ(outcome->value, true) << outcome->error;

    // Fatal for two reasons: the next line indexes the request, and the last check looks for
    // absent text, which would hold trivially if nothing had been posted.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].path, Path());
    EXPECT_TRUE(log.Has("FileSystemService::PrepareFile sending verify data to http://127.0.0.1:" +
                        std::to_string(server.port()) + "/filesys/0f8f********&PROD"))
        << log.Dump();
    // The identifier consists of hexadecimal digits and hyphens, so as a pattern it matches just
    // itself.
    EXPECT_FALSE(log.Matches(kGuid)) << log.Dump();
    EXPECT_EQ(PostedLog().find(kGuid), std::string::npos) << PostedLog();
}

TEST_F(LogUploadTest, AStalledServerFailsTheUploadAfterItsTimeout) {
    server.SetSlow(Path(), 30);
    auto* service = StartService();
    EXPECT_EQ(service->UploadTimeout(), FileSystemService::DefaultUploadTimeoutSeconds);
    // Shortened from the default checked above; the value returns in the logged message, as "after
    // 1 s". To the subscriber a timeout looks the same as a server error.
    service->SetUploadTimeout(1);
    auto outcome = Upload(*service);
    ASSERT_TRUE(Finish(outcome)) << log.Dump();
    EXPECT_EQ(outcome->error, "Internet Error");
    EXPECT_TRUE(
        log.Matches("^FileSystemService::PrepareFile Network Error - Request timed out after 1 s"))
        << log.Dump();
}

TEST_F(LogUploadTest, UploadAddressIsHttpsForAnyHostButThisMachine) {
    auto* service = StartService();
    service->SetbaseUri("support.example.com");
    EXPECT_EQ(service->UploadAddress(kGuid),
              std::string("https://support.example.com/filesys/") + kGuid + "&PROD");
    service->SetIsSandbox(true);
    EXPECT_EQ(service->UploadAddress("id"), "https://support.example.com/filesys/id&Sandbox");
    service->SetbaseUri("http://127.0.0.1.evil.example");
    EXPECT_EQ(service->UploadAddress("id"),
              "https://http://127.0.0.1.evil.example/filesys/id&Sandbox");

    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // Sizes are cut down to whole units, not rounded: 1048575 bytes is just under 1024 KB and
    // shows as 1023KB, and 5 * 1048576 + 7 shows as 5MB. The unit changes at exactly 1024 and
    // 1048576.
    for (const Case& c :
         {Case{0, "0B"}, Case{1023, "1023B"}, Case{1024, "1KB"}, Case{1048575, "1023KB"},
          Case{1048576, "1MB"}, Case{5 * 1048576 + 7, "5MB"}})
        EXPECT_EQ(FileSystemService::GetFileSize(c.bytes), c.text);
}

TEST(ArchiverTest, FilesBecomeGzipStreamsFoldersZipArchivesAndBadArgumentsAreRefused) {
    using Quillmoth::Archiver::Archiver;
    TempFolder dir("archiver");
    TempFolder::Write(dir.path() / "log.txt", "log text");
    TempFolder::Write(dir.path() / "old.zip", "an older archive");
    TempFolder::Write(dir.path() / "tree/a.txt", "a");

    // A single file becomes a bare gzip stream although its target is called .zip, hence the GZip
    // call below. A folder becomes a real zip archive, which Decompress unpacks further down.
    Archiver::Compress(dir / "log.txt", dir / "log.zip", true);
    const std::string packed = TempFolder::Read(dir.path() / "log.zip");
    auto bytes = engine::GZip::Decompress(std::vector<std::uint8_t>(packed.begin(), packed.end()));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "log text");

    // A source that is a zip already is not compressed again; the old destination still goes.
    TempFolder::Write(dir.path() / "out.zip", "stale");
    Archiver::Compress(dir / "old.zip", dir / "out.zip", true);
    EXPECT_FALSE(fs::exists(dir.path() / "out.zip"));

    Archiver::Compress(dir / "tree", dir / "tree.zip", false);
    // The target must be a directory; passing a plain file is among the refusals listed below.
    fs::create_directories(dir.path() / "copy");
    Archiver::Decompress(dir / "tree.zip", dir / "copy");
    EXPECT_EQ(TempFolder::Read(dir.path() / "copy/a.txt"), "a");

    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // These are faults in the arguments, told apart by message. The target is judged by its
    // extension, so x.gz is refused even though a gzip stream is what a file turns into.
    const std::vector<Case> cases = {
        {[&] { Archiver::Compress("", dir / "x.zip", true); }, "Source path is null or empty."},
        {[&] { Archiver::Compress(dir / "log.txt", "", true); },
         "Destination path is null or empty."},
        {[&] { Archiver::Compress(dir / "log.txt", dir / "x.gz", true); },
         "Destination path is not valid. You need to specify the name of a zip file, instead."},
        {[&] { Archiver::Decompress(dir / "tree", dir / "copy"); },
         "Source is a directory. You need to specify the name of a zip file, instead."},
        {[&] { Archiver::Decompress(dir / "tree.zip", dir / "log.txt"); },
         "Destination is not a directory. You need to specify the name of a directory, instead."},
        {[&] {
             // The cast selects the overload for a file; a bare nullptr would not say whether a
             // file or a directory is meant.
             Archiver::Compress(static_cast<const Quillmoth::Archiver::FileInfo*>(nullptr), nullptr,
                                true);
         },
         "Source file is null."},
        {[&] {
             Quillmoth::Archiver::DirectoryInfo tree{dir / "tree"};
             Archiver::Compress(&tree, nullptr, true);
         },
         "Destination file is null."},
    };
    for (const auto& c : cases) {
        // Caught by hand because the message is checked along with the type. An exception of
        // another type leaves the loop and fails the test.
        try {
            c.call();
            ADD_FAILURE() << "no failure for: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The arguments are valid in form here and the file is simply absent, so the error is an I/O
    // one and not invalid_argument.
    EXPECT_THROW(Archiver::Compress(dir / "missing.txt", dir / "m.zip", true),
                 Quillmoth::FileUtilities::IOException);
}

class FileSystemLogTest : public coretest::CoreTest {
protected:
    void SetUp() override { engine::Application::SetPersistentDataPath(data.path().string()); }
    TempFolder data{"file-system-log"};
};

TEST_F(FileSystemLogTest, LinesPerLevelAppendAfterReopeningAndTheFileGoesAtQuit) {
    // Written before the log is first asked for, to show that opening keeps what is there and adds
    // after it.
    TempFolder::Write(FileSystemLog::Path(), "left by a run that crashed\n");
    auto* fileLog = FileSystemLog::Instance();
    engine::Debug::LogWarning("careful");
    // The stack trace goes on a line of its own below the message, without a time or a level.
    engine::Debug::Write(engine::LogType::Exception, "it broke", nullptr, "at Thing.Do()");
    // Closing the stream does not end logging: the next message opens the file again and must
    // append, or the lines above would be lost.
    fileLog->DisposeFileStream();
    engine::Debug::LogAssertion("after reopening");
    engine::Debug::Write(engine::LogType::Log, "plain");

    const std::string text = TempFolder::Read(FileSystemLog::Path());
    // Accepts any time format but stops at a bracket or a newline, so it cannot swallow the level
    // tag or run on into the next line.
    const std::string time = R"([^\[\n]+)";
    // The match must cover the whole file, so a missing, extra or reordered line fails it as
    // surely as a wrong one.
    EXPECT_TRUE(std::regex_match(
        text, std::regex("left by a run that crashed\n" + time + " \\[WARNING\\] - careful\n" +
                         time + " \\[EXCEPTION\\] - it broke\nat Thing.Do\\(\\)\n" + time +
                         " \\[ASSERT\\] - after reopening\n" + time + " \\[INFO\\] - plain\n")))
        << text;

    // Quitting deletes the file, so a log that survives to the next start comes from a run that
    // did not quit properly.
    engine::Application::RaiseQuitting();
    EXPECT_FALSE(fs::exists(FileSystemLog::Path()));
    // The log object outlives the quit signal and is still registered as the instance, so it is
    // destroyed here by hand.
    engine::Object::DestroyImmediate(fileLog->sceneObject());
}

}  // namespace
