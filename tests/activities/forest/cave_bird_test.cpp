// The cave bird: the introduction on the first activation and its replay on coming back, the
// reset that leaves the door open with the wedge in, the hints of the door places, and what it
// does with a configuration or actors it cannot use.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "activities/forest/let_the_cave_bird_in/let_the_cave_bird_in_activity.h"
#include "engine/animation/animator.h"
#include "engine/content/config_asset.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "interaction/performers/single_capture_action_performer.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/environment/anchor_component.h"
#include "tests/kit/levels/level_kit.h"

namespace ForestTests {
namespace {

namespace CaveBird = Tamblin::Activities::Forest::LetTheCaveBirdIn;
using CaveBird::LetTheCaveBirdInActivity;
using CaveBird::LetTheCaveBirdInActivityConfig;
using State = LetTheCaveBirdInActivity::CaveBirdState;
using Anchors = Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;

using Game::Interaction::Actors::Actions::ActionConfig;

// Builds a small cave level out of real actors, performers and anchors, then drives the activity
// by activating it, letting places capture heroes and running simulated time. The constructor sets
// up what the tests share, Make ties it to an activity through a scene of names and anchors, and
// Capture plays the part of a capture affordance. Actions are matched by id and captured actors by
// the alias they have in the context, so those strings must agree across the helpers. Most checks
// depend on order: activate, reach the door task, capture, wait, then read the holders, the count
// and the state.
ActionConfig* Action(const std::string& id) {
    auto* action = engine::ConfigAsset::CreateInstance<ActionConfig>();
    action->SetId(id);
    return action;
}

class CaveBirdTest : public testkit::levels::LevelFixture {
protected:
    // The names given here are the ones Make writes into the scene, so a renamed actor has to be
    // changed in both places. The config can already be written to, because its member initializer
    // runs before this body.
    CaveBirdTest() {
        // Heroes a place can capture.
        testkit::levels::HeroOptions heroes;
        // The performers are added in this hook so that they are in place before the hero becomes
        // active, the same order Actor() and the rock follow by hand.
        heroes.beforeActivation = [](testkit::levels::TestHero& h) {
            auto* captured = h.object->AddComponent<
                Game::Interaction::Performers::SimpleOnCapturedActionPerformer>();
            captured->SetActionConfig(Action("onCaptured"));
            auto* carry =
                h.object
                    ->AddComponent<Game::Interaction::Performers::SingleCaptureActionPerformer>();
            carry->SetActionConfig(Action("capture"));
            Game::Interaction::Affordances::ActorFilter filter;
            filter.Kind = Game::Interaction::Affordances::ActorFilterKind::Alias;
            // A hero carries what the context calls "carried", while the places take what it calls
            // "held". The two aliases keep a hero's own capture apart from a place capturing the
            // hero, although both actions have the id "capture".
            filter.Alias = "carried";
            carry->Configure(filter, h.object->transform());
            h.actor->SetActionPerformers({h.drag, captured, carry});
        };
        AddHeroes(heroes);
        // These are new instances, not the ones given to the performers. The id is all they have
        // in common, so it must be spelled the same way everywhere.
        config->CaptureAction = Action("capture");
        config->OnCaptureAction = Action("onCaptured");
        cameras->known.push_back("cave_camera");
        config->SetMainCameraId("cave_camera");
        testkit::levels::HeroOptions options;
        options.name = "actor_cave_bird";
        options.position = {0, 0, 6};
        options.withAgent = true;
        bird = testkit::levels::MakeHero(options);
        level->RegisterActor(bird.actor);
        door = Actor("actor_cave_door", {0, 0, 9});
        doorAnimator = door->sceneObject()->AddComponent<engine::Animator>();
        auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        // The three triggers the tests look for on the door. They are declared before the
        // controller is handed to the animator.
        for (const char* trigger : {"OpenDoorFull", "OpenDoorHalf", "CloseDoor"})
            controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        // One plain state with no transition added, so the controller has nothing that would use
        // up a trigger before a test reads it.
        controller->AddLayer("Base Layer").states.push_back(engine::AnimatorState{});
        doorAnimator->SetRuntimeAnimatorController(controller);
        {
            // Built by hand and not with Actor(), since the rock can be captured but must not
            // capture: it gets the "onCaptured" performer and no "capture" one.
            auto* object = engine::SceneObject::Create("Rock");
            object->SetActive(false);
            object->transform()->SetPosition({3, 0, 3});
            rock = object->AddComponent<Game::Interaction::Actors::Actor>();
            rock->SetName("actor_cave_rock");
            auto* captured = object->AddComponent<
                Game::Interaction::Performers::SimpleOnCapturedActionPerformer>();
            captured->SetActionConfig(Action("onCaptured"));
            rock->SetActionPerformers({captured});
            object->SetActive(true);
            level->RegisterActor(rock);
        }
        pushSlot = Actor("actor_push_slot", {0, 0, 7});
        putRock = Actor("actor_put_rock", {1, 0, 8});
        // The two slot places stand exactly on the Slot1 and Slot2 anchors made in Make, x = -1
        // and x = 1 at z = 8. The tests compare the holders' positions with these points.
        slot1 = Actor("actor_door_slot_1", {-1, 0, 8});
        slot2 = Actor("actor_door_slot_2", {1, 0, 8});
        basket = engine::SceneObject::Create("Basket");
        basketIdle = Place("BasketIdle", {2, 0, 5});
        // Between the slots at z = 8 and the door at z = 9. The rock must end up exactly here,
        // both after a reset and when it is wedged in.
        wedge = Place("Wedge", {0, 0, 8.5f});
        rockVisual = engine::SceneObject::Create("RockVisual");
    }

