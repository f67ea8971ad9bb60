#include "engine/prefs/player_prefs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/log/log.h"

namespace engine {

// The file keeps one table of typed rows, written through SQLite's write-ahead log with normal
// sync: a commit is one append to the log with no sync of its own, and survives a killed process
// (the next open replays committed frames and drops a half-written transaction). Only the log's
// checkpoints into the file sync, and they run when the log has grown, not at every close: a
// power cut may lose the last saves, never the file's integrity. The -wal and -shm files stay
// beside the store between runs.
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
// Pages in the log before a commit folds it into the file (each save adds a page or two).
constexpr int kCheckpointPages = 100;
enum RowType { kIntRow = 0, kFloatRow = 1, kStringRow = 2 };

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    return Statement(s);
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Byte-exact: keys and texts may hold NUL characters.
std::string ColumnBytes(sqlite3_stmt* s, int column) {
    const void* bytes = sqlite3_column_blob(s, column);
    if (!bytes) return {};
    return std::string(static_cast<const char*>(bytes),
                       static_cast<size_t>(sqlite3_column_bytes(s, column)));
}

// Runs a statement that returns no rows. Returns SQLite's error text, empty on success.
std::string Run(sqlite3* db, sqlite3_stmt* s) {
    if (!s) return sqlite3_errmsg(db);
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db);
}

std::string Exec(sqlite3* db, const char* sql) {
    Statement s = Prepare(db, sql);
    return Run(db, s.get());
}

// Bit for bit, so that -0.0 and NaN writes are kept.
template <class Variant>
bool SameValue(const Variant& a, const Variant& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        float y = std::get<float>(b);
        return std::memcmp(x, &y, sizeof y) == 0;
    }
    return a == b;
}

std::string UseWriteAheadLog(sqlite3* db) {
    Statement mode = Prepare(db, "PRAGMA journal_mode = WAL");
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) return sqlite3_errmsg(db);
    std::string got = ColumnBytes(mode.get(), 0);
    if (got != "wal")
        return fmt::format("the write-ahead log is unavailable (journal mode {})", got);
    mode.reset();
    return Exec(db, "PRAGMA synchronous = NORMAL");
}

constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value) WITHOUT ROWID";

// Makes an empty store in the log's mode at `file`, which did not exist. It is built under a name
// of its own with no journal and no sync, synced once whole, then linked into place, so the
// store's name never shows a half-made file and making it costs one sync instead of a journalled
// commit's four. Someone else's store made there meanwhile wins; ours is dropped.
std::string CreateStore(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += fmt::format(".new-{}", ::getpid());
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    std::string error;
    {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        Connection db(raw);
        if (rc != SQLITE_OK) {
            error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        } else {
            std::string sql = fmt::format(
                "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN; {}; "
                "PRAGMA user_version = {}; COMMIT",
                kCreateTable, kSchemaVersion);
            if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                error = sqlite3_errmsg(db.get());
            // With no journal the switch only marks the header; there is no log to fold in.
            if (error.empty()) error = UseWriteAheadLog(db.get());
        }
    }
    if (error.empty()) {
        int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) error = std::strerror(errno);
        if (fd >= 0) ::close(fd);
    }
    if (error.empty() && ::link(temp.c_str(), file.c_str()) != 0 && errno != EEXIST) {
        // A file system without hard links: moved instead, which would only replace a store
        // someone else made in this same instant.
        std::error_code moved;
        std::filesystem::rename(temp, file, moved);
        if (moved) error = moved.message();
    }
    std::filesystem::remove(temp, ignored);
    return error;
}

std::function<void(int)>& rowWrittenHook() {
    static std::function<void(int)> hook;
    return hook;
}

struct Facade {
    std::mutex mutex;
    PrefsStore* current = nullptr;
    std::unique_ptr<PrefsStore> fallback;
};
Facade& facade() {
    static Facade f;
    return f;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore());
}

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::filesystem::path& file) {
    auto store = OpenInMemory();
    store->file_ = file;
    std::string error = store->Attach(file);
    if (!error.empty()) {
        Debug::LogError(fmt::format(
            "PlayerPrefs: cannot use the preferences file {} ({}); preferences stay in memory "
            "for this run",
            file.string(), error));
    }
    return store;
}

