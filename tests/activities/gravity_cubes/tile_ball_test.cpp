// The tile-mode ball: its path of landing points (bounces, wall reflections, obstacle, random
// and list paths), its hop and detector, and its state machine from the throw to the landing.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <type_traits>

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/board/ball_trail.h"
#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/board.h"
#include "activities/gravity_cubes/board/obstacles.h"
#include "activities/gravity_cubes/board/path_provider.h"
#include "activities/gravity_cubes/board/state_machine/rules/rules.h"
#include "activities/gravity_cubes/board/state_machine/state_machine.h"
#include "activities/gravity_cubes/board/state_machine/states/states.h"
#include "activities/gravity_cubes/game_state.h"
#include "activities/gravity_cubes/tile_mode_switch.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/kit/world_test.h"

namespace {

namespace gc = Tamblin::Activities::GravityCubes;
namespace gcb = Tamblin::Activities::GravityCubes::Board;
namespace gcs = Tamblin::Activities::GravityCubes::Board::StateMachine;
namespace gst = gcs::States;
namespace gsr = gcs::Rules;
using engine::Vector3;
using gc::ThrowDistance;
using gc::TileDirection;

// A layer index, not a mask. Tiles are put on this layer and the detector gets 1 << 12 as its
// mask; if the two differ, the detector's mask no longer covers the tiles.
constexpr int kTileLayer = 12;

// Passing false to SetParent keeps the local pose, so the child sits at the parent's origin until
// it is moved. A null parent leaves the object at the root of the scene, as the detector test
// needs.
engine::SceneObject* Child(engine::Transform* parent, const std::string& name) {
    auto* object = engine::SceneObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Fixture with a board of 3 by 5 tiles and a ball wired to its path, detector and state machine.
// Path tests call the path provider directly. State machine tests go through Throw, which fetches
// a path and starts the machine, and then let time pass until the ball reports its tile through
// OnLanded into landings.
class TileBallTest : public testkit::WorldTest {
protected:
    TileBallTest() {
        // The holder and the mode provider are reached through Instance() rather than made by the
        // fixture, so both are put into a known state before the board and the ball are built.
        gc::GameInfoHolder::Instance()->SetIs360Game(false);
        gc::GameModeProvider::Instance()->UpdateMode(gc::GameMode::Prepared);
        // The stage fields are strength, length in tiles, bounces, first hop height, height factor
        // per bounce, speed in tiles a second and speed factor per bounce. Medium flies 3 tiles of
        // 3 units, 9 units in all, cut by 2 bounces into 3 hops.
        settings = engine::ConfigAsset::CreateInstance<gcb::BallSettingsConfig>();
        // Short: 1 tile, no bounce; Medium: 3 tiles, 2 bounces (the worked example).
        settings->stages = {{ThrowDistance::Short, 1, 0, 2, 0.5f, 4, 0.85f},
                            {ThrowDistance::Medium, 3, 2, 2, 0.5f, 4, 0.85f}};
        boardObject = engine::SceneObject::Create("Board");
        board = boardObject->AddComponent<gcb::Board>();
        std::vector<engine::Ref<gcb::Tile>> tiles;
        // Rows run along z with x inside them. TileAt computes its index from this order, so
        // changing the loops means changing it too.
        for (int z = 0; z < 5; ++z)
            for (int x = -1; x <= 1; ++x) {
                auto* tile =
                    Tile("Tile_" + std::to_string(x) + "_" + std::to_string(z), x * 3.0f, z * 3.0f);
                tiles.emplace_back(tile);
                if (x == 0 && z == 0) start = tile;
                // The destination lies at z = 9, where a straight throw of 3 tiles from the start
                // tile ends.
                if (x == 0 && z == 3) destination = tile;
            }
        destination->SetType(gcb::TileType::Destination);
        board->SetTiles(tiles);
        board->SetInitialPosition(start);
        board->SetDestinationPosition(destination);
        audio = Spawn<gc::Audio::AudioManager>("Audio");
        audio->SetBallSFX({{gc::Bounciness::Regular, {"Bounce_1", "Bounce_2"}, ""}});
        // Comes after the settings and the board because MakeBall hands both to the ball.
        MakeBall();
        Frames(1);
    }

    gcb::Tile* Tile(const std::string& name, float x, float z) {
        auto* object = Child(boardObject->transform(), name);
        object->SetLayer(kTileLayer);
        object->transform()->SetPosition({x, 0, z});
        // The box is 1 high with its centre at -0.5, so the top face lies at y = 0. At 3 by 3 it
        // meets the next tile's box without a gap: the tile at x = 0 covers -1.5 to 1.5.
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({3, 1, 3});
        box->SetCenter({0, -0.5f, 0});
        return object->AddComponent<gcb::Tile>();
    }

    // Puts each state on a child object of its own, which gives Link a place for that state's
    // transitions and rules. The ball object must exist first.
    template <class S>
    S* State(const std::string& name) {
        return Child(ballObject->transform(), name)->AddComponent<S>();
    }

    // One transition of `from` to `to`, its rules made by `rules` on an object of their own.
    template <class... R>
    void Link(gcs::State* from, gcs::State* to,
              std::type_identity_t<std::function<void(R*...)>> tune = {}) {
        // The type_identity_t on tune keeps it out of template deduction, so a plain lambda
        // converts to the std::function and the rule types come from the explicit arguments alone.
        auto* transition = from->sceneObject()->AddComponent<gcs::Transition>();
        transition->SetEndState(to);
        std::vector<engine::Ref<Game::Levels::MiniGames::Rule>> rules;
        if constexpr (sizeof...(R) > 0) {
            auto* holder = Child(from->transform(), "Rules");
            // A braced list is evaluated left to right, so the rules are added in the order of the
            // template arguments, and tune receives them in that order.
            std::tuple<R*...> made{holder->AddComponent<R>()...};
            std::apply([&](auto*... r) { (rules.emplace_back(r), ...); }, made);
            if (tune) std::apply(tune, made);
        }
        transition->SetRules(rules);
        // Takes a copy of the list, appends to it and sets it back. Earlier links survive, and the
        // transitions stay in the order of the Link calls.
        auto list = from->Transitions();
        list.emplace_back(transition);
        from->SetTransitions(list);
    }

    // Builds the ball from the parts up: components, states, links, machine, and last the view
    // that ties them together. The view needs the machine and the machine needs the view, so they
    // are joined by SetParts and SetView once both exist.
    void MakeBall() {
        ballObject = engine::SceneObject::Create("HopBall_Regular");
        ballObject->transform()->SetPosition({0, 0.75f, 0});
        // Kinematic, so forces and gravity do not move the ball, and the trigger sphere reports
        // overlaps without pushing back.
        ballObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* sphere = ballObject->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.3f);
        sphere->SetIsTrigger(true);
        path = ballObject->AddComponent<gcb::PathProvider>();
        auto* movement = ballObject->AddComponent<gcb::BallMovement>();
        detector = ballObject->AddComponent<gcb::BoardItemsDetector>();
        detector->tileMask = 1 << kTileLayer;
        machine = ballObject->AddComponent<gcs::StateMachine>();
        model = Child(ballObject->transform(), "Model")->transform();
        initial = State<gst::InitialState>("InitialState");
        hop = State<gst::BounceOffTileState>("BounceOffTileState");
        wallState = State<gst::BounceOffWallState>("BounceOffWallState");
        obstacleState = State<gst::InteractWithObstacle>("InteractWithObstacle");
        trampolineState = State<gst::InteractWithTrampolineState>("InteractWithTrampolineState");
        land = State<gst::LandState>("LandState");
        win = State<gst::WinState>("WinState");
        Link<gsr::HasNextTileRule>(initial, hop);
        // The links out of the hop begin with what the ball may have touched. A ball that meets a
        // wall in mid-path still has a next point, so the link back to the hop could apply as
        // well; the special cases are therefore listed before it.
        Link<gsr::DetectedWallRule>(hop, wallState);
        // This link and the trampoline's use the same rule type and differ only in targetType, so
        // each needs its own rule object, tuned after it is made.
        Link<gsr::DetectedObstacleRule>(hop, obstacleState, [](gsr::DetectedObstacleRule* r) {
            r->targetType = gcb::ObstacleType::Solid;
        });
        Link<gsr::DetectedObstacleRule>(hop, trampolineState, [](gsr::DetectedObstacleRule* r) {
            r->targetType = gcb::ObstacleType::Bouncy;
        });
        Link<gsr::DetectedWinTileRule, gsr::PathCapacityRule>(hop, win);
        Link<gsr::HasNextTileRule>(hop, hop);
        Link<gsr::DetectedObjectNullRule>(hop, land);
        Link<gsr::HasNextTileRule>(wallState, hop);
        Link<gsr::HasNextTileRule>(obstacleState, hop);
        Link<gsr::HasNextTileRule>(trampolineState, hop);
        machine->SetStates({initial, hop, wallState, obstacleState, trampolineState, land, win});
        machine->SetInitialState(initial);
        ball = ballObject->AddComponent<gcb::BallView>();
        animator = ballObject->AddComponent<engine::Animator>();
        ball->SetParts({settings, movement, path, detector, animator, machine, model});
        machine->SetView(ball);
        ball->SetBoard(board);
        // Stores the tile of each report rather than a count, so tests can check which tile was
        // reported and that it came once.
        landed = ball->OnLanded.Subscribe([this](gcb::Tile* tile) { landings.push_back(tile); });
    }

    // The throw as the game makes it: the release, then the activity's Started.
    void Throw(ThrowDistance distance, TileDirection direction) {
        gc::GameInfoHolder::Instance()->SetObjectStrength(distance);
        // Started is sent twice. The first finds no path to follow and leaves the machine in its
        // initial state; OnGameStarted then fetches the path, and the second Started moves the
        // machine on to the hop.
        gc::GameModeProvider::Instance()->UpdateMode(gc::GameMode::Started);
        ball->OnGameStarted(distance, direction);
        gc::GameModeProvider::Instance()->UpdateMode(gc::GameMode::Started);
    }

    static int Plays(const std::string& key) {
        int n = 0;
        for (const auto& play : engine::AudioMiddleware::plays()) n += play.key == key ? 1 : 0;
        return n;
    }

    // A wall along x at z, its model turned by `yaw`.
    gcb::Barrier* Wall(const std::string& name, const Vector3& at, const Vector3& size, float yaw) {
        auto* object = Child(boardObject->transform(), name);
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        // Raising the centre by half the height puts the foot of the box at the object's own y.
        box->SetCenter({0, size.y / 2, 0});
        auto* modelRoot = Child(object->transform(), "Model")->transform();
        // Only the model child is turned. The collider keeps its alignment with the axes, so the
        // yaw can choose a reflection without changing where the ball hits.
        modelRoot->SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
        auto* wall = object->AddComponent<gcb::Barrier>();
        wall->SetPathPointType(gcb::PathPointType::Wall);
        wall->SetModelRoot(modelRoot);
        return wall;
    }

    gcb::Tile* TileAt(int x, int z) const {
        // Row z starts at index z * 3 and x runs from -1 to 1, so (0, 1) is index 4. Keep x in
        // that range: 2 would quietly give the first tile of the next row.
        return dynamic_cast<gcb::Tile*>(
            board->Tiles()[static_cast<std::size_t>(z * 3 + x + 1)].get());
    }

    gcb::BallSettingsConfig* settings = nullptr;
    engine::SceneObject* boardObject = nullptr;
    gcb::Board* board = nullptr;
    gcb::Tile *start = nullptr, *destination = nullptr;
    gc::Audio::AudioManager* audio = nullptr;
    engine::SceneObject* ballObject = nullptr;
    gcb::BallView* ball = nullptr;
    gcb::PathProvider* path = nullptr;
    gcb::BoardItemsDetector* detector = nullptr;
    gcs::StateMachine* machine = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* model = nullptr;
    gst::InitialState* initial = nullptr;
    gst::BounceOffTileState* hop = nullptr;
    gst::BounceOffWallState* wallState = nullptr;
    gst::InteractWithObstacle* obstacleState = nullptr;
    gst::InteractWithTrampolineState* trampolineState = nullptr;
    gst::LandState* land = nullptr;
    gst::WinState* win = nullptr;
    // Reports in order of arrival. A test that throws a second time must clear this first, or a
    // wait for a landing ends at once.
    std::vector<gcb::Tile*> landings;
    engine::Subscription landed;
};

// --- the path ---------------------------------------------------------------------------------

TEST_F(TileBallTest, APathSplitsItsFlightIntoHopsOfShrinkingHeightAndFallingSpeed) {
    ASSERT_TRUE(path->FetchPath(ThrowDistance::Medium, TileDirection::TopRight));
    const auto& p = path->LandingPoints();
    ASSERT_EQ(p.size(), 4u);
    const std::vector<Vector3> at{{0, 0, 0}, {3, 0, 3}, {6, 0, 6}, {9, 0, 9}};
    // The diagonal starts at 4 * 1.4 = 5.6, and each bounce multiplies by 0.85: 4.76, then 4.046.
    // Heights halve from 2 to 1 to 0.5. The last point begins no hop: its height is back at 2, its
    // bounce count at 0, and it repeats the speed before it.
    const std::vector<float> heights{2, 1, 0.5f, 2}, speeds{5.6f, 4.76f, 4.046f, 4.046f};
    for (std::size_t i = 0; i < p.size(); ++i) {
        ExpectNear(p[i].position, at[i]);
        EXPECT_NEAR(p[i].height, heights[i], 1e-3f);
        EXPECT_NEAR(p[i].speed, speeds[i], 1e-3f);
    }
    EXPECT_EQ(p[1].bounceCount, 1);
    EXPECT_EQ(p[2].bounceCount, 2);
    EXPECT_EQ(p[3].bounceCount, 0);
    EXPECT_EQ(path->Capacity(), 4);
    ExpectNear(path->NextPathPointInfo()->position, at[1]);
    // Straight, the same strength starts slower by the diagonal's ratio.
    path->FetchPath(ThrowDistance::Medium, TileDirection::TopCenter);
    EXPECT_NEAR(path->LandingPoints().front().speed, 4, 1e-4f);
}

TEST_F(TileBallTest, UpdateIndexWalksToTheLastPointAndStopsThere) {
    path->FetchPath(ThrowDistance::Short, TileDirection::TopCenter);
    ASSERT_EQ(path->LandingPoints().size(), 2u);
    path->UpdateIndex();
    EXPECT_EQ(path->NextPathPointInfo(), nullptr);
    // Capacity counts the points from the current one to the end, so standing on the last point
    // gives 1, not 0.
    EXPECT_EQ(path->Capacity(), 1);
    EXPECT_TRUE(path->PathEnded());
    path->UpdateIndex();
    EXPECT_EQ(path->CurrentPathIndex(), 1);
    ExpectNear(path->CurrentPathPointInfo()->position, {0, 0, 3});
    // Emptied by a reset, the path has nothing to move on to.
    path->OnReset();
    path->UpdateIndex();
    EXPECT_EQ(path->CurrentPathIndex(), 0);
}

TEST_F(TileBallTest, AWallReflectsByItsTurnAndFallsBackOnTheOppositeNeighbour) {
    struct Case {
        float yaw;
        TileDirection thrown, expected;
    };
    // 90: the vertical table (a diagonal's x mirrored); 180: the horizontal one; 45: kept.
    for (const Case& c : {Case{90, TileDirection::TopRight, TileDirection::TopLeft},
                          Case{180, TileDirection::TopRight, TileDirection::BottomRight},
                          Case{45, TileDirection::TopCenter, TileDirection::TopCenter}}) {
        SCOPED_TRACE(c.yaw);
        auto* wall = Wall("Wall", {0, 0, 6}, {1, 2, 1}, c.yaw);
        // The neighbour is at (-3, 0, 3), away from the line of the throw, so finding it as the
        // second landing point shows that the path was rebuilt towards the wall's neighbour.
        wall->SetNeighbours({{c.expected, TileAt(-1, 1)}});
        path->FetchPath(ThrowDistance::Medium, c.thrown);
        // Starts as a direction that none of the cases expects, so a call that left it untouched
        // would be noticed.
        TileDirection out = TileDirection::BottomCenter;
        ASSERT_TRUE(path->FetchReflectedDirection(wall, {1.5f, 2, 1.5f}, out));
        EXPECT_EQ(out, c.expected);
        ExpectNear(path->LandingPoints()[1].position, {-3, 0, 3});
        // Removed at once rather than at the end of a frame, because the next case puts its own
        // wall in the same place with no frame in between.
        engine::Object::DestroyImmediate(wall->sceneObject());
    }
    // The candidate's neighbour is a wall: the opposite of the throw's direction is taken.
    auto* wall = Wall("Wall", {0, 0, 6}, {1, 2, 1}, 180);
    auto* other = Wall("Other", {3, 0, 6}, {1, 2, 1}, 0);
    // A yaw of 180 turns TopRight into BottomRight, but that neighbour is a barrier and cannot be
    // landed on. The opposite of TopRight is BottomLeft, which leads to the start tile.
    wall->SetNeighbours({{TileDirection::BottomRight, other}, {TileDirection::BottomLeft, start}});
    path->FetchPath(ThrowDistance::Medium, TileDirection::TopRight);
    TileDirection out = TileDirection::TopCenter;
    ASSERT_TRUE(path->FetchReflectedDirection(wall, {1.5f, 2, 1.5f}, out));
    EXPECT_EQ(out, TileDirection::BottomLeft);
    ExpectNear(path->LandingPoints()[1].position, {0, 0, 0});
}

TEST_F(TileBallTest, WhatIsLeftOfTheFlightDecidesTheRestAfterAWall) {
    auto* wall = Wall("Wall", {0, 0, 6}, {1, 2, 1}, 180);
    wall->SetNeighbours({{TileDirection::BottomCenter, TileAt(0, 1)}});
    // Hit early: potential 8/9 of 3 tiles leaves 1 more tile with 2 bounces after the hop back.
    path->FetchPath(ThrowDistance::Medium, TileDirection::TopCenter);
    TileDirection out = TileDirection::TopCenter;
    // The hit at z = 1 leaves 8 of 9 units. The new path runs from the hit to the neighbour at z =
    // 3, then one more tile to z = 0 cut by 2 bounces into three hops: 5 points in all.
    ASSERT_TRUE(path->FetchReflectedDirection(wall, {0, 0, 1}, out));
    EXPECT_NEAR(path->CurrentPotential(), 8.0f / 9.0f, 1e-4f);
    EXPECT_EQ(path->Capacity(), 5);
    ExpectNear(path->LandingPoints().back().position, {0, 0, 0});
    // Hit late: 1/3 of the flight left is only the hop back onto the neighbour.
    path->FetchPath(ThrowDistance::Medium, TileDirection::TopCenter);
    // At z = 6, 3 of 9 units are left. The path is then just its starting point and the neighbour,
    // hence 2.
    ASSERT_TRUE(path->FetchReflectedDirection(wall, {0, 0, 6}, out));
    EXPECT_EQ(path->Capacity(), 2);
}

TEST_F(TileBallTest, AWallWithNoNeighbourDropsTheBallOntoTheTileBelowAndKeepsThePoints) {
    auto* wall = Wall("Wall", {0, 0, 6}, {1, 2, 1}, 180);
    path->FetchPath(ThrowDistance::Medium, TileDirection::TopCenter);
    // z = 3.2 lies within the tile that covers 1.5 to 4.5, so the drop goes to that tile's centre
    // at z = 3 rather than straight down.
    ballObject->transform()->SetPosition({0, 1, 3.2f});
    TileDirection out = TileDirection::BottomLeft;
    ASSERT_TRUE(path->FetchReflectedDirection(wall, {0, 1, 3.2f}, out));
    EXPECT_EQ(out, TileDirection::TopCenter);
    ExpectNear(path->LandingPoints().back().position, {0, 0, 3});
    // The point count is still that of the throw, 4, but both the next point and the last now lie
    // on the tile below. The direction stays the thrown one.
    EXPECT_EQ(path->Capacity(), 4);
    ExpectNear(path->NextPathPointInfo()->position, {0, 0, 3});
}

TEST_F(TileBallTest, ObstacleRandomAndListPathsTakeTheirDirections) {
    struct Case {
        TileDirection in, out;
    };
    for (const Case& c : {Case{TileDirection::TopCenter, TileDirection::BottomCenter},
                          Case{TileDirection::TopRight, TileDirection::TopLeft},
                          Case{TileDirection::CenterRight, TileDirection::CenterLeft}}) {
        // Straight directions turn round fully, while a diagonal has only its sideways part
        // flipped: TopRight comes back as TopLeft, still heading up the board.
        path->FetchBoundOffObstacle(ThrowDistance::Short, c.in);
        EXPECT_EQ(path->CurrentDirection(), c.out);
    }
    // One draw could miss the excluded direction by luck. With eight directions drawn evenly, 40
    // draws would miss it about once in 200 runs.
    for (int i = 0; i < 40; ++i) {
        path->FetchRandomDirection(ThrowDistance::Short, TileDirection::TopLeft);
        EXPECT_NE(path->CurrentDirection(), TileDirection::TopLeft);
    }
    path->FetchPathFromList(ThrowDistance::Short, {TileDirection::BottomRight});
    EXPECT_EQ(path->CurrentDirection(), TileDirection::BottomRight);
}

TEST_F(TileBallTest, BadPathInputIsAnErrorNamingTheBall) {
    EXPECT_FALSE(path->FetchPath(ThrowDistance::Long, TileDirection::TopCenter));
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[PathProvider] No movement stage of strength Long on HopBall_Regular"));
    EXPECT_FALSE(path->FetchPathFromList(ThrowDistance::Short, {}));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "[PathProvider] No direction to draw on HopBall_Regular"));
    // After the reset there is no next point to measure the rest of the flight against, so the
    // wall hit must fail. The out direction is not read after that.
    path->OnReset();
    TileDirection out;
    EXPECT_FALSE(
        path->FetchReflectedDirection(Wall("Wall", {0, 0, 6}, {1, 2, 1}, 0), {0, 1, 1}, out));
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[PathProvider] A wall hit with no next point on HopBall_Regular"));
}

