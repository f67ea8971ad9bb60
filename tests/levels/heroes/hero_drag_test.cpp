// The hero under a finger: the lift, the flight or warp to each drag point, and the drop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/enum_name.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/core/not_implemented_exception.h"
#include "engine/physics/box_collider.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/performers/action_performer_base.h"
#include "levels/heroes/character_config.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
namespace {

using engine::ConfigAsset;
using engine::Vector3;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::Collections::ActionInfo;
using Game::Interaction::Actors::Colliders::CollidersProviderComponent;
using Game::Interaction::Actors::Roles::ActorRoleConfig;
using Game::Interaction::Performers::CharacterOnDragConfig;
using Game::Interaction::Performers::ICapturer;
using Game::Interaction::Performers::RaycastedDragContext;
using Mode = HeroParts::Mode;
using ::testing::ElementsAre;

// The hero's holding side: holds what a test gives it.
class Hand : public Game::Interaction::Performers::ActionPerformerBase, public ICapturer {
    ENGINE_OBJECT(Hand, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Not owned: it points at an actor living in the scene. Null means an empty hand, and the
    // capture queries below all derive from this one pointer.
    IActor* held = nullptr;
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    // The context is ignored, so only a performance already running makes the hand refuse.
    bool CanPerform(const ActionInfoPtr&) override { return !IsPerforming(); }
    int Priority() const override { return 0; }
    // The id is not looked at: with anything held, the answer is true for every id asked about.
    bool IsCapturing(const std::string&) const override { return held != nullptr; }
    IActor* Captured() const override { return held; }
    void SetPriority(int) override {}
    // One held thing fills the hand, so IsFull and IsCapturing give the same answer here.
    bool IsFull() const override { return held != nullptr; }
    engine::Transform* GetTransformForActor(IActor*) override { return nullptr; }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(Game::Interaction::Performers::ICapturable*) override {}
    void Unconstrain() override {}
};

ENGINE_REGISTER(Hand, Game::Interaction::Performers::ActionPerformerBase, "LevelsTests.Hand",
                t.Interface<ICapturer>())

class HeroDragTest : public testkit::WorldTest {
protected:
    // Everything the hero's drag needs is built first: floor, tagged camera, configs and the held
    // thing. The hero comes after them because its activation callback hands these objects over.
    HeroDragTest() {
        MakeFloor();
        auto* cameraObject = engine::SceneObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 5, -10});
        cameraObject->AddComponent<engine::Camera>();

        // This id is the one that shows up in the error text when a context has no actor in the
        // role, as in "Unable to find IActor:dragger".
        draggerRole->SetId("dragger");
        auto* capture = ConfigAsset::CreateInstance<ActionConfig>();
        capture->SetId("capture");
        config->Ground = {.MinSpeedFactor = 1,
                          .MaxSpeedFactor = 3,
                          .DistanceAtWhichMaxSpeedFactor = 4,
                          .MaxNavMeshQueryDistance = 2};
        config->Sky.SpeedFactor = 2;
        auto* characterConfig =
            ConfigAsset::CreateInstance<Tamblin::Levels::Characters::CharacterConfig>();
        // The sky offset lifts air points by one unit, so a drag to (1, 3, 2) should end at (1, 4,
        // 2). The ground offset is zero, so floor points keep their x and z.
        characterConfig->SetDrag({.SkyOffset = {0, 1, 0}, .GroundOffset = {0, 0, 0}});

        // The held thing: colliders on, a falling body.
        auto* thing = engine::SceneObject::Create("Thing");
        // The object is inactive while its parts are added, so that it becomes active with the
        // actor's name and the provider's three references already in place.
        thing->SetActive(false);
        auto* thingActor = thing->AddComponent<Actor>();
        thingActor->SetName("thing");
        held = thing->AddComponent<CollidersProviderComponent>();
        held->Rigidbody = thing->AddComponent<engine::Rigidbody>();
        held->MainCollider = thing->AddComponent<engine::BoxCollider>();
        held->OverlapCollider = thing->AddComponent<engine::BoxCollider>();
        thing->SetActive(true);
        // Colliders and gravity are set after activation. This is the state the drop has to bring
        // back, and it differs from the lifted state (colliders off, body kinematic), so a missing
        // restore shows up.
        held->ActivateAll();
        held->SetGravity(true);