    // A place (the push slot, the put-rock place and the door slots) captures what stands in
    // its context as "held".
    Game::Interaction::Actors::Actor* Actor(const std::string& name, engine::Vector3 at) {
        auto* object = engine::SceneObject::Create(name);
        // Kept inactive until the name, filter and performers are set, so that activation finds
        // the actor complete. Registration comes last, with the actor active.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* actor = object->AddComponent<Game::Interaction::Actors::Actor>();
        actor->SetName(name);
        auto* capture =
            object->AddComponent<Game::Interaction::Performers::SingleCaptureActionPerformer>();
        capture->SetActionConfig(Action("capture"));
        Game::Interaction::Affordances::ActorFilter filter;
        filter.Kind = Game::Interaction::Affordances::ActorFilterKind::Alias;
        filter.Alias = "held";
        capture->Configure(filter, object->transform());
        actor->SetActionPerformers({capture});
        object->SetActive(true);
        level->RegisterActor(actor);
        return actor;
    }
    // The place captures the hero, as its capture affordance would.
    void Capture(Game::Interaction::Actors::Actor* place, const testkit::levels::TestHero& hero) {
        auto context =
            std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>();
        context->Add("held", hero.actor, {});
        // The hero's side starts before the place's. An "onCaptured" that is still running is left
        // alone and not started a second time.
        if (!hero.actor->IsActionPerforming("onCaptured"))
            hero.actor->PerformAction("onCaptured", context);
        place->PerformAction("capture", context);
    }
    LetTheCaveBirdInActivity* AtTheDoor() {
        party->leader = testkit::levels::kZinniName;
        auto* activity = Make(config);
        activity->Activate();
        // The limit of 40 covers the whole introduction: the first test allows 30 up to
        // ShowModeller and 10 more up to OpenDoor. It is an EXPECT because a gtest ASSERT cannot
        // be used in a function that returns a value, so after a timeout the test still goes on
        // with the activity.
        EXPECT_TRUE(RunUntil([&] { return activity->CurrentState() == State::OpenDoor; }, 40));
        return activity;
    }
    // Gives each holder as name and slot, such as "actor_character_zinni 1", in the activity's own
    // order. The tests compare whole vectors, so they check that order too.
    std::vector<std::string> Holders(const LetTheCaveBirdInActivity* activity) const {
        std::vector<std::string> out;
        for (const auto& h : activity->Holders())
            out.push_back(h.characterComponent->Name() + " " + std::to_string(h.slotIndex));
        return out;
    }
    engine::Transform* Place(const std::string& name, engine::Vector3 at) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetPosition(at);
        return object->transform();
    }
    Anchors* MakeAnchors(const std::string& name,
                         const std::vector<std::pair<std::string, engine::Vector3>>& named) {
        auto* root = engine::SceneObject::Create(name);
        std::vector<Game::Levels::Internal::Systems::Anchors::AnchorComponent*> anchors;
        for (const auto& [anchor, position] : named) {
            auto* object = engine::SceneObject::Create(anchor);
            object->transform()->SetParent(root->transform(), false);
            // Set after the parenting, so the position given is the one the anchor ends with. The
            // anchor's name exists only as the name of its object, nothing else passes it on.
            object->transform()->SetPosition(position);
            anchors.push_back(
                object->AddComponent<Game::Levels::Internal::Systems::Anchors::AnchorComponent>());
        }
        auto* component = root->AddComponent<Anchors>();
        component->SetActorName(name);
        component->SetAnchors(anchors);
        return component;
    }

