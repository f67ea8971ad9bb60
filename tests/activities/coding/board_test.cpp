// The tile board: the hero's dressing and its templates, spawning, pairing and linking the parts,
// the destination's glow, and each part's press, push, tap, run-mode and reset reactions.
#include "activities/coding/coding/board.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "tests/activities/coding/coding_game.h"

namespace {

using namespace codingtest;
using namespace vc::Coding;

// Builds a board by hand beside a composed but not started game. A test fills the dressing with
// templates, makes tiles, hands them to the controller with SetTiles and then calls SpawnAll; in
// another order the spawning would find no tiles or no templates.
class CodingBoardTest : public CodingGameTest {
protected:
    void SetUp() override {
        // The base SetUp registers the analytics service before Compose builds the game. Compose
        // must come before the rest, which reads the game's container and parents parts to the
        // templates holder.
        CodingGameTest::SetUp();
        Compose();
        dressing = &game->Resolve<AssetReferencesHolder>()->BoardElements()->elements[0];
        using Type = engine::AnimatorControllerParameterType;
        // One controller serves every kind of part, so it declares all the triggers the tests look
        // for, whichever part uses them.
        animation = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        for (const char* name : {"Action", "Blocked", "OnTouch", "Reset", "Touch"})
            animation->AddParameter(name, Type::Trigger);
        // The only state is given no transitions, so none can consume a trigger. That is why
        // Triggered can still read it after seconds of play.
        engine::AnimatorState idle;
        idle.name = "Idle";
        animation->AddLayer("Base Layer").states.push_back(idle);
        // The board is a root object outside the game's scene object, so it is active although
        // that scene is not, and its services have to come through Inject.
        boardObject = engine::SceneObject::Create("Board");
        board = boardObject->AddComponent<Board>();
        tiles = boardObject->AddComponent<InteractiveTilesController>();
    }

    // Makes a template under the inactive holder, so it stays asleep until it is cloned or moved
    // out. The fields are JSON text keyed by the type's own field names, which lets a test set
    // values that have no setter.
    template <class T>
    T* Part(const std::string& name, const std::string& fields = "{}") {
        auto* go = engine::SceneObject::Create(name);
        go->transform()->SetParent(templates->transform());
        auto* part = go->AddComponent<T>();
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(animation);
        part->SetAnimator(animator);
        engine::ReadContext ctx(name);
        // The lambda gives the same object for whatever type the reader asks about, so the fields
        // are written straight into this part.
        engine::ReadFields(
            nlohmann::json::parse(fields), T::StaticType(),
            [part](const engine::TypeInfo&) -> void* { return part; }, ctx);
        return part;
    }
    // Makes n templates named by stem and index, such as Portal0 and Portal1, so that a clone's
    // name tells which one it came from.
    template <class T>
    std::vector<engine::Ref<engine::SceneObject>> Templates(const std::string& stem, int n) {
        std::vector<engine::Ref<engine::SceneObject>> list;
        for (int i = 0; i < n; ++i)
            list.emplace_back(Part<T>(stem + std::to_string(i))->sceneObject());
        return list;
    }
    // A tile at (x, 0, z) with a placeholder floor under its model root.
    Tile* MakeTile(const std::string& name, TileType type, float x = 0, float z = 0) {
        auto* go = engine::SceneObject::Create(name);
        go->transform()->SetParent(boardObject->transform());
        go->transform()->SetPosition({x, 0, z});
        auto* tile = go->AddComponent<Tile>();
        tile->SetType(type);
        auto* root = engine::SceneObject::Create("ModelRoot");
        root->transform()->SetParent(go->transform(), false);
        engine::SceneObject::Create("Placeholder")
            ->transform()
            ->SetParent(root->transform(), false);
        tile->SetNeighbours({});
        // This list holds all the tiles, plain ones included. The spawning groups are given apart,
        // through SetTiles.
        board->Tiles.emplace_back(tile);
        return tile;
    }
    // Injects the board's parts from the game's container.
    void Inject() { game->InjectSceneObject(boardObject); }
    // Injection comes first because the spawning draws on the game's services. It can be called
    // again on the same tiles, and TemplateOf then reports the newly spawned part.
    void SpawnAll() {
        Inject();
        tiles->SpawnPrize();
        tiles->SpawnSimpleObstacles();
        tiles->SpawnConnectedPortals();
        tiles->SpawnConnectedSwitches();
    }
    // Names the spawned clone, for example "Obstacle0(Clone)", or gives an empty string for a tile
    // without a part.
    static std::string TemplateOf(Tile* tile) {
        return tile->InteractiveComponent ? tile->InteractiveComponent->sceneObject()->name() : "";
    }
    static bool Triggered(TileInteractiveComponent* part, const char* name) {
        return part->PartAnimator()->IsTriggerSet(name);
    }