        // The callback wires the drag performer before the hero is activated. It captures
        // constructor locals such as capture and thingActor by reference, so it must have run by
        // the time the constructor returns.
        hero = MakeHero(
            {.name = "actor_character_pibbo", .beforeActivation = [&](TestHero& h) {
                 h.colliders->MainCollider = h.object->AddComponent<engine::BoxCollider>();
                 hand = h.object->AddComponent<Hand>();
                 hand->SetActionConfig(capture);
                 hand->held = thingActor;
                 h.actor->SetActionPerformers({h.drag, hand});
                 auto* configs =
                     h.object
                         ->AddComponent<Tamblin::Levels::Characters::CharacterConfigComponent>();
                 configs->SetConfig(characterConfig);
                 h.drag->SetParts({.characterParty = party,
                                   .characterMovement = h.movement,
                                   .groundCheck = h.groundCheck,
                                   .collidersProvider = h.colliders,
                                   .characterConfig = configs});
                 h.drag->SetConfig(config);
                 h.drag->SetDraggerRole(draggerRole);
                 h.drag->SetCaptureAction(capture);
             }});
        // Each change is kept as a word, so a test can check both the order and that no change was
        // reported twice.
        hero.drag->AddOnDragChangedEvent(
            [this](bool dragged) { changes.push_back(dragged ? "lifted" : "dropped"); });

        auto* userObject = engine::SceneObject::Create("User");
        user = userObject->AddComponent<Actor>();
        user->SetName("actor_user");
    }

    // Touch id 4 is what the lift test reads back from the performer. With withDragger false, no
    // actor in the context carries the dragger role; the hero is still there, but with no roles.
    std::shared_ptr<ActionInfo> Context(bool withDragger = true) {
        auto info = std::make_shared<ActionInfo>();
        info->SetTouchId(4);
        if (withDragger) info->Add("user", user, {draggerRole});
        info->Add("hero", hero.actor, {});
        return info;
    }

    // Shared with the performer through SetParts, so the calls a test reads are those the
    // performer made on this same object.
    std::shared_ptr<FakeParty> party = std::make_shared<FakeParty>();
    ActorRoleConfig* draggerRole = ConfigAsset::CreateInstance<ActorRoleConfig>();
    CharacterOnDragConfig* config = ConfigAsset::CreateInstance<CharacterOnDragConfig>();
    CollidersProviderComponent* held = nullptr;
    Hand* hand = nullptr;
    TestHero hero;
    Actor* user = nullptr;
    std::vector<std::string> changes;
};

TEST_F(HeroDragTest, TheLiftTakesTheHeroOutOfPlayAndTheDropPutsEveryColliderBack) {
    // The snapshot is taken as text before the lift and compared as text after the drop, which
    // covers all that the states print and not just the flags checked one by one below.
    const std::string before = held->GetColliderStates().ToString();
    hero.actor->PerformAction("onDragged", Context());
    EXPECT_TRUE(hero.drag->IsBeingDragged());
    EXPECT_EQ(hero.drag->TouchId(), 4);
    EXPECT_THAT(party->calls, ElementsAre("leader actor_character_pibbo"));
    EXPECT_TRUE(hero.actor->IsActionLocked("capture"));  // it picks nothing up meanwhile
    EXPECT_FALSE(hero.groundCheck->IsProbing());
    EXPECT_FALSE(hero.colliders->MainCollider->enabled());
    EXPECT_FALSE(held->MainCollider->enabled());
    EXPECT_FALSE(held->OverlapCollider->enabled());
    EXPECT_TRUE(held->Rigidbody->isKinematic());

    // Cancelling the action is the drop: it has to undo the lock, the ground probe and both sets
    // of colliders within this call, as no frame runs before the checks.
    hero.actor->CancelAction("onDragged");
    EXPECT_FALSE(hero.drag->IsBeingDragged());
    EXPECT_TRUE(hero.drag->JustBeenDropped());
    EXPECT_FALSE(hero.actor->IsActionLocked("capture"));
    EXPECT_TRUE(hero.groundCheck->IsProbing());
    EXPECT_TRUE(hero.colliders->MainCollider->enabled());
    EXPECT_EQ(held->GetColliderStates().ToString(), before);
    EXPECT_THAT(changes, ElementsAre("lifted", "dropped"));
    // The just-dropped mark outlives the drop by one frame: it is true right after the cancel,
    // still true after one frame and false after the second.
    Frames(1);
    EXPECT_TRUE(hero.drag->JustBeenDropped());
    Frames(1);
    EXPECT_FALSE(hero.drag->JustBeenDropped());
}

