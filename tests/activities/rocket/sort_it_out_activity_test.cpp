// The sort-it-out activity on the level kit: a whole round from the truck to the next truck,
// wrong toys and distractors thrown out, one round end for rockets completed together, a round
// that cannot start, leaving and coming back mid-round, the boundary test and the heroes' taps.
#include "activities/rocket/sort_it_out/sort_it_out_activity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/di/di_context_provider.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "tests/activities/rocket/sort_it_out_fixture.h"
#include "tests/kit/levels/capturable.h"
#include "tests/kit/levels/level_kit.h"

namespace RocketTests {
namespace {

using SortItOut::ISortableObject;
using SortItOut::SortableObjectStates;
using SortItOut::SortItOutActivity;
using SortItOut::SortItOutRoundConfig;
using CelebrationKind = Tamblin::Levels::Activities::CelebrationKind;

// Tests fill rounds->Rounds first, then call Build(), then activate the activity. Build()
// assembles rockets, truck, toy templates and boundaries into one scene; the helpers below find
// toys and rockets of the running round and feed toys to the grabbers directly.
class SortItOutActivityTest : public testkit::levels::LevelFixture {
protected:
    SortItOutActivityTest() {
        EXPECT_TRUE(LoadSortItOutSounds());
        // The same id goes into the config below, so the camera the activity asks for is one the
        // test cameras know.
        cameras->known.push_back("sort_it_out_camera");
        testkit::levels::HeroOptions heroes;
        // The carrying ability is added before the heroes are activated, so it is there from their
        // first frame.
        heroes.beforeActivation = testkit::levels::GiveCarrying;
        AddHeroes(heroes);
        config = engine::ConfigAsset::CreateInstance<ActivityConfig>();
        config->SetMainCameraId("sort_it_out_camera");
        rounds = engine::ConfigAsset::CreateInstance<SortItOut::SortItOutActivityRoundsConfig>();
    }
    // The audio state is reached through static calls and outlives the fixture, so it is reset
    // here to keep sounds out of the next test.
    ~SortItOutActivityTest() override { engine::AudioMiddleware::Reset(); }

    // `total` includes the distractors: Round({0, 1}, 3, 1) gives two toys to sort and one that
    // fits no rocket. The indexes pick the rockets taking part, and their order decides which
    // colour each one gets.
    static SortItOutRoundConfig Round(std::vector<int> rockets, int total, int distractors = 0,
                                      float wait = 1) {
        SortItOutRoundConfig round;
        round.activeRocketIndexes = std::move(rockets);
        round.totalObjectsNumber = total;
        // Equal minimum and maximum turn the random number of distractors into an exact one.
        round.distractorObjectsNumberMin = distractors;
        round.distractorObjectsNumberMax = distractors;
        round._timeToWaitBeforeRound = wait;
        return round;
    }

    // Creates the activity with its whole scene. Two rockets use two of the four default template
    // colours, which leaves colours over for distractors.
    void Build(int rocketCount = 2, int spawnPoints = 3,
               std::vector<SortableColor> templateColors = {
                   SortableColor::Orange, SortableColor::Green, SortableColor::Purple,
                   SortableColor::Yellow}) {
        auto parts = MakeActivity<SortItOutActivity>("sort_it_out", config, [&](auto& p) {
            SortItOutActivity::Scene scene;
            // Toys are made through the level's container, which injects their hint system.
            scene.container = p.object->template AddComponent<Core::Di::DiContextProvider>();
            scene.rounds = rounds;
            // Rockets stand 4 units apart from x -6. They all start orange, and the round
            // recolours those it uses, so a rocket's colour means nothing before a round begins.
            for (int i = 0; i < rocketCount; ++i) {
                rockets.push_back(MakeRocket(SortableColor::Orange, {-6.0f + 4 * i, 0, 2}, true));
                rockets.back().object->transform()->SetParent(p.actors, true);
                rockets.back().grabber->SetCharacterParty(party);
                AnimateItself(rockets.back());
                scene.rockets.push_back(rockets.back().rocket);
            }
            truck = MakeTruck(spawnPoints);
            scene.truck = truck.truck;
            // The templates are parked at y -50, well below the play area and outside the boundary
            // box, so they cannot be mistaken for toys in play.
            for (auto color : templateColors)
                scene.toyTemplates.push_back(
                    MakeToy(color, SortableColorName(color), {0, -50, 0}, nullptr, true).object);
            for (int i = 0; i < 3; ++i) {
                auto* spot = engine::SceneObject::Create("safe")->transform();
                spot->SetPosition({-4.0f + 4 * i, 0, -4});
                scene.safePositions.push_back(spot);
            }
            auto* bounds = engine::SceneObject::Create("Bounds");
            boundaries = bounds->AddComponent<engine::BoxCollider>();
            boundaries->SetIsTrigger(true);
            // Centred on the origin, the box reaches 10 units along x and z. A toy at z -30 is
            // therefore clearly outside.
            boundaries->SetSize({20, 4, 20});
            scene.boundaries = boundaries;
            scene.dropSound = Sound("SFX_SortItOut_ToyDrop");
            // Handed over last, when rockets, templates, safe spots and boundaries are all in the
            // scene.
            p.activity->SetScene(scene);
        });
        activity = parts.activity;
        Frames(1);
    }

