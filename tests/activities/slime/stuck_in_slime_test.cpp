// The stuck-in-slime area on the level kit: the vehicle taking the lever pieces from its trigger,
// the plank's pile and tilt, the sticky slime, and the activity's rounds, checks and re-entry.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/slime/stuck_in_slime/sticky_slime_character_actor.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_activity.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_activity_config.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_fulcrum.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_plank.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_vehicle_controller.h"
#include "engine/content/config_asset.h"
#include "engine/events/subscribe.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/environment/anchor_component.h"
#include "tests/kit/levels/level_kit.h"

namespace SlimeTests {

// A carried piece's performer: the test sets who carries it.
class TestCapturable : public Game::Interaction::Performers::ActionPerformerBase,
                       public Game::Interaction::Performers::ICapturable {
    ENGINE_OBJECT(TestCapturable, Game::Interaction::Performers::ActionPerformerBase)
public:
    Game::Interaction::Performers::ICapturer* capturer = nullptr;
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr&) override { return true; }
    bool IsBeingCaptured() const override { return capturer != nullptr; }
    int CapturerPriority() const override { return 0; }
    Game::Interaction::Performers::ICapturer* Capturer() const override { return capturer; }
    void CallDibs(Game::Interaction::Performers::ICapturer* by) override { capturer = by; }
    void UncallDibs() override { capturer = nullptr; }
    bool WasDibsCalled() const override { return capturer != nullptr; }
};

ENGINE_REGISTER(TestCapturable, Game::Interaction::Performers::ActionPerformerBase,
                "SlimeTests.TestCapturable")

// The blob's capture: holds the actor a test names, started when performed, finished when
// cancelled.
class TestHold : public Game::Interaction::Performers::ActionPerformerBase,
                 public Game::Interaction::Performers::ICapturer {
    ENGINE_OBJECT(TestHold, Game::Interaction::Performers::ActionPerformerBase)
public:
    IActor* held = nullptr;
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr&) override { return !IsPerforming(); }
    void PerformAction(const ActionInfoPtr& info) override {
        ActionPerformerBase::PerformAction(info);
        RaiseActionEvent(Game::Interaction::Actors::Actions::ActionStatus::Started);
    }
    int Priority() const override { return 0; }
    bool IsCapturing(const std::string&) const override { return held != nullptr; }
    void SetPriority(int) override {}
    bool IsFull() const override { return held != nullptr; }
    IActor* Captured() const override { return held; }
    engine::Transform* GetTransformForActor(IActor*) override { return nullptr; }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(Game::Interaction::Performers::ICapturable*) override {}
    void Unconstrain() override {}
};

ENGINE_REGISTER(TestHold, Game::Interaction::Performers::ActionPerformerBase, "SlimeTests.TestHold")

namespace {

using engine::SceneObject;
using Game::Interaction::Actors::Actor;
using namespace Tamblin::Activities::RevavEzadi::StuckInSlime;

// A hero's hands holding a piece.
struct Hands : Game::Interaction::Performers::ICapturer {
    Game::Interaction::Actors::IActor* hero = nullptr;
    Game::Interaction::Actors::IActor* held = nullptr;
    Game::Interaction::Actors::IActor* Actor() const override { return hero; }
    int Priority() const override { return 0; }
    bool IsCapturing(const std::string&) const override { return held != nullptr; }
    void SetPriority(int) override {}
    bool IsFull() const override { return held != nullptr; }
    Game::Interaction::Actors::IActor* Captured() const override { return held; }
    engine::Transform* GetTransformForActor(Game::Interaction::Actors::IActor*) override {
        return nullptr;
    }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(Game::Interaction::Performers::ICapturable*) override {}
    void Unconstrain() override {}
};

struct Piece {
    Actor* actor = nullptr;
    TestCapturable* capturable = nullptr;
    engine::Collider* collider = nullptr;  // on a child, as content has it
};

class StuckInSlimeTest : public testkit::levels::LevelFixture {
protected:
    StuckInSlimeTest() { cameras->known = {"main", "stuck_cam"}; }

    // The heroes as the content has them: tagged "pc", a collider on the hero's own object.
    void AddTaggedHeroes() {
        testkit::levels::HeroOptions options;
        options.beforeActivation = [](testkit::levels::TestHero& h) {
            h.actor->SetTags({"pc"});
            h.object->AddComponent<engine::CapsuleCollider>();
        };
        AddHeroes(options);
    }

