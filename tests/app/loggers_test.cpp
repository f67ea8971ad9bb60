// The logging library: line layouts of the file loggers, backups, the console and engine back
// ends, the service-logger builder and the frame counter read from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "app/files/file_stream_service.h"
#include "app/logging/engine_logger.h"
#include "app/logging/file_logger.h"
#include "app/logging/frame_count_provider.h"
#include "engine/core/errors.h"
#include "engine/loop/time.h"
#include "tests/app/temp_folder.h"
#include "tests/kit/world_test.h"

namespace Quillmoth::LoggersTest {
// The service-logger tests expect the prefix [Widget], so this nested namespace shows that only
// the bare type name gets into a message.
struct Widget {};
}  // namespace Quillmoth::LoggersTest

namespace {

namespace fs = std::filesystem;
using namespace Quillmoth::LogUtilities;
using apptest::TempFolder;
using Quillmoth::FileUtilities::IOException;

// A frame source with a settable constant, so a test can expect an exact number in a line.
struct FixedFrame : IFrameCountProvider {
    int frame = 12;
    int GetFrameCount() override { return frame; }
};

// Matches hours, minutes, seconds and three-digit milliseconds parted by colons, such as
// 09:05:07:042. The loggers stamp lines with the current time, so the tests can check only its
// shape.
const std::string kTime = R"(\d\d:\d\d:\d\d:\d\d\d)";

class LoggersTest : public testkit::WorldTest {
protected:
    TempFolder dir{"loggers"};
};

TEST(LogUtilitiesTest, LevelTextsAreTenCharactersAndUnknownLevelsReadAsError) {
    struct Case {
        LogType type;
        const char* text;
    };
    // Each label is padded to ten characters so that the text after it lines up: Log gets seven
    // spaces, Exception one. The value 17 names no level and takes the Error label.
    for (const Case& c :
         {Case{LogType::Log, "Log       "}, Case{LogType::Warning, "Warning   "},
          Case{LogType::Error, "Error     "}, Case{LogType::Exception, "Exception "},
          Case{LogType::Assert, "Assert    "}, Case{static_cast<LogType>(17), "Error     "}})
        EXPECT_EQ(LogUtilities::GetLogTypeWithTrailingWhitespace(c.type), c.text);

    StringBuilder b;
    // Padding differs by field: 9, 5, 7 and 42 become 09:05:07:042, with two digits for the first
    // three and three for the milliseconds.
    LogUtilities::AppendDateTime(b, LocalDateTime{9, 5, 7, 42});
    b.Append(' ');
    LogUtilities::AppendDateTime(b, LocalDateTime{23, 59, 59, 999});
    EXPECT_EQ(b.ToString(), "09:05:07:042 23:59:59:999");
    EXPECT_EQ(LogUtilities::FormatException(IOException("disk full")),
              "Quillmoth.FileUtilities.IOException - disk full");
}

TEST_F(LoggersTest, FileLoggerLinesWithAndWithoutFrameNumbers) {
    // Declared outside the inner block because the framed logger is given its address and must not
    // outlive it.
    FixedFrame frames;
    {
        // Both loggers are destroyed at the end of this block, so the files are read only once the
        // loggers are done with them.
        FileLogger plain(dir / "plain.txt");
        plain.LogError("boom");
        FileLogger framed(dir / "framed.txt", std::nullopt, &frames);
        framed.Log("hello");
        framed.LogException(IOException("gone"));
    }
    EXPECT_TRUE(std::regex_match(TempFolder::Read(dir.path() / "plain.txt"),
                                 std::regex("Error     \\[" + kTime + "\\] boom\n")))
        << TempFolder::Read(dir.path() / "plain.txt");
    // With a frame provider the number follows the time inside the brackets, as Frame12 with no
    // colon, unlike the shared stream logger's Frame:301. An exception is logged at its own level
    // with its type and message.
    EXPECT_TRUE(std::regex_match(
        TempFolder::Read(dir.path() / "framed.txt"),
        std::regex("Log       \\[" + kTime + " Frame12\\] hello\n" + "Exception \\[" + kTime +
                   " Frame12\\] Quillmoth.FileUtilities.IOException - gone\n")))
        << TempFolder::Read(dir.path() / "framed.txt");
}

TEST_F(LoggersTest, FileLoggerKeepsThePreviousOutputAsTheBackup) {
    TempFolder::Write(dir.path() / "out.txt", "last run\n");
    TempFolder::Write(dir.path() / "out_previous.txt", "the run before\n");
    {
        // Construction alone moves the old output to the backup path and replaces the backup
        // already there: both checks below run before the first message.
        FileLogger logger(dir / "out.txt", dir / "out_previous.txt");
        EXPECT_EQ(TempFolder::Read(dir.path() / "out_previous.txt"), "last run\n");
        EXPECT_EQ(TempFolder::Read(dir.path() / "out.txt"), "");
        logger.LogWarning("new");
    }
    EXPECT_TRUE(std::regex_match(TempFolder::Read(dir.path() / "out.txt"),
                                 std::regex("Warning   \\[.*\\] new\n")));
    // Without a backup path an existing output file is not overwritten: the caller hears of it.
    EXPECT_THROW(FileLogger(dir / "out.txt"), IOException);
    EXPECT_TRUE(std::regex_match(TempFolder::Read(dir.path() / "out.txt"),
                                 std::regex("Warning   \\[.*\\] new\n")));
}

TEST_F(LoggersTest, SharedStreamLoggerWritesFrameWithAColonAndBuilderMessages) {
    Quillmoth::FileUtilities::FileStreamService service(dir.path().string());
    std::shared_ptr<Quillmoth::FileUtilities::SharedStream> stream;
    ASSERT_TRUE(service.TryGetFileStream("s.txt", stream));
    FixedFrame frames;
    frames.frame = 301;
    SharedFileStreamLogger logger(stream, &frames);
    logger.Log(LogType::Assert, "first");
    StringBuilder message;
    message.Append("from a builder");
    logger.Log(LogType::Log, message);
    const auto bytes = stream->GetContents();
    EXPECT_TRUE(
        std::regex_match(std::string(bytes.begin(), bytes.end()),
                         std::regex("Assert    \\[" + kTime + " Frame:301\\] first\n" +
                                    "Log       \\[" + kTime + " Frame:301\\] from a builder\n")));
    service.ReleaseFileStream(stream);
}

TEST(SystemConsoleLoggerTest, ErrorsGoToStandardErrorTheRestToStandardOutput) {
    SystemConsoleLogger logger;
    // Capturing has to start before the first message and ends when each text is fetched. Since
    // the two streams are captured apart, the test proves the order within each but not between
    // them.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    logger.LogWarning("careful");
    logger.Log(LogType::Assert, "broken");
    logger.Log("note");
    logger.LogError("bad");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "Warning   careful\nLog       note\n");
    EXPECT_EQ(err, "Assert    broken\nError     bad\n");
}