    // Takes the base config type and a bird name so that a test can pass a config of the wrong
    // kind or a bird that no actor answers to. The scene is set inside the MakeActivity callback,
    // and one frame runs before the activity is returned.
    LetTheCaveBirdInActivity* Make(Game::Levels::Activities::Config::ActivityConfig* c,
                                   const std::string& birdName = "actor_cave_bird") {
        auto parts = MakeActivity<LetTheCaveBirdInActivity>("itw_cave_bird", c, [&](auto& p) {
            LetTheCaveBirdInActivity::Scene scene;
            scene.door = "actor_cave_door";
            scene.rock = "actor_cave_rock";
            scene.bird = birdName;
            scene.pushSlot = "actor_push_slot";
            scene.putRockPosition = "actor_put_rock";
            scene.openDoorSlot1 = "actor_door_slot_1";
            scene.openDoorSlot2 = "actor_door_slot_2";
            // These names must match the anchors created just below. A name added to one list
            // needs its partner in the other.
            scene.birdAnchorNames = {"Hide",  "Welcome1", "BeforeBasket", "Welcome2",
                                     "Door1", "Door2",    "Scare",        "HitDoor"};
            scene.birdAnchors = MakeAnchors("BirdAnchors", {{"Hide", {6, 0, 6}},
                                                            {"Welcome1", {3, 0, 5}},
                                                            {"BeforeBasket", {4, 0, 3}},
                                                            {"Welcome2", {5, 0, 2}},
                                                            {"Door1", {0, 0, 7}},
                                                            {"Door2", {0, 0, 8}},
                                                            {"Scare", {0, 0, 5}},
                                                            {"HitDoor", {0, 0, 7.5f}}});
            scene.slotAnchorNames = {"Slot1", "Slot2", "Reset", "Wait1", "Wait2"};
            // Slot1 and Slot2 are where holders are pinned. Reset is where a hero lands who is
            // tapped out of a slot, which a later test checks as (0, 0, 4).
            scene.slotsAnchors = MakeAnchors("SlotAnchors", {{"Slot1", {-1, 0, 8}},
                                                             {"Slot2", {1, 0, 8}},
                                                             {"Reset", {0, 0, 4}},
                                                             {"Wait1", {-3, 0, 5}},
                                                             {"Wait2", {3, 0, 5}}});
            scene.basket = basket;
            scene.basketIdle = basketIdle;
            scene.rockDoorOpen = wedge;
            scene.rockHide = Place("RockHide", {0, -5, 0});
            scene.rockVisual = rockVisual;
            p.activity->SetScene(scene);
        });
        Frames(1);
        return parts.activity;
    }

