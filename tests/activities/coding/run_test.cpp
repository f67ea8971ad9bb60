// A challenge played through: a hero whose machine is wired from the rules (waiting, walk, both
// bumps, a switch state, the teleport and the win), a board drawn as text, the arrow row and the
// run cycle: Run, the transition, the walk, a failed run's reset or a won run's hand-over.
#include <gmock/gmock.h>

#include "activities/coding/character/states.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/field_codec.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "tests/activities/coding/coding_game.h"

namespace {

using namespace codingtest;
using namespace vc::Coding;
namespace sm = vc::Coding::Character::StateMachine;
using ::testing::ElementsAre;
using vc::DirectionCommand;
using vc::GameMode;

// Plays whole runs on small boards with a hero whose state machine is wired in code. SetUp
// composes one level with one challenge and fills the first set of board elements with templates;
// Board then builds the challenge and puts it into level 1, which has to happen before Start. A
// test enters the level with PlayTo, fills the row with Program, presses Run and lets time pass
// until a state, a log line or an event shows how far the run has come.
class CodingRunTest : public CodingGameTest {
protected:
    void SetUp() override {
        CodingGameTest::SetUp();
        // A stored 0 turns the onboarding off, so that level 1, with the board drawn by the test,
        // is what gets played.
        engine::PlayerPrefs::SetInt("VorboCoding_FirstPlayTime", 0);
        Compose({1});
        using Type = engine::AnimatorControllerParameterType;
        animation = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        // The controller has one state and no transitions, so no transition uses up a trigger.
        // Once set, it stays set until it is reset, which lets a test ask IsTriggerSet some time
        // later.
        for (const char* name : {"idle", "move", "fail", "cheer", "Wave", "Point", "Blocked",
                                 "Spin", "Switch", "Action", "Reset", "OnTouch", "Touch"})
            animation->AddParameter(name, Type::Trigger);
        engine::AnimatorState idle;
        idle.name = "Idle";
        animation->AddLayer("Base Layer").states.push_back(idle);
        dressing = &game->Resolve<AssetReferencesHolder>()->BoardElements()->elements[0];
        dressing->character = HeroTemplate();
        dressing->prizeVariants = {PartTemplate<BoardPrize>("Prize")};
        dressing->simpleObstacles = {PartTemplate<BoardObstacle>("Rock", true)};
        // The switch starts blocked because the hero only enters HitSwitch for a switch tile that
        // is blocked.
        dressing->switches = {PartTemplate<BoardButton>("Switch", true)};
        dressing->portals = {PartTemplate<BoardPortal>("Portal")};
        settings = game->Resolve<AssetReferencesHolder>()->GameSettings();
    }

