// The page's ring of mixed crayons in the preferences: slots, wrap-around, read-back order, slots
// that do not parse and a save the preferences file refuses.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <string>

#include "coloring/stores/local_custom_crayon_repository.h"
#include "engine/prefs/player_prefs.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using engine::Color;
using engine::PlayerPrefs;

namespace {

// The tests save and read through the repository, then look at the raw preference entries to pin
// the stored form. A page has a count, the position of the next write and one RRGGBBAA text for
// each slot. Some tests write those entries first, to put the repository in front of data it would
// not have written itself.
class CustomCrayonStoreTest : public testkit::WorldTest {
protected:
    LocalCustomCrayonRepository store;

    // Key("p", "color.0") gives "tamblin.coloring.custom_crayon.page.p.color.0". The text is
    // spelled out here and not taken from the repository, so a changed key, which would lose
    // crayons already stored, fails the tests.
    static std::string Key(const std::string& page, const std::string& rest) {
        return "tamblin.coloring.custom_crayon.page." + page + "." + rest;
    }
    // For i in 0..255 the stored text spells i in hex, so a slot tells which save filled it:
    // Grey(29) is stored as 1D1D1DFF.
    static Color Grey(int i) { return Color(i / 255.0f, i / 255.0f, i / 255.0f, 1.0f); }
    // Current is read without advancing the enumerator, so the answer has to be ready when Get
    // returns.
    std::vector<Color> Colors(const std::string& page) { return store.Get(page).Current(); }
};

}  // namespace

TEST_F(CustomCrayonStoreTest, TheRingFillsThirtySlotsThenOverwritesTheOldest) {
    EXPECT_TRUE(store.Save(Grey(0), "p").Current());
    EXPECT_EQ(PlayerPrefs::GetInt(Key("p", "color_count")), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Key("p", "next_color_pos")), 1);
    EXPECT_EQ(PlayerPrefs::GetString(Key("p", "color.0")), "000000FF");

    // Saves 1 to 29 fill the remaining slots. The thirtieth save brings the position from 29 round
    // to 0, while the count reaches 30.
    for (int i = 1; i < 30; ++i) store.Save(Grey(i), "p");
    EXPECT_EQ(PlayerPrefs::GetString(Key("p", "color.29")), "1D1D1DFF");
    EXPECT_EQ(PlayerPrefs::GetInt(Key("p", "color_count")), 30);
    EXPECT_EQ(PlayerPrefs::GetInt(Key("p", "next_color_pos")), 0);

    // The thirty-first save overwrites slot 0. The count stays at 30 and the position moves on to
    // 1, now the oldest slot.
    store.Save(Grey(200), "p");
    EXPECT_EQ(PlayerPrefs::GetInt(Key("p", "color_count")), 30);
    EXPECT_EQ(PlayerPrefs::GetInt(Key("p", "next_color_pos")), 1);
    std::vector<Color> colors = Colors("p");
    ASSERT_EQ(colors.size(), 30u);
    EXPECT_EQ(colors[0], Grey(200));  // the newest now sits in slot 0
    // Get answers in slot order, not by age: the newest comes first here and the oldest, Grey(1),
    // right after it.
    for (int i = 1; i < 30; ++i) EXPECT_EQ(colors[i], Grey(i)) << i;
}

// Without a stored position the count decides: 4 crayons put the next one in slot 4 and leave
// position 5, while a full ring of 30 wraps to slot 0 and leaves position 1.
TEST_F(CustomCrayonStoreTest, AMissingPositionWritesTheSlotTheCountNames) {
    struct Case {
        int count;
        const char* slot;
        int nextPosition;
    };
    for (Case c : {Case{4, "color.4", 5}, Case{30, "color.0", 1}}) {
        SCOPED_TRACE(c.count);
        // Clears the position that the previous case's save has written; otherwise the second case
        // would not be missing it.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(Key("p", "color_count"), c.count);
        store.Save(Color(0, 0, 1, 1), "p");
        EXPECT_EQ(PlayerPrefs::GetString(Key("p", c.slot)), "0000FFFF");
        EXPECT_EQ(PlayerPrefs::GetInt(Key("p", "next_color_pos")), c.nextPosition);
    }
}

TEST_F(CustomCrayonStoreTest, ColoursComeBackPerPageAndChannelsRoundAndClamp) {
    store.Save(Color(1, 0, 0, 1), "red_page");
    // Channels are clamped to 0..1 and rounded to 8 bits: 1.5 gives FF, -0.2 gives 00, 0.5 is
    // 127.5 and gives 80, and 0.25 is 63.75 and gives 40. Cutting the fraction off would give 7F
    // and 3F.
    store.Save(Color(1.5f, -0.2f, 0.5f, 0.25f), "other_page");
    EXPECT_EQ(PlayerPrefs::GetString(Key("red_page", "color.0")), "FF0000FF");
    EXPECT_EQ(PlayerPrefs::GetString(Key("other_page", "color.0")), "FF008040");
    EXPECT_THAT(Colors("red_page"), ::testing::ElementsAre(Color(1, 0, 0, 1)));
    EXPECT_EQ(Colors("other_page").size(), 1u);
    // A page without entries is an empty list, not an error.
    EXPECT_TRUE(Colors("never_painted").empty());
}