    LetTheCaveBirdInActivityConfig* config =
        engine::ConfigAsset::CreateInstance<LetTheCaveBirdInActivityConfig>();
    testkit::levels::TestHero bird;
    // Plain pointers filled in by the constructor. The fixture only refers to these objects and
    // deletes none of them.
    Game::Interaction::Actors::Actor *door = nullptr, *rock = nullptr, *pushSlot = nullptr,
                                     *putRock = nullptr, *slot1 = nullptr, *slot2 = nullptr;
    engine::Animator* doorAnimator = nullptr;
    engine::SceneObject* basket = nullptr;
    engine::SceneObject* rockVisual = nullptr;
    engine::Transform *basketIdle = nullptr, *wedge = nullptr;
};

TEST_F(CaveBirdTest, TheIntroductionEndsInTheDoorTaskAndComingBackReplaysIt) {
    party->leader = testkit::levels::kZinniName;
    auto* activity = Make(config);
    activity->Activate();
    EXPECT_EQ(activity->CurrentState(), State::Initialization);
    EXPECT_TRUE(doorAnimator->IsTriggerSet("OpenDoorFull"));
    // The bird walks out, the door slams, it knocks, jumps and walks to its basket; then the
    // leader's line and the drone's wait bring the door task.
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::ShowModeller; }, 30));
    // The flag has dropped by the time the introduction reaches ShowModeller. Leaving earlier
    // keeps it true, as the test that leaves midway shows.
    EXPECT_FALSE(activity->FirstActivation());
    EXPECT_TRUE(doorAnimator->IsTriggerSet("CloseDoor"));
    // (5, 0, 2) is the Welcome2 anchor. The bird walks there with an agent, so it only has to stop
    // within 0.6 of it.
    EXPECT_LT((bird.actor->Transform()->position() - engine::Vector3(5, 0, 2)).magnitude(), 0.6f);
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::OpenDoor; }, 10));
    EXPECT_EQ(signaling->CallsOf("signal "), (std::vector<std::string>{"actor_push_slot"}));
    EXPECT_FALSE(interaction->IsLocked());

    activity->Deactivate();
    // The reset: the door open with the piece wedged in, the bird by the door, the basket down.
    EXPECT_EQ(rock->transform()->position(), wedge->position());
    // The Door2 anchor, compared exactly: the reset puts the bird there at once and no walk is
    // involved.
    EXPECT_EQ(bird.actor->Transform()->position(), engine::Vector3(0, 0, 8));
    EXPECT_EQ(basket->transform()->position(), basketIdle->position());
    EXPECT_FALSE(activity->BasketCapturedByBird());
    EXPECT_FALSE(signaling->IsRegistered(pushSlot->transform()));
    EXPECT_EQ(activity->SlotsFilledCount(), 0);

    activity->Activate();  // the introduction again, without the heroes' walk
    // The first activation began in Initialization, this one shows OpenDoor straight away.
    // Reaching ShowModeller afterwards is therefore what proves that the introduction is played
    // again.
    EXPECT_EQ(activity->CurrentState(), State::OpenDoor);
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::ShowModeller; }, 30));
    activity->Activate();  // a second activation while active does nothing
    EXPECT_EQ(activity->CurrentState(), State::ShowModeller);
}

