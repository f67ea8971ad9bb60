// One whole pinecone round on the level kit: the bird fetches the round's baskets one at a time
// and knocks, the cones drop, each is caught (a wrong size flown out and pickable again), the
// round ends with the cheer and flowers, and the cleared baskets bring the next round.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "activities/forest/plentiful_pinecones/plentiful_pinecones_activity.h"
#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "tests/activities/forest/pinecone_fixture.h"
#include "tests/kit/levels/level_kit.h"

namespace ForestTests {
namespace {

using Pinecones::ISortableBasketObject;
using Pinecones::PlentifulPineconesActivity;
using State = PlentifulPineconesActivity::PineconesState;

class PineconeRoundTest : public testkit::levels::LevelFixture {
protected:
    PineconeRoundTest() {
        EXPECT_TRUE(LoadPineconeSounds());
        cameras->known.push_back("pinecones_camera");
        testkit::levels::HeroOptions heroes;
        heroes.beforeActivation = GiveCarrying;
        AddHeroes(heroes);
        testkit::levels::HeroOptions birdOptions;
        birdOptions.name = "actor_bird";
        birdOptions.position = {0, 0, 6};
        birdOptions.withAgent = true;
        bird = testkit::levels::MakeHero(birdOptions);
        level->RegisterActor(bird.actor);
        Frames(1);

        config = engine::ConfigAsset::CreateInstance<Pinecones::PlentifulPineconesActivityConfig>();
        config->SetMainCameraId("pinecones_camera");
        config->levelSettings = {{1, 2, true, false, true}, {2, 3, false, true, false}};
        config->PineCorrectPlacementSoundConfig = Sound("SFX_ITW_PineCorrect");
        config->PineIncorrectPlacementSoundConfig = Sound("SFX_ITW_PineIncorrect");
        config->FlowersSoundConfig = Sound("SFX_ITW_Flowers");

        auto parts =
            MakeActivity<PlentifulPineconesActivity>("itw_pinecones", config, [&](auto& p) {
                PlentifulPineconesActivity::Scene scene;
                scene.smallPine =
                    MakeCone(SortableSize::Small, "small", {0, -50, 0}, nullptr, true).object;
                scene.mediumPine =
                    MakeCone(SortableSize::Medium, "medium", {0, -50, 0}, nullptr, true).object;
                scene.largePine =
                    MakeCone(SortableSize::Large, "large", {0, -50, 0}, nullptr, true).object;
                scene.birdActorName = "actor_bird";
                scene.birdAnchors = BirdAnchors({{"start", {0, 0, 6}},
                                                 {"rest", {3, 0, 6}},
                                                 {"small", {-4, 0, 3}},
                                                 {"medium", {0, 0, 3}},
                                                 {"large", {4, 0, 3}},
                                                 {"tree", {0, 0, 8}}});
                scene.birdStartAnchor = "start";
                scene.basketRestAnchor = "rest";
                scene.smallBasketAnchor = "small";
                scene.mediumBasketAnchor = "medium";
                scene.largeBasketAnchor = "large";
                scene.birdHitAnchors = {"tree"};
                scene.pineHolder = p.actors;
                for (int i = 0; i < 3; ++i) {
                    baskets.push_back(MakeBasket(static_cast<SortableSize>(i),
                                                 {-4.0f + 4 * i, 0, -20}, p.actors, false));
                    scene.baskets.push_back(baskets.back().basket);
                    places.push_back(engine::SceneObject::Create("place")->transform());
                    places.back()->SetPosition({-4.0f + 4 * i, 0, 2});
                }
                scene.basketSmall = places[0];
                scene.basketMedium = places[1];
                scene.basketLarge = places[2];
                scene.birdPeakCapture = bird.object->transform();
                scene.basketScales = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
                scene.scalingTime = 0.2f;
                for (int t = 0; t < 3; ++t) {
                    auto* point = engine::SceneObject::Create("spawn")->transform();
                    point->SetPosition({-2.0f + 2 * t, 2, 0});
                    scene.treeSpawnPoints[t] = {point};
                }
                for (int f = 0; f < 2; ++f) {
                    flowers.push_back(engine::SceneObject::Create("flower"));
                    flowers.back()->SetActive(false);
                    scene.rewardFlowers.push_back(flowers.back());
                }
                wall = engine::SceneObject::Create("wall")->AddComponent<engine::BoxCollider>();
                scene.boundaryColliders = {wall};
                p.activity->SetScene(scene);
            });
        activity = parts.activity;
        Frames(1);
    }

