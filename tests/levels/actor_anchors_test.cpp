// Anchors: the activity's registry, and putting an actor at a named or random anchor (a carried
// actor is let go first, its body stopped).
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/content/config_asset.h"
#include "engine/core/errors.h"
#include "engine/di/di_container.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/performers/action_performer_base.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/environment/actor_anchors_registry.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

namespace {

using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::ActionStatus;
using Game::Interaction::Actors::Roles::ActorRoleConfig;
using Game::Levels::Internal::Systems::Anchors::AnchorComponent;
using Game::Levels::Internal::Systems::Anchors::ActorAnchors::IActorAnchors;
using Game::Levels::Internal::Systems::Anchors::Registry::ActorAnchorsRegistry;
using Game::Levels::Internal::Systems::Anchors::Registry::IActorAnchorsRegistry;
using Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;

// Being carried: starts when asked and runs until cancelled.
class CarriedPerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(CarriedPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Refuses a second start while the first is still running.
    bool CanPerform(const ActionInfoPtr&) override { return !IsPerforming(); }
    // No end status is raised here, so the action counts as performing until something else
    // cancels it. That is what lets a test see whether placing the actor ended it.
    void PerformAction(const ActionInfoPtr& info) override {
        ActionPerformerBase::PerformAction(info);
        RaiseActionEvent(ActionStatus::Started);
    }
};
ENGINE_REGISTER(CarriedPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "LevelsTests.CarriedPerformer")

// The kit's level context, with the activity's anchors registry.
class ActorAnchorsTest : public testkit::levels::LevelFixture {
protected:
    ActorAnchorsTest() {
        // Bound before any component is injected, and kept in a shared pointer, so the tests look
        // into the same registry that the components register with.
        container.Bind<IActorAnchorsRegistry>().FromInstance(registry).AsSingle();

        // One config object links both sides: the performer carries it out, and the role given to
        // the anchors names it as the action to end before an actor is placed.
        carried = engine::ConfigAsset::CreateInstance<ActionConfig>();
        carried->SetId("carried");
        role = engine::ConfigAsset::CreateInstance<ActorRoleConfig>();
        role->SetAction(carried);
    }

    // An actor with a body, able to be carried.
    Actor* MakeActor(const std::string& name) {
        auto* go = engine::SceneObject::Create(name);
        // Inactive until the name, the performer and the injected dependencies are in place.
        go->SetActive(false);
        go->AddComponent<engine::Rigidbody>();
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        auto* performer = go->AddComponent<CarriedPerformer>();
        performer->SetActionConfig(carried);
        actor->SetActionPerformers(
            {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(performer)});
        container.Inject(*actor);
        go->SetActive(true);
        // Anchors find their actor through the level by name; without this step a placement logs
        // an error and moves nothing.
        level->RegisterActor(actor);
        return actor;
    }

    // The scene object's name is the only name given here, so it is the one that named lookups
    // have to match. The yaw is in degrees about the y axis.
    AnchorComponent* MakeAnchor(const std::string& name, const engine::Vector3& position,
                                float yaw = 0) {
        auto* anchor = engine::SceneObject::Create(name)->AddComponent<AnchorComponent>();
        anchor->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        return anchor;
    }

    ActorAnchorsComponent* MakeAnchors(const std::string& actorName,
                                       std::vector<AnchorComponent*> anchors) {
        // The parent and child names make up the scene path "Activity/Anchors" that the error
        // texts are expected to contain.
        auto* parent = engine::SceneObject::Create("Activity");
        auto* go = engine::SceneObject::Create("Anchors");
        go->transform()->SetParent(parent->transform());
        go->SetActive(false);
        auto* component = go->AddComponent<ActorAnchorsComponent>();
        component->SetActorName(actorName);
        component->SetCapturableRole(role);
        component->SetAnchors(std::move(anchors));
        container.Inject(*component);
        // Switching the object on registers the component under its actor's name, so name and
        // registry must be set before this.
        go->SetActive(true);
        return component;
    }