    // Rows from the top; S start, . floor, G the prize, O a closed obstacle, W its switch, P and
    // Q a portal pair. Tiles lie 2 apart, the start row at z = 0.
    void Board(const std::vector<std::string>& rows) {
        auto* go = engine::SceneObject::Create("Challenge_Test");
        go->transform()->SetParent(templates->transform());
        auto* view = go->AddComponent<CodingChallengeView>();
        auto* board = go->AddComponent<vc::Coding::Board>();
        auto* parts = go->AddComponent<InteractiveTilesController>();
        view->SetBoard(board, parts);
        go->AddComponent<PlayerInactionController>();
        engine::ReadContext ctx("Challenge_Test");
        engine::ReadFields(
            nlohmann::json::parse(R"({"BoardSize": 5})"), CodingChallengeView::StaticType(),
            [view](const engine::TypeInfo&) -> void* { return view; }, ctx);
        // Keyed by position, because the drawing may have holes and rows of different lengths, so
        // an index computed from x and z would not do.
        std::map<std::pair<int, int>, Tile*> at;
        Tile *prize = nullptr, *portalA = nullptr, *portalB = nullptr, *button = nullptr;
        std::vector<engine::Ref<Tile>> rocks;
        const int h = static_cast<int>(rows.size());
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
                const char c = rows[r][x];
                if (c == ' ') continue;
                // The drawing runs from the top down while z grows upwards, so the last row gets z
                // = 0. With three rows, row 0 gets z = 3 - 1 - 0 = 2.
                const int z = h - 1 - r;
                // The name holds the character, x and z, such as P10 for a portal at x = 1, z = 0;
                // an expected error message quotes it.
                auto* tileObject = engine::SceneObject::Create(fmt::format("{}{}{}", c, x, z));
                tileObject->transform()->SetParent(go->transform());
                tileObject->transform()->SetPosition({2.0f * x, 0, 2.0f * z});
                auto* tile = tileObject->AddComponent<Tile>();
                const std::map<char, TileType> kinds = {{'G', TileType::Destination},
                                                        {'O', TileType::Obstacle},
                                                        {'W', TileType::Switch},
                                                        {'P', TileType::Portal},
                                                        {'Q', TileType::Portal}};
                if (kinds.count(c)) tile->SetType(kinds.at(c));
                if (c == 'S') board->InitialPosition = tile;
                if (c == 'G') board->DestinationPosition = prize = tile;
                if (c == 'O') rocks.emplace_back(tile);
                // A drawing can hold one switch and one portal pair: a second W, P or Q would take
                // the place of the first.
                if (c == 'W') button = tile;
                if (c == 'P') portalA = tile;
                if (c == 'Q') portalB = tile;
                board->Tiles.emplace_back(tile);
                at[{x, z}] = tile;
            }
        // Neighbours need a second pass, when all tiles are in the map. A hole in the drawing
        // gives a null neighbour, just like the edge of the board.
        for (auto& [xz, tile] : at) {
            auto find = [&](int x, int z) -> Tile* {
                auto it = at.find({x, z});
                return it == at.end() ? nullptr : it->second;
            };
            const auto [x, z] = xz;
            tile->SetNeighbours({{TileNeighbourDirection::Up, find(x, z + 1)},
                                 {TileNeighbourDirection::Right, find(x + 1, z)},
                                 {TileNeighbourDirection::Down, find(x, z - 1)},
                                 {TileNeighbourDirection::Left, find(x - 1, z)}});
        }
        std::vector<TilePair> pairs;
        if (portalA && portalB) pairs.push_back({portalA, portalB});
        std::vector<TileGroup> groups;
        if (button) groups.push_back({button, rocks});
        // With a switch, all obstacles go into its group and the plain list stays empty; without
        // one they go into the plain list and no switch opens them. An obstacle is thus never
        // listed in both.
        parts->SetTiles(prize, button ? std::vector<engine::Ref<Tile>>{} : rocks, pairs, groups);
        // The assignment replaces the variants of the level's only challenge, so the random pick
        // has nothing but this board to choose from.
        order->levels[1].listOfPossibleChallenges[0].challenges = {go};
    }

    // Makes a template for a board part of type T with its own animator on the shared controller.
    // The value of blocked is the state the part starts in. T needs SetIsBlocked and SetAnimator,
    // and only for BoardPrize is SetParts compiled in as well.
    template <class T>
    engine::Ref<engine::SceneObject> PartTemplate(const std::string& name, bool blocked = false) {
        auto* go = engine::SceneObject::Create(name);
        go->transform()->SetParent(templates->transform());
        auto* part = go->AddComponent<T>();
        part->SetIsBlocked(blocked);
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(animation);
        part->SetAnimator(animator);
        if constexpr (std::is_same_v<T, BoardPrize>) {
            auto* model = engine::SceneObject::Create("Model");
            model->transform()->SetParent(go->transform(), false);
            part->SetParts(model->transform(), nullptr, nullptr);
        }
        return go;
    }