    // Points at the first hero's entry inside the configuration's list. Growing that list could
    // move the entry and leave this pointer dangling; cutting the list down to one entry leaves it
    // valid.
    BoardElements* dressing = nullptr;
    engine::AnimatorController* animation = nullptr;
    engine::SceneObject* boardObject = nullptr;
    Board* board = nullptr;
    InteractiveTilesController* tiles = nullptr;
};

TEST_F(CodingBoardTest, TemplatesByIndexAndARandomOneOutsideTheList) {
    dressing->prizeVariants = Templates<BoardPrize>("Prize", 3);
    auto provider = game->Resolve<IBoardElementsPrefabsProvider>();
    EXPECT_EQ(provider->GetPrize(1), dressing->prizeVariants[1].get());
    // With three templates the valid indexes are 0 to 2, so 3 and -1 lie just past either end. The
    // pick is random there, so only its membership in the list is checked.
    for (int index : {3, -1}) {
        auto* picked = provider->GetPrize(index);
        EXPECT_THAT(dressing->prizeVariants,
                    ::testing::Contains(engine::Ref<engine::SceneObject>(picked)));
    }
    // A type without templates gives null quietly, whereas a missing portal template also gives
    // null but leaves a message in the log.
    EXPECT_EQ(provider->GetPrefabByType(TileType::Common, 0), nullptr);
    EXPECT_EQ(provider->GetAmountOfPrefabs(TileType::Destination), 3);
    EXPECT_EQ(provider->GetPortal(0), nullptr);
    EXPECT_TRUE(log.Matches("No Portal templates for hero Bunjo"));
    // Only the first hero's entry survives the resize, so the newly selected hero has none, and
    // the provider must answer null and name that hero in the log.
    game->Resolve<vc::SelectedInfoHolder>()->SetCurrentCharacter(vc::CharacterType::Zinni);
    game->Resolve<AssetReferencesHolder>()->BoardElements()->elements.resize(1);
    EXPECT_EQ(provider->GetCharacter(), nullptr);
    EXPECT_TRUE(log.Matches("No board elements for hero Zinni"));
}

TEST_F(CodingBoardTest, ObstaclesAreAllAlikeOrAllTheFirst) {
    dressing->simpleObstacles = Templates<BoardObstacle>("Obstacle", 3);
    std::vector<engine::Ref<Tile>> list;
    for (int i = 0; i < 4; ++i)
        list.emplace_back(MakeTile("O" + std::to_string(i), TileType::Obstacle));
    // The arguments are, in order, the destination, the free-standing obstacles, the portal pairs
    // and the switches with their obstacles. A null destination or an empty list means the board
    // has none.
    tiles->SetTiles(nullptr, list, {}, {});
    auto* config = game->Resolve<AssetReferencesHolder>()->BoardElements();
    std::set<std::string> seen;
    // One board must be uniform, but the template must vary between boards. If the three templates
    // are equally likely, twelve boards come out all alike by chance about once in 177,000 runs (3
    // / 3^12).
    for (int round = 0; round < 12; ++round) {
        SpawnAll();
        for (auto& tile : list) EXPECT_EQ(TemplateOf(tile.get()), TemplateOf(list[0].get()));
        seen.insert(TemplateOf(list[0].get()));
    }
    EXPECT_GT(seen.size(), 1u);  // drawn anew per board
    // With the option off there is no draw: each obstacle takes template 0.
    config->oneObstaclesTypePerChallenge = false;
    SpawnAll();
    for (auto& tile : list) EXPECT_EQ(TemplateOf(tile.get()), "Obstacle0(Clone)");
    EXPECT_EQ(list[0]->InteractiveComponent->transform()->parent(), list[0]->transform());
}

TEST_F(CodingBoardTest, PortalPairsTakeTheirOwnTemplateAndPointAtEachOther) {
    // Two templates for three pairs: the first two pairs take templates 0 and 1 by their index,
    // and the third, at index 2, falls outside the list and gets a random pick.
    dressing->portals = Templates<BoardPortal>("Portal", 2);
    std::vector<TilePair> pairs;
    std::vector<Tile*> made;
    for (int i = 0; i < 6; ++i)
        made.push_back(MakeTile("P" + std::to_string(i), TileType::Portal, i, 0));
    for (int i = 0; i < 3; ++i) pairs.push_back({made[2 * i], made[2 * i + 1]});
    tiles->SetTiles(nullptr, {}, pairs, {});
    SpawnAll();
    EXPECT_EQ(TemplateOf(made[0]), "Portal0(Clone)");
    EXPECT_EQ(TemplateOf(made[1]), "Portal0(Clone)");
    EXPECT_EQ(TemplateOf(made[2]), "Portal1(Clone)");
    EXPECT_EQ(TemplateOf(made[3]), "Portal1(Clone)");
    EXPECT_THAT(TemplateOf(made[4]), ::testing::StartsWith("Portal"));  // a random one
    for (int i = 0; i < 6; ++i) {
        auto* portal = dynamic_cast<BoardPortal*>(made[i]->InteractiveComponent.get());
        ASSERT_NE(portal, nullptr);
        // Flipping the lowest bit gives the partner: 0 and 1, 2 and 3, 4 and 5, the same pairs as
        // were built above.
        Tile* other = made[i ^ 1];
        EXPECT_EQ(portal->ConnectedTile.get(), other) << i;
        EXPECT_EQ(portal->ConnectedPortal.get(), other->InteractiveComponent.get()) << i;
        EXPECT_EQ(portal->transform()->position(), made[i]->transform()->position());
    }
    EXPECT_EQ(tiles->InteractiveComponents().size(), 6u);
}

TEST_F(CodingBoardTest, ASwitchOpensItsObstaclesAndAListedNonObstacleIsAnError) {
    dressing->switches = Templates<BoardButton>("Switch", 1);
    dressing->simpleObstacles = Templates<BoardObstacle>("Obstacle", 1);
    dressing->portals = Templates<BoardPortal>("Portal", 1);
    // The blocked state is set on the templates before spawning, so the clones start out closed.
    for (auto& t : dressing->switches) t->GetComponent<BoardButton>()->SetIsBlocked(true);
    for (auto& t : dressing->simpleObstacles) t->GetComponent<BoardObstacle>()->SetIsBlocked(true);
    engine::ReadContext ctx("Obstacle");
    // Shortens or lengthens the unlocking to a known 0.5 s on the template; the waits below count
    // on that value in the clones.
    engine::ReadFields(
        nlohmann::json::parse(R"({"UnlockActionDuration": 0.5})"), BoardObstacle::StaticType(),
        [&](const engine::TypeInfo&) -> void* {
            return dressing->simpleObstacles[0]->GetComponent<BoardObstacle>();
        },
        ctx);
    auto* s = MakeTile("S", TileType::Switch);
    auto* a = MakeTile("A", TileType::Obstacle);
    auto* p = MakeTile("NotAnObstacle", TileType::Portal);
    auto* b = MakeTile("B", TileType::Obstacle);
    // The wrong tile sits between the two obstacles, so the second one opening shows that the
    // linking carries on after the error.
    tiles->SetTiles(nullptr, {}, {}, {TileGroup{s, {a, p, b}}});
    SpawnAll();
    EXPECT_TRUE(log.Matches("lists the tile NotAnObstacle, which is not an obstacle"));
    auto* button = dynamic_cast<BoardButton*>(s->InteractiveComponent.get());
    ASSERT_NE(button, nullptr);
    auto* oa = dynamic_cast<BoardObstacle*>(a->InteractiveComponent.get());
    auto* ob = dynamic_cast<BoardObstacle*>(b->InteractiveComponent.get());
    EXPECT_EQ(oa->Button.get(), button);
    // The count is the size of the group, 3, although only two of its tiles are obstacles, so it
    // does not tell how many will open.
    EXPECT_EQ(button->ConnectedObstacles().size(), 3u);

    int calls = 0;
    // The timeline is 1.25 s of press, 0.5 s of unlocking and 0.25 s of delay, so the callback is
    // due at 2 s. The checks fall at 1.2 s (still closed), 1.3 s (open), 1.9 s (no call yet) and
    // 2.1 s (called). The button itself is unblocked as soon as it is pressed.
    button->Press([&] { ++calls; }, 0.25f);
    EXPECT_FALSE(button->IsBlocked());
    Seconds(1.2);  // the press animation: 1.25 s
    EXPECT_TRUE(oa->IsBlocked());
    Seconds(0.1);
    EXPECT_FALSE(oa->IsBlocked());
    EXPECT_FALSE(ob->IsBlocked());
    EXPECT_TRUE(Triggered(oa, "Action"));
    Seconds(0.6);  // the unlocking, 0.5 s, then the delay
    EXPECT_EQ(calls, 0);
    Seconds(0.2);
    EXPECT_EQ(calls, 1);

    // All open: the press and the delay only.
    button->Press([&] { ++calls; }, 0.25f);
    // Without an unlocking the callback is due at 1.25 + 0.25 = 1.5 s, and the checks at 1.45 s
    // and 1.55 s close in on it from both sides.
    Seconds(1.45);
    EXPECT_EQ(calls, 1);
    Seconds(0.1);
    EXPECT_EQ(calls, 2);

    // A reset closes them again, and the next run's press opens them again.
    tiles->OnReset();
    EXPECT_TRUE(button->IsBlocked());
    EXPECT_TRUE(oa->IsBlocked());
    EXPECT_TRUE(Triggered(button, "Reset"));
    // A press accepts an empty callback and no delay; 1.3 s is just past the press animation, when
    // the obstacles open.
    button->Press(nullptr, 0);
    Seconds(1.3);
    EXPECT_FALSE(oa->IsBlocked());
}

TEST_F(CodingBoardTest, TheDressingReplacesPlaceholdersAndOnlyTheDestinationGlows) {
    auto* floor = engine::SceneObject::Create("Floor");
    floor->transform()->SetParent(templates->transform());
    floor->AddComponent<engine::Renderer>()->SetMaterial(engine::Material::Create("Tile"));
    dressing->tileModel = floor;
    dressing->tileGlowColor = {1, 0, 0, 1};
    auto* background = engine::SceneObject::Create("Scenery");
    background->transform()->SetParent(templates->transform());
    dressing->background = background;
    dressing->prizeVariants = Templates<BoardPrize>("Prize", 1);
    // This rock's template asks for its tile to go without a floor, which is what sets it apart
    // from the other two tiles below.
    auto* overriding = Part<BoardObstacle>("Rock", R"({"OverrideTileModel": true})");
    dressing->simpleObstacles = {overriding->sceneObject()};
    // The plain tile is in none of the groups passed to SetTiles, yet it must still get its floor.
    auto* plain = MakeTile("Plain", TileType::Common, 2, 0);
    auto* goal = MakeTile("Goal", TileType::Destination, 4, 0);
    auto* rock = MakeTile("Rock", TileType::Obstacle, 6, 0);
    tiles->SetTiles(goal, {rock}, {}, {});
    SpawnAll();
    auto* backgroundRoot = engine::SceneObject::Create("BackgroundRoot")->transform();
    // Dressing follows spawning, since it is the spawned rock that carries the override for its
    // tile's floor.
    DressBoard(*board, backgroundRoot, *game->Resolve<IBoardModelsProvider>());
    // The children are counted a frame later, so that a removal put off to the end of the frame
    // has happened by then.
    Frames(1);
    EXPECT_EQ(backgroundRoot->childCount(), 1u);
    for (Tile* tile : {plain, goal}) {
        ASSERT_EQ(tile->ModelRoot->childCount(), 1u);
        EXPECT_EQ(tile->ModelRoot->GetChild(0)->sceneObject()->name(), "Floor(Clone)");
        EXPECT_EQ(tile->ModelRoot->GetChild(0)->position(), tile->transform()->position());
    }
    EXPECT_EQ(rock->ModelRoot->childCount(), 0u);  // the placeholder gone, no floor
    ASSERT_NE(goal->GlowRenderer(), nullptr);
    EXPECT_EQ(goal->GlowRenderer()->material()->GetColor("_Color"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(plain->GlowRenderer(), nullptr);
}

TEST_F(CodingBoardTest, TheGlowPulsesAfterItsDelayAndOffBeforeItNeverLights) {
    auto* goal = MakeTile("Goal", TileType::Destination);
    goal->SetGlowAvailability(true, 1);
    Seconds(2);
    // Switched off at 2 s, within the 5 s delay. The 6 s that follow run past the moment it would
    // have lit, which shows that the pending pulse is cancelled and not just hidden.
    goal->SetGlowAvailability(false, 1);
    Seconds(6);
    EXPECT_EQ(goal->GlowValue(), 0);

    // Counted from here, the glow is still dark at 4.9 s, full at 6 s and dark again at 7 s. The
    // next delay ends at 12 s, so the check at 12.5 s finds it about halfway up.
    goal->SetGlowAvailability(true, 1);
    Seconds(4.9);
    EXPECT_EQ(goal->GlowValue(), 0);
    Seconds(1.1);
    EXPECT_NEAR(goal->GlowValue(), 1, 0.05);  // up over 1 s
    Seconds(1);
    EXPECT_NEAR(goal->GlowValue(), 0, 0.05);  // and back
    Seconds(5.5);
    EXPECT_GT(goal->GlowValue(), 0.3f);  // the next cycle, delay included
    // No time passes between the exit and the check, so the glow has to go out at once, even in
    // the middle of a pulse.
    goal->OnExit();
    EXPECT_NEAR(goal->GlowValue(), 0, 1e-4);
}

TEST_F(CodingBoardTest, TapsPlayTheTouchReactionsAndAPartWithoutAnimatorDoesNothing) {
    auto* prize = Part<BoardPrize>("Prize", R"({"tapSound": "SFX_PrizeTap"})");
    auto* obstacle = Part<BoardObstacle>("Obstacle", R"({"tapSound": "SFX_RockTap"})");
    auto* button = Part<BoardButton>("Switch", R"({"tapSound": "SFX_SwitchTap"})");
    // The casts to the common base are needed because a braced list takes a single element type.
    for (TileInteractiveComponent* part : {static_cast<TileInteractiveComponent*>(prize),
                                           static_cast<TileInteractiveComponent*>(obstacle),
                                           static_cast<TileInteractiveComponent*>(button)}) {
        part->transform()->SetParent(nullptr);  // awake, as on a board
        // These parts were not spawned by the controller, so they are injected by hand before a
        // tap asks them to play a sound.
        game->InjectSceneObject(part->sceneObject());
    }
    prize->OnTap();
    obstacle->OnTap();
    button->OnTap();
    // The prize answers to a trigger of another name than the obstacle and the button do.
    EXPECT_TRUE(Triggered(prize, "Touch"));
    EXPECT_TRUE(Triggered(obstacle, "OnTouch"));
    EXPECT_TRUE(Triggered(button, "OnTouch"));
    for (const char* key : {"SFX_PrizeTap", "SFX_RockTap", "SFX_SwitchTap"})
        EXPECT_TRUE(log.Matches(std::string("PlaySound \"") + key)) << key;
    // The first tap has already logged this sound, so without clearing the log the last check
    // would find the old entry.
    log.Clear();
    obstacle->SetAnimator(nullptr);
    obstacle->OnTap();
    // A push without an animator only has to return without failing; no result is checked.
    obstacle->Push();
    EXPECT_FALSE(log.Matches("SFX_RockTap"));
}

TEST_F(CodingBoardTest, ThePrizeStepsAsideForTheRunGlidesBackAndIsPickedUpOrNot) {
    auto* tile = MakeTile("Goal", TileType::Destination, 0, 4);
    // The tile is at z = 4 and the offset is 1, so the model must stand at z = 3 during the run
    // and be back at 4 after the reset.
    auto* tpl =
        Part<BoardPrize>("Prize", R"({"RepositionOffsetOnRun": 1, "disappearDuration": 0.5})");
    auto* model = engine::SceneObject::Create("Model");
    model->transform()->SetParent(tpl->transform(), false);
    tpl->SetParts(model->transform(), nullptr, nullptr);
    dressing->prizeVariants = {tpl->sceneObject()};
    tiles->SetTiles(tile, {}, {}, {});
    SpawnAll();
    auto* prize = dynamic_cast<BoardPrize*>(tile->InteractiveComponent.get());
    ASSERT_NE(prize, nullptr);
    tiles->OnRun();
    Seconds(1.1);  // the coding transition
    EXPECT_NEAR(prize->Model()->position().z, 3, 1e-3);
    tiles->OnReset();
    Seconds(1.1);
    EXPECT_NEAR(prize->Model()->position().z, 4, 1e-3);

    int calls = 0;
    prize->Interact([&] { ++calls; });
    // The callback waits for the 0.5 s disappearance: none right after the call, one after 0.6 s,
    // when the model has shrunk to nothing.
    EXPECT_EQ(calls, 0);
    Seconds(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(prize->Model()->localScale().x, 0, 1e-4);

    // With picking up forbidden, Collect leaves the hand empty and Interact calls back before it
    // returns, so the count reaches 2 with no time passing.
    prize->CanBePickedUp = false;
    auto* parent = engine::SceneObject::Create("Hand")->transform();
    prize->Collect(parent);
    EXPECT_EQ(parent->childCount(), 0u);  // not carried
    prize->Interact([&] { ++calls; });
    EXPECT_EQ(calls, 2);  // at once
}

}  // namespace
