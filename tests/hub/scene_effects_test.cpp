// Small scene components and effects: the spline line, the blob shadows, self-destroying
// effects, the dizzy rings, crumbs and burst copies, splashes and the water stream, the sun and
// the swinging leaf.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/curves/spline_container.h"
#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "hub/components/small_components.h"
#include "hub/effects/particle_effects.h"
#include "hub/effects/tappable_scenery.h"
#include "hub/effects/water.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using namespace Tamblin::Hub;

class SceneEffectsTest : public testkit::WorldTest {};

// Four knots at the default of six segments give 24 points. The curve is 24 units long and point i
// lies at i / 24 of it, so point 1 is at x = 1 and the last, point 23, is at x = 23 and not at the
// end knot.
TEST_F(SceneEffectsTest, ASplineLineHasKnotsTimesSegmentsPointsStoppingShortOfTheEnd) {
    auto* path = SceneObject::Create("Path");
    path->transform()->SetPosition({0, 5, 0});
    auto* container = path->AddComponent<SplineContainer>();
    Spline spline;
    // Tangents a third of the way to each neighbour: the segments are straight and even.
    for (float x : {0.0f, 8.0f, 16.0f, 24.0f})
        spline.knots.push_back({{x, 0, 0}, {-8.0f / 3, 0, 0}, {8.0f / 3, 0, 0}});
    container->SetSplines({spline});
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    // The component is spawned inactive so that its references can be set before it first runs;
    // the tests below build theirs the same way.
    auto* draw = SpawnInactive<DrawLineFromSpline>("Drawer");
    draw->lineRenderer = line;
    draw->splineContainer = container;
    draw->sceneObject()->SetActive(true);
    Frames(1);
    ASSERT_EQ(line->positionCount(), 24);
    // World space: the container's offset; i / 24 of three segments of 8.
    EXPECT_TRUE((line->GetPosition(1) - Vector3(1, 5, 0)).magnitude() < 1e-4f);
    EXPECT_TRUE((line->GetPosition(23) - Vector3(23, 5, 0)).magnitude() < 1e-4f);
    // In local space the container's height of 5 drops out. One segment per knot gives four
    // points, and the last lies at 3 / 4 of 24, which is x = 18.
    line->SetUseWorldSpace(false);
    draw->segments = 1;
    draw->DrawLine();
    ASSERT_EQ(line->positionCount(), 4);
    EXPECT_TRUE((line->GetPosition(3) - Vector3(18, 0, 0)).magnitude() < 1e-4f);
    draw->splineContainer = nullptr;
    draw->DrawLine();  // nothing to draw from: left as it was
    EXPECT_EQ(line->positionCount(), 4);
}

// Drives the sprite shadow and the material shadow with the same numbers, so that the two keep to
// one rule. Full strength is at a caster height of 1 + 0.5 = 1.5, and the shadow is faded out one
// cut-off height above that.
TEST_F(SceneEffectsTest, BothShadowsFadeAndShrinkWithHeightAndAZeroCutOffIsAStep) {
    auto* caster = SceneObject::Create("Caster")->transform();
    auto* dynamic = SpawnInactive<DynamicShadow>("Dynamic");
    dynamic->sceneObject()->AddComponent<SpriteRenderer>();
    dynamic->shadowColor = Color(0, 0, 0, 0.8f);
    dynamic->minSize = 0.5f;
    dynamic->maxSize = 1.5f;
    dynamic->yPosition = 1;
    dynamic->casterYOffset = 0.5f;  // ground at 1.5, faded at 3.5
    dynamic->SetReferencePositionTransform(caster);
    dynamic->sceneObject()->SetActive(true);
    auto* blob = SpawnInactive<Shadow>("Blob");
    blob->sceneObject()->AddComponent<Renderer>()->SetSharedMaterial(
        Material::Create("Engine/AlphaBlend"));
    blob->shadowColor = Color(0, 0, 0, 0.8f);
    blob->cutOffHeight = 2;
    blob->minSize = 0.5f;
    blob->maxSize = 1.5f;
    blob->yPosition = 1;
    blob->casterYOffset = 0.5f;
    blob->SetReferencePositionTransform(caster);
    blob->sceneObject()->SetActive(true);
    auto* sprite = dynamic->sceneObject()->GetComponent<SpriteRenderer>();
    auto* material = blob->sceneObject()->GetComponent<Renderer>()->material();

    // A caster at 2.5 is 1 above the ground level of 1.5, half of the cut-off of 2, so alpha is
    // 0.4 and size 1.0. Heights of 0 and 9 check that both ends are clamped. With a cut-off of 0
    // or -1 there is no range to divide by: 1.5 is full and 1.6 is already gone.
    struct Case {
        float casterY, cutOff, alpha, size;
    } cases[] = {{0, 2, 0.8f, 1.5f}, {1.5f, 2, 0.8f, 1.5f}, {2.5f, 2, 0.4f, 1.0f},
                 {3.5f, 2, 0, 0.5f}, {9, 2, 0, 0.5f},       {1.5f, 0, 0.8f, 1.5f},
                 {1.6f, 0, 0, 0.5f}, {1.6f, -1, 0, 0.5f}};
    for (const Case& c : cases) {
        caster->SetPosition({3, c.casterY, 4});
        // The cut-off is changed while the shadows are live, so both have to read it afresh and
        // not keep the value they woke with.
        dynamic->cutOffHeight = blob->cutOffHeight = c.cutOff;
        Frames(1);
        EXPECT_NEAR(sprite->color().a, c.alpha, 1e-4f) << c.casterY << " " << c.cutOff;
        EXPECT_NEAR(material->color().a, c.alpha, 1e-4f) << c.casterY << " " << c.cutOff;
        for (auto* t : {dynamic->transform(), blob->transform()}) {
            EXPECT_NEAR(t->localScale().x, c.size, 1e-4f);
            // The shadow follows the caster in x and z but stays at its own yPosition of 1, turned
            // by 90 degrees about x.
            EXPECT_EQ(t->position(), Vector3(3, 1, 4));
            EXPECT_NEAR(t->eulerAngles().x, 90, 1e-3f);
        }
    }
}