TEST_F(CaveBirdTest, TwoHoldersOpenTheDoorHalfAndTheOthersWaitWithANewLeader) {
    auto* activity = AtTheDoor();
    Capture(pushSlot, zinni);
    EXPECT_EQ(Holders(activity), (std::vector<std::string>{"actor_character_zinni 1"}));
    EXPECT_EQ(activity->SlotsFilledCount(), 1);
    // Zinni was the leader and is now bound to the door, so the lead passes to a hero who is still
    // free.
    EXPECT_EQ(party->CallsOf("leader "), (std::vector<std::string>{"actor_character_bunjo"}));
    Seconds(0.6);  // the push slot is armed again
    Capture(pushSlot, pibbo);
    EXPECT_EQ(Holders(activity),
              (std::vector<std::string>{"actor_character_zinni 1", "actor_character_pibbo 2"}));
    EXPECT_EQ(activity->SlotsFilledCount(), 2);
    Seconds(0.6);
    EXPECT_TRUE(doorAnimator->IsTriggerSet("OpenDoorHalf"));
    // Two holders fill the door, and from then on neither can be dragged off until the rock is
    // wedged or the activity is left.
    EXPECT_TRUE(pibbo.drag->IsLocked() && zinni.drag->IsLocked());
    Frames(2);  // pinned to their slots
    EXPECT_LT((zinni.actor->Transform()->position() - engine::Vector3(-1, 0, 8)).magnitude(),
              0.01f);
    EXPECT_LT((pibbo.actor->Transform()->position() - engine::Vector3(1, 0, 8)).magnitude(), 0.01f);
    activity->Deactivate();
    EXPECT_TRUE(activity->Holders().empty());
    EXPECT_FALSE(pibbo.drag->IsLocked());
}

TEST_F(CaveBirdTest, TheRockBreaksIsWedgedAndTheBirdGoesInThenBringsTheBasketBack) {
    auto* activity = AtTheDoor();
    Capture(pushSlot, zinni);
    Seconds(0.6);
    Capture(pushSlot, pibbo);
    // Bunjo is the one hero not holding the door, and the steps below need him to handle the rock.
    party->leader = testkit::levels::kBunjoName;
    Seconds(3);  // the rock has rolled in
    EXPECT_TRUE(rockVisual->activeSelf());
    // Bunjo carries the rock: his hammer breaks it and the put-rock place opens.
    auto context = std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>();
    // The alias has to be "carried" to pass the filter of Bunjo's own carry performer. With "held"
    // it would fit the places and not him.
    context->Add("carried", rock, {});
    bunjo.actor->PerformAction("capture", context);
    rock->PerformAction("onCaptured", context);
    Seconds(1.5);
    // Either result shows that the hammer animation was asked for: the trigger is set if the
    // hero's animator has that parameter, otherwise the animator warns that it does not exist.
    EXPECT_TRUE(
        bunjo.animator->IsTriggerSet("BunjoHandyHammerHand") ||
        log.Has(engine::LogType::Warning, "Parameter 'BunjoHandyHammerHand' does not exist."));
    EXPECT_FALSE(rockVisual->activeSelf());
    EXPECT_TRUE(doorAnimator->IsTriggerSet("OpenDoorFull"));
    // At the put-rock place the piece is wedged in and the inputs are held until the end.
    Capture(putRock, bunjo);
    // The two holders count 2 and the wedged rock makes it 3, which completes the door.
    EXPECT_EQ(activity->SlotsFilledCount(), 3);
    EXPECT_TRUE(interaction->IsLocked());
    Seconds(0.1);
    EXPECT_EQ(rock->transform()->position(), wedge->position());
    // Going inside is the point where both holds end together: the inputs are released and the
    // holders can be dragged again.
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::BirdGoInside; }, 5));
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(zinni.drag->IsLocked());
    Seconds(4);
    ASSERT_EQ(party->celebrations.size(), 1u);
    EXPECT_EQ(party->celebrations[0], Tamblin::Levels::Activities::CelebrationKind::Large);
    // The round closes on itself: BirdGoInside, then BirdEntry with the basket in the bird's hold
    // and the count back at 0, then OpenDoor with the basket at its idle place. The next round
    // thus starts from an empty door.
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::BirdEntry; }, 40));
    EXPECT_FALSE(activity->IsFirstStartReward());
    EXPECT_EQ(activity->SlotsFilledCount(), 0);
    EXPECT_TRUE(activity->BasketCapturedByBird());
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::OpenDoor; }, 40))
        << int(activity->CurrentState());
    EXPECT_FALSE(activity->BasketCapturedByBird());
    EXPECT_EQ(basket->transform()->position(), basketIdle->position());
}