    // The machine's wiring: from every state that lets the run go on, the walk, the edge bump,
    // the obstacle bump, the switch, the portal and the prize, in that order.
    engine::Ref<engine::SceneObject> HeroTemplate() {
        auto* hero = engine::SceneObject::Create("Hero");
        hero->transform()->SetParent(templates->transform());
        auto* view = hero->AddComponent<CharacterView>();
        auto* animator = hero->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(animation);
        auto* wrapper = hero->AddComponent<Character::CharacterAnimator>();
        wrapper->SetAnimator(animator);
        auto* timings = hero->AddComponent<Character::CharacterAnimationSettings>();
        timings->move.duration = 0.5f;
        timings->bump.duration = 0.25f;
        timings->win.duration = 0.5f;
        timings->teleport.duration = 0.25f;
        auto* movement = hero->AddComponent<Character::CharacterMovement>();
        movement->SetSettings(timings);
        auto* machine = hero->AddComponent<sm::Core::StateMachine>();
        machine->SetAnimationSettings(timings);
        auto* model = engine::SceneObject::Create("Model");
        model->transform()->SetParent(hero->transform());
        view->SetParts(vc::CharacterType::Bunjo, wrapper, movement, model->transform(), machine);

        // The unused pointer only carries the type: a typed null pointer lets the compiler deduce
        // T, which is simpler than naming a lambda's template argument in the call. The object's
        // name is what StateName returns later.
        auto state = [&]<class T>(T*, const char* name) {
            auto* go = engine::SceneObject::Create(name);
            go->transform()->SetParent(hero->transform());
            return go->AddComponent<T>();
        };
        auto* waiting = state(static_cast<sm::WaitingState*>(nullptr), "Waiting");
        auto* walk = state(static_cast<sm::WalkState*>(nullptr), "Walk");
        auto* edge = state(static_cast<sm::BumpEdgeState*>(nullptr), "BumpEdge");
        auto* rock = state(static_cast<sm::BumpObstacleState*>(nullptr), "BumpObstacle");
        auto* hit = state(static_cast<sm::HitSwitchState*>(nullptr), "HitSwitch");
        auto* teleport = state(static_cast<sm::TeleportationState*>(nullptr), "Teleport");
        auto* win = state(static_cast<sm::WinState*>(nullptr), "Win");
        win->SetFinishedStateType(sm::Core::StateFinishType::Success);
        auto transition = [&](sm::Core::State* from, sm::Core::State* to,
                              std::vector<sm::Core::Rule*> rules) {
            auto* go = engine::SceneObject::Create("To" + to->sceneObject()->name());
            go->transform()->SetParent(from->transform());
            auto* t = go->AddComponent<sm::Core::Transition>();
            t->SetEndState(to);
            std::vector<engine::Ref<Game::Levels::MiniGames::Rule>> list;
            for (auto* rule : rules) {
                rule->transform()->SetParent(go->transform());
                list.emplace_back(rule);
            }
            t->SetRules(list);
            return t;
        };
        auto rule = [&]<class T>(T*) {
            return engine::SceneObject::Create("Rule")->AddComponent<T>();
        };
        auto type = [&](TileType kind) {
            auto* r = rule(static_cast<sm::NextTileTypeRule*>(nullptr));
            r->SetTargetType(kind);
            return r;
        };
        // Only these four states get a way out. BumpEdge, BumpObstacle and Win have no
        // transitions, so no other state can follow from them by a rule and the run ends there.
        for (sm::Core::State* from : std::vector<sm::Core::State*>{waiting, walk, hit, teleport}) {
            std::vector<engine::Ref<Game::Levels::MiniGames::Transition>> out;
            out.emplace_back(transition(from, walk, {rule(static_cast<sm::WalkRule*>(nullptr))}));
            out.emplace_back(
                transition(from, edge, {rule(static_cast<sm::BumpEdgeRule*>(nullptr))}));
            // Obstacle and switch need two rules each. BumpBlockedTileRule alone would hold for a
            // closed switch as well as for a closed obstacle, and the type rule tells them apart.
            // Once a switch has opened an obstacle, the blocked rule no longer holds and the hero
            // can walk over the tile.
            out.emplace_back(transition(
                from, rock,
                {type(TileType::Obstacle), rule(static_cast<sm::BumpBlockedTileRule*>(nullptr))}));
            out.emplace_back(transition(
                from, hit,
                {type(TileType::Switch), rule(static_cast<sm::BumpBlockedTileRule*>(nullptr))}));
            out.emplace_back(transition(from, teleport, {type(TileType::Portal)}));
            out.emplace_back(transition(from, win, {type(TileType::Destination)}));
            from->SetTransitions(out);
        }
        machine->SetStates({waiting, walk, edge, rock, hit, teleport, win});
        machine->SetInitialState(waiting);
        return hero;
    }