// One second of the two has passed before the effect is disabled. It is still alive 1.9 s after
// being enabled again, so that first second was thrown away, and it is gone by 2.1 s.
TEST_F(SceneEffectsTest, ASelfDestroyingEffectStartsItsWholeWaitAgainWhenReEnabled) {
    auto* effect = SpawnInactive<ParticleSystemAutoDestroy>("Puff");
    effect->_timeUntilDestruction = 2;
    effect->sceneObject()->SetActive(true);
    // The object is watched through a Ref, which reads as null after destruction; the plain effect
    // pointer must not be used once the wait has run out.
    Ref<SceneObject> object(effect->sceneObject());
    Seconds(1);
    effect->SetEnabled(false);
    Seconds(2);
    EXPECT_TRUE(object);
    effect->SetEnabled(true);
    Seconds(1.9);
    EXPECT_TRUE(object);
    Seconds(0.2);
    EXPECT_FALSE(object);
}

// Show takes a delay and then a duration. A hide is not tied to the show that scheduled it:
// whichever comes first hides the rings and drops the shows still in progress.
TEST_F(SceneEffectsTest, DizzyRingsShowAfterTheirDelayAndAnyHideEndsEveryShow) {
    auto* rings = SpawnInactive<DizzyHeadRings>("Rings");
    auto* effect = SceneObject::Create("Effect");
    rings->effectSceneObject = effect;
    rings->sceneObject()->SetActive(true);
    EXPECT_FALSE(effect->activeSelf());  // hidden from the start

    rings->Show(0, 2);
    EXPECT_TRUE(effect->activeSelf());  // within the call
    Seconds(1.9);
    EXPECT_TRUE(effect->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(effect->activeSelf());

    // With a duration of 0 the show and the hide fall in the same step after the delay of 1 s, so
    // the rings are hidden both just before and just after it.
    rings->Show(1, 0);
    Seconds(0.9);
    EXPECT_FALSE(effect->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(effect->activeSelf());  // shown and hidden in one step

    // The second show would run from 0.5 s to 3.5 s, but the first one's hide at 1 s ends it. The
    // later wait goes on to 4.1 s, to prove that nothing turns the rings on again.
    rings->Show(0, 1);
    rings->Show(0.5f, 3);
    Seconds(1.1);  // the first show's hide ends the second show too
    EXPECT_FALSE(effect->activeSelf());
    Seconds(3);
    EXPECT_FALSE(effect->activeSelf());

    // Hide is called while the show is still waiting out its delay. Two seconds later the rings
    // would be up if the pending show had survived.
    rings->Show(1, 5);
    rings->Hide();
    Seconds(2);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(SceneEffectsTest, CrumbsTakeTheTwoColoursAndTheForceAndBurstsCopyTheTemplateInTurn) {
    auto* food = SpawnInactive<FoodParticles>("Head");
    auto* ps = food->sceneObject()->AddComponent<ParticleSystem>();
    // With playOnAwake off, the system can only be playing because Burst started it.
    ps->main().playOnAwake = false;
    food->sceneObject()->SetActive(true);
    food->SetColors(Color(1, 0, 0, 1), Color(1, 1, 0, 1));
    food->Burst(3);
    EXPECT_FLOAT_EQ(ps->main().startSpeedMultiplier, 3.0f);
    EXPECT_EQ(ps->main().startColorMode, ParticleSystemColorMode::TwoColors);
    EXPECT_TRUE(ps->isPlaying());

    auto* spark = SceneObject::Create("Spark");
    // The template stays inactive and the emitter's copies become its own children, so the child
    // count is the number of bursts made so far.
    spark->SetActive(false);
    auto* emitter = SpawnInactive<SceneObjectParticleBurstEmitter>("Emitter");
    emitter->particleTemplate = spark;
    emitter->sceneObject()->SetActive(true);
    emitter->BurstEmit(0);
    EXPECT_EQ(emitter->transform()->childCount(), 0u);
    // The first copy is made within the call. The second is there by 0.22 s and the third by 0.42
    // s, and the extra second shows that the burst stops at three.
    emitter->BurstEmit(3);
    EXPECT_EQ(emitter->transform()->childCount(), 1u);
    Seconds(0.15);
    EXPECT_EQ(emitter->transform()->childCount(), 1u);
    Seconds(0.07);
    EXPECT_EQ(emitter->transform()->childCount(), 2u);
    Seconds(0.2);
    EXPECT_EQ(emitter->transform()->childCount(), 3u);
    Seconds(1);
    EXPECT_EQ(emitter->transform()->childCount(), 3u);
}

// Sets up a stream with a line to draw and one spray to play at the hit point. The nozzle is a
// separate object, passed in on each update.
class WaterTest : public SceneEffectsTest {
protected:
    WaterStream* stream = nullptr;
    Transform* nozzle = nullptr;
    ParticleSystem* spray = nullptr;

    void SetUp() override {
        stream = SpawnInactive<WaterStream>("Stream");
        auto* line = stream->sceneObject()->AddComponent<LineRenderer>();
        line->SetSharedMaterial(Material::Create("Engine/AlphaBlend"));
        spray = SceneObject::Create("Spray")->AddComponent<ParticleSystem>();
        // The spray emits nothing of its own accord, so particles counted in the wall test must
        // have been emitted by the stream.
        spray->emission().enabled = false;
        stream->hitParticleSystems.emplace_back(spray);
        stream->sceneObject()->SetActive(true);
        nozzle = SceneObject::Create("Nozzle")->transform();
    }
    LineRenderer* Line() { return stream->sceneObject()->GetComponent<LineRenderer>(); }
    // Moves the stream on by hand and then lets one frame pass, so each update after the first
    // sees the time of the frame before it.
    void Update(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            stream->UpdateStream(nozzle);
            Frames(1);
        }
    }
};

// Follows the stream through its states: off while idle changes nothing, on adds drops, off lets
// the remaining drops run out before it is idle, and StopImmediately skips that last part.
TEST_F(WaterTest, TheStreamGrowsFromTheNozzleAndRunsOutOnceSwitchedOff) {
    stream->SetActive(false);  // idle: stays idle
    Update();
    EXPECT_EQ(stream->state(), WaterStream::WaterState::Idle);

    stream->SetActive(true);
    // The first update moves the drop by speed times frame time, so a frame must have passed
    // first; without it the drop could not be expected at 6 × kFrame.
    Frames(1);  // a frame time for the first update
    stream->UpdateStream(nozzle);
    EXPECT_EQ(stream->DropCount(), 1);
    EXPECT_EQ(Line()->positionCount(), 2);                        // the nozzle and the drop
    EXPECT_NEAR(Line()->GetPosition(1).z, 6.0f * kFrame, 1e-4f);  // 6 units a second
    EXPECT_NEAR(stream->WaterOffset(), -2.0f * kFrame, 1e-5f);
    EXPECT_NEAR(Line()->material()->GetFloat("_TileOffset"), stream->WaterOffset(), 1e-6f);
    // Enough updates to have several drops in flight, while the count must stay within the fixed
    // capacity.
    Update(60);
    EXPECT_GT(stream->DropCount(), 2);
    EXPECT_LE(stream->DropCount(), WaterStream::kCapacity);

    stream->SetActive(false);
    // Switching off does not clear the line at once. Within these updates the last drops run out,
    // and only then is the state idle and the texture offset back to 0.
    Update(60);
    EXPECT_EQ(stream->state(), WaterStream::WaterState::Idle);
    EXPECT_EQ(stream->DropCount(), 0);
    EXPECT_EQ(stream->WaterOffset(), 0.0f);

    stream->SetActive(true);
    Update(10);
    // After an immediate stop a single update is enough to find the stream idle with no points
    // left in its line.
    stream->StopImmediately();
    Update();
    EXPECT_EQ(stream->state(), WaterStream::WaterState::Idle);
    EXPECT_EQ(Line()->positionCount(), 0);
}

// The wall's centre is at z = 1.5 and it is 0.2 thick, so its near face is at 1.5 - 0.1 = 1.4. No
// point of the line may lie beyond that.
TEST_F(WaterTest, AWallStopsTheWaterReportsItAndSpraysAtTheHitPoint) {
    auto* wall = SceneObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, 1.5f});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.2f});
    std::vector<std::string> hits;
    auto sub = stream->OnStreamHit().Subscribe(
        [&](Transform* t) { hits.push_back(t ? t->sceneObject()->name() : "none"); });
    // Without gravity the water flies straight along z, which lets the end point be compared with
    // the wall's face.
    stream->gravity = 0;
    stream->SetActive(true);
    Update(40);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.back(), "Wall");
    const auto& line = Line()->positions();
    ASSERT_GE(line.size(), 3u);
    EXPECT_NEAR(line.back().z, 1.4f, 1e-3f);  // ends at the wall's face
    for (const Vector3& p : line) EXPECT_LE(p.z, 1.4f + 1e-3f);
    // Compared exactly, because the spray is placed at the very point where the line ends.
    EXPECT_EQ(spray->transform()->position(), line.back());
    EXPECT_GE(spray->particleCount(), 1);
}