// --- the ball ---------------------------------------------------------------------------------

TEST_F(TileBallTest, TheBallFacesItsDirectionAndHopsTakeTheirLengthOverTheSpeed) {
    ball->Rotate(TileDirection::BottomLeft);
    ExpectNear(ball->transform()->forward(), Vector3{-1, 0, -1}.normalized());
    ball->Rotate(TileDirection::CenterRight);
    ExpectNear(ball->transform()->forward(), {1, 0, 0});
    // The throw turns it a quarter about its own up, the model's spin axis across the flight.
    ball->OnGameStarted(ThrowDistance::Short, TileDirection::CenterRight);
    // The flight goes along +x but the ball ends up facing +z, a quarter turn to the left seen
    // from above. Code that reads the ball's forward during a throw must allow for this.
    ExpectNear(ball->transform()->forward(), {0, 0, 1});
    gcb::PathPointInfo info{{}, 1, 2, 0};
    auto* movement = ball->Movement();
    // One tile of 3 units at 2 tiles a second is 0.5 s. A hop of 3.6 units, 1.2 tiles, still
    // counts as one tile, while 3.75 units count as 1.25 tiles and take 0.625 s.
    EXPECT_FLOAT_EQ(movement->HopDuration({0, 0, 0}, {0, 0, 3}, info), 0.5f);
    EXPECT_FLOAT_EQ(movement->HopDuration({0, 0, 0}, {0, 0, 3.6f}, info), 0.5f);
    EXPECT_FLOAT_EQ(movement->HopDuration({0, 0, 0}, {0, 0, 3.75f}, info), 0.625f);
}