    // Each arrow goes into the first empty slot, so an empty row fills from its start, and arrows
    // beyond its size are ignored.
    void Program(std::vector<DirectionCommand> arrows) {
        auto row = game->Resolve<vc::DirectionCommandsHolder>();
        for (auto arrow : arrows) row->TryAdd(arrow);
    }
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    void Run() {
        auto* editor = Window<vc::Ui::Coding::CodingCanvas>();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->RunButton(), nullptr);
        editor->RunButton()->onClick().Invoke();
    }
    bool Completed() const {
        for (const auto& e : analytics->events)
            if (e == "GCoding_L1_complete") return true;
        return false;
    }
    // Leaves the board by the return button `seconds` after Run.
    void LeaveAfter(DirectionCommand arrow, double seconds) {
        Board({"G", ".", "S"});
        Start();
        PlayTo(1);
        Seconds(3);
        Program({arrow});
        Run();
        Seconds(seconds);
        returnButton->onClick().Invoke();
        // Five seconds outlast what is left of the walk or the respawn, so a callback that
        // outlived the board would run within them and could show up as an exception or error in
        // the log.
        Seconds(5);
        EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
        EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
        EXPECT_THAT(WindowNames(), ElementsAre("LevelsSelectionWindow"));
    }
    GameMode Mode() { return game->Resolve<vc::IGameModeProvider>()->CurrentMode(); }
    // Null while no challenge is open; StateName turns that into an empty name.
    CharacterView* Hero() {
        auto* view = game->Resolve<vc::IChallengeViewProvider>()->Challenge();
        return view ? view->Character() : nullptr;
    }
    std::string StateName() {
        auto* state = Hero() ? Hero()->Machine()->CurrentState() : nullptr;
        return state ? state->sceneObject()->name() : "";
    }
    // Counts the hero's per-tile reports.
    void CountSteps() {
        // The subscriptions are kept in a member because counting has to go on after this method
        // returns.
        auto progress = game->Resolve<vc::ICharacterProgressListener>();
        steps_.push_back(progress->OnMoveSucceed.Subscribe([this] { ++succeeded; }));
        steps_.push_back(progress->OnMoveFailed.Subscribe([this] { ++failed; }));
    }

    // Sounds are counted by their lines in the log. The closing quote is part of the search, so
    // VO_Hint does not also match a longer key that begins the same way.
    int Played(const std::string& key) const {
        int n = 0;
        for (const auto& m : log.Messages())
            if (m.find("PlaySound \"" + key + "\"") != std::string::npos) ++n;
        return n;
    }
    void AudioKeys() {
        vc::Audio::CharacterVO vo;
        vo.inactionHint = "VO_Hint";
        vo.bumpObstacle = "VO_Ouch";
        audio->SetVOs({vo});
        engine::ReadContext ctx("Audio");
        engine::ReadFields(
            nlohmann::json::parse(R"({"bump": "SFX_Bump"})"), vc::Audio::AudioManager::StaticType(),
            [this](const engine::TypeInfo&) -> void* { return audio; }, ctx);
    }

    engine::AnimatorController* animation = nullptr;
    BoardElements* dressing = nullptr;
    vc::GameSettingsConfig* settings = nullptr;
    int succeeded = 0, failed = 0;
    std::vector<engine::Subscription> steps_;
};

TEST_F(CodingRunTest, AnEmptyRowIsIgnoredAndRunGoesThroughTheTransition) {
    Board({"G", ".", "S"});
    Start();
    PlayTo(1);
    Seconds(3);
    EXPECT_EQ(StateName(), "Waiting");
    Run();
    EXPECT_EQ(Mode(), GameMode::Coding);
    Program({DirectionCommand::Up});
    Run();
    EXPECT_EQ(Mode(), GameMode::Transition);
    // The transition lasts about a second: after 0.9 seconds the hero still waits, and after 1.1
    // the mode is Run and the first step has begun.
    Seconds(0.9);
    EXPECT_EQ(StateName(), "Waiting");
    Seconds(0.2);
    EXPECT_EQ(Mode(), GameMode::Run);
    EXPECT_EQ(StateName(), "Walk");
}

