/*
 * Checks the preferences store against real files in a fresh temporary folder for each test, then
 * the static facade that forwards to it. The fixture collects logged errors, and its Reopen helper
 * stands in for a program restart, so a test can tell what was only in memory from what reached
 * the disk. A process-wide hook called during saves lets tests count written rows or kill a forked
 * child in the middle of a transaction. Teardown clears the hook, the listener and the facade's
 * store, because all three outlive a single test.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/log/log.h"
#include "engine/prefs/player_prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, the same as an empty file, so callers that
// care about the difference check existence separately.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every entry under `root` with its bytes, to show that nothing was created, changed or removed.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    // The map sorts by path, so two snapshots compare equal whatever order the directory iterator
    // returns.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Folders get a marker value so that a newly created empty folder also shows up as a
        // difference.
        entries[fs::relative(entry.path(), root).string()] =
            entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
    }
    return entries;
}

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter separates tests within one process and the process id separates test
        // processes running side by side.
        static std::atomic<int> counter;
        dir_ = fs::temp_directory_path() /
               fmt::format("prefs_test_{}_{}", ::getpid(), counter.fetch_add(1));
        fs::create_directories(dir_);
        file_ = dir_ / PrefsStore::kFileName;
        listener_ = Debug::AddListener([this](const LogEntry& e) {
            if (e.type == LogType::Error) errors_.push_back(e.message);
        });
    }
    void TearDown() override {
        Debug::RemoveListener(listener_);
        // A test's hook may capture its locals by reference, so it must be gone before a later
        // test saves.
        PrefsStore::SetRowWrittenHookForTests({});
        PlayerPrefs::SetStore(nullptr);
        fs::remove_all(dir_);
    }
    // A restart: the old connection is closed before the file is opened again.
    void Reopen(std::unique_ptr<PrefsStore>& store) {
        // The explicit reset matters: a plain assignment would evaluate OpenFile first, while the
        // old connection was still open.
        store.reset();
        store = PrefsStore::OpenFile(file_);
        // A failed ASSERT here returns only from this helper; the calling test carries on with its
        // next line.
        ASSERT_TRUE(store->persistent()) << ::testing::PrintToString(errors_);
    }

    fs::path dir_;
    fs::path file_;
    int listener_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(PrefsStoreTest, ValuesKeepTheirTypesInMemoryAndAcrossARestart) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    // The explicit length keeps all three bytes; without it the string would end at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);
    // Pasted into SQL text, this key would close the literal and drop the table. Reading it and
    // the other keys back shows that it is handled as plain data.
    const std::string injection = "k'); DROP TABLE prefs; --";

    auto store = PrefsStore::OpenFile(file_);
    ASSERT_TRUE(store->persistent());
    store->SetInt("int.max", std::numeric_limits<int>::max());
    store->SetInt("int.min", std::numeric_limits<int>::min());
    store->SetFloat("float.nan", nan);
    store->SetFloat("float.inf", -inf);
    store->SetFloat("float.tiny", tiny);
    store->SetFloat("float.negzero", -0.0f);
    store->SetFloat("float.third", 1.0f / 3.0f);
    store->SetString("text.utf8", "Grüße, 世界");
    store->SetString("text.nul", withNul);
    store->SetString("text.empty", "");
    store->SetString(injection, "still here");
    store->SetInt("", 7);
    store->SetString("retyped", "first a string");
    store->SetInt("retyped", 5);

    // The same checks run on the live store and on the reloaded one, so a value that changes type
    // or precision only on its way through the file fails the second pass.
    auto expectValues = [&](const PrefsStore& s) {
        EXPECT_EQ(s.GetInt("int.max"), std::numeric_limits<int>::max());
        EXPECT_EQ(s.GetInt("int.min"), std::numeric_limits<int>::min());
        EXPECT_TRUE(std::isnan(s.GetFloat("float.nan")));
        EXPECT_EQ(s.GetFloat("float.inf"), -inf);
        EXPECT_EQ(s.GetFloat("float.tiny"), tiny);
        // -0.0f == 0.0f is true, so only the sign bit can tell them apart. The positive default
        // makes a lost key fail too.
        EXPECT_TRUE(std::signbit(s.GetFloat("float.negzero", 1.0f)));
        EXPECT_EQ(s.GetFloat("float.third"), 1.0f / 3.0f);
        EXPECT_EQ(s.GetString("text.utf8"), "Grüße, 世界");
        EXPECT_EQ(s.GetString("text.nul"), withNul);
        // An empty string is a stored value, not a missing key: HasKey is true and the default is
        // not used.
        EXPECT_TRUE(s.HasKey("text.empty"));
        EXPECT_EQ(s.GetString("text.empty", "default"), "");
        EXPECT_EQ(s.GetString(injection), "still here");
        EXPECT_EQ(s.GetInt(""), 7);
        EXPECT_EQ(s.GetInt("retyped"), 5);
        // The wrong getter, like a missing key, gives the caller's default.
        EXPECT_EQ(s.GetString("retyped", "none"), "none");
        // No numeric conversion takes place between types: an int read as a float gives the
        // default, not a rounded 2147483647.
        EXPECT_EQ(s.GetFloat("int.max", -1.5f), -1.5f);
        EXPECT_EQ(s.GetInt("float.third", 42), 42);
        EXPECT_EQ(s.GetInt("text.utf8"), 0);
        EXPECT_FALSE(s.HasKey("missing"));
        EXPECT_EQ(s.GetInt("missing", -3), -3);
        EXPECT_EQ(s.GetFloat("missing"), 0.0f);
        EXPECT_EQ(s.GetString("missing"), "");
    };
    {
        SCOPED_TRACE("in memory, before saving");
        expectValues(*store);
    }
    ASSERT_TRUE(store->Save());
    Reopen(store);
    {
        SCOPED_TRACE("after a restart");
        expectValues(*store);
    }
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
}

TEST_F(PrefsStoreTest, OnlySavedChangesAndDeletesSurviveARestart) {
    auto store = PrefsStore::OpenFile(file_);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("c", "three");
    ASSERT_TRUE(store->Save());

    // None of these three changes is saved, so the reopen must bring back a = 1 and b = 2 and know
    // nothing of "new". Closing a store does not save it.
    store->SetInt("a", 10);
    store->SetInt("new", 4);
    store->DeleteKey("b");
    EXPECT_FALSE(store->HasKey("b"));
    Reopen(store);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetInt("b"), 2);
    EXPECT_FALSE(store->HasKey("new"));

    store->DeleteKey("b");
    store->SetFloat("c", 3.5f);  // a key may change type
    ASSERT_TRUE(store->Save());
    Reopen(store);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("c"), 3.5f);
    EXPECT_EQ(store->GetString("c", "gone"), "gone");

    // Keys set after DeleteAll are the only ones left once saved.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    store->SetInt("c", 30);
    ASSERT_TRUE(store->Save());
    Reopen(store);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("c"), 30);

    // An unsaved DeleteAll is lost like any other change.
    store->DeleteAll();
    Reopen(store);
    EXPECT_EQ(store->GetInt("c"), 30);
}

// A save writes only the rows that changed: writing the value a key already holds is no change,
// bit for bit (so -0.0 over 0.0 is one).
TEST_F(PrefsStoreTest, ASaveWritesOnlyWhatChanged) {
    // Declared before the store, so the counter the hook refers to outlives every save the store
    // can make.
    int rows = 0;
    PrefsStore::SetRowWrittenHookForTests([&](int) { ++rows; });
    auto store = PrefsStore::OpenFile(file_);
    store->SetInt("a", 1);
    store->SetString("b", "x");
    store->SetFloat("c", 0.0f);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(rows, 3);

    rows = 0;
    store->SetInt("a", 1);
    store->SetString("b", "x");
    store->SetFloat("c", 0.0f);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(rows, 0);

    store->SetInt("a", 2);
    store->SetInt("a", 1);  // back to the saved value: still written, harmlessly
    store->SetFloat("c", -0.0f);
    store->SetInt("b", 0);  // another type
    ASSERT_TRUE(store->Save());
    // The three rows are "a" (set twice, written once), "c" (only its sign bit differs) and "b"
    // (string to int).
    EXPECT_EQ(rows, 3);
    Reopen(store);
    EXPECT_TRUE(std::signbit(store->GetFloat("c", 1.0f)));
    EXPECT_EQ(store->GetInt("b", -1), 0);
}

// The child makes one complete save of 11 keys, then changes them and dies inside the second save.
// The parent then opens the file and must find the first save intact, with no mixture of the two.
TEST_F(PrefsStoreTest, AProcessKilledDuringASaveKeepsThePreviousSaveWhole) {
    constexpr int kKeys = 10;
    constexpr int kKillAfterRows = 4;
    // The store is opened only after the fork, because an SQLite connection must not be carried
    // into a child process.
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child leaves through _exit, never through the test's teardown or the test runner.
        auto store = PrefsStore::OpenFile(file_);
        for (int i = 0; i < kKeys; ++i) store->SetInt(fmt::format("key{}", i), i);
        store->SetString("name", "saved");
        // Exit code 2 means the first save failed and 3 means the kill never happened; the parent
        // prints the code when the child did not die by SIGKILL.
        if (!store->persistent() || !store->Save()) ::_exit(2);
        for (int i = 0; i < kKeys; ++i) {
            store->SetInt(fmt::format("key{}", i), 100 + i);
            store->SetInt(fmt::format("extra{}", i), i);
        }
        store->DeleteKey("name");
        // Installed after the first save, so only the second one is cut short. Row 4 falls well
        // before the end, as that save sets 20 keys.
        PrefsStore::SetRowWrittenHookForTests([](int rows) {
            // SIGKILL can't be caught, so no destructor, rollback or close runs in the child, just
            // as in a real sudden death.
            if (rows == kKillAfterRows) ::raise(SIGKILL);
        });
        store->Save();
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child exited with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    // The write-ahead log left beside the file holds the killed transaction's rows.
    EXPECT_TRUE(fs::exists(file_.string() + "-wal"));

    std::unique_ptr<PrefsStore> store;
    Reopen(store);
    // key3, for example, must read 3 and not 103, and no extra key may appear, even though some of
    // the second save's rows had already been written.
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(store->GetInt(fmt::format("key{}", i), -1), i);
        EXPECT_FALSE(store->HasKey(fmt::format("extra{}", i)));
    }
    EXPECT_EQ(store->GetString("name"), "saved");

    // Recovery must leave a store that still accepts saves, not just one that can be read.
    store->SetInt("key0", 50);
    ASSERT_TRUE(store->Save());
    Reopen(store);
    EXPECT_EQ(store->GetInt("key0"), 50);
    // Closing leaves the log for the next open rather than syncing it into the file; another
    // program reading the file sees the saves all the same.
    store.reset();
    EXPECT_TRUE(fs::exists(file_.string() + "-wal"));
    sqlite3* other = nullptr;
    // The store is closed by now, so this separate read-only connection gets its answer from the
    // file and its log alone.
    ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(other, "SELECT value FROM prefs WHERE key = 'key0'", -1, &read, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(read, 0), 50);
    sqlite3_finalize(read);
    sqlite3_close(other);
}

TEST_F(PrefsStoreTest, AFreshStoreIsMadeWholeAndItsLogStaysShortAcrossRuns) {
    auto store = PrefsStore::OpenFile(file_);
    ASSERT_TRUE(store->persistent());
    // Made aside and moved in: nothing of the making is left beside it.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().rfind("prefs.sqlite", 0), 0u) << entry.path();
    // A leftover with this name could pass the prefix check above, so it is looked for by its full
    // name.
    EXPECT_FALSE(fs::exists(
        dir_ / (std::string(PrefsStore::kFileName) + ".new-" + std::to_string(::getpid()))));

    // An empty file found in its place (a crash before anything was written) is taken over.
    store.reset();
    // Closing leaves the log behind, so the side files go as well; otherwise the new empty file
    // would sit next to a log belonging to another database.
    fs::remove(file_);
    fs::remove(file_.string() + "-wal");
    fs::remove(file_.string() + "-shm");
    WriteBytes(file_, "");
    Reopen(store);

    // Many runs of saves: the log is folded into the file as it grows, not left to grow.
    std::string text(600, 'x');
    // 20 runs of 30 saves make 600 commits holding 360,000 bytes of text. Each commit appends at
    // least one page to the log, so with 4096-byte pages a log that was never folded in would pass
    // 2.4 MB.
    for (int run = 0; run < 20; ++run) {
        for (int i = 0; i < 30; ++i) {
            store->SetString(fmt::format("run{}key{}", run, i), text);
            ASSERT_TRUE(store->Save());
        }
        Reopen(store);
    }
    EXPECT_EQ(store->GetString("run19key29"), text);
    EXPECT_EQ(store->GetString("run0key0"), text);
    // The limit is 819,200 bytes, about a third of what 600 unfolded commits would take.
    EXPECT_LT(fs::file_size(file_.string() + "-wal"), 200u * 4096u);
    // At least 180,000 bytes, half of the saved text, must have moved from the log into the main
    // file.
    EXPECT_GT(fs::file_size(file_), 300u * 600u);
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
}

// Each case prepares an obstacle, takes a snapshot, opens the store over it, and expects exactly
// one error naming the file, a working memory store, and a folder that is byte for byte as before.
TEST_F(PrefsStoreTest, AnUnusableFileIsReportedLeftAloneAndTheRunGoesOnInMemory) {
    auto damagedHeader = [&](const fs::path& file) {
        auto store = PrefsStore::OpenFile(file);
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
        store.reset();
        // The save is still in the log: a plain connection's close folds it into the file, so
        // the damage below is to the store itself.
        sqlite3* fold = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &fold), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(fold, "PRAGMA wal_checkpoint", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(fold);
        // If the log were still there, SQLite could read good pages from it and the damage below
        // might go unnoticed.
        ASSERT_FALSE(fs::exists(file.string() + "-wal"));
        std::string bytes = ReadBytes(file);
        // SQLite keeps the page size big-endian in bytes 16 and 17, so these two make 0x0301 =
        // 769.
        bytes[16] = '\x03';  // the page size: not a power of two
        bytes[17] = '\x01';
        WriteBytes(file, bytes);
    };
    auto foreignDatabase = [](const fs::path& file) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(db, "CREATE TABLE things (id INTEGER); INSERT INTO things VALUES (1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;
        fs::path relative = PrefsStore::kFileName;
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& f) { WriteBytes(f, std::string(5000, 'x') + "\nnot sqlite at all"); }},
        {"damaged header", damagedHeader},
        {"folder in the way",
         [](const fs::path& f) {
             // The file inside makes the folder non-empty, so the snapshot also shows whether its
             // contents were touched.
             fs::create_directory(f);
             WriteBytes(f / "inside.txt", "keep me");
         }},
        {"another program's database", foreignDatabase},
        {"missing data folder", [](const fs::path&) {}, fs::path("absent") / PrefsStore::kFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir_ / c.relative;
        c.prepare(file);
        auto before = Snapshot(dir_);
        // Preparing a case may itself open a store, so earlier messages are dropped and the count
        // below covers this OpenFile alone.
        errors_.clear();

        auto store = PrefsStore::OpenFile(file);
        // Fatal on purpose: the next line indexes the first error.
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(file.string()), std::string::npos) << errors_[0];
        EXPECT_FALSE(store->persistent());
        store->SetString("works", "yes");
        // A memory store reports success although nothing reaches the disk, so callers need no
        // special case for it.
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->GetString("works"), "yes");
        store.reset();

        // Compared after the store is closed, so side files or a missing folder created at any
        // point from opening to closing would show.
        EXPECT_EQ(Snapshot(dir_), before);
        // Most cases use the same file name, so each must start from an empty folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
}

TEST_F(PrefsStoreTest, FacadeUsesTheCurrentStoreElseAFreshMemoryStore) {
    // With no store set, the facade still works and keeps values between calls.
    PlayerPrefs::SetInt("loose", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("loose"), 1);

    auto store = PrefsStore::OpenFile(file_);
    PlayerPrefs::SetStore(store.get());
    // Values from the memory store are not carried over into the store that replaces it.
    EXPECT_FALSE(PlayerPrefs::HasKey("loose"));
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::Save();
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);

    // A destroyed current store is never reached through the facade.
    store.reset();
    // No SetStore call comes between the destruction and this line: the facade has to notice by
    // itself and fall back to an empty memory store.
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::SetString("scratch", "x");
    // Setting null also discards the fallback's contents, so "scratch" is gone.
    PlayerPrefs::SetStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("scratch"));

    // Finding the volume after a reopen proves that the facade's Save reached the file, not just
    // the store's memory.
    Reopen(store);
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
}

}  // namespace
}  // namespace engine