    // This is the activity's own list and changes with the round. Tests that run frames while
    // walking through it take a copy first.
    const std::vector<ISortableObject*>& Toys() const { return activity->AllSortableObjects(); }
    bool AllPickable() const {
        const auto& toys = Toys();
        // The empty check matters: all_of is true for an empty list, so a wait would end before
        // the truck had brought anything. The flight check is separate because being pickable does
        // not by itself mean the toy has landed.
        return !toys.empty() && std::all_of(toys.begin(), toys.end(), [](auto* t) {
            return t->State() == SortableObjectStates::PickableByActors && !t->IsFlyingToPosition();
        });
    }
    // Activates and runs until the round's toys lie on the ground.
    bool InPlay() {
        // This helper activates the activity itself. A test that has already activated it, or has
        // left it, must wait on the two conditions directly instead.
        activity->Activate();
        return RunUntil([&] { return AllPickable() && DriveEnded(); }, 20);
    }
    // The truck's drive is over: the round's rockets hint.
    bool DriveEnded() const {
        const auto& round = activity->CurrentRoundRockets();
        // Looks at the first rocket of the round as a sign for the others. An empty list means
        // that no round has set its rockets yet.
        return !round.empty() && signaling->IsRegistered(round.front()->RocketBodyToAnimate());
    }
    // Colour alone is not enough, since an idle rocket may still show the same one; the rocket
    // must also belong to the current round. With no match the first rocket is returned, so
    // callers should pass a colour of the round.
    TestRocket& RocketOf(SortableColor color) {
        for (auto& r : rockets)
            if (r.rocket->GetSortableColor() == color &&
                std::find(activity->CurrentRoundRockets().begin(),
                          activity->CurrentRoundRockets().end(),
                          r.rocket) != activity->CurrentRoundRockets().end())
                return r;
        return rockets.front();
    }
    static Game::Interaction::Actors::Actor* ActorOf(ISortableObject* toy) {
        return toy->Transform()->sceneObject()->GetComponent<Game::Interaction::Actors::Actor>();
    }
    static engine::Collider* ColliderOf(ISortableObject* toy) {
        return toy->Transform()->sceneObject()->GetComponent<engine::Collider>();
    }
    // The toy enters the rocket's grabber.
    void Put(ISortableObject* toy, TestRocket& rocket) {
        // Calls the grabber's trigger handler directly, without moving the toy there. The 0.6 s
        // afterwards gives the rocket time to react before the next toy.
        rocket.grabber->OnTriggerEnter(ColliderOf(toy));
        Seconds(0.6);
    }
    // A toy whose colour is not among the round's colours is a distractor.
    bool OfTheRound(SortableColor color) const {
        const auto& colors = activity->Rounds().CurrentRoundSortableColors();
        return std::find(colors.begin(), colors.end(), color) != colors.end();
    }
    void SortAll() {
        // A copy, because Put() runs frames: the last toy can complete the round, and the
        // activity's list may change while the loop is still going.
        const auto toys = Toys();
        for (auto* toy : toys)
            if (OfTheRound(toy->GetSortableColor())) Put(toy, RocketOf(toy->GetSortableColor()));
    }
    int PlayedCount(const std::string& key) const {
        const auto played = Played();
        return static_cast<int>(std::count(played.begin(), played.end(), key));
    }