TEST_F(CaveBirdTest, PibboTakesTheSlotTheOtherHolderLeaves) {
    auto* activity = AtTheDoor();
    Capture(pushSlot, bunjo);
    Seconds(0.6);
    Capture(pushSlot, pibbo);
    // Bunjo holds slot 2, so Pibbo gets slot 1, whereas after Zinni in slot 1 he gets slot 2. The
    // list stays in the order of capture, not of slots.
    EXPECT_EQ(Holders(activity),
              (std::vector<std::string>{"actor_character_bunjo 2", "actor_character_pibbo 1"}));
}

TEST_F(CaveBirdTest, PibboFirstMovesToTheFirstSlotWhenBunjoComes) {
    auto* activity = AtTheDoor();
    Capture(pushSlot, pibbo);
    EXPECT_EQ(Holders(activity), (std::vector<std::string>{"actor_character_pibbo 2"}));
    Seconds(0.6);
    Capture(pushSlot, bunjo);
    // Pibbo alone stands in slot 2 and gives it up to Bunjo. His entry keeps its place in the list
    // and only its slot changes from 2 to 1.
    EXPECT_EQ(Holders(activity),
              (std::vector<std::string>{"actor_character_pibbo 1", "actor_character_bunjo 2"}));
    Frames(2);
    // The move is checked on the hero himself, at x = -1, because a new slot number alone would
    // leave him standing at x = 1.
    EXPECT_LT((pibbo.actor->Transform()->position() - engine::Vector3(-1, 0, 8)).magnitude(),
              0.01f);
}

TEST_F(CaveBirdTest, AHolderTappedOrDraggedAwayTakesItsCountWithIt) {
    auto* activity = AtTheDoor();
    Capture(pushSlot, zinni);
    Seconds(0.6);
    zinni.actor->NotifyOnActorTapped();
    EXPECT_EQ(activity->SlotsFilledCount(), 0);
    EXPECT_TRUE(activity->Holders().empty());
    // He is put on the Reset anchor within the tap call itself, as no frame runs before this
    // check.
    EXPECT_EQ(zinni.actor->Transform()->position(), engine::Vector3(0, 0, 4));
    Capture(pushSlot, bunjo);  // the first placement again
    EXPECT_EQ(activity->SlotsFilledCount(), 1);
    // The count went 1, 0, 1, so Bunjo is a first holder again and the lead passes on once more,
    // this time to Zinni.
    EXPECT_EQ(party->CallsOf("leader ").back(), testkit::levels::kZinniName);
    Seconds(0.6);
    bunjo.actor->NotifyOnActorDragStarted();
    EXPECT_EQ(activity->SlotsFilledCount(), 0);
    // Zinni left the list with the earlier tap. Counting him off again would take the count from 0
    // to -1.
    zinni.actor->NotifyOnActorTapped();  // no longer a holder: nothing more is taken off
    EXPECT_EQ(activity->SlotsFilledCount(), 0);
}