    // A piece with its actor on its own object and its collider on a child.
    template <class T>
    Piece MakePiece(const std::string& name, const std::string& tag, T*& component,
                    SceneObject* parent = nullptr) {
        auto* object = SceneObject::Create(name);
        object->SetActive(false);
        if (parent) object->transform()->SetParent(parent->transform());
        Piece piece;
        piece.actor = object->AddComponent<Actor>();
        piece.actor->SetName(name);
        piece.actor->SetTags({tag});
        piece.capturable = object->AddComponent<TestCapturable>();
        piece.actor->SetActionPerformers(
            {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(piece.capturable)});
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::BoxCollider>();
        component = object->AddComponent<T>();
        component->SetParts(piece.actor, object->GetComponent<engine::Rigidbody>(),
                            object->GetComponent<engine::BoxCollider>(), nullptr);
        auto* child = SceneObject::Create(name + "Collider");
        child->transform()->SetParent(object->transform());
        piece.collider = child->AddComponent<engine::BoxCollider>();
        return piece;
    }

    engine::Transform* Place(const std::string& name, engine::Vector3 at,
                             SceneObject* parent = nullptr) {
        auto* t = SceneObject::Create(name)->transform();
        if (parent) t->SetParent(parent->transform());
        t->SetPosition(at);
        return t;
    }

    StuckInSlimeVehicleController* MakeVehicle(const std::string& name, bool truck,
                                               SceneObject* holder = nullptr) {
        auto* object = SceneObject::Create(name);
        object->SetActive(false);
        if (holder) object->transform()->SetParent(holder->transform());
        auto* actor = object->AddComponent<Actor>();
        actor->SetName("actor_" + name);
        auto* vehicle = object->AddComponent<StuckInSlimeVehicleController>();
        StuckInSlimeVehicleController::Parts parts;
        parts.isTruck = truck;
        parts.actor = actor;
        parts.barrel = Place(name + "Barrel", {1, 0, -8}, object);
        parts.cone = Place(name + "Cone", {2, 0, -8}, object);
        parts.stool = Place(name + "Stool", {3, 0, -8}, object);
        parts.barrier = Place(name + "Barrier", {4, 0, -8}, object);
        parts.plank = Place(name + "Plank", {0, 1, -9}, object);
        vehicle->SetParts(parts);
        return vehicle;
    }
};

// --- the vehicle takes the pieces ------------------------------------------------------------

class VehicleTest : public StuckInSlimeTest {
protected:
    VehicleTest() {
        AddTaggedHeroes();
        vehicle = MakeVehicle("Truck", true);
        vehicle->sceneObject()->SetActive(true);
        fulcrumPiece = MakePiece("Barrel", StuckInSlimeVehicleController::LeverFulcrumTag, fulcrum);
        fulcrumPiece.actor->sceneObject()->SetActive(true);
        fulcrum->Initialize(vehicle->GetLeverFulcrumAssemblePosition(fulcrum->GetKind()));
        plankPiece = MakePiece("Plank", StuckInSlimeVehicleController::LeverPlankTag, plank);
        plank->SetSystems(
            std::shared_ptr<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>(
                cameras),
            std::shared_ptr<
                Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>(
                party),
            std::shared_ptr<
                Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem>(
                interaction));
        plankPiece.actor->sceneObject()->SetActive(true);
        vehicle->Initialize();
        auto add = [&](auto& list, auto name) { return [&list, name] { list.push_back(name); }; };
        subs.push_back(
            engine::Subscribe(vehicle, &StuckInSlimeVehicleController::AddOnLeverFulcrumPositioned,
                              &StuckInSlimeVehicleController::RemoveOnLeverFulcrumPositioned,
                              StuckInSlimeVehicleController::Handler(add(events, "fulcrum"))));
        subs.push_back(
            engine::Subscribe(vehicle, &StuckInSlimeVehicleController::AddOnLeverPlankPositioned,
                              &StuckInSlimeVehicleController::RemoveOnLeverPlankPositioned,
                              StuckInSlimeVehicleController::Handler(add(events, "plank"))));
        subs.push_back(engine::Subscribe(
            vehicle, &StuckInSlimeVehicleController::AddOnLeverPlankWronglyPositioned,
            &StuckInSlimeVehicleController::RemoveOnLeverPlankWronglyPositioned,
            StuckInSlimeVehicleController::CharacterHandler(
                [this](Tamblin::Levels::Characters::CharacterComponent* hero) {
                    events.push_back("wrong " + hero->Name());
                })));
    }
    void Carry(Piece& piece, testkit::levels::TestHero& hero) {
        hands.hero = hero.actor;
        hands.held = piece.actor;
        piece.capturable->capturer = &hands;
    }

