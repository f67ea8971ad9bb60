// The engine log-file writer: backups of the previous run, the header, lines collected from any
// thread and written once per frame from a worker, and the release of both streams at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "app/files/file_stream_service.h"
#include "app/files/persistent_data_utilities.h"
#include "app/logging/engine_log_file_writer.h"
#include "app/logging/engine_logger.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/loop/time.h"
#include "tests/app/temp_folder.h"
#include "tests/kit/step_until.h"
#include "tests/kit/world_test.h"

namespace {

namespace fs = std::filesystem;
using namespace Quillmoth::LogUtilities;
using apptest::TempFolder;
using Quillmoth::FileUtilities::FileStreamService;
using Quillmoth::FileUtilities::IFileStreamService;
using Quillmoth::FileUtilities::PersistantDataUtilities;
using Quillmoth::FileUtilities::SharedStream;
using Quillmoth::FileUtilities::SharedStreamMode;

// Points the persistent data folder at a temporary one, so the real writer and stream service work
// on real files that the tests read back.
class EngineLogWriterTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // The engine and the utilities must name the same folder, and the service is fetched only
        // after the utilities are initialized with it.
        engine::Application::SetPersistentDataPath(data.path().string());
        PersistantDataUtilities::InitializePersistentDataUtilities(data.path().string());
        service = PersistantDataUtilities::PersistentDataFileStreamService();
    }
    void TearDown() override {
        // Tests that already called Stop, or never used Start, leave writerObject null, so nothing
        // is stopped twice.
        if (writerObject) Stop();
    }

    // Adds the component, runs the static early set-up and then begins, in that order. The streams
    // are kept in the fixture because the writer cannot be asked for them once it is destroyed.
    EngineLogFileWriter* Start() {
        writerObject = engine::SceneObject::Create("Logs");
        auto* writer = writerObject->AddComponent<EngineLogFileWriter>();
        EngineLogFileWriter::EarlyInit();
        writer->Begin();
        full = writer->FullLogsStream();
        compact = writer->CompactLogsStream();
        return writer;
    }
    // Destroys the writer and steps until its routine has released both streams.
    void Stop() {
        engine::Object::DestroyImmediate(writerObject);
        writerObject = nullptr;
        // The streams are null if the start was refused, and then there is nothing to wait for.
        // Otherwise release takes further frames after the object is gone, hence the stepping.
        if (full) {
            EXPECT_TRUE(testkit::StepUntil(
                world, [&] { return full->IsDisposed() && compact->IsDisposed(); }));
        }
    }
    // Reads the file from disk, so it shows only what has been written out and not lines still
    // waiting in the writer.
    std::string Compact() const {
        return TempFolder::Read(data.path() / EngineLogFileWriter::CompactLogsPath);
    }
    std::string Full() const {
        return TempFolder::Read(data.path() / EngineLogFileWriter::FullLogsPath);
    }
    // Lines reach the file from a worker after a frame's pass, so a test must step the world until
    // the text appears instead of reading straight after logging.
    bool WaitFor(const std::string& text) {
        return testkit::StepUntil(world, [&] { return Compact().find(text) != std::string::npos; });
    }

    TempFolder data{"engine-log-writer"};
    std::shared_ptr<IFileStreamService> service;
    engine::SceneObject* writerObject = nullptr;
    std::shared_ptr<SharedStream> full, compact;
};

TEST_F(EngineLogWriterTest, StartingKeepsTheLastRunAsBackupsAndWritesTheHeader) {
    TempFolder::Write(data.path() / EngineLogFileWriter::FullLogsPath, "old full\n");
    TempFolder::Write(data.path() / EngineLogFileWriter::CompactLogsPath, "old compact\n");
    // This older backup has to give way: after the start the backup must hold "old full", so just
    // one earlier run is kept.
    TempFolder::Write(data.path() / EngineLogFileWriter::FullLogsBackupPath, "older full\n");
    engine::Application::SetIdentifier("com.example.logs");
    engine::Application::SetVersion("2.5");
    engine::SystemInfo::SetDeviceModel("Tab 9");
    engine::SystemInfo::SetDeviceName("kitchen");
    engine::SystemInfo::SetProcessorType("ARM64");
    engine::SystemInfo::SetGraphicsDeviceName("Mali");
    // The header divides by 1024 and keeps two decimals: 3000 / 1024 = 2.9297, shown as 2.93GB.
    engine::SystemInfo::SetSystemMemorySize(3000);
    engine::Screen::SetResolution(1280, 800, true);

    Start();
    EXPECT_EQ(TempFolder::Read(data.path() / EngineLogFileWriter::FullLogsBackupPath),
              "old full\n");
    EXPECT_EQ(TempFolder::Read(data.path() / EngineLogFileWriter::CompactLogsBackupPath),
              "old compact\n");
    const std::string rule(74, '-');
    // The match is exact, including the space after "(kitchen)". The engine version, the 60Hz rate
    // and "Null" are not set by this test, so they are what the headless engine reports by itself.
    const std::string header =
        rule + "\ncom.example.logs\nApp Version: 2.5\nEngine Version: headless\n" +
        "Device: Tab 9 (kitchen) \nDisplay: 1280 x 800 @ 60Hz\nCPU: ARM64\nGPU: Mali (Null)\n" +
        "Memory: 2.93GB\n" + rule + "\n\n";
    // Only the start of the file is compared, as log lines may follow. No frame is stepped between
    // Start and this read, so the header must already be on disk when Start returns.
    EXPECT_EQ(Full().substr(0, header.size()), header);
    EXPECT_EQ(Compact().substr(0, header.size()), header);
    EXPECT_TRUE(log.Has(engine::LogType::Log,
                        "EngineLogFileWriter started, output directory: Quillmoth/Logs"));
}