    bool Reached(State state, double seconds = 40) {
        return RunUntil([&] { return activity->CurrentState() == state; }, seconds);
    }
    // The first round's cones down, its baskets hinting and the heroes' taps overridden.
    std::vector<ISortableBasketObject*> FirstRoundInPlay() {
        activity->Activate();
        if (!Reached(State::ConeFilter)) return {};
        Seconds(0.4 + 2 * 0.15 + 1.1);
        return activity->AllSortableObjects();
    }
    // Drops every cone of the round into the basket of its size.
    void SortAll() {
        Seconds(0.4 + 0.15 * 6 + 0.1);
        for (auto* cone : activity->AllSortableObjects())
            Drop(cone, baskets[static_cast<int>(cone->GetSortableSize())]);
    }
    void Drop(ISortableBasketObject* cone, TestBasket& basket) {
        basket.grabber->OnTriggerEnter(dynamic_cast<Pinecones::SortableBasketObject*>(cone)
                                           ->sceneObject()
                                           ->GetComponent<engine::Collider>());
        Seconds(0.6);
    }

    testkit::levels::TestHero bird;
    Pinecones::PlentifulPineconesActivityConfig* config = nullptr;
    PlentifulPineconesActivity* activity = nullptr;
    std::vector<TestBasket> baskets;
    std::vector<engine::Transform*> places;
    std::vector<engine::SceneObject*> flowers;
    engine::BoxCollider* wall = nullptr;
};

TEST_F(PineconeRoundTest, ARoundRunsFromTheBirdsBasketsToTheNextRoundsKnock) {
    activity->Activate();
    ASSERT_TRUE(Reached(State::ConeFilter)) << log.Dump();
    // Only the round's baskets were brought, small and large, and put at their places.
    EXPECT_TRUE(baskets[0].basket->IsActive());
    EXPECT_FALSE(baskets[1].basket->IsActive());
    EXPECT_TRUE(baskets[2].basket->IsActive());
    EXPECT_NEAR(baskets[2].object->transform()->position().x, 4, 1e-3f);
    EXPECT_NEAR(baskets[2].object->transform()->position().z, 2, 1e-3f);

    Seconds(0.4 + 2 * 0.15 + 0.1);
    const auto cones = activity->AllSortableObjects();
    ASSERT_EQ(cones.size(), 2u);
    EXPECT_EQ(cones[0]->GetSortableSize(), SortableSize::Large);
    EXPECT_EQ(cones[1]->GetSortableSize(), SortableSize::Small);

    // 1 s after the last cone the round's baskets hint (paused) and the heroes' taps are the
    // activity's; a tapped hero walks to the nearest free cone.
    Seconds(1.1);
    const auto registered = signaling->CallsOf("register ");
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "basket"), 2);
    EXPECT_TRUE(bunjo.actor->IsOnTapOverriden());
    activity->OnVorboTapped(bunjo.actor);
    EXPECT_TRUE(bunjo.movement->IsMoving());

    // A large cone in the small basket flies out and can be picked again.
    Drop(cones[0], baskets[0]);
    EXPECT_EQ(Played().back(), "SFX_ITW_PineIncorrect");
    Seconds(0.6);
    EXPECT_EQ(cones[0]->State(), Pinecones::SortableBasketObjectStates::PickableByActors);
    EXPECT_FALSE(cones[0]->IsSortedInsideTheBasket());

    Drop(cones[0], baskets[2]);
    EXPECT_TRUE(baskets[2].basket->IsFullySorted());
    EXPECT_EQ(activity->CurrentState(), State::ConeFilter);
    Drop(cones[1], baskets[0]);
    EXPECT_EQ(activity->CurrentState(), State::Cleanup);
    EXPECT_EQ(activity->Round(), 1);
    EXPECT_GE(activity->RewardFlowersShownCount(), 1);
    EXPECT_FALSE(bunjo.actor->IsOnTapOverriden());
    ASSERT_FALSE(party->celebrations.empty());
    EXPECT_EQ(party->celebrations.front(), Tamblin::Levels::Activities::CelebrationKind::Medium);

    // 2.5 s later the baskets go, the cones 200 ms after, and the second round's bird comes.
    ASSERT_TRUE(Reached(State::TreeHit, 4)) << log.Dump();
    EXPECT_TRUE(activity->AllSortableObjects().empty());
    EXPECT_EQ(activity->RoundBaskets().size(), 1u);
    EXPECT_EQ(activity->RoundBaskets().front(), baskets[1].basket);
}