    StuckInSlimeVehicleController* vehicle = nullptr;
    StuckInSlimeLeverFulcrum* fulcrum = nullptr;
    StuckInSlimeLeverPlank* plank = nullptr;
    Piece fulcrumPiece, plankPiece;
    Hands hands;
    std::vector<std::string> events;
    std::vector<engine::Subscription> subs;
};

TEST_F(VehicleTest, PiecesAreTakenInOrderFromTheTriggerOnly) {
    // A carried plank first: refused, with the carrier named, every time it enters.
    Carry(plankPiece, bunjo);
    vehicle->OnTriggerEnter(plankPiece.collider);
    vehicle->OnTriggerEnter(plankPiece.collider);
    // A dragged plank first: nothing.
    plankPiece.capturable->capturer = nullptr;
    vehicle->OnTriggerEnter(plankPiece.collider);
    // A collider without a parent actor: ignored.
    vehicle->OnTriggerEnter(bunjo.object->GetComponent<engine::Collider>());
    EXPECT_THAT(events, ::testing::ElementsAre("wrong actor_character_bunjo",
                                               "wrong actor_character_bunjo"));
    EXPECT_FALSE(vehicle->IsLeverPlankAssembled());

    vehicle->OnTriggerEnter(fulcrumPiece.collider);
    EXPECT_TRUE(vehicle->IsLeverFulcrumAssembled());
    EXPECT_EQ(fulcrum->transform()->position(), engine::Vector3(1, 0, -8));  // the barrel place
    EXPECT_TRUE(fulcrum->Rigidbody()->isKinematic());
    vehicle->OnTriggerEnter(plankPiece.collider);
    EXPECT_THAT(events, ::testing::ElementsAre("wrong actor_character_bunjo",
                                               "wrong actor_character_bunjo", "fulcrum",
                                               "plank"));  // raised inside the placing call
    EXPECT_EQ(plankPiece.actor->transform()->position(), engine::Vector3(0, 1, -9));
    // Held in its place for a second.
    plankPiece.actor->transform()->SetPosition({5, 5, 5});
    Frames(3);
    EXPECT_EQ(plankPiece.actor->transform()->position(), engine::Vector3(0, 1, -9));
    Seconds(1.1);
    plankPiece.actor->transform()->SetPosition({5, 5, 5});
    Frames(2);
    EXPECT_EQ(plankPiece.actor->transform()->position(), engine::Vector3(5, 5, 5));
    vehicle->OnTriggerEnter(fulcrumPiece.collider);  // a second fulcrum: ignored
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(VehicleTest, FulcrumPlacesByKindAndUnknownKindsTakeTheBarrels) {
    struct Case {
        FulcrumType kind;
        float x;
    };
    for (auto [kind, x] :
         {Case{FulcrumType::Barrel, 1}, Case{FulcrumType::Cone, 2}, Case{FulcrumType::Stool, 3},
          Case{FulcrumType::Barrier, 4}, Case{static_cast<FulcrumType>(9), 1}})
        EXPECT_FLOAT_EQ(vehicle->GetLeverFulcrumAssemblePosition(kind)->position().x, x);
}

TEST_F(VehicleTest, HeroesEnteringThePlankTakeTheNextPlaceAtOnce) {
    bool freed = false;
    subs.push_back(
        engine::Subscribe(vehicle, &StuckInSlimeVehicleController::AddOnVehicleUnstuck,
                          &StuckInSlimeVehicleController::RemoveOnVehicleUnstuck,
                          StuckInSlimeVehicleController::Handler([&] { freed = true; })));
    vehicle->StuckCar(true);
    plank->SetIsPilingVorbos(vehicle);
    EXPECT_FALSE(plank->IsPilingVorbo());
    Seconds(0.6);
    ASSERT_TRUE(plank->IsPilingVorbo());
    int filled = 0;
    subs.push_back(engine::Subscribe(plank, &StuckInSlimeLeverPlank::AddOnPlankPositionFilled,
                                     &StuckInSlimeLeverPlank::RemoveOnPlankPositionFilled,
                                     Quillmoth::Core::Delegate<>([&] { ++filled; })));
    auto heroCollider = [](testkit::levels::TestHero& h) {
        return h.object->GetComponent<engine::Collider>();
    };
    plank->OnTriggerEnter(heroCollider(zinni));
    plank->OnTriggerEnter(heroCollider(zinni));  // once on the plank
    EXPECT_TRUE(plank->IsCharacterOnPlank(zinni.character));
    EXPECT_EQ(plank->CharactersOnPlank(), 1);
    EXPECT_TRUE(interaction->IsLocked());
    EXPECT_EQ(party->leader, "actor_character_bunjo");  // the first hero off the plank leads
    plank->OnTriggerEnter(heroCollider(bunjo));
    EXPECT_EQ(plank->CharactersOnPlank(), 2);
    // The next free place, and no place past the three.
    EXPECT_EQ(plank->PlankPositionToSignal(1), nullptr);
    plank->RemoveCharacter(bunjo.character);
    EXPECT_EQ(plank->CharactersOnPlank(), 1);
    plank->OnTriggerEnter(heroCollider(bunjo));
    plank->OnTriggerEnter(heroCollider(pibbo));
    EXPECT_EQ(plank->CharactersOnPlank(), 3);
    EXPECT_EQ(party->leader, "actor_character_pibbo");  // all on: the leader stays
    EXPECT_FALSE(freed);  // freed by the third landing, not by entering
    EXPECT_EQ(filled, 0);
    plank->Unstuck();
    EXPECT_EQ(plank->CharactersOnPlank(), 0);
    EXPECT_FALSE(plank->IsPilingVorbo());
}

// --- the sticky slime ----------------------------------------------------------------------

class StickySlimeTest : public StuckInSlimeTest {
protected:
    StickySlimeTest() {
        AddTaggedHeroes();
        auto* object = SceneObject::Create("Blob");
        object->SetActive(false);
        object->transform()->SetPosition({0, 0, -5});
        blob = object->AddComponent<StickySlimeCharacterActor>();
        blob->SetName("actor_blob");
        hold = object->AddComponent<TestHold>();
        blob->SetActionPerformers(
            {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(hold)});
        blob->SetSystems(
            std::shared_ptr<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>(
                cameras),
            std::shared_ptr<
                Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem>(
                signaling));
        object->SetActive(true);
        blob->SetOnTargetStuck([this](Game::Interaction::Actors::IActor* a) {
            stuck.push_back(a ? a->Name() : "none");
        });
        Frames(1);  // Start finds the capture performer
    }
    void Capture(Game::Interaction::Actors::IActor* actor) {
        hold->held = actor;
        blob->PerformAction(
            hold->ActionId(),
            std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>());
    }
    StickySlimeCharacterActor* blob = nullptr;
    TestHold* hold = nullptr;
    std::vector<std::string> stuck;
};

TEST_F(StickySlimeTest, CapturedHeroIsPulledInAndHintedWhileHeld) {
    Capture(bunjo.actor);
    EXPECT_TRUE(log.Matches("On capture START .* : capturee : actor_character_bunjo"))
        << log.Dump();
    EXPECT_TRUE(signaling->IsRegistered(blob));
    EXPECT_FALSE(signaling->IsActive(blob));  // resumed once the pull is over
    Seconds(0.4);
    EXPECT_THAT(stuck, ::testing::ElementsAre("actor_character_bunjo"));
    EXPECT_TRUE(signaling->IsActive(blob));
    EXPECT_NEAR(bunjo.object->transform()->position().x, 0, 0.05f);
    hold->CancelAction();
    EXPECT_FALSE(signaling->IsRegistered(blob));
}

TEST_F(StickySlimeTest, ACapturedActorWithoutAHeroIsAnErrorAndThePullStillCompletes) {
    auto* thing = SceneObject::Create("Thing")->AddComponent<Actor>();
    thing->SetName("thing");
    Capture(thing);
    Seconds(0.4);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "character stuck doesn't have a CharacterComponent."))
        << log.Dump();
    EXPECT_THAT(stuck, ::testing::ElementsAre("thing"));
}