TEST_F(LoggersTest, EngineLoggersMapLevelsByNameAndPrefixServiceNames) {
    struct Case {
        LogType ours;
        engine::LogType engines;
    };
    for (const Case& c : {Case{LogType::Log, engine::LogType::Log},
                          Case{LogType::Warning, engine::LogType::Warning},
                          Case{LogType::Error, engine::LogType::Error},
                          Case{LogType::Exception, engine::LogType::Exception},
                          Case{LogType::Assert, engine::LogType::Assert}}) {
        EXPECT_EQ(EngineLogUtilities::GetEngineLogType(c.ours), c.engines);
        EXPECT_EQ(EngineLogUtilities::GetQuillmothLogType(c.engines), c.ours);
    }
    // A value outside either enumeration, such as 42, becomes Error in both directions.
    EXPECT_EQ(EngineLogUtilities::GetQuillmothLogType(static_cast<engine::LogType>(42)),
              LogType::Error);
    EXPECT_EQ(EngineLogUtilities::GetEngineLogType(static_cast<LogType>(42)),
              engine::LogType::Error);

    EngineLogger engineLogger;
    engineLogger.LogWarning("plain warning");
    engineLogger.LogException(engine::InvalidOperationException("bad state"));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "plain warning"));
    EXPECT_TRUE(log.Has(engine::LogType::Exception,
                        engine::DescribeException(engine::InvalidOperationException("bad state"))))
        << log.Dump();

    auto service = EngineLogUtilities::CreateServiceLogger<Quillmoth::LoggersTest::Widget>(nullptr);
    service->LogError("failed");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "[Widget] failed")) << log.Dump();
    EXPECT_EQ(service->FormatMessage("x"), "[Widget] x");
}

TEST_F(LoggersTest, TheBuilderMakesOneServiceLoggerPerType) {
    EngineServiceLoggerBuilder builder(nullptr);
    auto first = builder.Build<Quillmoth::LoggersTest::Widget>();
    ASSERT_NE(first, nullptr);
    // A try block instead of EXPECT_THROW, because the message has to be checked as well. FAIL
    // returns from the test if the second build goes through.
    try {
        builder.Build<Quillmoth::LoggersTest::Widget>();
        FAIL() << "built twice";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "EngineServiceLogger already created for Widget!");
    }
    // The limit holds per type and per builder: another type can still be built, and the static
    // helper gives a logger for Widget although this builder has made one.
    EXPECT_NE(builder.Build<FixedFrame>(), nullptr);
    EXPECT_NE(EngineLogUtilities::CreateServiceLogger<Quillmoth::LoggersTest::Widget>(nullptr),
              nullptr);
}

TEST_F(LoggersTest, FrameCounterIsReadableFromAnotherThreadAndNeverGoesBack) {
    FrameCountProvider::Create();
    ASSERT_NE(engine::SceneObject::Find("FrameCountProvider"), nullptr);
    IFrameCountProvider* provider = FrameCountProvider::Instance();
    ASSERT_NE(provider, nullptr);

    std::atomic<bool> stop{false};
    std::atomic<bool> wentBack{false};
    // Starts at -1 so that a first reading of 0 does not count as a step back.
    std::atomic<int> last{-1};
    std::thread reader([&] {
        while (!stop.load()) {
            int now = provider->GetFrameCount();
            if (now < last.load()) wentBack = true;
            last = now;
        }
    });
    Frames(300);
    // The reader loops until it sees this flag, so it has to be set before join. Use no ASSERT
    // between starting the thread and joining it: a failure would return early and destroy a
    // joinable std::thread, which ends the program.
    stop = true;
    reader.join();
    EXPECT_FALSE(wentBack.load());
    EXPECT_EQ(provider->GetFrameCount(), engine::Time::frameCount());

    // Destroyed only after join, because the reader used the provider until then. Instance must
    // now give null and not the old pointer.
    engine::Object::DestroyImmediate(engine::SceneObject::Find("FrameCountProvider"));
    EXPECT_EQ(FrameCountProvider::Instance(), nullptr);
}

}  // namespace
