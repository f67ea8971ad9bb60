// The shapes game's data and progress: the stored text read and written, the published
// instances per world, the shape lookups and the hero pick.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/shapes_counting/shapes/data/game_data.h"
#include "activities/shapes_counting/shapes/data/save_data.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "tests/kit/world_test.h"

namespace ShapesDataTests {
namespace {

using namespace Tamblin::Activities::Shapes::Scripts::Data;
// Tests the shape data and the saved progress together, since the save compares its completed
// names with the shapes that the published GameData lists. Stored text is put under this key
// before a SaveData is spawned, and after a completion the key is read back to see what was
// written. Both classes publish an instance per world, so the order in which objects are spawned
// and destroyed decides which list a call works on. The hero pick is checked over many random
// seeds.
constexpr std::string_view kKey = "QXV_SHAPES_CompletedShapes";

class ShapesDataTest : public testkit::WorldTest {
protected:
    // Adds the names in the given order, duplicates included. That order decides which shape comes
    // next and which of two equal names is found.
    GameData* MakeData(const std::vector<std::string>& names) {
        auto* data = Spawn<GameData>("GameData");
        for (const auto& name : names) {
            SymbolData symbol;
            symbol._symbolName = name;
            data->_shapeSymbols.push_back(symbol);
        }
        return data;
    }
    SaveData* LoadSave(std::string_view stored) {
        // The text must be stored before the spawn, because the save takes its list from the key
        // as it comes up; a later change of the key doesn't reach it.
        engine::PlayerPrefs::SetString(kKey, std::string(stored));
        return Spawn<SaveData>("SaveData");
    }
};

TEST_F(ShapesDataTest, StoredTextLoadsItsNonEmptyPiecesUnchanged) {
    struct Case {
        std::string stored;
        std::vector<std::string> loaded;
    };
    // The text is split at commas and only empty pieces are dropped. Blanks and duplicates stay,
    // so "Circle, Square" gives "Circle" and " Square".
    const Case cases[] = {
        {"", {}},
        {",,Circle,,,Square,", {"Circle", "Square"}},
        {"Circle, Square", {"Circle", " Square"}},
        {"Circle,Circle,Ghost", {"Circle", "Circle", "Ghost"}},
        {",", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveData::ParseCompletedShapes(c.stored), c.loaded) << c.stored;

    MakeData({"Circle", "Square"});
    auto* save = LoadSave("Circle, Square");
    EXPECT_TRUE(save->IsShapeComplete("Circle"));
    EXPECT_FALSE(save->IsShapeComplete("Square")) << "the blank stays part of the name";
    // The next shape is the first one in the data's order whose exact name isn't in the list; "
    // Square" doesn't count as "Square".
    EXPECT_EQ(save->GetNextUncompletedShape(), "Square");
}

TEST_F(ShapesDataTest, AbsentOrForeignValueMeansNothingComplete) {
    MakeData({"Circle"});
    auto* save = Spawn<SaveData>();
    EXPECT_TRUE(save->_pCompletedShapes().empty());
    EXPECT_FALSE(save->_pAreAllShapesCompleted());
    engine::Object::DestroyImmediate(save->sceneObject());

    // A number under the key is read as no text at all, not as a shape named "7".
    engine::PlayerPrefs::SetInt(kKey, 7);
    save = Spawn<SaveData>();
    EXPECT_TRUE(save->_pCompletedShapes().empty());
}

TEST_F(ShapesDataTest, CompletingWritesOnlyANewShapeAndKeepsUnknownNames) {
    MakeData({"Circle", "Square", "Triangle"});
    auto* save = LoadSave(",Ghost,,Circle");
    // Nothing is written for a shape already in the list: the stray commas survive, which a
    // rewrite would have removed.
    save->SetShapeComplete("Circle");
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), ",Ghost,,Circle") << "already complete";

    // A new shape rewrites the whole text from the loaded list, Ghost and Circle, with Square
    // added at the end and single commas between.
    save->SetShapeComplete("Square");
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), "Ghost,Circle,Square");
    EXPECT_EQ(save->GetNextUncompletedShape(), "Triangle");
    // Three names are stored and the data has three shapes, so comparing the counts would wrongly
    // report completion; each shape is looked up by name.
    EXPECT_FALSE(save->_pAreAllShapesCompleted()) << "Ghost counts for nothing";

    save->SetShapeComplete("Triangle");
    EXPECT_TRUE(save->_pAreAllShapesCompleted());
    EXPECT_EQ(save->GetNextUncompletedShape(), std::nullopt);
}

