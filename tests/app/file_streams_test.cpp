// Shared file streams: one reference-counted stream per file, writes at the stream's own
// position under its lock, the service's lock order, and the data-folder utilities.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/files/file_stream_service.h"
#include "app/files/persistent_data_utilities.h"
#include "engine/core/errors.h"
#include "tests/app/temp_folder.h"
#include "tests/kit/world_test.h"

namespace {

namespace fs = std::filesystem;
using namespace Quillmoth::FileUtilities;
using apptest::TempFolder;

// Copies byte for byte, so a zero byte or a missing newline in the file still shows up in the
// comparison.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class FileStreamsTest : public testkit::WorldTest {
protected:
    // Declared before the service because the service's initializer reads its path. Destruction
    // runs in reverse, so the service goes away while the folder object still exists.
    TempFolder root{"file-streams"};
    FileStreamService service{root.path().string()};
};

TEST_F(FileStreamsTest, PathsNamingOneFileShareOneStreamUntilTheLastRelease) {
    std::shared_ptr<SharedStream> a, b;
    ASSERT_TRUE(service.TryGetFileStream("logs/run.txt", a));
    // The "." parts drop out of this spelling, so the lookup must find the entry made for
    // "logs/run.txt" and count a second holder instead of opening the file again.
    ASSERT_TRUE(service.TryGetFileStream("./logs/./run.txt", b));
    EXPECT_EQ(a, b);
    EXPECT_TRUE(fs::is_directory(root.path() / "logs"));  // the missing folder was made

    a->Write("one ");
    // One of two holders leaves, which must not close the stream.
    service.ReleaseFileStream(a);
    b->Write("two");  // still open for the other holder
    EXPECT_EQ(TempFolder::Read(root.path() / "logs/run.txt"), "one two");
    service.ReleaseFileStream(b);
    // The second release was the last one and closed the stream. The shared_ptr still keeps the
    // object alive, so a late write meets a closed stream and throws instead of touching freed
    // memory.
    EXPECT_THROW(b->Write("late"), engine::ObjectDisposedException);

    std::shared_ptr<SharedStream> again;
    ASSERT_TRUE(service.TryGetFileStream("logs/run.txt", again));
    // The pointer a still owns the closed object, so its address cannot have been reused and the
    // inequality really means a new stream.
    EXPECT_NE(again, a);
    service.ReleaseFileStream(again);
}

TEST_F(FileStreamsTest, ReleasingAStreamTheServiceDoesNotHoldFailsAndChangesNothing) {
    // Both services work on the same folder, yet each counts its own streams. The foreign stream
    // is open and valid, but this service did not hand it out.
    FileStreamService other(root.path().string());
    std::shared_ptr<SharedStream> mine, foreign;
    ASSERT_TRUE(service.TryGetFileStream("a.txt", mine));
    ASSERT_TRUE(other.TryGetFileStream("b.txt", foreign));
    EXPECT_THROW(service.ReleaseFileStream(foreign), std::invalid_argument);
    EXPECT_THROW(service.ReleaseFileStream(nullptr), std::invalid_argument);
    // There is one holder, so a failed release that had lowered the count anyway would have closed
    // the stream and made this write throw.
    mine->Write("still open");
    EXPECT_EQ(Text(mine->GetContents()), "still open");
    service.ReleaseFileStream(mine);
    EXPECT_THROW(service.ReleaseFileStream(mine), std::invalid_argument);  // already gone
}

TEST_F(FileStreamsTest, OldContentNeverSurvivesBehindNewWritesUnlessAppending) {
    // The old text is longer than the new one on purpose. Overwriting without truncation would
    // replace just the first four bytes, "a mu", and leave "new\nch longer line..." in the file.
    TempFolder::Write(root.path() / "old.txt", "a much longer line from the last run\n");
    std::shared_ptr<SharedStream> s;
    ASSERT_TRUE(service.TryGetFileStream("old.txt", s));
    s->WriteLine("new");
    EXPECT_EQ(TempFolder::Read(root.path() / "old.txt"), "new\n");
    service.ReleaseFileStream(s);

    // The file now holds the four bytes "new\n". Append keeps them and starts writing at offset 4,
    // where the default mode used above would have emptied the file.
    ASSERT_TRUE(service.TryGetFileStream("old.txt", s, SharedStreamMode::Append));
    s->WriteLine("more");
    EXPECT_EQ(Text(s->GetContents()), "new\nmore\n");
    // A second holder shares the open stream as it is: asking for Truncate empties nothing.
    std::shared_ptr<SharedStream> second;
    ASSERT_TRUE(service.TryGetFileStream("old.txt", second, SharedStreamMode::Truncate));
    EXPECT_EQ(Text(second->GetContents()), "new\nmore\n");
    // Two successful gets need two releases, even though both pointers name one stream.
    service.ReleaseFileStream(second);
    service.ReleaseFileStream(s);
}

