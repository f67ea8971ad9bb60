/*
 * Checks how a completion flag is read from and written to the preferences, under a fixed prefix
 * followed by the activity id. Each test points the global PlayerPrefs at a store in its own
 * temporary folder, wakes a component through Flag() and compares the live value with what Saved()
 * reads from the file.
 */
#include "levels/interaction/track_activity_completed.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using engine::PlayerPrefs;
using engine::PrefsStore;
using Tamblin::Levels::Systems::Interactions::TrackActivityCompleted;

namespace {

class TrackActivityCompletedTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        dir = testkit::TestTempPath("completion_");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        prefs = PrefsStore::OpenFile(dir / "prefs.sqlite");
        PlayerPrefs::SetStore(prefs.get());
    }
    void TearDown() override {
        // The order matters: PlayerPrefs holds a plain pointer, so it goes back to the world's
        // store before this one is freed, and the folder is removed once the store is closed.
        PlayerPrefs::SetStore(world.prefs());
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
    // A flag component woken with this id, as the level's object would hold it.
    TrackActivityCompleted* Flag(const std::string& id) {
        auto* object = engine::SceneObject::Create("Level");
        // The object is inactive while the component is added, so that it wakes with the id
        // already set.
        object->SetActive(false);
        auto* flag = object->AddComponent<TrackActivityCompleted>();
        flag->SetActivityId(id);
        object->SetActive(true);
        return flag;
    }
    // What a fresh read of the preferences file holds under the key.
    std::optional<int> Saved(const std::string& key) const {
        // A second store on the same file sees what was really saved, not values still held in
        // memory.
        auto saved = PrefsStore::OpenFile(dir / "prefs.sqlite");
        if (!saved->HasKey(key)) return std::nullopt;
        return saved->GetInt(key);
    }

    std::filesystem::path dir;
    std::unique_ptr<PrefsStore> prefs;
};

TEST_F(TrackActivityCompletedTest, ReadsOnlyOneAsCompleted) {
    struct Case {
        std::optional<int> stored;
        bool completed;
    };
    const Case cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        // Clears the previous case's value, so that "missing" really means no key.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt("quillmoth.activity.completed.forest", *c.stored);
        EXPECT_EQ(Flag("forest")->IsActivityCompleted(), c.completed);
    }
}

TEST_F(TrackActivityCompletedTest, SettingWritesOneOnceAndSavesIt) {
    // Starts from 2, which doesn't count as completed, so the change to 1 is visible.
    PlayerPrefs::SetInt("quillmoth.activity.completed.forest", 2);
    auto* flag = Flag("forest");
    ASSERT_FALSE(flag->IsActivityCompleted());
    flag->SetActivityCompleted();
    EXPECT_TRUE(flag->IsActivityCompleted());
    EXPECT_EQ(Saved("quillmoth.activity.completed.forest"), 1);

    // Completed already: nothing is written again.
    PlayerPrefs::SetInt("quillmoth.activity.completed.forest", 5);
    flag->SetActivityCompleted();
    // The flag goes by the state it holds: 5 would not read as completed, yet it isn't
    // overwritten.
    EXPECT_EQ(PlayerPrefs::GetInt("quillmoth.activity.completed.forest"), 5);
}

TEST_F(TrackActivityCompletedTest, AnEmptyIdIsRefusedWithAnError) {
    // This is the key an empty id would lead to. Its value of 1 must not make the flag completed.
    PlayerPrefs::SetInt("quillmoth.activity.completed.", 1);
    auto* flag = Flag("");
    EXPECT_FALSE(flag->IsActivityCompleted());
    flag->SetActivityCompleted();
    EXPECT_FALSE(flag->IsActivityCompleted());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[TrackActivityCompleted::SetActivityCompleted] No completion id set: the "
                        "flag is not saved"));
    // The 1 set above was not saved by the test, so its absence from the file shows that the
    // refused call didn't save either.
    EXPECT_EQ(Saved("quillmoth.activity.completed."), std::nullopt);
}

}  // namespace