    ActivityConfig* config = nullptr;
    SortItOut::SortItOutActivityRoundsConfig* rounds = nullptr;
    SortItOutActivity* activity = nullptr;
    // RocketOf() returns references into this vector. They stay valid because it grows only inside
    // Build().
    std::vector<TestRocket> rockets;
    TestTruck truck;
    engine::BoxCollider* boundaries = nullptr;
};

TEST_F(SortItOutActivityTest, ARoundRunsFromTheTruckToTheNextTruck) {
    // One configuration is enough for two rounds: when the list runs out, the activity still
    // begins another round. The reversed indexes {1, 0} make the colour order visible.
    rounds->Rounds = {Round({1, 0}, 3)};
    Build(2, 2);
    EXPECT_EQ(activity->RoundsBegun(), 0);
    ASSERT_TRUE(InPlay()) << log.Dump();
    // Three toys on two spawn points is allowed: a point is used twice and a warning is logged,
    // not an error.
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "Spawning 3 sortableObjects while there is only 2 in the Quib's truck. "
                        "SpwanPoints will be reused..."))
        << log.Dump();
    // Rocket 1 takes the colour of the round's first slot, rocket 0 the second.
    const auto& colors = activity->Rounds().CurrentRoundSortableColors();
    // Colours follow the order of activeRocketIndexes, not of the rockets in the scene.
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(rockets[1].rocket->GetSortableColor(), colors[0]);
    EXPECT_EQ(rockets[0].rocket->GetSortableColor(), colors[1]);
    for (auto& r : rockets) EXPECT_FALSE(r.rocket->IsLocked());
    ASSERT_EQ(Toys().size(), 3u);
    for (auto* toy : Toys()) {
        EXPECT_TRUE(OfTheRound(toy->GetSortableColor()));
        EXPECT_TRUE(signaling->IsRegistered(toy->Transform()));
    }
    // One drop sound per toy, including the toy that shares a spawn point.
    EXPECT_EQ(PlayedCount("SFX_SortItOut_ToyDrop"), 3);
    for (auto* hero : party->characters) EXPECT_TRUE(hero->Actor()->IsOnTapOverriden());
    // Names are kept instead of pointers, because the toys of the first round need not exist any
    // more when the second is checked.
    const auto firstNames = [&] {
        std::vector<std::string> names;
        for (auto* toy : Toys()) names.push_back(toy->Name());
        return names;
    }();