TEST_F(FileStreamsTest, WritesGoToTheirOwnPositionWhateverReadsDid) {
    std::shared_ptr<SharedStream> s;
    ASSERT_TRUE(service.TryGetFileStream("pos.txt", s));
    s->Write("0123456789");
    // A start value of -1 cannot be a real end offset, so the check below proves that the call set
    // it.
    std::int64_t end = -1;
    // Reading from offset 2 gives 8 bytes, while end receives the offset behind the last byte, 10,
    // and not the number of bytes read.
    EXPECT_EQ(Text(s->GetContents(2, end)), "23456789");
    EXPECT_EQ(end, 10);
    // The reads moved about in the file, but this write must land at offset 10, where the previous
    // write ended, giving 12 bytes.
    s->Write(std::vector<std::uint8_t>{'A', 'B'});
    EXPECT_EQ(Text(s->GetContents()), "0123456789AB");

    // Start offsets around the 12 bytes: a negative one counts as 0, 11 yields the last byte, and
    // 12 or anything beyond yields nothing. The reported end stays 12 in each case, even for a
    // start of 99.
    struct Case {
        std::int64_t start;
        std::string expected;
    };
    for (const Case& c : {Case{-5, "0123456789AB"}, Case{0, "0123456789AB"}, Case{11, "B"},
                          Case{12, ""}, Case{99, ""}}) {
        EXPECT_EQ(Text(s->GetContents(c.start, end)), c.expected) << c.start;
        EXPECT_EQ(end, 12);
    }
    // 13 is one more than the 12 bytes present. GetContents answers such a value with empty
    // content, but ReadAllBytes throws.
    EXPECT_THROW(s->ReadAllBytes(13), std::overflow_error);
    service.ReleaseFileStream(s);
}

TEST_F(FileStreamsTest, BuilderTextLongerThanOneChunkArrivesWhole) {
    std::shared_ptr<SharedStream> s;
    ASSERT_TRUE(service.TryGetFileStream("chunks.txt", s));
    StringBuilder builder;
    std::string expected;
    // The repeating digits make a lost, doubled or swapped piece visible as a break in the
    // sequence. Together with the block of x and the tail the text has 700 + 1024 + 4 = 1728
    // characters, and "tail" shows that the last piece arrived too.
    for (int i = 0; i < 700; ++i) expected += std::to_string(i % 10);
    expected += std::string(1024, 'x') + "tail";
    builder.Append(expected);
    s->Write(builder);
    EXPECT_EQ(Text(s->GetContents()), expected);
    service.ReleaseFileStream(s);
}

TEST_F(FileStreamsTest, AnOpenStreamRefusesOtherWritersButNotReaders) {
    std::shared_ptr<SharedStream> s;
    ASSERT_TRUE(service.TryGetFileStream("busy.txt", s));
    s->Write("held");
    const std::string path = root / "busy.txt";
    EXPECT_THROW(FileStream(path, FileMode::OpenOrCreate, FileAccess::Write), IOException);
    // Reading is still allowed, and a length of 4 shows that "held" reached the file while the
    // stream was open, without waiting for the release.
    FileStream reader(path, FileMode::Open, FileAccess::Read);
    EXPECT_EQ(reader.Length(), 4);
    // Another service over the same folder cannot open it for writing either.
    FileStreamService other(root.path().string());
    std::shared_ptr<SharedStream> rival;
    // The default mode truncates, so the refusal has to come before the file is emptied, or the
    // holder's four bytes would be lost.
    EXPECT_THROW(other.TryGetFileStream("busy.txt", rival), IOException);
    EXPECT_EQ(TempFolder::Read(path), "held");  // and did not empty it
    service.ReleaseFileStream(s);
}

TEST_F(FileStreamsTest, AStreamThatCannotReadWriteAndSeekIsRefused) {
    TempFolder::Write(root.path() / "ro.txt", "x");
    // Written as try and catch rather than EXPECT_THROW because the message is compared too, and
    // exactly, punctuation included.
    try {
        SharedStream s(
            std::make_unique<FileStream>(root / "ro.txt", FileMode::Open, FileAccess::Read));
        FAIL() << "accepted a read-only stream";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Stream must support, reading writing and seeking.");
    }
}

