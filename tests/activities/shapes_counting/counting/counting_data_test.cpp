// The counting game's data: the stored progress, the numerals, the draws without repeat.
#include <gtest/gtest.h>

#include <set>

#include "activities/shapes_counting/counting/game_data.h"
#include "activities/shapes_counting/counting/save_data.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "tests/kit/world_test.h"

namespace cs = Tamblin::Activities::Counting::Scripts;

namespace {

// Data and save objects are built by hand with the smallest content a test needs, so ranges and
// group counts can take values the shipped data does not have.
class CountingDataTest : public testkit::WorldTest {
protected:
    // Each group gets two blank symbols, and there is one numeral for each number from 1 to `max`,
    // whatever `min` is. The object is activated only after that, so it wakes with its lists
    // filled.
    cs::GameData* MakeData(int min, int max, int groups = 2) {
        auto* data = SpawnInactive<cs::GameData>("Data");
        data->_minNumberToShow = min;
        data->_maxNumberToShow = max;
        data->_objectSymbols.resize(static_cast<std::size_t>(groups));
        for (auto& group : data->_objectSymbols) group._symbols.resize(2);
        data->_numberSymbols.resize(static_cast<std::size_t>(max));
        data->sceneObject()->SetActive(true);
        return data;
    }
    // The string must be stored before the spawn, since the tests expect the new object to hold
    // that progress straight away.
    cs::SaveData* MakeSave(const std::string& stored) {
        engine::PlayerPrefs::SetString(cs::SaveData::SAVE_KEY__COMPLETED_NUMBERS, stored);
        return Spawn<cs::SaveData>("Save");
    }
    // Compares addresses, because the blank symbols cannot be told apart by content. The result is
    // null for a null symbol or one from another data object.
    const cs::SymbolDataGroup* GroupOf(const cs::GameData* data, const cs::SymbolData* symbol) {
        for (const auto& group : data->_objectSymbols)
            for (const auto& s : group._symbols)
                if (&s == symbol) return &group;
        return nullptr;
    }
};

TEST_F(CountingDataTest, StoredProgressLoadsItsIntegerPiecesInOrder) {
    struct Case {
        std::string stored;
        std::vector<int> loaded;
    };
    // Pieces that are not whole integers are dropped: empty ones, "x", "3z", and " 2" with its
    // leading space. Duplicates, negative numbers and the stored order are kept, so ",,3,x,3"
    // loads as 3, 3.
    const std::vector<Case> cases = {
        {"", {}},        {"1,2,3", {1, 2, 3}},  {",,3,x,3", {3, 3}},
        {"4,2", {4, 2}}, {"1, 2,3z,5", {1, 5}}, {"-1,7", {-1, 7}},
        {",", {}},
    };
    for (const auto& c : cases) {
        auto* save = MakeSave(c.stored);
        EXPECT_EQ(save->_pCompletedNumbers(), c.loaded) << "stored \"" << c.stored << "\"";
        // Removed at once, so the next case starts with no earlier save object alive.
        engine::Object::DestroyImmediate(save->sceneObject());
    }
}

TEST_F(CountingDataTest, CompletingANumberStoresTheWholeListOnce) {
    MakeData(1, 5);
    auto* save = MakeSave(",,3,x,3");
    // 3 is already in the list, so nothing is written and the raw string keeps its stray pieces.
    // The first new number rewrites the string from the loaded list, which is how ",,3,x,3" ends
    // as "3,3,1,2" with the duplicate kept.
    save->SetNumberComplete(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString(cs::SaveData::SAVE_KEY__COMPLETED_NUMBERS), ",,3,x,3");
    save->SetNumberComplete(1);
    save->SetNumberComplete(2);
    EXPECT_EQ(engine::PlayerPrefs::GetString(cs::SaveData::SAVE_KEY__COMPLETED_NUMBERS), "3,3,1,2");
    EXPECT_EQ(save->_pCompletedNumbers(), (std::vector<int>{3, 3, 1, 2}));
    EXPECT_TRUE(save->IsNumberComplete(2));
    EXPECT_FALSE(save->IsNumberComplete(4));
}

TEST_F(CountingDataTest, NextUncompletedNumberCountsUpThroughTheRange) {
    MakeData(2, 4);
    // With 3 stored in a range of 2 to 4, the search gives 2 first, then steps over 3 to give 4,
    // and then gives -1 when nothing is left.
    auto* save = MakeSave("3");
    EXPECT_EQ(save->GetNextUncompletedNumber(), 2);
    EXPECT_FALSE(save->_pAreAllNumbersComplete());
    save->SetNumberComplete(2);
    EXPECT_EQ(save->GetNextUncompletedNumber(), 4);
    save->SetNumberComplete(4);
    EXPECT_EQ(save->GetNextUncompletedNumber(), -1);
    EXPECT_TRUE(save->_pAreAllNumbersComplete());
}

TEST_F(CountingDataTest, AnEmptyRangeIsAllComplete) {
    // The first number lies above the last, so the range holds no number that could be incomplete.
    MakeData(3, 2);
    auto* save = MakeSave("");
    EXPECT_TRUE(save->_pAreAllNumbersComplete());
    EXPECT_EQ(save->GetNextUncompletedNumber(), -1);
}

TEST_F(CountingDataTest, NumeralsOutsideTheListAreErrorsNamingTheNumber) {
    auto* data = MakeData(1, 3);
    EXPECT_EQ(data->GetNumberSymbol(1), &data->_numberSymbols[0]);
    EXPECT_EQ(data->GetNumberSymbol(3), &data->_numberSymbols[2]);
    // 0 and 4 lie just outside the three numerals, and -2 checks that a negative number does not
    // reach the list as an index.
    for (int number : {0, 4, -2}) {
        EXPECT_EQ(data->GetNumberSymbol(number), nullptr);
        EXPECT_TRUE(log.Has(engine::LogType::Error,
                            "No number set up for number " + std::to_string(number)))
            << log.Dump();
    }
}

TEST_F(CountingDataTest, ObjectGroupsComeOncePerPassAndNeverTwiceInARow) {
    auto* data = MakeData(1, 3, 3);
    for (int seed = 1; seed <= 20; ++seed) {
        // A fixed seed makes a failing order repeatable, and twenty seeds cover many different
        // orders.
        engine::Random::InitState(seed);
        std::set<const cs::SymbolDataGroup*> pass;
        const cs::SymbolDataGroup* last = nullptr;
        for (int pick = 0; pick < 3; ++pick) {
            // The draw returns a symbol, so it is traced back to its group; the rule against
            // repeats is about groups, not single pictures.
            last = GroupOf(data, data->GetRandomObjectSymbol());
            ASSERT_NE(last, nullptr);
            pass.insert(last);
        }
        EXPECT_EQ(pass.size(), 3u);
        // The fourth draw opens a new pass, where only the rule against two in a row keeps the
        // last group from coming straight back.
        EXPECT_NE(GroupOf(data, data->GetRandomObjectSymbol()), last);
        // Finish the second pass so the next seed starts a fresh one.
        data->GetRandomObjectSymbol();
        data->GetRandomObjectSymbol();
    }
}

TEST_F(CountingDataTest, WithASingleGroupTheSameGroupComesAgain) {
    // With one group there is nothing else to draw, so the rule against repeats has to give way
    // and not return null or loop.
    auto* data = MakeData(1, 3, 1);
    const auto* first = GroupOf(data, data->GetRandomObjectSymbol());
    ASSERT_EQ(first, &data->_objectSymbols[0]);
    EXPECT_EQ(GroupOf(data, data->GetRandomObjectSymbol()), first);
    EXPECT_EQ(GroupOf(data, data->GetRandomObjectSymbol()), first);
}

TEST_F(CountingDataTest, NoGroupsOrAnEmptyGroupGiveNoPicture) {
    auto* none = MakeData(1, 3, 0);
    EXPECT_EQ(none->GetRandomObjectSymbol(), nullptr);
    // Here the groups exist but hold no pictures, a different case from having no groups at all.
    auto* empty = MakeData(1, 3, 2);
    empty->_objectSymbols[0]._symbols.clear();
    empty->_objectSymbols[1]._symbols.clear();
    EXPECT_EQ(empty->GetRandomObjectSymbol(), nullptr);
}

TEST_F(CountingDataTest, HeroesComeOncePerPassAndTheFirstIsNotZinni) {
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // A new data object for each seed makes picks[0] a true first draw, the only one that may
        // not be Zinni.
        auto* data = MakeData(1, 3);
        std::vector<cs::eVorbo> picks;
        for (int i = 0; i < 6; ++i) picks.push_back(data->GetRandomVorbo());
        EXPECT_NE(picks[0], cs::eVorbo::Zinni);
        // Six picks make two passes over the three heroes: picks 0 to 2 and picks 3 to 5 must each
        // hold all three.
        EXPECT_EQ(std::set<cs::eVorbo>(picks.begin(), picks.begin() + 3).size(), 3u);
        EXPECT_EQ(std::set<cs::eVorbo>(picks.begin() + 3, picks.end()).size(), 3u);
        // This also covers the seam between picks 2 and 3, where the two passes meet.
        for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]);
        engine::Object::DestroyImmediate(data->sceneObject());
    }
}

TEST_F(CountingDataTest, EachWorldPublishesItsOwnInstances) {
    auto* data = MakeData(1, 3);
    auto* save = MakeSave("");
    EXPECT_EQ(cs::GameData::_pInstance(), data);
    EXPECT_EQ(cs::SaveData::_pInstance(), save);
    // The newest object becomes the published one while the older is still alive.
    auto* second = MakeData(1, 2);
    EXPECT_EQ(cs::GameData::_pInstance(), second);
    // Destroying the older object must not clear the pointer, because it no longer refers to that
    // object.
    engine::Object::DestroyImmediate(data->sceneObject());
    EXPECT_EQ(cs::GameData::_pInstance(), second);
    {
        // While this second world exists the lookups find nothing, though the first world's
        // objects are still alive: instances belong to a world, not to the process.
        engine::World other;
        EXPECT_EQ(cs::GameData::_pInstance(), nullptr);
        EXPECT_EQ(cs::SaveData::_pInstance(), nullptr);
    }
    engine::Object::DestroyImmediate(second->sceneObject());
    EXPECT_EQ(cs::GameData::_pInstance(), nullptr);
}

}  // namespace