// This pool starts at entry 0, unlike the photo pool. Six splashes fill entries 0 to 4 and return
// to 0, which therefore ends up at x = 5, the place of the sixth.
TEST_F(WaterTest, SplashesAreReusedInTurnAndMissingPartsAreNamed) {
    auto* splashTemplate = SceneObject::Create("SplashTemplate");
    splashTemplate->SetActive(false);
    splashTemplate->AddComponent<Splash>();
    auto* controller = SpawnInactive<SplashController>("Splashes");
    controller->splashTemplate = splashTemplate;
    controller->sceneObject()->SetActive(true);
    ASSERT_EQ(controller->PoolCount(), 5);
    int splashed = 0;
    controller->OnSplash = [&] { ++splashed; };
    for (int i = 0; i < 6; ++i)
        controller->SplashAt({static_cast<float>(i), 0, 0}, 2, "sfx_wup_water_splash_small");
    EXPECT_EQ(splashed, 6);
    EXPECT_EQ(controller->PoolEntry(0)->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(controller->PoolEntry(0)->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(AudioMiddleware::plays().size(), 6u);
    EXPECT_EQ(AudioMiddleware::plays().back().key, "sfx_wup_water_splash_small");

    // An empty pool is reported when the controller is activated, and SplashAt must then do
    // nothing, since there is no entry to take.
    auto* empty = SpawnInactive<SplashController>("NoSplashes");
    empty->poolSize = 0;
    empty->splashTemplate = splashTemplate;
    empty->sceneObject()->SetActive(true);
    empty->SplashAt({}, 1, "sfx_wup_water_splash_small");  // inert
    EXPECT_TRUE(log.Matches("SplashController on 'NoSplashes' needs a splash template"));
    SpawnInactive<WaterStream>("Dry")->sceneObject()->SetActive(true);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "WaterStream on 'Dry' has no LineRenderer on its object; it draws no "
                        "water"));
}