TEST_F(CaveBirdTest, ACaptureOfNoHeroCountsNothingAndReArmsThePushSlot) {
    auto* activity = AtTheDoor();
    auto* stone = engine::SceneObject::Create("Stone");
    stone->SetActive(false);
    auto* other = stone->AddComponent<Game::Interaction::Actors::Actor>();
    other->SetName("actor_stone");
    auto* captured =
        stone->AddComponent<Game::Interaction::Performers::SimpleOnCapturedActionPerformer>();
    captured->SetActionConfig(Action("onCaptured"));
    other->SetActionPerformers({captured});
    stone->SetActive(true);
    auto context = std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>();
    // Added under "held", so the place's filter accepts the stone and the capture really runs. It
    // is the activity that has to notice that the captured actor is no hero.
    context->Add("held", other, {});
    other->PerformAction("onCaptured", context);
    pushSlot->PerformAction("capture", context);
    EXPECT_EQ(activity->SlotsFilledCount(), 0);
    EXPECT_TRUE(activity->Holders().empty());
    // The stone's capture is ended by hand, since the activity counted nothing for it. Bunjo is
    // then captured without the usual 0.6 s wait, and the count goes from 0 to 1.
    pushSlot->CancelAction("capture");
    Capture(pushSlot, bunjo);  // still armed
    EXPECT_EQ(activity->SlotsFilledCount(), 1);
}

TEST_F(CaveBirdTest, LeavingMidIntroductionStopsTheBirdsChain) {
    auto* activity = Make(config);
    activity->Activate();
    Seconds(1.5);
    activity->Deactivate();
    // Long enough for any step still pending from the introduction to show itself, as a changed
    // state, a moved bird or a lock on the inputs.
    Seconds(20);
    EXPECT_EQ(activity->CurrentState(), State::Initialization);
    // Breaking off does not use up the first activation. The flag falls only when the introduction
    // gets far enough.
    EXPECT_TRUE(activity->FirstActivation());
    // Left by the door, where the reset put it: no late step walks it on.
    EXPECT_LT((bird.actor->Transform()->position() - engine::Vector3(0, 0, 8)).magnitude(), 0.05f);
    EXPECT_FALSE(interaction->IsLocked()) << ::testing::PrintToString(interaction->Holds());
}

TEST_F(CaveBirdTest, TheDoorPlacesHintOnlyAtTheirPositions) {
    auto* activity = Make(config);
    activity->Activate();
    party->leader = testkit::levels::kBunjoName;
    // Drops whatever the activation itself signalled, so the lists below hold only the calls made
    // here.
    signaling->calls.clear();
    activity->SignalSlotAt(1);
    activity->SignalSlotAt(3);
    EXPECT_TRUE(signaling->calls.empty());
    // Of the three positions tried only 2 gives a hint, and it points at the put-rock place. The
    // rock's own hint goes to its visual object, not to the rock actor. Both are signalled and
    // resumed in the same order.
    activity->SignalSlotAt(2);
    activity->SignalRock();
    EXPECT_EQ(signaling->CallsOf("signal "),
              (std::vector<std::string>{"actor_put_rock", "RockVisual"}));
    EXPECT_EQ(signaling->CallsOf("resume "),
              (std::vector<std::string>{"actor_put_rock", "RockVisual"}));
    activity->BirdActorTapped(rock);  // not the bird: nothing
    activity->OnActorTapped(rock);    // the leader walks to the rock
    Seconds(0.5);
    EXPECT_TRUE(bunjo.movement->IsMoving());
}

TEST_F(CaveBirdTest, UnusableConfigOrActorsAreNamed) {
    // A config of the base type with a camera the level knows, so its type is the one thing wrong
    // with it. The error is there after Make, before any activation.
    auto* other =
        engine::ConfigAsset::CreateInstance<Game::Levels::Activities::Config::ActivityConfig>();
    other->SetMainCameraId("cave_camera");
    auto* inert = Make(other);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config"));
    inert->Activate();
    EXPECT_TRUE(signaling->registrations.empty());
    EXPECT_FALSE(interaction->IsLocked());
    // An activity that never got going must still accept being deactivated.
    inert->Deactivate();

    // Here the config is right and only the bird's name leads to no actor. The error has to give
    // that name, and two seconds later the inputs must not be held by an introduction that has no
    // bird.
    auto* activity = Make(config, "actor_missing_bird");
    activity->Activate();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find actor: actor_missing_bird"));
    Seconds(2);
    EXPECT_FALSE(interaction->IsLocked());
}

}  // namespace
}  // namespace ForestTests
