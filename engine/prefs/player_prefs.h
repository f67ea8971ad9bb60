#pragma once
// Player preferences: small typed key-value settings that outlive a run.
//
// Writes land in memory at once and every read sees them (a write of the value already there
// changes nothing); Save() moves every change since the last save to the SQLite file in one
// transaction, through the write-ahead log, so a run killed during a save keeps the previous
// save whole. Nothing is saved implicitly: closing a store drops unsaved changes, and
// the host saves before it shuts down.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

// One store: the values, the changes not yet saved and, unless it runs in memory, the file.
// Thread-safe.
class PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Opens or creates the store at `file`. A file that cannot be used (not a database, not
    // ours, unwritable, a folder in the way) is logged as an error and left untouched; the
    // store then works in memory for this run. Never returns null.
    static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& file);
    static std::unique_ptr<PrefsStore> OpenInMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // The getters return the default when the key is missing or holds another type.
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Returns false (and logs the error) when the transaction failed; the changes stay pending
    // so a later save writes them.
    bool Save();

    // False when the store has no file behind it (opened in memory, or the file was unusable).
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    // Called inside the save transaction after each row written or deleted, with the count so
    // far; lets a test end the process at a known point of a save. Empty to remove.
    static void SetRowWrittenHookForTests(std::function<void(int rowsWritten)> hook);

private:
    using Value = std::variant<int, float, std::string>;

    PrefsStore() = default;
    // Attaches the file, or returns SQLite's complaint about it.
    std::string Attach(const std::filesystem::path& file);
    std::string WritePending();
    void Set(std::string_view key, Value value);
    template <class T>
    T Get(std::string_view key, T defaultValue) const;

    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;  // set or deleted since the last save
    bool clearOnSave_ = false;                    // DeleteAll since the last save
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

// The static facade the game uses. It works on the current store, which the world sets on start;
// without one it uses an in-memory store of its own, so calls never fail.
class PlayerPrefs {
public:
    // The caller keeps ownership. nullptr (or destroying the current store) goes back to a fresh
    // in-memory store.
    static void SetStore(PrefsStore* store);
    static PrefsStore& store();

    static void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return store().GetInt(key, defaultValue);
    }
    // For a stored count, index, slot or id that drives a loop, an allocation or an index: a
    // value outside [min, max] is dropped, with a warning naming the key, and reads as missing.
    static int GetIntWithin(std::string_view key, int min, int max, int defaultValue);
    static void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return store().GetFloat(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string value) {
        store().SetString(key, std::move(value));
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return store().HasKey(key); }
    static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
    static void Save() { store().Save(); }
};

}  // namespace engine