TEST_F(StickySlimeTest, VehicleSlimeObstacleFollowsStuckAndFree) {
    auto* object = SceneObject::Create("Puddle");
    auto* puddle = object->AddComponent<StickySlimeVehicleActor>();
    auto* obstacle = object->AddComponent<engine::NavMeshObstacle>();
    puddle->SetParts(nullptr, obstacle);
    obstacle->SetEnabled(false);
    puddle->EnableNavMesh();
    EXPECT_TRUE(obstacle->enabled());
    puddle->CaptureVehicle();
    puddle->FreeVehicle();
    EXPECT_FALSE(obstacle->enabled());
}

// --- the activity --------------------------------------------------------------------------

class ActivityTest : public StuckInSlimeTest {
protected:
    using Parts = testkit::levels::LevelFixture::ActivityParts<StuckInSlimeActivity>;

    ActivityTest() {
        AddTaggedHeroes();
        party->leader = "actor_character_zinni";
        config = engine::ConfigAsset::CreateInstance<StuckInSlimeActivityConfig>();
        config->SetMainCameraId("main");
        config->CarStuckCameraId = "stuck_cam";
        templates = SceneObject::Create("Templates");
        templates->SetActive(false);
        config->StuckVehiclePrefab = {MakeVehicle("Truck", true, templates)->sceneObject(),
                                      MakeVehicle("Car", false, templates)->sceneObject()};
        StuckInSlimeLeverFulcrum* fulcrumTemplate = nullptr;
        auto piece =
            MakePiece("Barrel", StuckInSlimeActivity::LeverFulcrumTag, fulcrumTemplate, templates);
        piece.actor->sceneObject()->SetActive(true);  // active under the inactive holder
        config->FulcrumPrefab = {piece.actor->sceneObject()};
    }