TEST_F(TileBallTest, TheSpinSlowsWithTheBounceCount) {
    // Measures one hop from a fresh start: rotation and position are put back, and a hop of one
    // tile at speed 2 takes 0.5 s, so 0.6 s sees it finished. Without the reset the angles of two
    // hops would add up.
    auto spin = [&](int bounce) {
        model->SetLocalRotation(engine::Quaternion::identity());
        ballObject->transform()->SetPosition({0, 0.75f, 0});
        ball->Movement()->ParabolicMovement({0, 0.75f, 0}, {0, 0.75f, 3}, {{}, 0.1f, 2, bounce},
                                            nullptr);
        Seconds(0.6);
        return model->localEulerAngles().z;
    };
    const float first = spin(0);
    EXPECT_GT(first, 0);
    EXPECT_NEAR(first, 90, 0.01f);
    // A hop with bounce count 2 turns the model a third as far as the first hop's 90 degrees.
    EXPECT_NEAR(spin(2), 30, 0.01f);
    ExpectNear(ballObject->transform()->position(), {0, 0.75f, 3});
}

TEST_F(TileBallTest, TheDetectorReportsOneItemAStepAndCatchesALoop) {
    auto* a = Child(nullptr, "A")->AddComponent<engine::BoxCollider>();
    auto* b = Child(nullptr, "B")->AddComponent<engine::BoxCollider>();
    // Both boxes stand far from the board and the ball, so the reports counted are those of the
    // trigger calls made by hand below.
    a->transform()->SetPosition({50, 0, 50});
    b->transform()->SetPosition({60, 0, 60});
    int reports = 0;
    auto found = detector->OnInteractableBoardItemFound.Subscribe([&] { ++reports; });
    detector->OnTriggerEnter(a);
    detector->OnTriggerEnter(b);
    EXPECT_EQ(reports, 1);
    // Opens the next physics step. The item is still refused after it, because it has not been
    // left yet; the exit further down is what lets it count again.
    detector->FixedUpdate();
    detector->OnTriggerEnter(a);  // the same item, not left yet
    EXPECT_EQ(reports, 1);
    detector->OnTriggerExit(a);
    detector->OnTriggerEnter(a);
    EXPECT_EQ(reports, 2);

    // Bounces on A, B, A, B: the ball snaps onto B, in whole units.
    detector->InitTileList();
    // The last point is 0.2 and 0.3 units off the second one and must still count as the same
    // place. The loop is found only at the fourth bounce, and the ball is then put at (0, 0, 3).
    for (const Vector3& at : {Vector3{0, 0.75f, 0}, Vector3{0, 0.75f, 3}, Vector3{0, 0.75f, 0},
                              Vector3{0.2f, 0.75f, 3.3f}}) {
        EXPECT_FALSE(detector->GetIsTileInfinite());
        ballObject->transform()->SetPosition(at);
        detector->AddTileToList();
    }
    EXPECT_TRUE(detector->GetIsTileInfinite());
    ExpectNear(ballObject->transform()->position(), {0, 0, 3});
    detector->InitTileList();
    // Four bounces on one spot, with no second place involved, count as a loop too.
    for (int i = 0; i < 4; ++i) detector->AddTileToList();
    EXPECT_TRUE(detector->GetIsTileInfinite());
}