TEST_F(CodingRunTest, AWonRunCollectsThePrizeAndHandsOverAfterTheDelay) {
    Board({"G", ".", "S"});
    Start();
    PlayTo(1);
    Seconds(3);
    CountSteps();
    int finishing = 0;
    auto sub = game->Resolve<vc::ChallengeController>()->OnChallengeFinishing.Subscribe(
        [&] { ++finishing; });
    Program({DirectionCommand::Up, DirectionCommand::Up});
    Run();
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Win"; }, 5));
    // Waiting for either sign and then finding finishing at 0 shows the order: the level counts as
    // completed first, and the hand-over follows after a delay.
    ASSERT_TRUE(RunUntil([&] { return Completed() || finishing; }, 5)) << log.Dump();
    // Two arrows give two reports, so the step onto the prize counts as a move too.
    EXPECT_EQ(succeeded, 2);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(Hero()->Animator()->Animator()->IsTriggerSet("cheer"));
    EXPECT_EQ(finishing, 0);
    ASSERT_TRUE(RunUntil([&] { return finishing > 0; }, 5));
    EXPECT_EQ(finishing, 1);
    Frames(2);
    EXPECT_NE(Window<vc::Ui::LevelCompletedWindow>(), nullptr);
}

TEST_F(CodingRunTest, AFailedRunResetsOnceAndTheRowIsEmptyAgain) {
    Board({"G", ".", "S"});
    Start();
    PlayTo(1);
    Seconds(3);
    CountSteps();
    // S has no tile to its left, so the hero bumps the edge.
    Program({DirectionCommand::Left});
    Run();
    ASSERT_TRUE(RunUntil([&] { return StateName() == "BumpEdge"; }, 3));
    // The log line marks the moment of the reset. The empty row, the hidden model and the Waiting
    // state are checked right there, before the respawn can finish.
    ASSERT_TRUE(RunUntil([&] { return log.Matches("On reset"); }, 5));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(Hero()->Animator()->Animator()->IsTriggerSet("fail"));
    // A second failure report while the reset is pending changes nothing.
    Hero()->OnFailed.Invoke();
    EXPECT_TRUE(game->Resolve<vc::DirectionCommandsHolder>()->IsEmpty());
    EXPECT_FALSE(Hero()->Model()->sceneObject()->activeSelf());  // hidden while it respawns
    EXPECT_EQ(StateName(), "Waiting");
    // By now the respawn is over: the hero is shown again on the start tile at x = 0, z = 0, and
    // the mode is back to Coding.
    Seconds(1.1);
    EXPECT_TRUE(Hero()->Model()->sceneObject()->activeSelf());
    EXPECT_EQ(Mode(), GameMode::Coding);
    EXPECT_FALSE(game->Resolve<vc::ChallengeController>()->IsResetting());
    EXPECT_EQ(Hero()->transform()->position(), (engine::Vector3{0, 0, 0}));
    // Matches only tells that the line exists, so the lines are counted to show that the second
    // report caused no second reset.
    int resets = 0;
    for (const auto& m : log.Messages())
        if (m.find("On reset") != std::string::npos) ++resets;
    EXPECT_EQ(resets, 1);
}

TEST_F(CodingRunTest, ResetDuringTheFailureDelayResetsAtOnceAndOnlyOnce) {
    Board({"G", ".", "S"});
    Start();
    PlayTo(1);
    Seconds(3);
    Program({DirectionCommand::Down});
    Run();
    // IsResetting is already true during the delay between the failure and the reset, and the
    // button is pressed within that delay.
    ASSERT_TRUE(
        RunUntil([&] { return game->Resolve<vc::ChallengeController>()->IsResetting(); }, 5));
    Window<vc::Ui::Coding::CodingCanvas>()->ResetButton()->onClick().Invoke();
    // Three seconds leave room for the delayed reset to come as well; if the button had not
    // replaced it, the count would be 2.
    Seconds(3);
    int resets = 0;
    for (const auto& m : log.Messages())
        if (m.find("On reset") != std::string::npos) ++resets;
    EXPECT_EQ(resets, 1);
}