TEST_F(HeroDragTest, WithoutItsDraggerTheHeroLogsAndStaysPut) {
    EXPECT_FALSE(hero.drag->CanPerform(Context(false)));
    EXPECT_TRUE(hero.drag->CanPerform(Context()));
    std::vector<std::string> statuses;
    // The listener is added after the two CanPerform calls and gathers the statuses of the attempt
    // below: PreStart, then UnableToStart, with no Started between them.
    hero.actor->AddOnActionEvent([&](const IActor::ActionEvent& e) {
        statuses.push_back(std::string(Quillmoth::Core::EnumName(e.Status)));
    });
    hero.actor->PerformAction("onDragged", Context(false));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find IActor:dragger")) << log.Dump();
    EXPECT_THAT(statuses, ElementsAre("PreStart", "UnableToStart"));
    EXPECT_FALSE(hero.drag->IsBeingDragged());
    // A refused lift must not touch the party either; a successful one would have recorded a
    // leader change.
    EXPECT_TRUE(party->calls.empty());
}

TEST_F(HeroDragTest, TheHeroFliesToAirPointsAndWarpsOntoTheMeshNearFloorPoints) {
    hero.actor->PerformAction("onDragged", Context());
    // In the air: the point plus the sky offset, flying; the onlookers look once per lift.
    hero.drag->SetDragToPosition(nullptr, {1, 3, 2}, RaycastedDragContext::Sky);
    EXPECT_EQ(hero.movement->CurrentMode(), Mode::Free);
    // Another context for the same point, still in the air. It must not make the onlookers look
    // again, which is why the list of calls further down holds two looks for three air drags.
    hero.drag->SetDragToPosition(nullptr, {1, 3, 2},
                                 RaycastedDragContext::InfrontOfDragColliderRegular);
    Seconds(2);
    EXPECT_LT((hero.object->transform()->position() - Vector3{1, 4, 2}).magnitude(), 0.1f);
    // On the floor: onto the mesh point nearest the floor point, warping.
    hero.drag->SetDragToPosition(nullptr, {3, 0.6f, 1}, RaycastedDragContext::Ground);
    EXPECT_EQ(hero.movement->CurrentMode(), Mode::Warp);
    Seconds(2);
    const Vector3 landed = hero.object->transform()->position();
    EXPECT_NEAR(landed.x, 3, 0.1f);
    EXPECT_NEAR(landed.z, 1, 0.1f);
    EXPECT_LT(landed.y, 0.3f);
    // Up again: they look again.
    hero.drag->SetDragToPosition(nullptr, {0, 3, 0}, RaycastedDragContext::Sky);
    EXPECT_THAT(party->calls, ElementsAre("leader actor_character_pibbo", "look others capture",
                                          "look others capture"));
    EXPECT_THROW(
        {
            try {
                // The value 7 is cast in to reach the branch for unknown contexts. The catch reads
                // the message and rethrows; without the rethrow EXPECT_THROW would see no
                // exception and fail.
                hero.drag->SetDragToPosition(nullptr, {}, static_cast<RaycastedDragContext>(7));
            } catch (const engine::NotImplementedException& e) {
                EXPECT_STREQ(e.what(), "Unrecognized RaycastedDragContext: 7");
                throw;
            }
        },
        engine::NotImplementedException);
}

TEST_F(HeroDragTest, TheCameraOffsetIsInTheCamerasFrameAlongTheGround) {
    // From (0, 5, -10) toward the origin the ground direction is +z shortened by the
    // elevation's cosine; right is +x by the same length.
    const float c = 10.0f / std::sqrt(125.0f);
    struct Case {
        Vector3 target, offset, expected;
    };
    // With c about 0.894, the first case gives (0.894, 2, 2.683): the height passes through
    // unscaled. In the third the camera looks level along +x, so nothing is shortened and a
    // forward offset of 1 becomes exactly 1 on x.
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3}, {c, 2, 3 * c}},
        {{0, 5, -10}, {1, 2, 3}, {0, 2, 0}},  // at the camera: only the height
        {{10, 5, -10}, {0, 0, 1}, {1, 0, 0}},
    };
    for (const auto& k : cases) {
        const Vector3 got = hero.drag->GetCameraOffset(k.target, k.offset);
        // The length of the difference is compared, not each component, since c and the normalised
        // direction are rounded floats.
        EXPECT_LT((got - k.expected).magnitude(), 1e-4f) << got.ToString();
    }
}

}  // namespace
}  // namespace LevelsTests