TEST_F(TileBallTest, TheTrailAndTheMarkerFollowTheBall) {
    auto* trail = Spawn<gcb::BallTrail>("Trail");
    trail->zOffset = -0.5f;
    trail->SetTarget(ballObject->transform());
    auto* marker = Spawn<gcb::BallFollowingObject>("Marker");
    marker->SetBall(ballObject->transform());
    ballObject->transform()->SetPosition({2, 0.01f, 4});
    Frames(1);
    ExpectNear(trail->transform()->position(), {2, 0.01f, 3.5f});
    ExpectNear(marker->transform()->position(), {2, 0.01f, 4});
    EXPECT_NEAR(marker->transform()->localScale().x, 0.5f, 1e-4f);
    // The marker shrinks as the ball rises: half size near the ground, a quarter at a height of 5.
    ballObject->transform()->SetPosition({2, 5, 4});
    Frames(1);
    EXPECT_NEAR(marker->transform()->localScale().x, 0.25f, 1e-4f);
}

// --- the state machine ------------------------------------------------------------------------

TEST_F(TileBallTest, AThrowHopsItsPathBouncingWithSoundsAndLandsAfterTheLandingTime) {
    engine::AudioMiddleware::LoadSoundGroups(
        R"({"groups": {"Bounce_1": {"variations": [{"name": "a", "length": 1}]},
                       "Bounce_2": {"variations": [{"name": "a", "length": 1}]}}})");
    Throw(ThrowDistance::Medium, TileDirection::CenterRight);
    EXPECT_EQ(machine->CurrentState(), hop);
    // Three hops of one tile, starting at 4 tiles a second and slowing by 0.85 a bounce, take
    // about a second at most. The ball is then down but still inside the landing time, so nothing
    // is reported yet.
    Seconds(1.5);
    EXPECT_EQ(machine->CurrentState(), land);
    // Each hop onto a bounce point sounds its number; the last hop none.
    EXPECT_EQ(Plays("Bounce_1"), 1);
    EXPECT_EQ(Plays("Bounce_2"), 1);
    ExpectNear(ballObject->transform()->position(), {9, 0.75f, 0});
    EXPECT_TRUE(landings.empty());
    Seconds(2);
    // Off the board: the last tile seen below the ball.
    EXPECT_EQ(landings, std::vector<gcb::Tile*>{TileAt(1, 0)});
}