std::string PrefsStore::Attach(const std::filesystem::path& file) {
    // An existing file is opened without the create flag and only read until it has shown
    // itself to be our store, so a file we cannot use is never changed.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (std::string error = CreateStore(file); !error.empty()) return error;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    // SQLite quietly falls back to read-only when the file cannot be written.
    if (sqlite3_db_readonly(db.get(), "main") == 1) return sqlite3_errstr(SQLITE_READONLY);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    // Reading the schema is the first access to the file: it fails on anything not a database.
    Statement probe = Prepare(db.get(),
                              "SELECT count(*), count(CASE WHEN name = 'prefs' THEN 1 END), "
                              "(SELECT user_version FROM pragma_user_version) FROM sqlite_master");
    if (!probe || sqlite3_step(probe.get()) != SQLITE_ROW) return sqlite3_errmsg(db.get());
    int objects = sqlite3_column_int(probe.get(), 0);
    bool hasTable = sqlite3_column_int(probe.get(), 1) > 0;
    int version = sqlite3_column_int(probe.get(), 2);
    probe.reset();

    if (objects == 0) {
        // An empty file found there (left by a crash, or made by hand) becomes ours: the log
        // first, so making the table is a commit to the log with no sync of its own.
        std::string error = UseWriteAheadLog(db.get());
        if (error.empty()) error = Exec(db.get(), "BEGIN IMMEDIATE");
        if (error.empty()) error = Exec(db.get(), kCreateTable);
        if (error.empty())
            error = Exec(db.get(), fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
        if (error.empty()) error = Exec(db.get(), "COMMIT");
        if (!error.empty()) return error;
    } else if (!hasTable || version != kSchemaVersion) {
        return fmt::format("a database of another kind (schema version {})", version);
    }
    // Only once the file is known to be ours: the switch rewrites its header. (Kept for a
    // file made before; a no-op for one in the log's mode already.)
    if (std::string error = UseWriteAheadLog(db.get()); !error.empty()) return error;
    // The log is folded in by the commit that finds it long, never by closing: a run that saved a
    // few keys leaves them in the log for the next one, with no sync at either end. (Only once
    // the file is ours: closing a file found unusable removes the log files opening it made.)
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_wal_autocheckpoint(db.get(), kCheckpointPages);

    decltype(values_) loaded;
    Statement rows = Prepare(db.get(), "SELECT key, type, value FROM prefs");
    if (!rows) return sqlite3_errmsg(db.get());
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = rows.get();
        std::string key = ColumnBytes(s, 0);
        switch (sqlite3_column_int(s, 1)) {
            case kIntRow:
                loaded[key] = sqlite3_column_int(s, 2);
                break;
            case kFloatRow:
                // SQLite stores a NaN as NULL.
                loaded[key] = sqlite3_column_type(s, 2) == SQLITE_NULL
                                  ? std::numeric_limits<float>::quiet_NaN()
                                  : static_cast<float>(sqlite3_column_double(s, 2));
                break;
            case kStringRow:
                loaded[key] = ColumnBytes(s, 2);
                break;
        }
    }
    if (rc != SQLITE_DONE) return sqlite3_errmsg(db.get());
    rows.reset();

    std::lock_guard lock(mutex_);
    values_ = std::move(loaded);
    db_ = db.release();
    return {};
}

PrefsStore::~PrefsStore() {
    {
        auto& f = facade();
        std::lock_guard lock(f.mutex);
        if (f.current == this) f.current = nullptr;
    }
    if (db_) sqlite3_close(db_);
}

void PrefsStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Value()).first;
    } else if (SameValue(it->second, value)) {
        return;  // unchanged: the key is already pending or matches the file
    }
    it->second = std::move(value);
    changed_.emplace(key);
}

template <class T>
T PrefsStore::Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}
void PrefsStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}
std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}

bool PrefsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed_.emplace(key);
}

void PrefsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    changed_.clear();
    clearOnSave_ = true;
}

bool PrefsStore::Save() {
    std::string error;
    {
        std::lock_guard lock(mutex_);
        if (db_ && (clearOnSave_ || !changed_.empty())) error = WritePending();
        if (error.empty()) {
            changed_.clear();
            clearOnSave_ = false;
            return true;
        }
    }
    // Logged outside the lock: a log listener may read the preferences.
    Debug::LogError(fmt::format("PlayerPrefs: saving to {} failed: {}", file_.string(), error));
    return false;
}

std::string PrefsStore::WritePending() {
    std::string error = Exec(db_, "BEGIN IMMEDIATE");
    if (!error.empty()) return error;
    Statement upsert =
        Prepare(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)");
    Statement remove = Prepare(db_, "DELETE FROM prefs WHERE key = ?");
    if (clearOnSave_) error = Exec(db_, "DELETE FROM prefs");
    int rows = 0;
    for (auto it = changed_.begin(); error.empty() && it != changed_.end(); ++it) {
        auto value = values_.find(*it);
        sqlite3_stmt* s = value == values_.end() ? remove.get() : upsert.get();
        if (!s) {
            error = sqlite3_errmsg(db_);
            break;
        }
        BindText(s, 1, *it);
        if (value != values_.end()) {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) {
                        sqlite3_bind_int(s, 2, kIntRow);
                        sqlite3_bind_int(s, 3, v);
                    } else if constexpr (std::is_same_v<T, float>) {
                        sqlite3_bind_int(s, 2, kFloatRow);
                        sqlite3_bind_double(s, 3, v);
                    } else {
                        sqlite3_bind_int(s, 2, kStringRow);
                        BindText(s, 3, v);
                    }
                },
                value->second);
        }
        error = Run(db_, s);
        sqlite3_clear_bindings(s);
        ++rows;
        if (error.empty() && rowWrittenHook()) rowWrittenHook()(rows);
    }
    if (error.empty()) error = Exec(db_, "COMMIT");
    if (!error.empty()) Exec(db_, "ROLLBACK");
    return error;
}

void PrefsStore::SetRowWrittenHookForTests(std::function<void(int rowsWritten)> hook) {
    rowWrittenHook() = std::move(hook);
}

void PlayerPrefs::SetStore(PrefsStore* store) {
    // Declared before the lock so it dies after the lock is released: a store's destructor
    // takes the same lock.
    std::unique_ptr<PrefsStore> dropped;
    auto& f = facade();
    std::lock_guard lock(f.mutex);
    f.current = store;
    // The next stretch without a store starts empty rather than with an old run's values.
    dropped = std::move(f.fallback);
}

PrefsStore& PlayerPrefs::store() {
    auto& f = facade();
    std::lock_guard lock(f.mutex);
    if (f.current) return *f.current;
    if (!f.fallback) f.fallback = PrefsStore::OpenInMemory();
    return *f.fallback;
}

int PlayerPrefs::GetIntWithin(std::string_view key, int min, int max, int defaultValue) {
    if (!HasKey(key)) return defaultValue;
    const int value = GetInt(key, defaultValue);
    if (value >= min && value <= max) return value;
    Debug::LogWarning(
        fmt::format("PlayerPrefs: '{}' holds {}, outside {}..{}; ignored", key, value, min, max));
    return defaultValue;
}

}  // namespace engine