// The sun starts at (0, 20, 50) with the camera at the origin. The camera then moves by (10, 3,
// 5): x and z follow to 10 and 55, while its rise of 3 is ignored and y stays at 20.
TEST_F(SceneEffectsTest, TheSunFollowsTheCameraSidewaysAndInDepthAtItsOwnHeight) {
    auto* camera = SceneObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    auto* sun = SpawnInactive<Sun2022>("Sun");
    sun->transform()->SetPosition({0, 20, 50});
    sun->sceneObject()->SetActive(true);
    // A frame passes with the camera still at the origin, so the move that follows is one the sun
    // sees while already running.
    Frames(1);
    camera->transform()->SetPosition({10, 3, 5});
    Frames(1);
    EXPECT_EQ(sun->transform()->position(), Vector3(10, 20, 55));
}

// The sun's rays run for the clip's length, taps meanwhile doing nothing, and stop at once when
// the application loses focus; the moon ignores taps for 2.4 s after a bounce.
TEST_F(SceneEffectsTest, SkyBodiesIgnoreTapsWhileTheyAnimateAndTheSunStopsWithoutFocus) {
    // One controller serves both bodies: the sun drives the bool and the moon the trigger.
    auto* controller = ConfigAsset::CreateInstance<AnimatorController>();
    AnimatorState idle;
    idle.name = "Idle";
    controller->AddLayer("Base Layer").states.push_back(idle);
    controller->AddParameter(Sun2022::kIsAnimating, AnimatorControllerParameterType::Bool);
    controller->AddParameter("Bounce", AnimatorControllerParameterType::Trigger);
    auto* clip = ConfigAsset::CreateInstance<AudioClip>();
    // The clip's length sets how long the rays run, so the wait of 1.6 s below is just past their
    // end.
    clip->SetLength(1.5f);

    auto* sun = SpawnInactive<Sun2022>("Sun");
    auto* rays = sun->sceneObject()->AddComponent<Animator>();
    rays->SetRuntimeAnimatorController(controller);
    sun->raysAnimator = rays;
    sun->ASource = sun->sceneObject()->AddComponent<AudioSource>();
    sun->SunClip = clip;
    sun->sceneObject()->SetActive(true);
    // The second tap comes while the rays are running, so it must neither restart them nor play
    // the sound again: one shot is expected for two taps.
    sun->HandleTap();
    sun->HandleTap();
    EXPECT_TRUE(rays->GetBool(Sun2022::kIsAnimating));
    EXPECT_EQ(sun->ASource->oneShots().size(), 1u);
    Seconds(1.6);
    EXPECT_FALSE(rays->GetBool(Sun2022::kIsAnimating));
    sun->HandleTap();
    // Gaining focus leaves the running rays alone; only the loss of it stops them.
    sun->OnApplicationFocus(true);
    EXPECT_TRUE(rays->GetBool(Sun2022::kIsAnimating));
    sun->OnApplicationFocus(false);
    EXPECT_FALSE(rays->GetBool(Sun2022::kIsAnimating));
    sun->HandleTap();
    // Three of the four taps have sounded: the first, the one after the rays ended and this one
    // after the loss of focus.
    EXPECT_EQ(sun->ASource->oneShots().size(), 3u) << "the next tap starts them again";

    auto* moon = SpawnInactive<SpriteMoon2022>("Moon");
    auto* bounce = moon->sceneObject()->AddComponent<Animator>();
    bounce->SetRuntimeAnimatorController(controller);
    moon->animator = bounce;
    moon->ASource = moon->sceneObject()->AddComponent<AudioSource>();
    moon->sceneObject()->SetActive(true);
    moon->HandleTap();
    EXPECT_TRUE(bounce->IsTriggerSet("Bounce"));
    // At 2.3 s the tap still falls inside the 2.4 s and is ignored; at 2.5 s the moon is free and
    // the next tap sounds.
    Seconds(2.3);
    moon->HandleTap();
    EXPECT_EQ(moon->ASource->oneShots().size(), 1u);
    Seconds(0.2);
    EXPECT_FALSE(moon->IsAnimating());
    moon->HandleTap();
    EXPECT_EQ(moon->ASource->oneShots().size(), 2u);
}