TEST_F(TileBallTest, AThrowOntoTheDestinationWinsAfterTheLandingTime) {
    // The ball already holds this settings object, so a stage added now is found by the throw.
    // Three tiles without a bounce at 6 tiles a second take 0.5 s and end on the destination.
    settings->stages.push_back({ThrowDistance::Long, 3, 0, 2, 0.5f, 6, 0.85f});
    Throw(ThrowDistance::Long, TileDirection::TopCenter);
    Seconds(1);
    EXPECT_EQ(machine->CurrentState(), win);
    EXPECT_TRUE(win->IsWin());
    Seconds(2.2);
    EXPECT_EQ(landings, std::vector<gcb::Tile*>{destination});
}

TEST_F(TileBallTest, AWallTouchedInFlightStopsTheBallAndItReboundsWithTheForceFieldSound) {
    engine::AudioMiddleware::LoadSoundGroups(
        R"({"groups": {"ForceField": {"variations": [{"name": "a", "length": 1}]}}})");
    audio->SetHitsForceField("ForceField");
    // The box is 10 high, so a hop of height 2 cannot pass over it. Its near face is at z = 4.8,
    // and a ball of radius 0.3 touches it with its centre near 4.5.
    auto* wall = Wall("Barrier", {0, 0, 5}, {3, 10, 0.4f}, 0);
    wall->SetNeighbours({{TileDirection::BottomCenter, TileAt(0, 1)}});
    Throw(ThrowDistance::Medium, TileDirection::TopCenter);
    ASSERT_TRUE(RunUntil([&] { return machine->CurrentState() == wallState; }, 3));
    EXPECT_GT(ballObject->transform()->position().z, 4);
    EXPECT_LT(ballObject->transform()->position().z, 5);
    EXPECT_EQ(Plays("ForceField"), 1);
    EXPECT_EQ(path->CurrentDirection(), TileDirection::BottomCenter);
    Frames(2);
    EXPECT_EQ(machine->CurrentState(), hop);
    ASSERT_TRUE(RunUntil([&] { return !landings.empty(); }, 8));
    // About half of the 9 units is left at the hit, and here that is used up by the hop back to
    // the neighbour.
    EXPECT_EQ(landings[0], TileAt(0, 1));
}