    std::shared_ptr<ActorAnchorsRegistry> registry = std::make_shared<ActorAnchorsRegistry>();
    ActionConfig* carried = nullptr;
    ActorRoleConfig* role = nullptr;
};

TEST_F(ActorAnchorsTest, RegistersWhileEnabledAndRefusesASecondForTheName) {
    // An empty anchor list is no obstacle to registering; it matters only when an anchor has to be
    // picked.
    auto* anchors = MakeAnchors("actor_rope", {});
    IActorAnchors* found = nullptr;
    ASSERT_TRUE(registry->TryGetActorAnchorsSystem("actor_rope", found));
    EXPECT_EQ(found, anchors);

    // A second one for the name is refused (the engine logs the error) and leaves the first.
    auto* second = MakeAnchors("actor_rope", {});
    // Here the refusal happens while the component is being enabled and ends up in the log. The
    // direct call to Register at the end of the test throws to its caller instead.
    EXPECT_TRUE(log.Matches("Anchors are registered already for actor: actor_rope"));
    // The second component never got the entry, so disabling it must not remove the one the first
    // still holds under the same name.
    second->SetEnabled(false);
    ASSERT_TRUE(registry->TryGetActorAnchorsSystem("actor_rope", found));
    EXPECT_EQ(found, anchors);

    anchors->SetEnabled(false);
    EXPECT_FALSE(registry->TryGetActorAnchorsSystem("actor_rope", found));
    // The pointer held the first component until now, so null shows that a miss overwrites it.
    EXPECT_EQ(found, nullptr);
    registry->Unregister("actor_rope");  // absent: nothing
    // The name is free again, so this succeeds. The next call is refused although it passes the
    // same component: the check goes by name, not by object.
    registry->Register("actor_rope", anchors);
    EXPECT_THROW(registry->Register("actor_rope", anchors), std::invalid_argument);
}

TEST_F(ActorAnchorsTest, NamedAnchorLetsACarriedActorGoAndStopsItsBody) {
    auto* actor = MakeActor("actor_vehicle");
    auto* anchors = MakeAnchors(
        "actor_vehicle", {MakeAnchor("start", {1, 0, 0}), MakeAnchor("finish", {5, 0, 2}, 90)});
    actor->PerformAction(
        "carried", std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>());
    // Without this the later check that the action has ended could pass for an action that never
    // began.
    ASSERT_TRUE(actor->IsActionPerforming("carried"));
    auto* body = actor->sceneObject()->GetComponent<engine::Rigidbody>();
    // A body in motion, so that the zero velocity below can only come from the placement.
    body->SetVelocity({0, 3, 0});

    anchors->PositionActorInNamedAnchor("finish");

    EXPECT_FALSE(actor->IsActionPerforming("carried"));
    EXPECT_EQ(body->velocity(), engine::Vector3::zero());
    EXPECT_EQ(actor->transform()->position(), engine::Vector3(5, 0, 2));
    // The angle is read back from a quaternion and carries rounding, hence the tolerance.
    EXPECT_NEAR(actor->transform()->eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(anchors->GetNamedAnchorTransform("start")->position(), engine::Vector3(1, 0, 0));
    // Positions come back in the order in which the anchors were listed.
    EXPECT_EQ(anchors->GetPositionsFromAnchors(),
              (std::vector<engine::Vector3>{{1, 0, 0}, {5, 0, 2}}));
}

TEST_F(ActorAnchorsTest, BadNamesAndMissingThingsAreReported) {
    auto* actor = MakeActor("actor_vehicle");
    // The anchor is "Start" while the calls ask for "start", so the lookup has to respect case.
    auto* anchors = MakeAnchors("actor_vehicle", {MakeAnchor("Start", {1, 0, 0})});
    const std::string misspelt =
        "Failed to find anchor with name start on ActorAnchorsComponent for actor: "
        "actor_vehicle. scene path: Activity/Anchors";
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Both ways to reach a named anchor must fail with the same text.
    const Case cases[] = {
        {"place", [&] { anchors->PositionActorInNamedAnchor("start"); }},
        {"transform", [&] { anchors->GetNamedAnchorTransform("start"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Caught by hand because the whole message is compared, not just the type. The failure
        // line is reached only when the call did not throw.
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), misspelt);
        }
    }
    // The actor was never moved from the origin, so a failed lookup must leave it there.
    EXPECT_EQ(actor->transform()->position(), engine::Vector3::zero());

    // An actor the level does not know is logged and nothing moves.
    auto* stranger = MakeAnchors("actor_ghost", {MakeAnchor("A", {1, 0, 0})});
    stranger->PositionActorInRandomAnchor();
    stranger->PositionActorInNamedAnchor("A");
    // One error for each of the two calls. The count covers the whole test so far, so the
    // exceptions caught above must not have been logged as errors too.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find IActor :actor_ghost"));

    // No anchors to pick from: an error naming the object.
    auto* empty = MakeAnchors("actor_vehicle_2", {});
    try {
        empty->PositionActorInRandomAnchor();
        ADD_FAILURE() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "No anchors to pick from on ActorAnchorsComponent for actor: actor_vehicle_2. "
                  "scene path: Activity/Anchors");
    }
}

TEST_F(ActorAnchorsTest, RandomAnchorPicksEachOfTheAnchors) {
    auto* actor = MakeActor("actor_vehicle");
    auto* anchors =
        MakeAnchors("actor_vehicle", {MakeAnchor("A", {1, 0, 0}), MakeAnchor("B", {2, 0, 0})});
    // The anchors differ only in x, so x alone tells which one was picked.
    std::set<float> seen;
    // If both anchors are equally likely, 40 draws miss one of them with a chance of 2 times 0.5
    // to the 40th, about 2 in a trillion, so the test does not depend on a seed in practice.
    for (int i = 0; i < 40; ++i) {
        anchors->PositionActorInRandomAnchor();
        seen.insert(actor->transform()->position().x);
    }
    // Comparing the whole set also rules out a position that belongs to neither anchor. The floats
    // are exact because 1 and 2 are copied, not computed.
    EXPECT_EQ(seen, (std::set<float>{1, 2}));
}

}  // namespace