TEST_F(PineconeRoundTest, LeavingDuringTheCheerClearsTheRoundOnceAndComingBackStartsTheNext) {
    activity->Activate();
    ASSERT_TRUE(Reached(State::ConeFilter)) << log.Dump();
    Seconds(0.8);
    const auto cones = activity->AllSortableObjects();
    ASSERT_EQ(cones.size(), 2u);
    Drop(cones[0], baskets[2]);
    Drop(cones[1], baskets[0]);
    ASSERT_EQ(activity->CurrentState(), State::Cleanup);
    activity->Deactivate();
    EXPECT_FALSE(baskets[0].basket->IsActive());
    EXPECT_FALSE(baskets[2].basket->IsActive());
    // The cones go, and neither the late pause nor the next state runs while inactive.
    Seconds(3);
    EXPECT_TRUE(activity->AllSortableObjects().empty());
    EXPECT_EQ(activity->CurrentState(), State::Cleanup);
    activity->Activate();
    EXPECT_EQ(activity->CurrentState(), State::TreeHit);
    ASSERT_EQ(activity->RoundBaskets().size(), 1u);
    EXPECT_EQ(activity->RoundBaskets().front(), baskets[1].basket);
    EXPECT_EQ(activity->Round(), 1);
}

TEST_F(PineconeRoundTest, LeavingWhileTheBirdFetchesSendsItBackAndComingBackFetchesAfresh) {
    activity->Activate();
    ASSERT_EQ(activity->CurrentState(), State::TreeHit);
    // On its way to the basket-rest spot, or waiting there.
    Seconds(1);
    activity->Deactivate();
    Seconds(6);
    EXPECT_FALSE(baskets[0].basket->IsActive());
    EXPECT_FALSE(baskets[2].basket->IsActive());
    EXPECT_LT((bird.object->transform()->position() - engine::Vector3(0, 0, 6)).magnitude(), 0.5f);
    EXPECT_EQ(activity->CurrentState(), State::TreeHit);
    activity->Activate();
    ASSERT_TRUE(Reached(State::ConeFilter)) << log.Dump();
    EXPECT_TRUE(baskets[0].basket->IsActive());
    EXPECT_TRUE(baskets[2].basket->IsActive());
}

TEST_F(PineconeRoundTest, AHeroTapThatOutlivesTheActivityOnlyWarns) {
    activity->OnVorboTapped(bunjo.actor);
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "Vorbo on tap behavior not properly removed in Sort It out"));
    EXPECT_FALSE(bunjo.movement->IsMoving());
}

TEST_F(PineconeRoundTest, LeavingDuringTheConeFilterClearsTheConesAndComingBackSpawnsThemAfresh) {
    activity->Activate();
    ASSERT_TRUE(Reached(State::ConeFilter)) << log.Dump();
    Seconds(1);
    const auto first = activity->AllSortableObjects();
    ASSERT_EQ(first.size(), 2u);
    activity->Deactivate();
    Seconds(0.5);
    EXPECT_TRUE(activity->AllSortableObjects().empty());
    activity->Activate();
    EXPECT_EQ(activity->CurrentState(), State::ConeFilter);
    Seconds(1);
    EXPECT_EQ(activity->AllSortableObjects().size(), 2u);
    EXPECT_EQ(activity->Round(), 0);
}

TEST_F(PineconeRoundTest, RoundsGoByTheRoundsPlayedAndRepeatTheLastWithTheLargeCheerAtTheThird) {
    // Both rounds carry one label: the list's order decides.
    config->levelSettings = {{7, 2, true, false, true}, {7, 3, false, true, false}};
    activity->Activate();
    const auto largeCheers = [&] {
        return std::count(party->celebrations.begin(), party->celebrations.end(),
                          Tamblin::Levels::Activities::CelebrationKind::Large);
    };
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(Reached(State::ConeFilter)) << round << log.Dump();
        const std::vector<Pinecones::BasketController*> expected =
            round == 0 ? std::vector{baskets[0].basket, baskets[2].basket}
                       : std::vector{baskets[1].basket};
        EXPECT_EQ(activity->RoundBaskets(), expected) << round;
        EXPECT_EQ(largeCheers(), 0) << round;
        SortAll();
        ASSERT_EQ(activity->CurrentState(), State::Cleanup) << round << log.Dump();
        EXPECT_EQ(activity->Round(), round + 1);
    }
    EXPECT_EQ(largeCheers(), 1);
}