TEST_F(CodingRunTest, AClosedObstacleIsBumpedAndItsSwitchOpensItForTheWalk) {
    // From the start upwards come the switch at z = 1, the obstacle at z = 2 and the prize at z =
    // 3. The obstacle is in the switch's group, so hitting the switch first is what makes the
    // third step possible.
    Board({"G", "O", "W", "S"});
    Start();
    PlayTo(1);
    Seconds(3);
    CountSteps();
    Program({DirectionCommand::Up, DirectionCommand::Up, DirectionCommand::Up});
    Run();
    ASSERT_TRUE(RunUntil([&] { return StateName() == "HitSwitch"; }, 5));
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Walk" || StateName() == "Win"; }, 10))
        << StateName() << log.Dump();
    ASSERT_TRUE(RunUntil([&] { return Completed(); }, 10)) << StateName();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(succeeded, 3);
}

TEST_F(CodingRunTest, APortalPairCarriesTheHeroToThePrize) {
    // Right leads from S onto P at x = 1, z = 0. Its partner Q lies at x = 2, z = 1, and Up from
    // there reaches G. No other tiles join the two halves, so the prize can only be reached by the
    // jump.
    Board({"  G", "  Q", "SP "});
    Start();
    PlayTo(1);
    Seconds(3);
    Program({DirectionCommand::Right, DirectionCommand::Up});
    Run();
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Teleport"; }, 5));
    ASSERT_TRUE(RunUntil([&] { return Completed(); }, 10)) << StateName() << log.Dump();
}

TEST_F(CodingRunTest, TheIdleHeroPointsAtEveryHintAndSpeaksEveryOther) {
    AudioKeys();
    Board({"G", ".", "S"});
    Start();
    PlayTo(1);
    Seconds(2);
    auto* animator = Hero()->Animator()->Animator();
    std::vector<int> spoken;
    for (int hint = 0; hint < 3; ++hint) {
        // The trigger stays set once fired, so without this reset each later round would find the
        // one from the round before.
        animator->ResetTrigger("Point");
        Seconds(8);
        EXPECT_TRUE(animator->IsTriggerSet("Point")) << hint;
        spoken.push_back(Played("VO_Hint"));
    }
    // The counts add up over the rounds: the first and third hints are spoken and the second only
    // points, which gives 1, 1 and 2.
    EXPECT_THAT(spoken, ElementsAre(1, 1, 2));
    // A complete program: no hint, no pointing.
    Program({DirectionCommand::Up, DirectionCommand::Up, DirectionCommand::Up, DirectionCommand::Up,
             DirectionCommand::Up});
    animator->ResetTrigger("Point");
    Seconds(9);
    EXPECT_FALSE(animator->IsTriggerSet("Point"));
}

TEST_F(CodingRunTest, TheEdgeBumpSoundsTwiceAndTheObstacleBumpOnceWithTheVoice) {
    AudioKeys();
    Board({"G", "O", "S"});
    Start();
    PlayTo(1);
    Seconds(2);
    Program({DirectionCommand::Left});
    Run();
    ASSERT_TRUE(RunUntil([&] { return log.Matches("On reset"); }, 6));
    // Both sounds come from one bump at the edge. The later count of 3 includes them, so the
    // obstacle bump adds one.
    EXPECT_EQ(Played("SFX_Bump"), 2);
    // The respawn has to end before the next run can start. The reset emptied the row, so Up goes
    // into the first slot.
    Seconds(3);
    Program({DirectionCommand::Up});
    Run();
    ASSERT_TRUE(RunUntil([&] { return StateName() == "BumpObstacle"; }, 4));
    Seconds(1);
    EXPECT_EQ(Played("SFX_Bump"), 3);
    EXPECT_EQ(Played("VO_Ouch"), 1);
}

