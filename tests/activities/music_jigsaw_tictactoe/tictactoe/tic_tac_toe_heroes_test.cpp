// The heroes around the table: the leader to the table, the others to the bench, the locks
// while they are placed and from a game's start to its end, and the selection screen.
#include <gtest/gtest.h>

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_character_select.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "interaction/actors/actor.h"
#include "tests/activities/music_jigsaw_tictactoe/tictactoe/board_fixture.h"
#include "tests/kit/levels/heroes.h"

namespace TicTacToeTests {
namespace {

// Checks where the heroes go around the table and when they may be tapped. MakePark starts a
// placement for the chosen leader; the tests then wait with RunUntil or Seconds and compare
// positions, sitting, triggers and locks. Two things hold the heroes locked, a running placement
// and SetAvailability(false), and several tests overlap them to see which one decides. The last
// tests add the selection screen and the activity itself.
class TicTacToeHeroesTest : public BoardFixture {
protected:
    // Locked and Free are not opposites. With just one hero locked both return false, so a test
    // that needs all three in the same state has to ask for that state by name.
    bool Locked() const {
        return zinni.actor->IsLocked() && bunjo.actor->IsLocked() && pibbo.actor->IsLocked();
    }
    bool Free() const {
        return !zinni.actor->IsLocked() && !bunjo.actor->IsLocked() && !pibbo.actor->IsLocked();
    }
    // The straight distance from hero to table in world units, height included, so the limits in
    // the tests leave room for a hero standing beside the table.
    float ToTable(const testkit::levels::TestHero& hero) const {
        return (hero.object->transform()->position() - table->position()).magnitude();
    }
};

TEST_F(TicTacToeHeroesTest, TheLeaderWalksToTheTableAndWavesTheOthersSitOnTheBench) {
    MakePark("actor_character_bunjo");
    EXPECT_TRUE(Locked());
    EXPECT_EQ(characters->SelectedCharacter(), bunjo.character);
    Seconds(0.9);
    EXPECT_FALSE(bunjo.movement->IsMoving());  // the first placement waits 1 s
    // Walking time depends on the path, so the test polls for the result with a 12 s limit in
    // place of a fixed wait. Entries 0 and 2 are the two heroes who do not lead.
    ASSERT_TRUE(RunUntil([&] { return heroes[0]->IsSitting() && heroes[2]->IsSitting(); }, 12));
    EXPECT_LT(ToTable(bunjo), 1.0f);
    EXPECT_FALSE(heroes[1]->IsSitting());
    EXPECT_TRUE(bunjo.animator->IsTriggerSet("Wave"));
    EXPECT_TRUE(zinni.animator->IsTriggerSet("SitDown"));
    // Seated heroes stop avoiding others while the leader keeps a low-quality avoidance, so the
    // two settings show who has been placed where.
    EXPECT_EQ(zinni.agent->obstacleAvoidanceType(),
              engine::ObstacleAvoidanceType::NoObstacleAvoidance);
    EXPECT_EQ(bunjo.agent->obstacleAvoidanceType(),
              engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance);
    // The locks outlast the moment of sitting down, hence the further wait of up to 5 s.
    EXPECT_TRUE(RunUntil([&] { return Free(); }, 5));
}

TEST_F(TicTacToeHeroesTest, ANewLeaderRestartsThePlacementAtOnceAndStandsASittingHeroUp) {
    MakePark("actor_character_bunjo");
    ASSERT_TRUE(RunUntil([&] { return heroes[0]->IsSitting() && heroes[2]->IsSitting(); }, 12));
    party->SetLeader("actor_character_zinni");
    EXPECT_EQ(characters->SelectedCharacter(), zinni.character);
    EXPECT_TRUE(Locked());
    // Checked with no time passed since SetLeader: the former sitter must already be up. The first
    // placement would have waited a second before anything moved.
    EXPECT_FALSE(heroes[0]->IsSitting());  // no initial wait this time
    ASSERT_TRUE(RunUntil([&] { return heroes[1]->IsSitting(); }, 12));
    EXPECT_TRUE(RunUntil([&] { return ToTable(zinni) < 1.0f; }, 12));
    // The same leader again changes nothing.
    Seconds(3);
    party->SetLeader("actor_character_zinni");
    // The 3 s before let the second placement finish. Only then does IsPlacing tell whether naming
    // the same leader again started a third one.
    EXPECT_FALSE(characters->IsPlacing());
}

TEST_F(TicTacToeHeroesTest, AHeroAlreadyAtTheTableNeitherMovesNorWaves) {
    // The second argument puts the table 0.2 units from where Pibbo already stands, near enough to
    // count as arrived.
    MakePark("actor_character_pibbo",
             pibbo.object->transform()->position() + engine::Vector3{0.2f, 0, 0});
    // Four seconds reach past the initial wait and the placement, so the missing wave is a
    // decision and not just a matter of time.
    Seconds(4);
    EXPECT_FALSE(pibbo.animator->IsTriggerSet("Wave"));
    EXPECT_LT(ToTable(pibbo), 0.5f);
}

// The end of a placement normally frees the heroes. Once they have been made unavailable that must
// not happen, or they could be tapped during a game; only SetAvailability(true) lets them go.
TEST_F(TicTacToeHeroesTest, StartDuringAPlacementKeepsTheHeroesLockedUntilTheBoardGoes) {
    MakePark();
    characters->SetAvailability(false);  // the start button, while the heroes walk
    Seconds(4);
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(characters->IsLocked());
    characters->SetAvailability(true);
    EXPECT_TRUE(Free());
}

TEST_F(TicTacToeHeroesTest, TheSelectionScreenFreesTheHeroesAndStartMakesTheBoard) {
    MakePark();
    Seconds(4);
    // Recreates the state a running game leaves behind, with the home image off and the heroes
    // locked, so that the screen has something to undo.
    homeImage->SetEnabled(false);
    characters->SetAvailability(false);
    auto* boardTemplate = engine::SceneObject::Create("BoardTemplate");
    auto* screen = engine::SceneObject::Create("Selection");
    auto* select = screen->AddComponent<ttt::TicTacToe_CharacterSelect>();
    auto* start = engine::SceneObject::Create("Start")->AddComponent<engine::Button>();
    select->SetParts(start, boardTemplate);
    // Keeps a checked reference, which tests false after the screen is destroyed; the plain
    // pointer must not be used after that frame.
    engine::Ref<ttt::TicTacToe_CharacterSelect> selection = select;
    Frames(1);
    EXPECT_TRUE(homeImage->enabled());
    EXPECT_TRUE(Free());
    start->onClick().Invoke();
    // The lock is there within the click itself, while the screen's removal takes effect a frame
    // later.
    EXPECT_TRUE(Locked());
    Frames(1);
    EXPECT_FALSE(selection);
    EXPECT_NE(engine::SceneObject::Find("BoardTemplate(Clone)"), nullptr);
}

TEST_F(TicTacToeHeroesTest, TheShellMutesTheLandingsForASecondAndBringsTheParkMusicIn) {
    auto* config = engine::ConfigAsset::CreateInstance<ttt::TicTacToeConfig>();
    auto parts = MakeActivity<ttt::TicTacToeController>("activity_tictactoe", config);
    Frames(1);
    // A reference to the live list, not a copy: its size grows from 1 to 2 during the wait without
    // being fetched again. The assertions on the size guard the indexing that follows them.
    const auto& events = engine::AudioMiddleware::customEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "muteVorboLandingSFX");
    EXPECT_EQ(events[0].transformName, "activity_tictactoe");
    Seconds(1.1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "unmuteVorboLandingSFX");
    EXPECT_FLOAT_EQ(Music("ParkMusicLoop").volume(), 1);
    EXPECT_FLOAT_EQ(Music("GameMusicLoop").volume(), 0);
    // Holds the activity's parts until the end of the test and counts as a use of the variable.
    static_cast<void>(parts);
}

}  // namespace
}  // namespace TicTacToeTests