TEST_F(ShapesDataTest, EveryInstanceWorksOnThePublishedList) {
    MakeData({"Circle"});
    auto* first = LoadSave("Circle");
    // With the key gone the second save starts empty, while the first still holds Circle in its
    // own field.
    engine::PlayerPrefs::DeleteKey(kKey);
    auto* second = Spawn<SaveData>("Second");
    EXPECT_EQ(SaveData::_pInstance(), second);
    EXPECT_FALSE(first->IsShapeComplete("Circle")) << "reads the second one's list";

    // The call goes to the first save, but the name lands in the published second one and the
    // first one's field stays as it was.
    first->SetShapeComplete("Square");
    EXPECT_EQ(second->_completedShapes, std::vector<std::string>{"Square"});
    EXPECT_EQ(first->_completedShapes, std::vector<std::string>{"Circle"});

    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(SaveData::_pInstance(), second) << "only the published one withdraws";
    engine::Object::DestroyImmediate(second->sceneObject());
    EXPECT_EQ(SaveData::_pInstance(), nullptr);
}

TEST_F(ShapesDataTest, PublishedInstancesBelongToTheirWorld) {
    auto* data = MakeData({"Circle"});
    {
        // While this world lives, the lookup sees only its instances. Its end at the closing brace
        // brings the outer world's data back.
        engine::World other;
        EXPECT_EQ(GameData::_pInstance(), nullptr);
        auto* otherData = engine::SceneObject::Create("Other")->AddComponent<GameData>();
        EXPECT_EQ(GameData::_pInstance(), otherData);
    }
    EXPECT_EQ(GameData::_pInstance(), data);
}

TEST_F(ShapesDataTest, ShapeLookupIsExactAndFirstMatch) {
    auto* data = MakeData({"Circle", "Square", "Circle"});
    // The result points at the element inside the data's own vector, and of the two Circles it is
    // the one at index 0.
    EXPECT_EQ(data->GetShapeSymbol("Circle"), &data->_shapeSymbols[0]);
    EXPECT_EQ(data->GetShapeSymbol("Square"), &data->_shapeSymbols[1]);
    EXPECT_EQ(data->GetShapeSymbol("circle"), nullptr);
    EXPECT_EQ(data->GetShapeSymbol(""), nullptr);
    EXPECT_EQ(data->GetHiddenObjectData("Circle"), nullptr) << "no pictures";
}

TEST_F(ShapesDataTest, HeroPickIsABagNeverRepeatingTheLastHero) {
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        auto* data = MakeData({});
        std::vector<eVorbo> picks;
        // Nine picks make three full bags of the three heroes.
        for (int i = 0; i < 9; ++i) picks.push_back(data->GetRandomVorbo());
        EXPECT_NE(picks[0], eVorbo::Zinni) << seed;
        for (int cycle = 0; cycle < 3; ++cycle) {
            // Picks 0 to 2, 3 to 5 and 6 to 8 each form a bag; a set of size 3 means that no hero
            // came twice in it.
            std::set<eVorbo> heroes(picks.begin() + cycle * 3, picks.begin() + cycle * 3 + 3);
            EXPECT_EQ(heroes.size(), 3u) << "seed " << seed << " cycle " << cycle;
        }
        // Neighbours are compared across the bags' borders too, such as picks 2 and 3, where a
        // fresh bag could otherwise repeat the last hero.
        for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << seed;
        engine::Object::DestroyImmediate(data->sceneObject());
    }
}

TEST_F(ShapesDataTest, HeroPickWithOnlyTheLastHeroLeftGivesZinniAndKeepsTheBag) {
    auto* data = MakeData({});
    // Pibbo is both the only hero left and the last one picked, so the bag offers nobody. Zinni
    // steps in without using up the bag, and as Pibbo is then no longer the last hero, the next
    // call can take him.
    data->_randomVorbos = {eVorbo::Pibbo};
    data->_prevRandomVorbo = eVorbo::Pibbo;
    EXPECT_EQ(data->GetRandomVorbo(), eVorbo::Zinni);
    EXPECT_EQ(data->_randomVorbos, std::vector<eVorbo>{eVorbo::Pibbo});
    EXPECT_EQ(data->GetRandomVorbo(), eVorbo::Pibbo);
    EXPECT_TRUE(data->_randomVorbos.empty());
}

}  // namespace
}  // namespace ShapesDataTests