TEST_F(CodingRunTest, LeavingDuringTheWinDelayCancelsTheHandOver) {
    Board({"G", "S"});
    Start();
    PlayTo(1);
    Seconds(3);
    int finishing = 0;
    auto sub = game->Resolve<vc::ChallengeController>()->OnChallengeFinishing.Subscribe(
        [&] { ++finishing; });
    Program({DirectionCommand::Up});
    Run();
    // The event comes before the hand-over, so leaving at this point falls within the win delay.
    ASSERT_TRUE(RunUntil([&] { return Completed(); }, 10));
    returnButton->onClick().Invoke();
    Seconds(4);
    EXPECT_EQ(finishing, 0);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(CodingRunTest, LeavingMidWalkCallsNothingBack) {
    // The transition takes about a second and a step 0.5, so 1.3 seconds after Run the hero is in
    // the middle of its first step.
    LeaveAfter(DirectionCommand::Up, 1.3);
}

TEST_F(CodingRunTest, LeavingMidRespawnCallsNothingBack) {
    LeaveAfter(DirectionCommand::Left, 4.0);  // failed, reset, hidden
}

TEST_F(CodingRunTest, APortalTileWithoutItsPartIsAnErrorAndTheRunFails) {
    // Emptied after SetUp and before Start, so the board gets no portal parts while its tiles keep
    // the portal type. The hero still enters Teleport, which goes by the tile's type, and only
    // there finds no portal.
    dressing->portals.clear();
    Board({"  G", "  Q", "SP "});
    Start();
    PlayTo(1);
    Seconds(3);
    Program({DirectionCommand::Right, DirectionCommand::Up});
    Run();
    ASSERT_TRUE(RunUntil([&] { return log.Matches("On reset"); }, 5)) << StateName();
    EXPECT_TRUE(log.Matches("\\[TeleportationState\\] The tile P10 has no portal"));
    EXPECT_TRUE(Hero()->Animator()->Animator()->IsTriggerSet("fail"));
    EXPECT_FALSE(Completed());
}

}  // namespace

namespace {

using namespace codingtest;

// These tests compose the game but do not start it; each makes its own light or cameras and hands
// them to the service.
class CodingLightAndCamerasTest : public CodingGameTest {};

TEST_F(CodingLightAndCamerasTest, TheSunTurnsBetweenModesAndJumpsForTheScreens) {
    Compose();
    auto* sun = engine::SceneObject::Create("Sun")->AddComponent<engine::Light>();
    auto light = game->Resolve<vc::Coding::DirectionalLightAdjuster>();
    light->SetLight(sun);
    // The turn to 45 degrees takes about a second: after 0.5 seconds the angle is strictly between
    // the ends, and after 1.1 it has arrived.
    light->SetCodingMode(vc::GameMode::Run);
    Seconds(0.5);
    const float halfway = sun->transform()->eulerAngles().x;
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, 44);
    Seconds(0.6);
    EXPECT_NEAR(sun->transform()->eulerAngles().x, 45, 0.1);
    light->SetSelection();
    EXPECT_NEAR(sun->transform()->eulerAngles().x, 40, 0.1);  // at once
    // This starts a new turn, which the next call must stop. The wait of 1.1 seconds is longer
    // than a whole turn, so a turn still running would have moved the angle away from 40.
    light->SetCodingMode(vc::GameMode::Coding);
    light->SetLevelCompleted();  // kills the turn
    Seconds(1.1);
    EXPECT_NEAR(sun->transform()->eulerAngles().x, 40, 0.1);
}

TEST_F(CodingLightAndCamerasTest, TheRunningCameraAndTheDownAnchorTakeOverOutsideCoding) {
    Compose();
    auto* coding = engine::SceneObject::Create("Coding")->AddComponent<engine::VirtualCamera>();
    auto* running = engine::SceneObject::Create("Running")->AddComponent<engine::VirtualCamera>();
    auto cameras = game->Resolve<vc::CodingCameraController>();
    cameras->SetCameras(coding, running);
    // Coding comes last so that the way back is covered too. In each mode exactly one of the two
    // cameras is active, and Transition already uses the running one.
    for (auto mode : {vc::GameMode::Transition, vc::GameMode::Run, vc::GameMode::Coding}) {
        cameras->SetMode(mode);
        EXPECT_EQ(coding->sceneObject()->activeSelf(), mode == vc::GameMode::Coding);
        EXPECT_EQ(running->sceneObject()->activeSelf(), mode != vc::GameMode::Coding);
    }
}

}  // namespace