    SortAll();
    ASSERT_TRUE(RunUntil([&] { return activity->RoundsBegun() == 2; }, 15)) << log.Dump();
    // One rocket was full before the other: a medium cheer, then the large one.
    ASSERT_GE(party->celebrations.size(), 2u);
    EXPECT_EQ(party->celebrations.front(), CelebrationKind::Medium);
    EXPECT_EQ(party->celebrations.back(), CelebrationKind::Large);
    // One take-off per rocket of the finished round.
    EXPECT_EQ(PlayedCount("SFX_SortItOut_RocketFlyOff"), 2);
    EXPECT_TRUE(RunUntil([&] { return AllPickable(); }, 20));
    ASSERT_EQ(Toys().size(), 3u);
    // No name from the first round comes back, so the second truck brought new toys and not the
    // old ones again.
    for (auto* toy : Toys())
        EXPECT_EQ(std::find(firstNames.begin(), firstNames.end(), toy->Name()), firstNames.end());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(SortItOutActivityTest, WrongToysAndDistractorsAreThrownOutAndTheRoundStillEnds) {
    rounds->Rounds = {Round({0, 1}, 3, 1)};
    Build();
    ASSERT_TRUE(InPlay()) << log.Dump();
    ISortableObject* distractor = nullptr;
    std::vector<ISortableObject*> sortable;
    for (auto* toy : Toys()) {
        // Sorted by colour, as the activity does not say here which toy is the distractor.
        if (OfTheRound(toy->GetSortableColor()))
            sortable.push_back(toy);
        else
            distractor = toy;
    }
    ASSERT_NE(distractor, nullptr);
    ASSERT_EQ(sortable.size(), 2u);
    const auto& colors = activity->Rounds().CurrentRoundSortableColors();
    auto* wrong = sortable[0];
    // With two colours in the round, the wrong rocket is the one holding the other colour: a toy
    // of colors[0] goes to the rocket of colors[1].
    TestRocket& other = RocketOf(colors[0] == wrong->GetSortableColor() ? colors[1] : colors[0]);
    Put(wrong, other);
    // Waits for the landing as well as the state, so the toy is back on the ground before the
    // checks.
    EXPECT_TRUE(RunUntil([&] {
        return wrong->State() == SortableObjectStates::PickableByActors &&
               !wrong->IsFlyingToPosition();
    }));
    EXPECT_FALSE(wrong->IsSortedInsideTheRocket());
    // Checked before the distractor goes in, so the single sound belongs to the misplaced toy.
    EXPECT_EQ(PlayedCount("SFX_SortItOut_Incorrect"), 1);
    // Either rocket would do, since neither has this colour.
    Put(distractor, rockets[0]);
    EXPECT_TRUE(RunUntil([&] {
        return distractor->State() == SortableObjectStates::PickableByActors &&
               !distractor->IsFlyingToPosition();
    }));
    EXPECT_EQ(activity->CorrectlySortedObjects().size(), 0u);
    // The toy thrown out earlier is sorted again here, so a rejection must not spoil it. The
    // distractor stays behind and must not hold up the end of the round.
    SortAll();
    EXPECT_TRUE(RunUntil([&] { return activity->RoundsBegun() == 2; }, 15)) << log.Dump();
}

TEST_F(SortItOutActivityTest, TwoRocketsCompletedTogetherEndTheRoundOnce) {
    rounds->Rounds = {Round({0, 1}, 2, 0, 0.5f)};
    Build();
    // The heroes take a while to reach the safe spots: both rockets find the round done.
    party->groupMoveSeconds = 0.5f;
    ASSERT_TRUE(InPlay()) << log.Dump();
    ASSERT_EQ(Toys().size(), 2u);
    // Different colours are needed so that each toy completes a rocket of its own.
    ASSERT_NE(Toys()[0]->GetSortableColor(), Toys()[1]->GetSortableColor());
    const auto toys = Toys();
    // No time passes between the two entries. Put() would leave 0.6 s between them, and the first
    // rocket would be done well before the second.
    for (auto* toy : toys)
        RocketOf(toy->GetSortableColor()).grabber->OnTriggerEnter(ColliderOf(toy));
    ASSERT_TRUE(RunUntil([&] { return activity->RoundsBegun() == 2; }, 15)) << log.Dump();
    // The next round's wait is 0.5 s, so a round ended twice would have begun a third one by now.
    Seconds(8);
    EXPECT_EQ(activity->RoundsBegun(), 2);
    EXPECT_EQ(PlayedCount("SFX_SortItOut_RocketFlyOff"), 2);
    EXPECT_EQ(Toys().size(), 2u);
}

TEST_F(SortItOutActivityTest, ARoundThatCannotStartIsAnErrorAndTheNextBeginsAfterItsWait) {
    // The first round has no toys and no wait; the second is playable and waits 1 s.
    rounds->Rounds = {Round({0, 1}, 0, 0, 0), Round({0, 1}, 2, 0, 1)};
    Build();
    activity->Activate();
    Frames(1);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Sort it out round 0: no toy to sort"))
        << log.Dump();
    // The failed round still counts as begun.
    EXPECT_EQ(activity->RoundsBegun(), 1);
    // 0.8 s is short of the next round's 1 s wait and the further 0.4 s passes it, so the delay
    // comes from the round about to start, not from the one that failed.
    Seconds(0.8);
    EXPECT_EQ(activity->RoundsBegun(), 1);
    Seconds(0.4);
    EXPECT_EQ(activity->RoundsBegun(), 2);
    EXPECT_EQ(Toys().size(), 2u);
}

TEST_F(SortItOutActivityTest, ARoundThatNeverStartsIsTriedOnceAFrameAtMost) {
    // The only round cannot start and has no wait, so the activity goes straight on to try it
    // again. It must give the frame back between tries, or this test would not return.
    rounds->Rounds = {Round({0, 1}, 0, 0, 0)};
    Build();
    activity->Activate();
    Frames(10);
    const int errors = log.Count(engine::LogType::Error);
    EXPECT_GE(errors, 5);
    // Ten frames plus the activation itself allow 11 tries at most; the lower bound shows that it
    // does keep trying.
    EXPECT_LE(errors, 11);
    EXPECT_LE(activity->RoundsBegun(), 11);
}

TEST_F(SortItOutActivityTest, LeavingMidRoundKeepsTheRoundAndComingBackReArmsIt) {
    rounds->Rounds = {Round({0, 1}, 2)};
    Build();
    // Leaving before the truck came: the round goes on without the party.
    activity->Activate();
    Seconds(1);
    activity->Deactivate();
    // The conditions are spelled out because InPlay() would activate the activity again, and here
    // the round must get going without the party.
    ASSERT_TRUE(RunUntil([&] { return AllPickable() && DriveEnded(); }, 20)) << log.Dump();
    EXPECT_EQ(activity->RoundsBegun(), 1);
    // The toys are ready, but the tap override belongs to a visit and is not put on the heroes
    // while the party is away.
    for (auto* hero : party->characters) EXPECT_FALSE(hero->Actor()->IsOnTapOverriden());

    activity->Activate();
    Seconds(1);
    // Coming back resumes the round instead of beginning a new one.
    EXPECT_EQ(activity->RoundsBegun(), 1);
    for (auto* hero : party->characters) EXPECT_TRUE(hero->Actor()->IsOnTapOverriden());
    for (auto* rocket : activity->CurrentRoundRockets())
        EXPECT_TRUE(signaling->IsRegistered(rocket->RocketBodyToAnimate()));

    // A toy pushed aside flies back to its landing point when the party leaves.
    auto* toy = Toys()[0];
    auto* body = toy->Transform()->sceneObject()->GetComponent<engine::Rigidbody>();
    const auto landing = toy->Transform()->position();
    // Kinematic, so gravity and collisions do not move the toy from the spot it is given next.
    body->SetIsKinematic(true);
    toy->Transform()->SetPosition(landing + engine::Vector3(3, 0, 0));
    activity->Deactivate();
    EXPECT_FALSE(signaling->IsRegistered(toy->Transform()));
    for (auto* rocket : activity->CurrentRoundRockets())
        EXPECT_FALSE(signaling->IsRegistered(rocket->RocketBodyToAnimate()));
    EXPECT_TRUE(toy->IsFlyingToPosition());
    Seconds(1.7);
    EXPECT_FALSE(toy->IsFlyingToPosition());
    // The toy was pushed 3 units away, so ending within 0.5 of the landing point means that it did
    // fly back.
    EXPECT_LT((toy->Transform()->position() - landing).magnitude(), 0.5f);
    // Leaving must release the heroes and the interaction, or the player could not act elsewhere.
    for (auto* hero : party->characters) EXPECT_FALSE(hero->Actor()->IsLocked());
    EXPECT_FALSE(interaction->IsLocked());

    activity->Activate();
    // Checked without running a frame: the toy's hint is registered during Activate() itself.
    EXPECT_TRUE(signaling->IsRegistered(toy->Transform()));
    EXPECT_EQ(activity->RoundsBegun(), 1);
}

TEST_F(SortItOutActivityTest, AToyOutsideTheAreaFliesBackButNotInTheFirstSecondsOfAVisit) {
    rounds->Rounds = {Round({0, 1}, 2)};
    Build();
    ASSERT_TRUE(InPlay()) << log.Dump();
    // Leaving and returning starts a fresh visit while the toys are already on the ground, so the
    // quiet time can be measured from a known moment. The 2 s let flights started by leaving
    // finish.
    activity->Deactivate();
    Seconds(2);
    activity->Activate();
    auto* toy = Toys()[0];
    toy->Transform()->sceneObject()->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    const auto landing = toy->Transform()->position();
    toy->Transform()->SetPosition({0, 0, -30});
    // Still untouched after 6.3 s, then sent back within the next 0.5 s: the boundary test starts
    // between 6.3 and 6.8 s into the visit.
    Seconds(6.3);
    EXPECT_FALSE(toy->IsFlyingToPosition());
    EXPECT_TRUE(RunUntil([&] { return toy->IsFlyingToPosition(); }, 0.5));
    EXPECT_TRUE(RunUntil([&] { return !toy->IsFlyingToPosition(); }, 2));
    EXPECT_LT((toy->Transform()->position() - landing).magnitude(), 0.5f);
}

TEST_F(SortItOutActivityTest, TappedHeroesFetchTheNearestFreeToyOrSayNo) {
    rounds->Rounds = {Round({0, 1}, 2)};
    Build();
    // Nothing lies free yet: a tapped hero says no and the rockets hint at once.
    activity->Activate();
    // The round waits 1 s before it starts, so at 0.2 s there is no toy to fetch.
    Seconds(0.2);
    activity->OnVorboTapped(bunjo.actor);
    EXPECT_TRUE(bunjo.animator->IsTriggerSet("Negative"));
    ASSERT_TRUE(RunUntil([&] { return AllPickable() && DriveEnded(); }, 20)) << log.Dump();
    signaling->calls.clear();

    // Two free toys at the same distance: the earlier one wins.
    const auto toys = Toys();
    for (auto* toy : toys)
        toy->Transform()->sceneObject()->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    const auto from = bunjo.object->transform()->position();
    // The toys lie on opposite sides at 3 units each, so the direction the hero walks tells which
    // was chosen: a growing x means toys[0].
    toys[0]->Transform()->SetPosition(from + engine::Vector3(3, 0, 0));
    toys[1]->Transform()->SetPosition(from + engine::Vector3(-3, 0, 0));
    activity->OnVorboTapped(bunjo.actor);
    Seconds(0.5);
    EXPECT_GT(bunjo.object->transform()->position().x, from.x + 0.1f);

    // A hero that carries a toy says no and makes the open rockets wobble.
    testkit::levels::Carry(zinni, ActorOf(toys[1]));
    // Cleared after the pick-up, so the two signals counted below come from the tap, one per
    // rocket of the round.
    signaling->calls.clear();
    activity->OnVorboTapped(zinni.actor);
    EXPECT_EQ(signaling->CallsOf("signal ").size(), 2u) << testing::PrintToString(signaling->calls);

    // A dragged hero is held at the depth limit.
    zinni.object->transform()->SetPosition({-6, 0, 3});
    activity->HandleVorboDragUpdate(zinni.actor);
    EXPECT_FLOAT_EQ(zinni.object->transform()->position().z, SortItOutActivity::kHeroDepthLimit);
    EXPECT_FLOAT_EQ(zinni.object->transform()->position().x, -6);

    // Left, the activity refuses a late tap.
    activity->Deactivate();
    activity->OnVorboTapped(zinni.actor);
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "Vorbo on tap behavior not properly removed in Sort It out"));
}

TEST_F(SortItOutActivityTest, RocketsHintOnlyWhileAToyIsHeld) {
    rounds->Rounds = {Round({0, 1}, 2)};
    Build();
    ASSERT_TRUE(InPlay()) << log.Dump();
    const auto toys = Toys();
    auto* held = toys[0];
    // Starts the record afresh before the held state is changed.
    signaling->calls.clear();
    // Raises the toy's event by hand, with no hero involved, so the rockets' reaction is tested
    // apart from carrying. The rockets are registered for hints already; what changes with the toy
    // is whether the hint is active.
    held->OnCapturedStatusChanged()(held, true);
    for (auto* rocket : activity->CurrentRoundRockets())
        EXPECT_TRUE(signaling->IsActive(rocket->RocketBodyToAnimate()));
    held->OnCapturedStatusChanged()(held, false);
    for (auto* rocket : activity->CurrentRoundRockets())
        EXPECT_FALSE(signaling->IsActive(rocket->RocketBodyToAnimate()));
    // A toy picked up makes its carrier the leader.
    testkit::levels::Carry(pibbo, ActorOf(held));
    EXPECT_EQ(party->leader, testkit::levels::kPibboName);
}

}  // namespace
}  // namespace RocketTests