// A door whose leaf is closed at 10 degrees and open at 100, both as local angles, so a full swing
// is 90 degrees.
class SwingTest : public SceneEffectsTest {
protected:
    TappableWindowOrDoor* door = nullptr;
    Transform* leaf = nullptr;
    void SetUp() override {
        door = SpawnInactive<TappableWindowOrDoor>("Door");
        leaf = SceneObject::Create("Leaf")->transform();
        leaf->SetParent(door->transform(), false);
        // The closed pose is the one the leaf has when the door is activated, so it must be set
        // before that. A value other than 0 shows that the door does not simply return to no
        // rotation.
        leaf->SetLocalEulerAngles({0, 10, 0});
        door->swingingTransform = leaf;
        door->openRotation = {0, 100, 0};
        door->sceneObject()->SetActive(true);
    }
    // The angle has no sign: 0 is closed and 90 fully open, and a leaf turned the wrong way would
    // also read as positive.
    float FromClosed() const {
        return Quaternion::Angle(leaf->localRotation(), Quaternion::Euler(0, 10, 0));
    }
};

// A swing takes 1 s for 100 degrees, so 90 degrees take 0.9 s. By that rule 20 degrees would take
// 0.2 s, but a swing lasts at least 0.35 s.
TEST_F(SwingTest, ALeafSwingsBySecondsPerHundredDegreesAndShutsItselfAfterAWhile) {
    EXPECT_NEAR(door->GetDuration(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 0.9f,
                1e-4f);
    EXPECT_NEAR(door->GetDuration(Quaternion::identity(), Quaternion::Euler(0, 20, 0)), 0.35f,
                1e-4f);
    std::vector<std::string> events;
    door->OnOpen.AddListener([&](auto*) { events.push_back("open"); });
    door->OnFullyOpen.AddListener([&](auto*) { events.push_back("fully open"); });
    door->OnClose.AddListener([&](auto*) { events.push_back("close"); });
    door->OnFullyClose.AddListener([&](auto*) { events.push_back("fully close"); });
    door->HandleTap();
    // Just past the 0.9 s of the swing, so the leaf is at rest and both opening events have come,
    // in order.
    Seconds(1.0);
    EXPECT_NEAR(FromClosed(), 90, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "fully open"}));
    // No second tap is made: within these 5 s the door starts to close by itself, and the further
    // second lets the swing finish.
    Seconds(5.0);  // shuts by itself
    Seconds(1.0);
    EXPECT_NEAR(FromClosed(), 0, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "fully open", "close", "fully close"}));
}

