// The hero animation front (feed, mouth, gestures guarded or not, looks, surprise), blinking and
// looking, and the gadgets the animation events show.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/camera/camera.h"
#include "engine/core/not_implemented_exception.h"
#include "engine/random/random.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/scene/transform.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "levels/heroes/animation/animation_events.h"
#include "levels/heroes/animation/blink_controller.h"
#include "levels/heroes/animation/cow_animation_component.h"
#include "levels/heroes/animation/disable_gadget_behaviors.h"
#include "levels/heroes/animation/looking_controller.h"
#include "levels/heroes/consts.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
namespace {

using engine::Vector3;
using Tamblin::Levels::Characters::AnimationConsts;
using namespace Tamblin::Levels::Characters::Animation;

// The hero is made in the constructor, after the base fixture and before SetUp, so a derived SetUp
// can already work with it.
class CharacterAnimationTest : public testkit::WorldTest {
protected:
    CharacterAnimationTest() : hero(MakeHero()) {}
    // Reads a trigger that is still pending. A test that wants to see the same trigger set twice
    // has to reset it in between.
    bool Set(std::string_view trigger) const { return hero.animator->IsTriggerSet(trigger); }
    bool Switch(std::string_view name) const { return hero.animator->GetBool(name); }
    float Mouth() const { return hero.animator->GetFloat(AnimationConsts::MouthSpeaking); }
    engine::Transform* Point(Vector3 position) {
        auto* t = engine::SceneObject::Create("Point")->transform();
        t->SetPosition(position);
        return t;
    }
    // A looking controller on the hero with a neck bone at head height.
    LookingController* AddLooking() {
        auto* neck = engine::SceneObject::Create("Neck")->transform();
        // Passing false keeps the local values and not the world position, and the next line then
        // places the neck one unit above the hero's origin.
        neck->SetParent(hero.object->transform(), false);
        neck->SetLocalPosition({0, 1, 0});
        // The hero is inactive while the component is added and configured, so the controller does
        // not become active before it has its neck and animator.
        hero.object->SetActive(false);
        auto* looking = hero.object->AddComponent<LookingController>();
        LookingController::Settings settings;
        settings.neckJointTransform = neck;
        settings.animator = hero.animator;
        looking->Configure(settings);
        hero.animation->SetLooking(looking);
        hero.object->SetActive(true);
        return looking;
    }
    TestHero hero;
};

// The first three gestures are guarded and leave no trigger behind. Sadness, hosing and the
// stretchy arms go through although the hero is being dragged.
TEST_F(CharacterAnimationTest, WhileDraggedOnlyTheGuardedGesturesAreBlocked) {
    Frames(1);  // started: it listens to the drag
    hero.drag->SetDragged(true);
    EXPECT_TRUE(hero.animation->IsBlockedFromAnimationTriggering());
    hero.animation->WaveAt(Point({0, 0, -5}));
    hero.animation->Laugh(nullptr);
    hero.animation->SmallCheer();
    hero.animation->DoSad();
    hero.animation->StartHosing();
    hero.animation->ZinniGrabWithStretchyArms(true);
    EXPECT_FALSE(Set(AnimationConsts::Wave));
    EXPECT_FALSE(Set(AnimationConsts::Laugh));
    EXPECT_FALSE(Set(AnimationConsts::SmallCheer));
    EXPECT_TRUE(Switch(AnimationConsts::IsSad));
    EXPECT_TRUE(Set(AnimationConsts::HoseStart));
    EXPECT_TRUE(Switch(AnimationConsts::IsHosing));
    EXPECT_TRUE(Set(AnimationConsts::StretchyArmsGrab));
    // The dragged flag reaches the animator through the drag event.
    EXPECT_TRUE(Switch(AnimationConsts::IsBeingDragged));

    // The drag ends before the lock is taken, so what follows is tested under the lock alone.
    hero.drag->SetDragged(false);
    hero.animation->Lock();
    hero.animation->Celebrate();
    // Stopping works while locked. It clears the switch and also the start trigger still pending
    // from above, which could otherwise start the hose again later.
    hero.animation->StopHosing();
    EXPECT_FALSE(Switch(AnimationConsts::IsHosing));
    EXPECT_FALSE(Set(AnimationConsts::HoseStart));
    hero.animation->Unlock();
    hero.animation->PibboDoToothbrush();
    EXPECT_TRUE(Set(AnimationConsts::PibboConfetti));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Should do toothbrush"));
}

TEST_F(CharacterAnimationTest, TheFeedFollowsTheMovementUntilTheManualOverride) {
    // The destination is five units away, so the hero is still on the way in all the checks below,
    // even after the override.
    hero.movement->SetWarpDestination(HeroParts::WarpMovementData({5, 0, 0}));
    hero.animation->StartCleaning();
    Frames(3);
    EXPECT_TRUE(Switch(AnimationConsts::IsMoving));
    EXPECT_GT(hero.animator->GetFloat(AnimationConsts::RunSpeedFactor), 0.25f);
    // Running drops the cleaning.
    EXPECT_FALSE(Switch(AnimationConsts::IsCleaning));
    EXPECT_FALSE(Set(AnimationConsts::CleaningStart));

    hero.animation->SetManualOverride(true);
    // The override clears the feed within the call. The three frames after it make sure that the
    // running movement does not write it back.
    EXPECT_FALSE(Switch(AnimationConsts::IsMoving));
    EXPECT_EQ(hero.animator->GetFloat(AnimationConsts::RunSpeedFactor), 0.0f);
    Frames(3);
    EXPECT_FALSE(Switch(AnimationConsts::IsMoving));
    hero.animation->SetManualOverride(false);
    // One frame is enough to resume, because the movement itself was never stopped.
    Frames(1);
    EXPECT_TRUE(Switch(AnimationConsts::IsMoving));
}

TEST_F(CharacterAnimationTest, TheMouthFollowsTheLinesCurveForItsDurationThenCloses) {
    // The curve runs from 0 to 1 in time and value, so the mouth value equals the share of the
    // line that has passed.
    const auto curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    hero.animation->DoMouthMovement(curve, 0.5f);
    // With a duration of 0.5 s and frames of 0.25 s, the first frame samples the start and gives
    // 0. The second gives 0.25 / 0.5 = 0.5, the third 1, and the fourth closes the mouth.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(Mouth(), 0.0f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(Mouth(), 0.5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(Mouth(), 1.0f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(Mouth(), 0.0f);

    // No duration: nothing moves, and a running line closes.
    hero.animation->DoMouthMovement(curve, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(Mouth(), 0.0f);
    hero.animation->DoMouthMovement(curve, 1.0f);
    // 30 frames make 0.6 s of a line of 1 s, so the mouth is open when the negative duration
    // arrives.
    Frames(30, 0.02f);
    EXPECT_GT(Mouth(), 0.0f);
    hero.animation->DoMouthMovement(curve, -1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Mouth(), 0.0f);
    // The manual override stops the mouth.
    hero.animation->DoMouthMovement(curve, 1.0f);
    hero.animation->SetManualOverride(true);
    // The same 0.6 s left the mouth open above, so a value of 0 here comes from the override and
    // not from the line ending.
    Frames(30, 0.02f);
    EXPECT_FLOAT_EQ(Mouth(), 0.0f);
}

TEST_F(CharacterAnimationTest, LooksTurnTheBodyBeyondTheirAngleAndTheHeadForTwoAndAHalfSeconds) {
    LookingController* looking = AddLooking();
    // Half a unit sideways at a distance of ten is about 3 degrees, well inside the limit, so the
    // head alone has to follow.
    engine::Transform* ahead = Point({0.5f, 0, 10});  // within 15 degrees
    hero.animation->SetTemporaryLookingWithRotationIfNecessary(ahead, 15);
    EXPECT_EQ(looking->ObjectOfInterest(), ahead);
    Frames(5);
    EXPECT_GT(hero.object->transform()->forward().z, 0.99f);  // no body turn
    // Together with the five frames before, this passes the two and a half seconds after which the
    // look is dropped.
    Seconds(2.6);
    EXPECT_EQ(looking->ObjectOfInterest(), nullptr);  // back to looking around

    // This point is 90 degrees to the side, beyond the limit of 15, so the body turns until its
    // forward direction is nearly along x.
    engine::Transform* side = Point({10, 0, 0});
    hero.animation->SetTemporaryLookingWithRotationIfNecessary(side, 15);
    Seconds(1.0);
    EXPECT_GT(hero.object->transform()->forward().x, 0.9f);

    // A surprise without a delay triggers in the call; with one, after it.
    hero.animation->TriggerSurprise(nullptr, 0);
    EXPECT_TRUE(Set(AnimationConsts::Surprise));
    // The trigger from the first surprise is still pending. Without this reset the check after the
    // delayed call would fail.
    hero.animator->ResetTrigger(AnimationConsts::Surprise);
    hero.animation->TriggerSurprise(ahead, 0.5f);
    EXPECT_FALSE(Set(AnimationConsts::Surprise));
    // Just past the delay of 0.5 s.
    Seconds(0.55);
    EXPECT_TRUE(Set(AnimationConsts::Surprise));
}

TEST_F(CharacterAnimationTest, TheCowFeedsItsMovementThroughTheActorAnimation) {
    // Inactive until both components have their parts, so neither wakes up half configured.
    hero.object->SetActive(false);
    auto* actorAnimation =
        hero.object->AddComponent<Game::Interaction::Actors::Animation::ActorAnimationComponent>();
    actorAnimation->SetAnimator(hero.animator);
    auto* cow = hero.object->AddComponent<CowAnimationComponent>();
    cow->SetParts(hero.movement, actorAnimation);
    // Without this the hero's own feed would write the same switch, and the test could not tell
    // which component had set it.
    hero.animation->SetManualTriggersOnly(true);  // the cow alone feeds "isMoving"
    hero.object->SetActive(true);
    Frames(1);
    EXPECT_FALSE(Switch(AnimationConsts::IsMoving));
    hero.movement->SetWarpDestination(HeroParts::WarpMovementData({5, 0, 0}));
    Frames(2);
    EXPECT_TRUE(Switch(AnimationConsts::IsMoving));
}

class LookingTest : public CharacterAnimationTest {
protected:
    void SetUp() override {
        auto* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        // Level with the neck at {0, 1, 0} and ten units straight ahead, so looking at the camera
        // gives a horizontal angle of 0.
        camera->transform()->SetPosition({0, 1, 10});
        camera->AddComponent<engine::Camera>();
        looking = AddLooking();
    }
    float Horizontal() const {
        return hero.animator->GetFloat(AnimationConsts::HeadRotationHorizontal);
    }
    LookingController* looking = nullptr;
};

TEST_F(LookingTest, AnObjectLookEndsWithItsObjectAndTheHeadAnglesSaturate) {
    EXPECT_FLOAT_EQ(looking->Smoothing(), LookingController::lookingAroundSmoothing);
    auto* behind = engine::SceneObject::Create("Behind");
    // One unit to the right of straight behind, which settles the side: the angle is about 174
    // degrees to the right and is held at +45.
    behind->transform()->SetPosition({1, 1, -10});
    // The 100 s are far longer than the test, so the look ends through the destroyed object and
    // not through its time.
    looking->SetTemporaryObjectOfInterest(behind->transform(), 100);
    EXPECT_FLOAT_EQ(looking->Smoothing(), LookingController::lookingAtTargetSmoothing);
    // The smoothed angle needs time to approach its limit, hence the 3 s and the loose tolerance.
    Seconds(3);
    // Straight behind: the horizontal angle holds at its limit, 45 / 90 on the animator.
    EXPECT_NEAR(looking->SmoothedLookAngles().y, 45.0f, 0.5f);
    EXPECT_NEAR(Horizontal(), 0.5f, 0.01f);

    engine::Object::Destroy(behind);
    Frames(2);
    EXPECT_EQ(looking->ObjectOfInterest(), nullptr);
    EXPECT_FLOAT_EQ(looking->Smoothing(), LookingController::lookingAroundSmoothing);

    // A point for ever keeps the smoothing it had and stays on the point.
    looking->SetPointOfInterestIndefinitely({0, 1, 10});
    // Looking around picks a new position within 5 s, as the next test requires, so a return to it
    // would show within these 10 s.
    Seconds(10);
    EXPECT_EQ(looking->LookAtPosition(), Vector3(0, 1, 10));
    EXPECT_FLOAT_EQ(looking->Smoothing(), LookingController::lookingAroundSmoothing);
    EXPECT_NEAR(Horizontal(), 0.0f, 1e-3f);

    // Stopping disables it and centres the head.
    looking->SetTemporaryPointOfInterest({10, 1, 0}, 1);
    // Still inside the look's 1 s, so the head is turned when it is stopped.
    Seconds(0.5);
    EXPECT_GT(Horizontal(), 0.1f);
    looking->Stop();
    EXPECT_FALSE(looking->enabled());
    // No frame has run since Stop, so the angle is set to 0 directly and not smoothed down.
    EXPECT_EQ(Horizontal(), 0.0f);
}

TEST_F(LookingTest, LookingAroundStaysWithinItsAnglesAndNeverAimsAtTheCameraTwiceInARow) {
    // A fixed seed gives the same sequence of looks on each run, so a failure can be repeated.
    engine::Random::InitState(7);
    const Vector3 camera{0, 1, 10};
    bool last = false;
    int cameraLooks = 0;
    Vector3 previous = looking->LookAtPosition();
    for (int step = 0; step < 60; ++step) {
        // A step ends when the position changes. If none comes within 5 s the test stops here.
        ASSERT_TRUE(RunUntil([&] { return looking->LookAtPosition() != previous; }, 5.0));
        previous = looking->LookAtPosition();
        const bool atCamera = previous == camera;
        EXPECT_FALSE(atCamera && last);
        last = atCamera;
        cameraLooks += atCamera;
        // The camera is a fixed target, so the distance and angle limits below are checked for the
        // random positions alone.
        if (atCamera) continue;
        // Ten units from the neck, within 10 degrees up or down.
        const Vector3 fromNeck = previous - Vector3{0, 1, 0};
        EXPECT_NEAR(fromNeck.magnitude(), 10.0f, 1e-3f);
        // The height limit is 10 times the sine of 10 degrees, about 1.74 units above or below the
        // neck.
        EXPECT_LE(std::abs(fromNeck.y), 10.0f * std::sin(10.0f * 3.14159265f / 180.0f) + 1e-3f);
    }
    // Without one look at the camera the run would say nothing about how such looks are handled.
    EXPECT_GT(cameraLooks, 0);
}

TEST_F(CharacterAnimationTest, BlinksComeAtRandomPausesWithinTheirRange) {
    hero.object->SetActive(false);
    auto* blink = hero.object->AddComponent<BlinkController>();
    // Pauses lie between 5 s and 7 s: at 4.9 s no blink may have come, and at 7.1 s the first one
    // must have.
    blink->Configure(hero.animator, 5, 7);
    hero.object->SetActive(true);
    Seconds(4.9);
    EXPECT_FALSE(hero.animator->IsTriggerSet("Blink"));
    Seconds(2.2);
    EXPECT_TRUE(hero.animator->IsTriggerSet("Blink"));
    EXPECT_EQ(BlinkController::BlinkTrigger, engine::Animator::StringToHash("Blink"));
    blink->SetActive(false);
    EXPECT_FALSE(blink->IsBlinking());
    // Reset after blinking is switched off, so the trigger can be set again only by a blink that
    // should not happen. The 8 s exceed the longest pause.
    hero.animator->ResetTrigger("Blink");
    Seconds(8);
    EXPECT_FALSE(hero.animator->IsTriggerSet("Blink"));
}

// ---- gadgets ---------------------------------------------------------------------------------

class GadgetTest : public testkit::WorldTest {
protected:
    // Gadgets start active, so a component that hides them at its start makes a visible change.
    engine::SceneObject* Gadget(const std::string& name) {
        auto* go = engine::SceneObject::Create(name);
        go->SetActive(true);
        return go;
    }
    // An animator whose default state carries both disabling behaviours, with a second state.
    engine::Animator* MakeAnimator(engine::SceneObject* on) {
        auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        controller->AddParameter("Next", engine::AnimatorControllerParameterType::Trigger);
        auto& layer = controller->AddLayer("Base Layer");
        engine::AnimatorState tool;
        tool.name = "Tool";
        tool.loop = true;
        tool.behaviours.push_back(engine::Ref<engine::StateMachineBehaviour>(
            engine::ConfigAsset::CreateInstance<DisableGadgetOnExitBehavior>()));
        engine::AnimatorStateTransition toIdle;
        // The state is named as text, so this string must match the name given to the second state
        // below.
        toIdle.destinationState = "Idle";
        engine::AnimatorCondition next;
        next.parameter = "Next";
        toIdle.conditions.push_back(next);
        tool.transitions.push_back(toIdle);
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.loop = true;
        // The states are copied into the layer here, so they have to be complete, with behaviours
        // and transitions in place.
        layer.states = {tool, idle};
        auto* animator = on->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }
};

TEST_F(GadgetTest, PibboSwitchesGadgetsByNameAndHidesThemAll) {
    AnimationEventsPibbo::Gadgets g;
    g.gadgetsParent = Gadget("Gadgets");
    // Walks over the addresses of the slots, so each one receives an object of its own and can be
    // checked separately.
    for (auto* slot : {&g.bubbleWand, &g.canon, &g.drill, &g.hook, &g.laser, &g.sprayCan,
                       &g.toothbrush, &g.skates, &g.helmet})
        *slot = Gadget("gadget");
    auto* model = engine::SceneObject::Create("Pibbo");
    model->SetActive(false);
    auto* pibbo = model->AddComponent<AnimationEventsPibbo>();
    pibbo->SetGadgets(g);
    model->SetActive(true);
    // Hidden from the start.
    EXPECT_FALSE(g.helmet->activeSelf());
    EXPECT_FALSE(g.gadgetsParent->activeSelf());

    pibbo->EnableSkates();
    EXPECT_TRUE(pibbo->IsSkating());
    EXPECT_TRUE(g.skates->activeSelf() && g.helmet->activeSelf() && g.gadgetsParent->activeSelf());
    // Hidden by hand so that the second call can be told apart: had it done the work again, the
    // skates would be back.
    g.skates->SetActive(false);
    pibbo->EnableSkates();  // already skating: nothing
    EXPECT_FALSE(g.skates->activeSelf());

    // The laser off takes the helmet and the parent with it; the flag stays.
    pibbo->DisableGadget("laser");
    EXPECT_FALSE(g.helmet->activeSelf());
    EXPECT_FALSE(g.gadgetsParent->activeSelf());
    EXPECT_TRUE(pibbo->IsSkating());

    // Unknown names, or a case that differs: the error, and nothing changed.
    pibbo->EnableGadget("drill");
    try {
        pibbo->DisableGadget("Drill");
        // Reached only if nothing was thrown, which would mean the name was matched without regard
        // to case.
        FAIL();
    } catch (const engine::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Unrecognized Gadget: Drill");
    }
    EXPECT_TRUE(g.gadgetsParent->activeSelf());
    EXPECT_TRUE(g.drill->activeSelf());
    try {
        pibbo->PlayVFX("sparkles");
        FAIL();
    } catch (const engine::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Unrecognized VFX: sparkles");
    }

    // Unlike switching off the laser alone, this also clears the skating flag.
    pibbo->DisableAllGadgets();
    EXPECT_FALSE(g.drill->activeSelf());
    EXPECT_FALSE(pibbo->IsSkating());
}

TEST_F(GadgetTest, PibbosEffectsPlayOnTheirObjects) {
    auto* confetti = Gadget("Confetti")->AddComponent<engine::ParticleSystem>();
    // Inactive at first, so the effect has to switch its object on as well as play.
    confetti->sceneObject()->SetActive(false);
    auto* pibbo = Spawn<AnimationEventsPibbo>("Pibbo");
    pibbo->SetGadgets({.confettiVFX = confetti});
    pibbo->PlayVFX("confetti");
    EXPECT_TRUE(confetti->sceneObject()->activeSelf());
    EXPECT_TRUE(confetti->isPlaying());
    // A known name with an empty slot is quietly accepted, whereas an unknown name throws, as the
    // test above shows.
    pibbo->PlayVFX("bubbles");  // none set: nothing to play
}

TEST_F(GadgetTest, BunjoKnowsHisTwoGadgetsAndLeavingATaggedStateHidesThem) {
    auto* hammer = Gadget("Hammer");
    auto* springs = Gadget("Springs");
    auto* model = engine::SceneObject::Create("Bunjo");
    model->SetActive(false);
    auto* animator = MakeAnimator(model);
    auto* bunjo = model->AddComponent<AnimationEventsBunjo>();
    bunjo->SetAnimator(animator);
    bunjo->SetGadgets(hammer, springs);
    model->SetActive(true);
    // Bunjo's gadgets show until told otherwise.
    EXPECT_TRUE(hammer->activeSelf());
    bunjo->DisableGadget("hammer");
    EXPECT_FALSE(hammer->activeSelf());
    bunjo->EnableGadget("hammer");
    // The failed call must leave both gadgets as they were, which the next line checks.
    EXPECT_THROW(bunjo->EnableGadget("saw"), engine::NotImplementedException);
    EXPECT_TRUE(hammer->activeSelf() && springs->activeSelf());

    // One frame puts the animator into its first state, so that there is a state to leave when the
    // trigger comes.
    Frames(1);
    animator->SetTrigger("Next");
    Frames(2);
    EXPECT_FALSE(hammer->activeSelf());
    EXPECT_FALSE(springs->activeSelf());

    // Disabled, the component no longer listens.
    bunjo->SetEnabled(false);
    // Shown by hand, then the same state is entered and left once more. A component that still
    // listened would hide the hammer again.
    hammer->SetActive(true);
    animator->Play("Tool");
    Frames(1);
    animator->SetTrigger("Next");
    Frames(2);
    EXPECT_TRUE(hammer->activeSelf());
}

TEST_F(GadgetTest, ZinnisJetpacksFadeInOnceWithTheLeftColour) {
    auto jetpack = [&](const std::string& name, engine::Color color) {
        auto* go = Gadget(name);
        auto* system = go->AddComponent<engine::ParticleSystem>();
        auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
        renderer->SetSharedMaterial(engine::Material::Create("Particles"));
        renderer->material()->SetColor(color);
        return std::pair{system, renderer};
    };
    // The left is orange and the right blue. Their red parts are 1 and 0, so a red of 1 on the
    // right can only have come from the left.
    auto [left, leftRenderer] = jetpack("Left", engine::Color(1, 0.5f, 0, 1));
    auto [right, rightRenderer] = jetpack("Right", engine::Color(0, 0, 1, 1));
    auto* model = engine::SceneObject::Create("Zinni");
    model->SetActive(false);
    auto* zinni = model->AddComponent<AnimationEventsZinni>();
    zinni->SetJetpacks(left, right, leftRenderer, rightRenderer);
    model->SetActive(true);
    EXPECT_FALSE(left->sceneObject()->activeSelf());  // off each time it is enabled

    zinni->StartFlyingIdle();
    EXPECT_TRUE(zinni->IsFlyingIdle());
    EXPECT_TRUE(left->isPlaying() && right->isPlaying());
    // Both checks run before any frame: the fade starts from full transparency, and the colour is
    // copied at once.
    EXPECT_FLOAT_EQ(rightRenderer->material()->color().a, 0.0f);
    EXPECT_FLOAT_EQ(rightRenderer->material()->color().r, 1.0f);  // the left one's colour
    Seconds(0.25);
    zinni->StartFlyingIdle();  // flying already: no second fade
    const float alpha = leftRenderer->material()->color().a;
    EXPECT_GT(alpha, 0.0f);
    // 0.75 s after the first call both fades have to be complete.
    Seconds(0.5);
    EXPECT_NEAR(leftRenderer->material()->color().a, 1.0f, 1e-4f);
    EXPECT_NEAR(rightRenderer->material()->color().a, 1.0f, 1e-4f);

    zinni->DisableAllGadgets();
    EXPECT_FALSE(zinni->IsFlyingIdle());
    EXPECT_FALSE(right->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace LevelsTests