    Parts Make(int leverAnchors = 3) {
        return MakeActivity<StuckInSlimeActivity>("stuck", config, [&](Parts& p) {
            StuckInSlimeActivity::Parts parts;
            auto anchorsOf = [&](const std::string& name, int n) {
                auto* object = SceneObject::Create(name);
                object->transform()->SetParent(p.object->transform());
                auto* anchors = object->AddComponent<StuckInSlimeActivity::Anchors>();
                std::vector<StuckInSlimeActivity::Anchor*> list;
                for (int i = 0; i < n; ++i) {
                    auto* a = SceneObject::Create(name + std::to_string(i))
                                  ->AddComponent<StuckInSlimeActivity::Anchor>();
                    a->transform()->SetPosition({static_cast<float>(i) * 2 - 2, 0, -6});
                    list.push_back(a);
                }
                anchors->SetAnchors(list);
                return anchors;
            };
            parts.frontOfVehicleAnchors = anchorsOf("FrontOfVehicle", 3);
            parts.frontOfLeverAnchors = anchorsOf("FrontOfLever", leverAnchors);
            parts.vehicleStartPosition = Place("Start", {-20, 0, -8}, p.object);
            auto* puddle = SceneObject::Create("Puddle");
            puddle->transform()->SetParent(p.object->transform());
            puddle->transform()->SetPosition({0, 0, -8});
            parts.vehicleSlime = puddle->AddComponent<StickySlimeVehicleActor>();
            parts.fulcrumAssemblePosition = Place("FulcrumPlace", {1, 0, -8}, p.object);
            auto plankPiece =
                MakePiece("Plank", StuckInSlimeActivity::LeverPlankTag, plank, p.object);
            plankPiece.actor->transform()->SetPosition({3, 0, -10});
            plankPiece.actor->sceneObject()->SetActive(true);
            StuckInSlimeLeverPlank::Parts plankParts;
            for (int i = 0; i < 3; ++i)
                plankParts.plankPositions[static_cast<std::size_t>(i)] =
                    Place("PlankPlace" + std::to_string(i), {0, 1, -9}, p.object);
            plank->SetPlankParts(plankParts);
            parts.plank = plank;
            fakeTruck = SceneObject::Create("FakeTruck");
            parts.fakeTruck = fakeTruck.get();
            p.activity->SetParts(parts);
        });
    }