// The scene's call and the listener hang on the same event. Since the listener finds the door
// already closed, the call bound by method name must have run before it.
TEST_F(SwingTest, CallsBoundInTheSceneRunBeforeTheListenersOfCode) {
    std::vector<std::string> events;
    PersistentCall shut;  // the scene shuts the leaf again once it is fully open
    shut.target = door;
    shut.method = "Close";
    door->OnFullyOpen.m_Calls.push_back(shut);
    door->OnFullyOpen.AddListener([&](TappableWindowOrDoor* d) {
        events.push_back(d->IsOpen() ? "still open" : "closed by the scene");
    });
    door->HandleTap();
    Seconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"closed by the scene"}));
    Seconds(1.0);
    EXPECT_NEAR(FromClosed(), 0, 0.1f);
}

// The wall turns the door by 70 degrees, so a leaf set to 100 in world terms would have a local
// angle of 30. Comparing the local rotations catches such a mix-up.
TEST_F(SwingTest, ALeafUnderATurnedParentSwingsToItsLocalPoses) {
    auto* wall = SceneObject::Create("Wall")->transform();
    wall->SetRotation(Quaternion::Euler(0, 70, 0));
    door->transform()->SetParent(wall, false);
    door->HandleTap();
    Seconds(1.0);
    EXPECT_NEAR(Quaternion::Angle(leaf->localRotation(), Quaternion::Euler(0, 100, 0)), 0, 0.1f);
    door->HandleTap();
    Seconds(1.0);
    EXPECT_NEAR(FromClosed(), 0, 0.1f);
}

TEST_F(SwingTest, TheTapIsDecidedByThePoseAndWithoutAutoCloseTheLeafStaysOpen) {
    // This field governs whether the door shuts by itself. With it off the leaf is still open
    // after the 8 s wait at the end, though the first swing test sees it shut within 7 s.
    door->doAudioClose = false;
    door->HandleTap();
    Seconds(0.1);
    // A precondition of the step below: a tap is judged by whether the leaf is less than 45
    // degrees from closed. After 0.1 s it is, so the tap asks for open although the door is
    // opening already.
    ASSERT_LT(FromClosed(), 45);  // still near the closed pose: the tap asks to open again
    door->HandleTap();
    EXPECT_TRUE(door->IsOpen());
    // Stops at the first frame past the 45 degree mark, when the leaf has about half its swing
    // still to go.
    RunUntil([&] { return FromClosed() >= 45; });
    door->HandleTap();  // far from closed while still swinging open: closes
    EXPECT_FALSE(door->IsOpen());
    Seconds(2);
    EXPECT_NEAR(FromClosed(), 0, 0.1f);

    // The leaf is back at its closed pose, so this tap opens it again.
    door->HandleTap();
    Seconds(8);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_NEAR(FromClosed(), 90, 0.1f);
}

}  // namespace