TEST_F(EngineLogWriterTest, WorkerThreadMessagesGetTheFrameOfTheNextPassAndTheirStackTrace) {
    Start();
    Frames(3);
    // The thread is joined before any frame is stepped, so the message has been handed over when
    // the waiting begins.
    std::thread([] {
        engine::Debug::Write(engine::LogType::Warning, "from a worker", nullptr, "at Worker.Run()");
    }).join();
    ASSERT_TRUE(WaitFor("from a worker")) << Compact();

    std::smatch m;
    // Kept in a local because the matches in m point into this string and must not outlive it.
    const std::string compactText = Compact();
    ASSERT_TRUE(std::regex_search(
        compactText, m,
        std::regex(R"(\nWarning   \[\d\d:\d\d:\d\d:\d\d\d Frame:(\d+)\] from a worker\n)")))
        << compactText;
    // The pass's frame: read on the main thread when the pass began, so never later than now; a
    // pass that began before the message and drained after it carries an earlier frame.
    EXPECT_LE(std::stoi(m[1]), engine::Time::frameCount());
    // The stack trace belongs to the full log alone, where it follows on the line after its
    // message.
    EXPECT_EQ(compactText.find("at Worker.Run()"), std::string::npos);
    EXPECT_TRUE(
        std::regex_search(Full(), std::regex(R"(Frame:\d+\] from a worker\nat Worker.Run\(\)\n)")))
        << Full();
}

TEST_F(EngineLogWriterTest, UnknownEngineLevelsAreWrittenAsErrors) {
    Start();
    // Calls the receiving function directly with a number that the test casts to a level. The line
    // must still appear, labelled Error and padded to ten columns like "Warning   ".
    EngineLogFileWriter::LogMessageReceived("odd level", "", static_cast<engine::LogType>(9));
    ASSERT_TRUE(WaitFor("odd level"));
    EXPECT_TRUE(std::regex_search(Compact(), std::regex(R"(\nError     \[[^\]]+\] odd level\n)")))
        << Compact();
}

TEST_F(EngineLogWriterTest, AfterDestructionTheStreamsAreReleasedAndNothingMoreIsWritten) {
    Start();
    engine::Debug::Log("before the end");
    ASSERT_TRUE(WaitFor("before the end"));
    Stop();
    // Taken after Stop has seen both streams released, so anything written later would make the
    // file differ from this copy.
    const std::string frozen = Compact();
    engine::Debug::Log("after the end");
    // Gives a late write several frames in which to show itself.
    Frames(5);
    EXPECT_EQ(Compact(), frozen);
    // The service holds the files no more: opening one again gives a new stream.
    std::shared_ptr<SharedStream> again;
    ASSERT_TRUE(service->TryGetFileStream(EngineLogFileWriter::CompactLogsPath, again,
                                          SharedStreamMode::Append));
    // The fixture still holds the old stream, so its address cannot be reused and different
    // pointers really mean different streams.
    EXPECT_NE(again, compact);
    // This stream was opened by the test, so the test has to release it; the writer's tear-down
    // does not know of it.
    service->ReleaseFileStream(again);
}

// Refuses each request and leaves the caller's pointer untouched. Nothing is ever handed out, so
// release has nothing to do.
struct RefusingService : IFileStreamService {
    bool TryGetFileStream(const std::string&, std::shared_ptr<SharedStream>&,
                          SharedStreamMode) override {
        return false;
    }
    void ReleaseFileStream(const std::shared_ptr<SharedStream>&) override {}
};

TEST_F(EngineLogWriterTest, RefusedStreamsStopTheStartAndTheFactoryGivesANullWriter) {
    // Start is not used because the service must be replaced between adding the component and
    // Begin. With writerObject left null, TearDown does not wait for streams that were never
    // opened.
    auto* go = engine::SceneObject::Create("Logs");
    auto* writer = go->AddComponent<EngineLogFileWriter>();
    writer->SetFileStreamService(std::make_shared<RefusingService>());
    writer->Begin();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Could not get file streams for logs!"))
        << log.Dump();
    EXPECT_EQ(writer->FullLogsStream(), nullptr);
    EXPECT_FALSE(log.Has(engine::LogType::Log,
                         "EngineLogFileWriter started, output directory: Quillmoth/Logs"));

    // Even with the working service, the factory returns an object that can be called but has an
    // empty output directory and no stream, so callers must be ready for a null stream.
    auto null = EngineLogUtilities::InitEngineLogFileWriter(service);
    EXPECT_EQ(null->OutputDirectory(), "");
    EXPECT_EQ(null->CompactLogsStream(), nullptr);
}

}  // namespace
