/*
 * Checks how the switches of a collider provider change its four flags, how a line follows a set
 * of transforms at two refresh rates, and how an installer hands an object's parts to an injected
 * component. The collider tests share one object with a body and two colliders and compare its
 * flags as a four-letter string. The line tests share a line and three knots, move a knot, then
 * let frames or seconds pass to see whether the drawn points change. The last test builds a copy
 * from a template through the container and compares the injected pointers with the copy's own
 * components.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/errors.h"
#include "engine/core/not_implemented_exception.h"
#include "engine/di/context.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/actors/colliders/line_visuals_component.h"
#include "interaction/actors/colliders/toy_installer.h"
#include "tests/interaction/actor_fixture.h"

namespace InteractionTests {

// A part of a toy that takes the toy's parts by injection.
class ToyPart : public engine::GameBehaviour {
    ENGINE_OBJECT(ToyPart, engine::GameBehaviour)
public:
    engine::Animator* animator = nullptr;
    Game::Interaction::Actors::Colliders::CollidersProviderComponent* colliders = nullptr;
    Game::Interaction::Actors::IActor* actor = nullptr;
    Game::Interaction::Actors::Animation::ActorAnimationComponent* animation = nullptr;
};

}  // namespace InteractionTests

// Lists the four pointers as injected members. No test assigns them, so a matching value in the
// installer test can only have come from the container.
ENGINE_REGISTER(InteractionTests::ToyPart, engine::GameBehaviour, "InteractionTests.ToyPart",
                t.Inject("animator", &InteractionTests::ToyPart::animator);
                t.Inject("colliders", &InteractionTests::ToyPart::colliders);
                t.Inject("actor", &InteractionTests::ToyPart::actor);
                t.Inject("animation", &InteractionTests::ToyPart::animation))

namespace InteractionTests {
namespace {

using Game::Interaction::Actors::Colliders::CollidersProviderComponent;
using Game::Interaction::Actors::Colliders::LineVisualsComponent;
using Game::Interaction::Affordances::ColliderStates;
using UpdateKind = LineVisualsComponent::UpdateKind;

// One letter per flag, upper case for on, in the fixed order main collider, overlap collider,
// kinematic, gravity: {true, false, true, false} reads "MoKg". The case table below is written in
// the same order.
std::string Show(const ColliderStates& s) {
    return std::string(s.MainColliderOn ? "M" : "m") + (s.OverlapColliderOn ? "O" : "o") +
           (s.IsKinematic ? "K" : "k") + (s.IsGravityEnabled ? "G" : "g");
}

class CollidersTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        auto* go = engine::SceneObject::Create("Toy");
        body = go->AddComponent<engine::Rigidbody>();
        main = go->AddComponent<engine::BoxCollider>();
        overlap = go->AddComponent<engine::BoxCollider>();
        overlap->SetIsTrigger(true);
        provider = go->AddComponent<CollidersProviderComponent>();
        provider->Rigidbody = body;
        provider->MainCollider = main;
        provider->OverlapCollider = overlap;
    }
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* main = nullptr;
    engine::BoxCollider* overlap = nullptr;
    CollidersProviderComponent* provider = nullptr;
};

TEST_F(CollidersTest, UnitSwitchesSetTheirPartsAndLeaveTheRest) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* from;
        const char* to;
    };
    // Reads the Show format back by position, so the string needs all four letters. Anything but
    // the expected capital counts as off: "MOkG" gives true, true, false, true.
    auto set = [&](const char* s) {
        provider->SetColliderStates({s[0] == 'M', s[1] == 'O', s[2] == 'K', s[3] == 'G'});
    };
    // Letters that differ between the two strings are what the call must switch; letters that
    // match are what it must leave alone. ActivateAll goes from "moKG" to "MOkG": both colliders
    // come on, kinematic goes off, and gravity stays as it was.
    const Case cases[] = {
        {"ActivateAll", [&] { provider->ActivateAll(); }, "moKG", "MOkG"},
        {"ActivateColliders", [&] { provider->ActivateColliders(); }, "moKg", "MOKg"},
        {"DeactivateAll", [&] { provider->DeactivateAll(); }, "MOkG", "moKG"},
        {"DeactivateColliders", [&] { provider->DeactivateColliders(); }, "MOkg", "mokg"},
        {"EnableFreeFall", [&] { provider->EnableFreeFall(); }, "MoKg", "MokG"},
        {"DisableFreeFall", [&] { provider->DisableFreeFall(); }, "mOkG", "mOKg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.from);
        // Reading the start state back first proves that it took hold, so a wrong state after the
        // call is the call's own doing.
        EXPECT_EQ(Show(provider->GetColliderStates()), c.from);
        c.act();
        EXPECT_EQ(Show(provider->GetColliderStates()), c.to);
    }
}

TEST_F(CollidersTest, RestoringSavedStatesKeepsThemAndSwitchesTheOverlapOffAndOn) {
    provider->SetColliderStates({true, true, false, true});
    auto saved = provider->GetColliderStates();
    // Counted after the first set, so that only the switches made by the restore are measured.
    int offs = overlap->timesSwitchedOff(), mainOffs = main->timesSwitchedOff();
    provider->SetColliderStates(saved);
    EXPECT_EQ(Show(provider->GetColliderStates()), Show(saved));
    EXPECT_EQ(overlap->timesSwitchedOff(), offs + 1);  // off, then on again, within the call
    // The main collider is on before and after, and must not be cycled the way the overlap
    // collider is.
    EXPECT_EQ(main->timesSwitchedOff(), mainOffs);
}

TEST_F(CollidersTest, SettersPassOverMissingPartsAndReadingNeedsThemAll) {
    provider->Rigidbody = nullptr;
    provider->OverlapCollider = nullptr;
    // With the body and the overlap collider gone, DeactivateAll must still reach the main
    // collider, and EnableFreeFall must neither throw nor switch it back on.
    provider->DeactivateAll();
    provider->EnableFreeFall();
    EXPECT_FALSE(main->enabled());
    try {
        provider->GetColliderStates();
        ADD_FAILURE() << "read without its parts";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "CollidersProviderComponent of Toy cannot read its collider states: no "
                     "Rigidbody, OverlapCollider");
    }
    // Below an actor, the actor's name.
    auto* actor =
        engine::SceneObject::Create("Rig")->AddComponent<Game::Interaction::Actors::Actor>();
    actor->SetName("Pibbo");
    // The provider's own object is still called Toy, so the new name in the message can only come
    // from the actor above it.
    provider->transform()->SetParent(actor->transform());
    try {
        provider->GetColliderStates();
        ADD_FAILURE() << "read without its parts";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith("CollidersProviderComponent of Pibbo "));
    }
}

class LineVisualsTest : public ActorFixture {
protected:
    void SetUp() override {
        auto* go = engine::SceneObject::Create("Rope");
        // Kept inactive until the line is set and injection has run, so that the component is
        // complete when it is activated.
        go->SetActive(false);
        line = go->AddComponent<engine::LineRenderer>();
        visuals = go->AddComponent<LineVisualsComponent>();
        visuals->SetLineRenderer(line);
        container.Inject(*visuals);
        go->SetActive(true);
        // Knot i stands at x = i, so a point's x tells which knot it was taken from, and point 0
        // reads 0 until a refresh picks up a move.
        for (int i = 0; i < 3; ++i) {
            auto* t = engine::SceneObject::Create("Knot" + std::to_string(i))->transform();
            t->SetPosition({static_cast<float>(i), 0, 0});
            knots.push_back(t);
        }
    }
    float FirstX() const { return line->GetPosition(0).x; }

    engine::LineRenderer* line = nullptr;
    LineVisualsComponent* visuals = nullptr;
    std::vector<engine::Transform*> knots;
};

TEST_F(LineVisualsTest, IntervalRefreshesEveryTenthOfASecondAndUpdateEveryFrame) {
    visuals->StartFollowTransforms(knots, UpdateKind::Interval);
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), engine::Vector3(2, 0, 0));
    knots[0]->SetPosition({5, 0, 0});
    // Three frames are too short for the interval, so point 0 still shows the old x = 0 although
    // its knot is at 5. The further 0.1 seconds bring the refresh.
    Frames(3);
    EXPECT_EQ(FirstX(), 0);
    Seconds(0.1);
    EXPECT_EQ(FirstX(), 5);

    visuals->StartFollowTransforms(knots, UpdateKind::Update);
    knots[0]->SetPosition({7, 0, 0});
    engine::Object::DestroyImmediate(knots[2]->sceneObject());  // its point stays where it was
    Frames(1);
    EXPECT_EQ(FirstX(), 7);
    EXPECT_EQ(line->GetPosition(2), engine::Vector3(2, 0, 0));

    visuals->StopFollowTransforms();
    EXPECT_EQ(line->positionCount(), 0);
    knots[0]->SetPosition({9, 0, 0});
    Seconds(0.3);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(visuals->IsFollowing());
}

TEST_F(LineVisualsTest, StartingAgainEndsTheIntervalRefresh) {
    // No update service: only the interval could refresh this line.
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<LineVisualsComponent>();
    auto* bareLine = bare->sceneObject()->AddComponent<engine::LineRenderer>();
    bare->SetLineRenderer(bareLine);
    bare->StartFollowTransforms(knots, UpdateKind::Interval);
    bare->StartFollowTransforms({knots[0]}, UpdateKind::Update);
    // A leftover interval refresh would carry this move into point 0 within the 0.3 seconds below.
    // The count of 1 shows that the second start replaced the three points of the first.
    knots[0]->SetPosition({4, 0, 0});
    Seconds(0.3);
    ASSERT_EQ(bareLine->positionCount(), 1);
    EXPECT_EQ(bareLine->GetPosition(0).x, 0);
}

TEST_F(LineVisualsTest, AnUnknownKindFailsAfterShowingThePointsOnce) {
    try {
        visuals->StartFollowTransforms(knots, static_cast<UpdateKind>(5));
        ADD_FAILURE() << "no failure";
    } catch (const engine::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Unrecognized UpdateKind: 5");
    }
    EXPECT_EQ(line->positionCount(), 3);
    // The knot moves and several intervals pass, yet point 0 stays at 0: the failed start leaves
    // no refresh running.
    knots[0]->SetPosition({5, 0, 0});
    Seconds(0.3);
    EXPECT_EQ(FirstX(), 0);
}

TEST_F(ActorFixture, ToyInstallerGivesTheToysPartsToItsOtherComponents) {
    auto* tpl = engine::SceneObject::Create("Toy");
    tpl->SetActive(false);
    auto* installer = tpl->AddComponent<Game::Interaction::Actors::Colliders::ToyInstaller>();
    auto* animator = tpl->AddComponent<engine::Animator>();
    auto* colliders = tpl->AddComponent<CollidersProviderComponent>();
    auto* actor = tpl->AddComponent<Actor>();
    auto* animation =
        tpl->AddComponent<Game::Interaction::Actors::Animation::ActorAnimationComponent>();
    // These pointers name the template's components, while the checks below compare with those of
    // the made object, so the copy must receive its own parts. ToyPart is left out of the list
    // because it is the one that receives them.
    installer->SetInstances({animator, colliders, actor, animation});
    tpl->AddComponent<ToyPart>();
    tpl->AddComponent<engine::SceneObjectContext>()->SetComponentInstallers({installer});

    auto* made = container.InstantiateTemplate(tpl);
    auto* part = made->GetComponent<ToyPart>();
    EXPECT_EQ(part->animator, made->GetComponent<engine::Animator>());
    EXPECT_EQ(part->colliders, made->GetComponent<CollidersProviderComponent>());
    EXPECT_EQ(part->actor, static_cast<IActor*>(made->GetComponent<Actor>()));
    EXPECT_EQ(part->animation,
              made->GetComponent<Game::Interaction::Actors::Animation::ActorAnimationComponent>());
}

}  // namespace
}  // namespace InteractionTests