TEST_F(PineconeRoundTest, ARoundWithoutASizeLogsAndTakesTheWallsAwayAtOnce) {
    config->levelSettings = {{1, 3, false, false, false}};
    activity->Activate();
    ASSERT_TRUE(Reached(State::ConeFilter)) << log.Dump();
    EXPECT_TRUE(activity->RoundBaskets().empty());
    Seconds(0.2);
    EXPECT_TRUE(wall->enabled());
    Seconds(0.3);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Number of sizes should be greater than zero"))
        << log.Dump();
    EXPECT_FALSE(wall->enabled());
    EXPECT_TRUE(activity->AllSortableObjects().empty());
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(PineconeRoundTest, TheBirdCarriesEachBasketUnderItUntilItPutsItDown) {
    activity->Activate();
    auto* carried = baskets[0].object->transform();
    auto* birdPlace = bird.object->transform();
    auto under = [&] {
        const auto d = carried->position() - (birdPlace->position() - engine::Vector3(0, 1.4f, 0));
        // Placed in the activity's update; the bird's own step that frame may come after.
        return d.magnitude() < 0.1f;
    };
    ASSERT_TRUE(RunUntil(under, 10)) << log.Dump();
    // Frame after frame while the bird walks it to its place.
    const engine::Vector3 from = birdPlace->position();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        ASSERT_TRUE(under()) << i;
    }
    EXPECT_GT((birdPlace->position() - from).magnitude(), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return baskets[0].basket->IsActive(); }, 20)) << log.Dump();
    EXPECT_NEAR(carried->position().z, 2, 1e-3f);
    Frames(5);
    EXPECT_NEAR(carried->position().z, 2, 1e-3f);
}

TEST_F(PineconeRoundTest, ATappedHeroRefusesWhileCarryingOrWithoutAConeElseFetchesTheNearest) {
    const auto cones = FirstRoundInPlay();
    ASSERT_EQ(cones.size(), 2u) << log.Dump();
    // Carrying already: a no, and the round's baskets hint where it goes.
    auto held = MakeCone(SortableSize::Small, "held", {0, 0, 1}, nullptr, true);
    Carry(bunjo, held);
    signaling->calls.clear();
    activity->OnVorboTapped(bunjo.actor);
    EXPECT_TRUE(bunjo.animator->IsTriggerSet("Negative"));
    EXPECT_FALSE(bunjo.movement->IsMoving());
    const auto signalled = signaling->CallsOf("signal ");
    EXPECT_EQ(std::count(signalled.begin(), signalled.end(), "basket"), 2) << log.Dump();
    // Free handed: off to the nearest cone on the floor.
    activity->OnVorboTapped(pibbo.actor);
    EXPECT_FALSE(pibbo.animator->IsTriggerSet("Negative"));
    EXPECT_TRUE(pibbo.movement->IsMoving());
    // With every cone in a basket there is nothing to fetch: a no.
    Drop(cones[0], baskets[2]);
    Drop(cones[1], baskets[0]);
    activity->OnVorboTapped(zinni.actor);
    EXPECT_TRUE(zinni.animator->IsTriggerSet("Negative"));
    EXPECT_FALSE(zinni.movement->IsMoving());
}

TEST_F(PineconeRoundTest, TheCarrierLeadsAndTapsOnConesAndBasketsSendTheLeader) {
    const auto cones = FirstRoundInPlay();
    ASSERT_EQ(cones.size(), 2u) << log.Dump();
    auto actorOf = [](ISortableBasketObject* cone) {
        TestCone c;
        c.actor = static_cast<Game::Interaction::Actors::Actor*>(cone->Actor());
        return c;
    };
    // A hero picking a cone up leads, and the baskets hint while it carries.
    signaling->calls.clear();
    Carry(pibbo, actorOf(cones[0]));
    EXPECT_EQ(party->CallsOf("leader "), std::vector<std::string>{"actor_character_pibbo"});
    const auto resumed = signaling->CallsOf("resume ");
    EXPECT_EQ(std::count(resumed.begin(), resumed.end(), "basket"), 2) << log.Dump();
    // A tap on the other cone: the leader lets the first go (held back a moment) and walks.
    // (Set on the floor: two cones from one tree land one on the other.)
    cones[1]->Transform()->SetPosition({-4, 0.5f, 3});
    Frames(2);
    activity->OnSortableObjectTapped(cones[1]->Actor());
    EXPECT_TRUE(cones[0]->Actor()->IsActionLocked("onCaptured"));
    EXPECT_TRUE(pibbo.movement->IsMoving());
    Seconds(1.1);
    EXPECT_FALSE(cones[0]->Actor()->IsActionLocked("onCaptured"));
    // A tap on a basket hints at it.
    signaling->calls.clear();
    activity->BasketActorTapped(baskets[2].basket->Actor());
    EXPECT_EQ(signaling->CallsOf("signal "), std::vector<std::string>{"basket"});
    // A hero let go from a drag stays where it landed.
    zinni.movement->GoToPosition({-6, 0, 8}, 1);
    Seconds(0.3);
    ASSERT_TRUE(zinni.movement->IsMoving());
    const engine::Vector3 landed = zinni.object->transform()->position();
    activity->OnActorDragEnd(zinni.actor);
    Seconds(1);
    EXPECT_FALSE(zinni.movement->IsMoving());
    EXPECT_LT((zinni.object->transform()->position() - landed).magnitude(), 1.0f);
}

}  // namespace
}  // namespace ForestTests