TEST_F(TileBallTest, AnObstacleThrowsTheBallBackFromItsTile) {
    auto* obstacleObject = Child(TileAt(0, 1)->transform(), "Obstacle_Block");
    obstacleObject->transform()->SetLocalPosition({0, 0, 0});
    auto* box = obstacleObject->AddComponent<engine::BoxCollider>();
    // The block stands across the middle of the tile at z = 3, where the first hop comes down. No
    // obstacle type is set, and the state expected is the one linked for Solid.
    box->SetSize({3, 1, 0.6f});
    box->SetCenter({0, 0.5f, 0});
    obstacleObject->AddComponent<gcb::Obstacle>();
    Throw(ThrowDistance::Medium, TileDirection::TopCenter);
    ASSERT_TRUE(RunUntil([&] { return machine->CurrentState() == obstacleState; }, 3));
    EXPECT_EQ(board->CurrentPosition(), TileAt(0, 1));
    EXPECT_EQ(path->CurrentDirection(), TileDirection::BottomCenter);
    // What was found is already cleared when the obstacle state is seen, so the next hop does not
    // start with the old obstacle still detected.
    EXPECT_EQ(detector->DetectedObject(), nullptr);
    Frames(2);
    EXPECT_EQ(machine->CurrentState(), hop);
}