    StuckInSlimeActivityConfig* config = nullptr;
    SceneObject* templates = nullptr;
    engine::Ref<SceneObject> fakeTruck;  // the activity destroys it
    StuckInSlimeLeverPlank* plank = nullptr;
};

TEST_F(ActivityTest, AConfigOfAnotherTypeLeavesTheAreaInert) {
    auto* other =
        engine::ConfigAsset::CreateInstance<Game::Levels::Activities::Config::ActivityConfig>();
    other->SetMainCameraId("main");
    auto parts = MakeActivity<StuckInSlimeActivity>("stuck", other);
    Frames(1);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config")) << log.Dump();
    parts.activity->Activate();
    EXPECT_TRUE(parts.activity->IsActive());
    EXPECT_FALSE(parts.activity->HasStateMachine());
    EXPECT_FALSE(interaction->IsLocked());
    parts.activity->Deactivate();
}

TEST_F(ActivityTest, MissingContentIsNamedAndNoRoundStarts) {
    struct Case {
        std::function<void()> spoil;
        std::string field;
        int leverAnchors = 3;
    };
    const std::vector<Case> cases{
        {[&] { config->StuckVehiclePrefab.pop_back(); }, "StuckVehiclePrefab"},
        {[&] { config->FulcrumPrefab.clear(); }, "FulcrumPrefab"},
        {[&] { config->StuckVehiclePrefab[1] = SceneObject::Create("Bare"); },
         "StuckVehiclePrefab 1"},
        {[] {}, "_frontOfLeverAnchors", 2},
    };
    for (const auto& c : cases) {
        const auto savedVehicles = config->StuckVehiclePrefab;
        const auto savedFulcrums = config->FulcrumPrefab;
        c.spoil();
        log.Clear();
        auto parts = Make(c.leverAnchors);
        Frames(1);
        EXPECT_TRUE(log.Matches("\\[StuckInSlimeActivity\\] stuck: " + c.field)) << log.Dump();
        parts.activity->Activate();
        EXPECT_FALSE(parts.activity->HasStateMachine()) << c.field;
        EXPECT_EQ(parts.activity->CurrentVehicle(), nullptr);
        EXPECT_FALSE(interaction->IsLocked());
        parts.activity->Deactivate();
        engine::Object::Destroy(parts.object);
        config->StuckVehiclePrefab = savedVehicles;
        config->FulcrumPrefab = savedFulcrums;
        Frames(1);
    }
}

TEST_F(ActivityTest, FirstRoundUsesTheTruckAtThePuddleAndMakesEverythingOnce) {
    completion->completed = true;  // a later playthrough: no walk
    auto parts = Make();
    Frames(1);
    auto* activity = parts.activity;
    activity->Activate();
    ASSERT_NE(activity->Truck(), nullptr);
    EXPECT_EQ(activity->CurrentVehicle(), activity->Truck());
    EXPECT_EQ(activity->Car(), nullptr);
    EXPECT_TRUE(activity->IsVehicleStuck());
    EXPECT_EQ(activity->Truck()->transform()->position(),
              engine::Vector3(0.237f, 1.1f, -8 - 1.077f));
    Frames(1);
    EXPECT_FALSE(static_cast<bool>(fakeTruck));
    EXPECT_TRUE(interaction->IsLocked());  // until the build phase
    auto* fulcrum = activity->Fulcrum();
    ASSERT_NE(fulcrum, nullptr);

    // Leaving and coming back before the introduction ended: the same set-up again, nothing
    // made or registered twice.
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    activity->Activate();
    EXPECT_EQ(activity->Fulcrum(), fulcrum);
    const auto& registered = level->trace();
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "actor register actor_Truck"), 1)
        << ::testing::PrintToString(registered);
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "actor register Barrel"), 1)
        << ::testing::PrintToString(registered);

    Seconds(1.6);  // the build phase 1.5 s after the introduction
    EXPECT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(activity->IsFirstActivation());

    // Leaving in the build phase keeps the round and leaves nothing locked.
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(fulcrum->sceneObject()->activeSelf());  // hidden while away
    activity->Activate();
    EXPECT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge);
    EXPECT_TRUE(fulcrum->sceneObject()->activeSelf());
    EXPECT_EQ(activity->CurrentVehicle(), activity->Truck());
}

}  // namespace
}  // namespace SlimeTests