// Many threads get, write, read and release the same files at once: lines never interleave, none
// is lost, and the lock order (service, then stream) never deadlocks.
TEST_F(FileStreamsTest, ConcurrentHoldersWriteWholeLines) {
    constexpr int kThreads = 8, kLines = 200;
    std::shared_ptr<SharedStream> keeper;  // keeps the file open so no line is truncated away
    ASSERT_TRUE(service.TryGetFileStream("shared.txt", keeper));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLines; ++i) {
                std::shared_ptr<SharedStream> s;
                // Odd and even rounds use two spellings of one path, so matching names to the
                // shared stream is exercised under contention as well.
                service.TryGetFileStream(i % 2 ? "shared.txt" : "./shared.txt", s);
                // The line is assembled first and handed over in a single Write. Split over
                // several writes, another thread could get in between the pieces.
                StringBuilder line;
                line.Append("thread ")
                    .Append(std::to_string(t))
                    .Append(" line ")
                    .Append(std::to_string(i));
                // The filler length depends on the thread, from 50 dots for thread 0 to 141 for
                // thread 7, so a line mixed from two threads fails the length check below.
                line.Append(std::string(static_cast<std::size_t>(50 + t * 13), '.')).Append('\n');
                s->Write(line);
                // Rounds 0, 25, 50 and so on read the whole file, which mixes reads with the other
                // threads' writes.
                if (i % 25 == 0) (void)s->GetContents();
                service.ReleaseFileStream(s);
            }
        });
    }
    // Joining first means that no write is still under way when the content is read.
    for (auto& th : threads) th.join();
    std::istringstream lines(Text(keeper->GetContents()));
    std::set<std::string> seen;
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
        EXPECT_EQ(line.size(), std::string("thread  line ").size() + std::to_string(t).size() +
                                   std::to_string(i).size() + 50 + t * 13)
            << line;
        // The part before the dots identifies a line. The total of 1600 catches missing or extra
        // lines, and the set catches one line lost while another was written twice.
        seen.insert(line.substr(0, line.find('.')));
    }
    EXPECT_EQ(count, kThreads * kLines);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLines));
    service.ReleaseFileStream(keeper);
}

class PersistentDataTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // The utilities are static, so they are pointed at a new folder before each test. The
        // folder member already exists when SetUp runs.
        PersistantDataUtilities::InitializePersistentDataUtilities(data.path().string());
    }
    TempFolder data{"persistent-data"};
};

TEST_F(PersistentDataTest, MoveReportsMissingSourcesAndKeepsExistingTargetsWithoutOverwrite) {
    // A missing source is logged as a warning and does not throw, even when overwriting is
    // allowed.
    PersistantDataUtilities::Move("none.txt", "dest.txt", true);
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "Cannot move 'none.txt' to 'dest.txt, no file at source."))
        << log.Dump();

    TempFolder::Write(data.path() / "a.txt", "A");
    TempFolder::Write(data.path() / "b.txt", "B");
    // An existing target without permission to overwrite is logged as an error, and both files
    // must keep their content.
    PersistantDataUtilities::Move("a.txt", "b.txt", false);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Cannot move 'a.txt' to 'b.txt', file already exists"))
        << log.Dump();
    EXPECT_EQ(TempFolder::Read(data.path() / "a.txt"), "A");
    EXPECT_EQ(TempFolder::Read(data.path() / "b.txt"), "B");

    PersistantDataUtilities::Move("a.txt", "b.txt", true);
    EXPECT_FALSE(fs::exists(data.path() / "a.txt"));
    EXPECT_EQ(TempFolder::Read(data.path() / "b.txt"), "A");
}

TEST_F(PersistentDataTest, JoinedPathsStayBelowTheDataFolder) {
    // Neither x nor y exists yet, so the call has to create the parent as well.
    PersistantDataUtilities::CreateDirectory("x/y");
    EXPECT_TRUE(fs::is_directory(data.path() / "x/y"));
    EXPECT_FALSE(PersistantDataUtilities::IsFile("x/y"));
    TempFolder::Write(data.path() / "x/f.txt", "f");
    EXPECT_TRUE(PersistantDataUtilities::IsFile("x/f.txt"));
    // An absolute second part is joined like any other.
    EXPECT_EQ(PersistantDataUtilities::Join("/x/f.txt"), data.path().string() + "//x/f.txt");
    // The doubled slash counts as one separator, so this finds the same file as "x/f.txt". Joining
    // with the filesystem library's / operator would have dropped the data folder in favour of the
    // absolute part.
    EXPECT_TRUE(PersistantDataUtilities::IsFile("/x/f.txt"));

    std::shared_ptr<SharedStream> s;
    ASSERT_TRUE(
        PersistantDataUtilities::PersistentDataFileStreamService()->TryGetFileStream("x/s.txt", s));
    s->Write("via service");
    // The stream goes back to the service that handed it out, since another service would refuse
    // it.
    PersistantDataUtilities::PersistentDataFileStreamService()->ReleaseFileStream(s);
    EXPECT_EQ(TempFolder::Read(data.path() / "x/s.txt"), "via service");
}

}  // namespace