TEST_F(TileBallTest, AResetDuringAHopStopsTheBallAndDuringTheLandingWaitReportsNothing) {
    Throw(ThrowDistance::Short, TileDirection::TopCenter);
    // A one-tile hop at 4 tiles a second lasts 0.25 s, so the reset comes while the ball is in the
    // air.
    Seconds(0.2);
    const Vector3 stopped = ballObject->transform()->position();
    ball->OnReset();
    Seconds(1);
    ExpectNear(ballObject->transform()->position(), stopped);
    EXPECT_EQ(machine->CurrentState(), initial);
    EXPECT_TRUE(path->LandingPoints().empty());

    ballObject->transform()->SetPosition({0, 0.75f, 0});
    Throw(ThrowDistance::Short, TileDirection::TopCenter);
    ASSERT_TRUE(RunUntil([&] { return machine->CurrentState() == land; }, 3));
    ball->OnReset();
    // Longer than the landing time, so a wait that had survived the reset would have reported its
    // tile by now.
    Seconds(3);
    EXPECT_TRUE(landings.empty());
}

TEST_F(TileBallTest, AfterAResetTheFirstStartedWaitsForTheNewPath) {
    Throw(ThrowDistance::Short, TileDirection::TopCenter);
    ASSERT_TRUE(RunUntil([&] { return !landings.empty(); }, 4));
    ball->OnReset();
    // The finger's lift: the old path has ended, so the machine stays where it is.
    gc::GameModeProvider::Instance()->UpdateMode(gc::GameMode::Started);
    EXPECT_EQ(machine->CurrentState(), initial);
    ball->OnGameStarted(ThrowDistance::Short, TileDirection::TopCenter);
    gc::GameModeProvider::Instance()->UpdateMode(gc::GameMode::Started);
    EXPECT_EQ(machine->CurrentState(), hop);
    // Waiting in the initial state without a path is normal and must not be logged as a state with
    // no way on.
    EXPECT_FALSE(log.Matches("no valid transition"));
}