TEST_F(CustomCrayonStoreTest, SlotsThatAreMissingOrNotColoursAreLeftOut) {
    // The count makes slots 0 to 5 eligible, of which 0, 3 and 5 hold readable colours.
    PlayerPrefs::SetInt(Key("p", "color_count"), 6);
    PlayerPrefs::SetString(Key("p", "color.0"), "00FF00FF");
    PlayerPrefs::SetString(Key("p", "color.1"), "not a colour");
    PlayerPrefs::SetString(Key("p", "color.2"), "#00FF00FF");  // the store adds the '#' itself
    PlayerPrefs::SetString(Key("p", "color.3"), "F00");        // a short HTML form still parses
    PlayerPrefs::SetString(Key("p", "color.5"), "0000FF");     // slot 4 is missing
    PlayerPrefs::SetString(Key("p", "color.6"), "FFFFFFFF");   // beyond the count
    // The skipped slots leave no gaps, so a place in this list is not a slot number. Texts without
    // alpha, F00 and 0000FF, come back opaque.
    EXPECT_THAT(Colors("p"),
                ::testing::ElementsAre(Color(0, 1, 0, 1), Color(1, 0, 0, 1), Color(0, 0, 1, 1)));
}

TEST_F(CustomCrayonStoreTest, StoredNumbersOutsideTheRingAreDroppedWithAWarningNamingTheKey) {
    // Adding one to this value overflows an int, so it has to be turned down before the position
    // is moved on.
    constexpr int kLargest = std::numeric_limits<int>::max();
    struct Case {
        const char* key;
        int stored;
        std::size_t listed;     // colours Get gives
        const char* savedSlot;  // where the next save goes
    };
    // Slots 0..30 all hold a colour; the ring has 30 (0..29).
    for (Case c :
         {Case{"color_count", 31, 0, "color.0"}, Case{"color_count", -1, 0, "color.0"},
          Case{"color_count", kLargest, 0, "color.0"}, Case{"next_color_pos", -5, 3, "color.3"},
          Case{"next_color_pos", kLargest, 3, "color.3"}}) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        PlayerPrefs::DeleteAll();
        // With colours in every slot, a bad count taken at its word would list some of them
        // instead of none.
        for (int slot = 0; slot <= 30; ++slot)
            PlayerPrefs::SetString(Key("p", "color." + std::to_string(slot)), "00FF00FF");
        // The case's value is written second. For a bad count it replaces this 3, so nothing is
        // listed and the save goes to slot 0. For a bad position the 3 remains, so three colours
        // are listed and the save goes to slot 3.
        PlayerPrefs::SetInt(Key("p", "color_count"), 3);
        PlayerPrefs::SetInt(Key("p", c.key), c.stored);
        // Drops the warnings of the previous case, so the match below has to come from this one.
        log.Clear();
        EXPECT_EQ(Colors("p").size(), c.listed);
        store.Save(Color(0, 0, 1, 1), "p");
        EXPECT_EQ(PlayerPrefs::GetString(Key("p", c.savedSlot)), "0000FFFF");
        // A negative position used as it stands would have made this key.
        EXPECT_FALSE(PlayerPrefs::HasKey(Key("p", "color.-5")));
        EXPECT_TRUE(log.Matches("'" + Key("p", c.key) + "' holds -?[0-9]+, outside 0..30; ignored"))
            << log.Dump();
    }
}

TEST_F(CustomCrayonStoreTest, ASaveThePreferencesFileRefusesAnswersNo) {
    // A real file is needed here, since the failure comes from SQLite. Leftovers of an earlier run
    // are removed first.
    std::filesystem::path dir = testkit::TestTempPath("crayons_");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        auto prefs = engine::PrefsStore::OpenFile(dir / "prefs.sqlite");
        ASSERT_TRUE(prefs->persistent());
        // PlayerPrefs gets a raw pointer while prefs stays the owner, so the world's own store has
        // to be put back before this block ends.
        PlayerPrefs::SetStore(prefs.get());
        // A save that succeeds first shows that the file works, so the later refusal comes from
        // the dropped table.
        EXPECT_TRUE(store.Save(Color(1, 1, 1, 1), "p").Current());

        // Another writer takes the table away under the store.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, "DROP TABLE prefs", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);

        // The answer has to reflect the failed write to the file, and not just the value set in
        // memory.
        EXPECT_FALSE(store.Save(Color(0, 0, 0, 1), "p").Current());
        EXPECT_TRUE(log.Matches("PlayerPrefs: saving to .* failed"));
        PlayerPrefs::SetStore(world.prefs());
    }
    // Runs after the block, when the preferences store is gone and has let go of the file.
    std::filesystem::remove_all(dir);
}
