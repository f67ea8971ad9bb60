/*
 * Checks a map that is saved as two parallel lists, one of keys and one of values. Loading
 * rebuilds the map from the lists, saving refills the lists from the map, and entry order matters
 * in both directions.
 */
#include <gmock/gmock.h>

#include "core/util/engine_serialized_dictionary.h"

using ::testing::ElementsAre;

namespace {

class SoundMap : public EngineSerializedDictionary<std::string, int> {};

std::vector<std::pair<std::string, int>> Entries(const SoundMap& m) {
    // Copies in iteration order, so comparing two results also compares the order of entries.
    return {m.begin(), m.end()};
}

TEST(SerializedDictionaryTest, LoadingAssignsInListOrder) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        std::vector<std::pair<std::string, int>> expected;
    };
    const Case cases[] = {
        {{"a", "b", "a"}, {1, 2, 3}, {{"a", 3}, {"b", 2}}},  // a repeated key keeps its last value
        {{"a", "b", "c"}, {1, 2}, {{"a", 1}, {"b", 2}}},     // pairs past the shorter list drop
        {{"a"}, {1, 2}, {{"a", 1}}},
    };
    for (const auto& c : cases) {
        SoundMap m;
        // Loading must replace what the map held, so this entry may not show up in the result.
        m.insert_or_assign("stale", 9);
        m.keyData = c.keys;
        m.valueData = c.values;
        m.OnAfterDeserialize();
        EXPECT_EQ(Entries(m), c.expected);
    }
}

TEST(SerializedDictionaryTest, SaveThenLoadKeepsTheEntriesInOrder) {
    SoundMap m;
    m.insert_or_assign("jump", 1);
    m.insert_or_assign("cheer", 2);
    // Assigning an existing key changes its value but keeps its place, so jump stays ahead of
    // cheer.
    m.insert_or_assign("jump", 3);
    // Saving must discard what the lists held before, and not append to it.
    m.keyData = {"old"};
    m.OnBeforeSerialize();
    EXPECT_THAT(m.keyData, ElementsAre("jump", "cheer"));
    EXPECT_THAT(m.valueData, ElementsAre(3, 2));

    SoundMap loaded;
    loaded.keyData = m.keyData;
    loaded.valueData = m.valueData;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(Entries(loaded), Entries(m));
}

}  // namespace