TEST_F(TileBallTest, ALandingTimeOfZeroReportsTheLandingOnTheNextFrame) {
    land->landingTime = 0;
    Throw(ThrowDistance::Short, TileDirection::TopCenter);
    ASSERT_TRUE(RunUntil([&] { return machine->CurrentState() == land; }, 3));
    // Even with no wait, the report does not come in the frame that enters the state, so code
    // reacting to the landing runs after the entry is over.
    EXPECT_TRUE(landings.empty());
    Frames(1);
    EXPECT_EQ(landings, std::vector<gcb::Tile*>{TileAt(0, 1)});
}

TEST_F(TileBallTest, AStateLeftWithNoWayOnOrFailingOnEntryLandsTheBallWithAWarning) {
    // No way out of the wall state: the transition to the hop is taken away.
    wallState->SetTransitions({});
    auto* wall = Wall("Barrier", {0, 0, 5}, {3, 10, 0.4f}, 0);
    wall->SetNeighbours({{TileDirection::BottomCenter, TileAt(0, 1)}});
    Throw(ThrowDistance::Medium, TileDirection::TopCenter);
    ASSERT_TRUE(RunUntil([&] { return !landings.empty(); }, 3));
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "[StateMachine] BounceOffWallState ended with no valid transition: the "
                        "ball lands on the last tile it saw"));
    EXPECT_EQ(landings[0], TileAt(0, 1));

    // The wall state entered on an item that is no barrier: its entry fails.
    landings.clear();
    ball->OnReset();
    // A reset does not move the ball, so it must be put back on the start before the second throw.
    ballObject->transform()->SetPosition({0, 0.75f, 0});
    wall->sceneObject()->SetActive(false);
    auto* post = Child(nullptr, "Post");
    post->transform()->SetPosition({0, 0.75f, 5});
    post->AddComponent<engine::BoxCollider>()->SetSize({3, 10, 0.4f});
    // Marked as a wall, the post satisfies the rule that leads to the wall state, but it is not a
    // Barrier, so the entry has nothing to reflect from. The old wall is switched off above
    // because it stands at the same z.
    post->AddComponent<gcb::PlayableSurface>()->SetPathPointType(gcb::PathPointType::Wall);
    Throw(ThrowDistance::Medium, TileDirection::TopCenter);
    ASSERT_TRUE(RunUntil([&] { return !landings.empty(); }, 3));
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "[StateMachine] BounceOffWallState failed on entry: the ball lands on the "
                        "last tile it saw"));
}

TEST_F(TileBallTest, AThrowWithoutAStageLandsWhereTheBallIsOnTheNextFrame) {
    Throw(ThrowDistance::Long, TileDirection::TopCenter);
    EXPECT_TRUE(log.Matches("No movement stage of strength Long on HopBall_Regular"));
    // The failed path fetch must not report a landing from inside Throw; the tile under the ball
    // arrives with the next frame.
    EXPECT_TRUE(landings.empty());
    Frames(1);
    EXPECT_EQ(landings, std::vector<gcb::Tile*>{start});
}

TEST_F(TileBallTest, TheTileModeSwitchTurns360ModeOffWhileItsSceneLives) {
    auto* info = gc::GameInfoHolder::Instance();
    info->SetIs360Game(true);
    auto* tiles = Spawn<gc::TileModeSwitch>("TileMode");
    EXPECT_FALSE(info->is360Game());
    engine::Object::Destroy(tiles->sceneObject());
    // Destroy takes effect at the end of a frame, so the mode can be read back only after one has
    // passed.
    Frames(1);
    EXPECT_TRUE(info->is360Game());
}

}  // namespace
