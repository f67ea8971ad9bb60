// The overlap notifier's three ways: free overlaps, overlaps while held (and for a second after),
// and the pick-up of the leader sent by a tap.
#include "levels/heroes/performers/overlap_event_notifier.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/events/game_event.h"
#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"
#include "interaction/game_events/game_event_args.h"
#include "tests/levels/heroes/hero_tap_fixture.h"

namespace LevelsTests {

using namespace testkit::levels;
namespace {

using Game::GameEvents::EventArgs::Overlap::OverlapEventArgs;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Tamblin::GameEvents::GameEvent;
using Tamblin::GameEvents::Config::GameEventConfig;
using Tamblin::GameEvents::Service::GameEventService;
using Tamblin::Levels::Characters::Performers::OverlapEventNotifier;

class OverlapEventNotifierTest : public HeroTapFixture {
protected:
    struct Sent {
        const IActor* owner;
        std::vector<IActor*> actors;
    };

    OverlapEventNotifierTest() {
        bus->AddOnGameEvent([this](const GameEvent& e) {
            if (e.Id() != "overlap") return;
            const auto* args = std::any_cast<OverlapEventArgs>(&e.Arg());
            ASSERT_NE(args, nullptr);
            EXPECT_EQ(std::any_cast<IActor*>(e.Sender()), static_cast<IActor*>(box));
            sent.push_back({args->AffordanceOwner(), args->AvailableActors()});
        });
    }
    // The box actor at (3, 0, 0) with its trigger and the notifier, bypass as given.
    OverlapEventNotifier* Make(bool bypass) {
        auto* go = engine::SceneObject::Create("Box");
        go->SetActive(false);
        go->transform()->SetPosition({3, 0, 0});
        box = go->AddComponent<Actor>();
        box->SetName("box");
        auto* trigger = go->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        auto* config = engine::ConfigAsset::CreateInstance<GameEventConfig>();
        config->SetId("overlap");
        auto* notifier = go->AddComponent<OverlapEventNotifier>();
        notifier->SetParts({.actor = box,
                            .overlapEventConfig = config,
                            .partySystem = party,
                            .gameEventService = bus});
        notifier->SetOverrideConstraintCheck(bypass);
        go->SetActive(true);
        return notifier;
    }
    static engine::Collider* ColliderOf(TestHero& hero) {
        return hero.object->GetComponent<engine::SphereCollider>();
    }

    std::shared_ptr<GameEventService> bus = std::make_shared<GameEventService>();
    Actor* box = nullptr;
    std::vector<Sent> sent;
};

TEST_F(OverlapEventNotifierTest, FreeOverlapsCountAlwaysAndHeldOnesUntilASecondAfterTheHold) {
    OverlapEventNotifier* free = Make(true);
    free->OnTriggerEnter(ColliderOf(bunjo));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].owner, box);
    EXPECT_EQ(sent[0].actors, (std::vector<IActor*>{box, bunjo.actor}));
    // A collider whose own object carries no actor counts nothing.
    free->OnTriggerEnter(engine::SceneObject::Create("Plain")->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(sent.size(), 1u);
    free->SetEnabled(false);

    sent.clear();
    OverlapEventNotifier* held = Make(false);
    held->OnTriggerEnter(ColliderOf(bunjo));
    EXPECT_TRUE(sent.empty());
    box->NotifyOnDragStarted();
    box->NotifyOnDragEnded();
    Seconds(0.5);
    held->OnTriggerEnter(ColliderOf(bunjo));
    EXPECT_EQ(sent.size(), 1u);
    Seconds(1.0);
    held->OnTriggerEnter(ColliderOf(bunjo));
    EXPECT_EQ(sent.size(), 1u);

    // A new hold cancels the clear left from the last one.
    box->NotifyOnCapturedStarted();
    box->NotifyOnCapturedEnded();
    Seconds(0.8);
    box->NotifyOnDragStarted();
    Seconds(0.5);
    EXPECT_TRUE(held->IsCaptured());
}

// The trigger is real: the heroes' sphere colliders meet the box's in the physics steps.
TEST_F(OverlapEventNotifierTest, TheLeaderSentByATapIsPickedUpOnArrivalInTheTrigger) {
    OverlapEventNotifier* notifier = Make(false);
    party->leader = kBunjoName;
    auto walk = [&](TestHero& hero, engine::Vector3 to) {
        hero.movement->GoToPosition(to);
        return RunUntil([&] { return !hero.movement->IsMoving(); });
    };

    // The tap's own walk, in the tap's frame, is not a change of destination.
    box->NotifyOnTapped();
    ASSERT_TRUE(walk(bunjo, {1, 0, 0}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(notifier->ActorToPickupName(), kBunjoName);  // arrived outside: still armed

    bunjo.movement->GoToPosition({0, 0, 0});  // sent elsewhere later: disarmed
    EXPECT_TRUE(notifier->ActorToPickupName().empty());
    ASSERT_TRUE(RunUntil([&] { return !bunjo.movement->IsMoving(); }));

    box->NotifyOnTapped();
    ASSERT_TRUE(walk(bunjo, {3, 0, 0}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].actors, (std::vector<IActor*>{box, bunjo.actor}));
    EXPECT_TRUE(notifier->ActorToPickupName().empty());

    // Destroyed while armed, it is no longer called by the hero's movement.
    box->NotifyOnTapped();
    Frames(1);
    engine::Object::DestroyImmediate(notifier);
    ASSERT_TRUE(walk(bunjo, {1, 0, 0}));
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(OverlapEventNotifierTest, AnArmingFromOutsideWaitsForTheArrivalOnly) {
    OverlapEventNotifier* notifier = Make(false);
    notifier->VorboTapped(std::string(kPibboName));
    pibbo.movement->GoToPosition({5, 0, 0});
    EXPECT_EQ(notifier->ActorToPickupName(), kPibboName);  // no change handler on this path
    pibbo.movement->GoToPosition({3, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !pibbo.movement->IsMoving(); }));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].actors, (std::vector<IActor*>{box, pibbo.actor}));

    // A name that is no hero is only remembered; a tap without a leader does nothing.
    notifier->VorboTapped(std::string("nobody"));
    EXPECT_EQ(notifier->ActorToPickupName(), "nobody");
    box->NotifyOnTapped();
    EXPECT_EQ(notifier->ActorToPickupName(), "nobody");
}

}  // namespace
}  // namespace LevelsTests
