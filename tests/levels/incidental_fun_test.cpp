// Scenery tap reactions: the controller's use and lock rules, and each effect's restart and
// unlock rules, in simulated frames.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/core/errors.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "levels/fun/bird_incidental.h"
#include "levels/fun/object_incidental_fun_controller.h"
#include "levels/fun/particles_incidental_fun.h"
#include "levels/fun/routine_incidental_fun.h"
#include "levels/fun/sequence_incidental_fun.h"
#include "levels/fun/sound_incidental_fun.h"
#include "levels/fun/timed_incidental_fun.h"
#include "levels/fun/transform_incidental_fun.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/world_test.h"

namespace {

using Tamblin::Interaction::Objects::ObjectIncidentalFunController;
using namespace Tamblin::Interaction::Objects::Performers;

// Counts the taps it hears.
class CountingFun : public BaseIncidentalFun {
    // The engine's type macro needs the matching registration below the class, so that the effect
    // can be added as a component.
    ENGINE_OBJECT(CountingFun, BaseIncidentalFun)
public:
    int performed = 0;
    int stopped = 0;
    void PerformInteraction() override { ++performed; }
    void StopInteraction() override { ++stopped; }
};
ENGINE_REGISTER(CountingFun, BaseIncidentalFun, "LevelsTests.CountingFun")

class IncidentalFunTest : public testkit::WorldTest {
public:
    // The controller starts with neither single use nor prevent reset switched on; tests that need
    // one set it themselves before tapping.
    IncidentalFunTest() {
        controller = Spawn<ObjectIncidentalFunController>("Scenery");
        scenery = controller->sceneObject();
    }

    // An effect on a child, built inactive so its settings are in place when it wakes.
    template <class T>
    T* AddEffect(const std::function<void(T&)>& configure = {}) {
        auto* child = engine::SceneObject::Create("Effect");
        // Parented before it wakes, so the controller is already above the effect when it looks
        // for one.
        child->transform()->SetParent(scenery->transform());
        child->SetActive(false);
        auto* effect = child->AddComponent<T>();
        // An empty std::function throws when called, so effects without settings skip this.
        if (configure) configure(*effect);
        child->SetActive(true);
        return effect;
    }

    ObjectIncidentalFunController* controller = nullptr;
    engine::SceneObject* scenery = nullptr;
};

// Each row taps a fresh controller three times. Single use and the lock are separate rules:
// unlocking gives back a locked object but never a used one.
TEST_F(IncidentalFunTest, ControllerUseAndLockRules) {
    struct Case {
        const char* name;
        bool singleUse;
        bool preventReset;
        bool unlockBetweenTaps;
        int expectedReactions;  // of three taps
        bool lockedAfter;
    };
    // With prevent reset alone the first tap reacts and locks, so the other two are ignored: one
    // reaction, locked. With an unlock before each tap, all three react and the last one leaves
    // the lock set.
    const Case cases[] = {
        {"free", false, false, false, 3, false},
        {"single use ignores later taps", true, false, false, 1, false},
        {"single use stays used when unlocked", true, false, true, 1, false},
        {"prevent reset locks after a reaction", false, true, false, 1, true},
        {"prevent reset reacts again once unlocked", false, true, true, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = engine::SceneObject::Create(c.name);
        // Kept inactive until both flags and the counting effect are in place. The effect sits on
        // the controller's own object here, not on a child.
        object->SetActive(false);
        auto* tapped = object->AddComponent<ObjectIncidentalFunController>();
        tapped->SetSingleUsageIncidentalFun(c.singleUse);
        tapped->SetPreventReset(c.preventReset);
        auto* fun = object->AddComponent<CountingFun>();
        object->SetActive(true);
        for (int i = 0; i < 3; ++i) {
            // The first unlock comes before any tap and must do no harm to a controller that is
            // not locked.
            if (c.unlockBetweenTaps) tapped->Unlock();
            tapped->PerformInteraction();
        }
        EXPECT_EQ(fun->performed, c.expectedReactions);
        EXPECT_EQ(tapped->IsLocked(), c.lockedAfter);
        // Being used is recorded in each mode, including the free one, where it blocks nothing.
        EXPECT_TRUE(tapped->InteractionUsed());
    }
}

// Disabling an effect takes away both signals and enabling brings them back. The tap and the stop
// sent while it is disabled are lost, not delivered later, so one of each is counted.
TEST_F(IncidentalFunTest, EffectsListenOnlyWhileEnabledAndStopWithTheController) {
    auto* fun = AddEffect<CountingFun>();
    controller->PerformInteraction();
    fun->SetEnabled(false);
    controller->PerformInteraction();
    controller->StopInteraction();
    fun->SetEnabled(true);
    controller->StopInteraction();
    EXPECT_EQ(fun->performed, 1);
    EXPECT_EQ(fun->stopped, 1);

    // Without a controller above it an effect never listens and its entry points do nothing.
    auto* alone = Spawn<CountingFun>("Alone");
    EXPECT_EQ(alone->InteractionController(), nullptr);
    // Called directly because no controller can signal this effect. Neither call may reach
    // PerformInteraction or fail on the absent controller.
    alone->ForcePerform();
    alone->LockIncidentalFun();
    EXPECT_EQ(alone->performed, 0);
}

// With prevent reset on, the tap locks the controller and the effect has to unlock it when it
// ends. Each kind of effect is run through the same cycle of lock, perform, finish and unlock.
TEST_F(IncidentalFunTest, FinishingEffectsClearAnyLock) {
    using Make = std::function<BaseIncidentalFun*(IncidentalFunTest&)>;
    // The effects are built by a function, one per pass, so that only the one under test listens
    // to the tap.
    struct Case {
        const char* name;
        Make make;
    };
    const Case cases[] = {
        {"rotate",
         [](IncidentalFunTest& t) {
             return t.AddEffect<RotateIncidentalFun>(
                 [](RotateIncidentalFun& r) { r.SetRotateTime(0.5f); });
         }},
        {"scale",
         [](IncidentalFunTest& t) {
             return t.AddEffect<ScaleIncidentalFun>([](ScaleIncidentalFun& s) {
                 s.SetScaleTarget(2, false);
                 s.SetScaleTime(0.5f);
                 s.SetReset(true, 0.2f, 0.2f);
             });
         }},
        {"shake",
         [](IncidentalFunTest& t) {
             return t.AddEffect<ShakeIncidentalFun>(
                 [](ShakeIncidentalFun& s) { s.SetShake(0.5f, 0.1f, 5, 90); });
         }},
        {"state change",
         [](IncidentalFunTest& t) {
             auto* target = engine::SceneObject::Create("Target");
             // The target is a separate object, so switching it off does not switch off the effect
             // that has to restore it.
             return t.AddEffect<StateChangeIncidentalFun>([target](StateChangeIncidentalFun& s) {
                 s.SetAffectedSceneObject(target);
                 s.SetReset(true, 0.5f);
             });
         }},
        {"material change",
         [](IncidentalFunTest& t) {
             return t.AddEffect<MaterialChangeIncidentalFun>([](MaterialChangeIncidentalFun& m) {
                 m.SetMaterials({engine::Material::Create("Standard")});
                 m.SetTiming(0.2f, 0.2f);
             });
         }},
    };
    controller->SetPreventReset(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* effect = c.make(*this);
        // Gives each case an open controller, even if the effect before it failed to clear the
        // lock.
        controller->Unlock();
        controller->PerformInteraction();
        EXPECT_TRUE(controller->IsLocked());
        EXPECT_TRUE(effect->IsPerforming());
        // Longer than the effects run. The scale case, for example, takes 0.5 to grow, 0.2 to wait
        // and 0.2 to shrink, 0.9 seconds in all.
        Seconds(1.2);
        EXPECT_FALSE(controller->IsLocked());
        EXPECT_FALSE(effect->IsPerforming());
        // A finished effect would otherwise react to the next case's tap as well, and its unlock
        // could hide one that the next effect never makes.
        effect->SetEnabled(false);
    }
}

TEST_F(IncidentalFunTest, ScaleWithoutResetStaysAtItsTarget) {
    auto* scale = AddEffect<ScaleIncidentalFun>([](ScaleIncidentalFun& s) {
        s.SetScaleTarget(2, false);
        s.SetScaleTime(0.5f);
        s.SetReset(false, 0, 0);
    });
    controller->PerformInteraction();
    // Four times the scale time, which leaves room for an unwanted reset to show.
    Seconds(2);
    EXPECT_EQ(scale->transform()->localScale(), engine::Vector3(2, 2, 2));
}

// One full run takes 1 second to grow, 1 to wait and 0.5 to shrink, 2.5 in all. The second tap
// arrives at 1.5, in the middle of the wait.
TEST_F(IncidentalFunTest, ScaleResetsAfterItsDelayAndRestartsOnATap) {
    auto* scale = AddEffect<ScaleIncidentalFun>([](ScaleIncidentalFun& s) {
        s.SetScaleTarget(3, true);
        s.SetScaleTime(1);
        s.SetReset(true, 1, 0.5f);
    });
    controller->PerformInteraction();
    Seconds(1.5);
    EXPECT_EQ(scale->transform()->localScale(), engine::Vector3(3, 3, 3));
    EXPECT_TRUE(scale->IsPerforming());
    controller->PerformInteraction();  // restarts from the initial scale
    Frames(1);
    // One frame into the new run the scale is still close to 1. An effect that carried on from its
    // target would stand near 3.
    EXPECT_LT(scale->transform()->localScale().x, 1.5f);
    // Just over the 2.5 seconds of a full run, counted from the second tap and not the first.
    Seconds(2.6);
    EXPECT_EQ(scale->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(scale->IsPerforming());
}

// Covers both kinds of turn. Whole turns end in the orientation they began with, and a partial one
// has to come back to it, so both can be checked as no rotation at all.
TEST_F(IncidentalFunTest, FullRotationTurnsWholeTurnsAndPartialPunchesBack) {
    auto* rotate = AddEffect<RotateIncidentalFun>([](RotateIncidentalFun& r) {
        r.SetRotationAxis(RotateIncidentalFun::RotationAxis::Y);
        r.SetRotateTime(1);
        r.SetNumRotations(2);
    });
    controller->Lock();
    rotate->ForcePerform();  // under the controller's lock: nothing
    EXPECT_FALSE(rotate->IsPerforming());
    controller->Unlock();
    controller->PerformInteraction();
    Frames(6);  // a tenth of a second: 72 of the 720 degrees
    EXPECT_NEAR(rotate->transform()->localEulerAngles().y, 72, 0.5);
    Seconds(1);
    EXPECT_FALSE(rotate->IsPerforming());
    // A quaternion and its negative describe the same rotation, so w may end as 1 or -1. Squaring
    // it accepts both.
    EXPECT_NEAR(rotate->transform()->localRotation().w * rotate->transform()->localRotation().w, 1,
                1e-4);

    rotate->SetPartialRotation(true, 30);
    controller->PerformInteraction();
    // Stops partway through the one second punch, while the object can still be tilted.
    Seconds(0.3);
    controller->StopInteraction();  // completes at once, no unlock
    EXPECT_FALSE(rotate->IsPerforming());
    EXPECT_NEAR(rotate->transform()->localRotation().w * rotate->transform()->localRotation().w, 1,
                1e-4);
}

// The target goes off 0.5 seconds after a tap and comes back 1 second later, so a full run lasts
// 1.5 seconds.
TEST_F(IncidentalFunTest, StateChangeSwitchesForAWhileAndRestarts) {
    auto* target = engine::SceneObject::Create("Lamp");
    auto* change = AddEffect<StateChangeIncidentalFun>([target](StateChangeIncidentalFun& s) {
        s.SetAffectedSceneObject(target);
        s.SetGoalState(false, 0.5f);
        s.SetReset(true, 1);
    });
    controller->PerformInteraction();
    // Past the 0.5 second delay but before the reset, so the next tap finds the effect in the
    // middle of its run.
    Seconds(0.6);
    EXPECT_FALSE(target->activeSelf());
    controller->PerformInteraction();  // restores the initial state, then starts afresh
    EXPECT_TRUE(target->activeSelf());
    Seconds(0.6);
    EXPECT_FALSE(target->activeSelf());
    // A lock taken during a run does not stop it. The effect still restores the target and clears
    // the lock when it finishes, though it was not the one that set it.
    controller->Lock();
    // 0.6 + 1 = 1.6 seconds since the second tap, just past the 1.5 of a full run.
    Seconds(1);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(change->IsPerforming());
    EXPECT_FALSE(controller->IsLocked());
}

// The wait begins when the effect wakes, without a tap. Its own tap goes through the controller,
// so it reaches the other effects and spends the single use.
TEST_F(IncidentalFunTest, AutomaticTapsItsObjectOnceAndUsesASingleUseController) {
    controller->SetSingleUsageIncidentalFun(true);
    // Added before the automatic effect, so that it is already listening when the tap comes.
    auto* counter = AddEffect<CountingFun>();
    auto* automatic =
        AddEffect<AutomaticIncidentalFun>([](AutomaticIncidentalFun& a) { a.SetWaitTime(1); });
    EXPECT_TRUE(automatic->IsPerforming());
    Seconds(0.9);
    EXPECT_EQ(counter->performed, 0);
    Seconds(0.2);
    EXPECT_EQ(counter->performed, 1);
    EXPECT_FALSE(automatic->IsPerforming());
    // Ignored because the single use is spent. The two seconds after it would also reveal an
    // automatic tap that repeats.
    controller->PerformInteraction();
    Seconds(2);
    EXPECT_EQ(counter->performed, 1);
}

// The lock sets in 0.5 seconds after the effect wakes and holds for 1 second. The tap at 0.6 is
// therefore lost, and the one at 1.6 is counted.
TEST_F(IncidentalFunTest, LockKeepsTheObjectQuietForAWhile) {
    AddEffect<LockIncidentalFun>([](LockIncidentalFun& l) {
        l.SetLockDelay(0.5f);
        l.SetLockTimer(1);
    });
    auto* counter = AddEffect<CountingFun>();
    Seconds(0.6);
    controller->PerformInteraction();
    Seconds(1);
    controller->PerformInteraction();
    EXPECT_EQ(counter->performed, 1);
    EXPECT_FALSE(controller->IsLocked());
}

TEST_F(IncidentalFunTest, ParticlesPlayAfterTheDelayAndSkipMissingEntries) {
    auto* system = Spawn<engine::ParticleSystem>("Sparks");
    system->main().playOnAwake = false;
    // The system was spawned active and may already have begun to play before playOnAwake was
    // cleared.
    system->Stop();
    auto* particles = AddEffect<ParticlesIncidentalFun>([system](ParticlesIncidentalFun& p) {
        // The missing entry comes first, so the loop has to go on past it to reach the real
        // system.
        p.SetParticleSystems({nullptr, system});
        p.SetPlayDelay(0.5f);
    });
    controller->PerformInteraction();
    // The missing reference is reported at the tap itself, before the play delay has passed.
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "[ParticlesIncidentalFun] Particle reference missing!"));
    Seconds(0.4);
    EXPECT_FALSE(system->isPlaying());
    Seconds(0.2);
    EXPECT_TRUE(system->isPlaying());
    // Stops the effect directly. The second half sends the stop through the controller instead,
    // before anything has played.
    particles->StopInteraction();
    EXPECT_FALSE(system->isPlaying());
    // A stop during the delay ends the pending play.
    controller->PerformInteraction();
    controller->StopInteraction();
    Seconds(1);
    EXPECT_FALSE(system->isPlaying());
}

// The pose to return to is taken once at the start, not at each tap. A spin begun halfway through
// another would otherwise end in a tilted pose.
TEST_F(IncidentalFunTest, SpinPutsTheObjectBackAndOverlappingSpinsRunAlongside) {
    auto* spin = AddEffect<SpinIncidentalFun>([](SpinIncidentalFun& s) { s.SetDuration(1); });
    Frames(1);  // start caches the pose
    const auto start = spin->transform()->rotation();
    controller->PerformInteraction();
    Seconds(0.5);
    controller->PerformInteraction();
    // The second tap must not snap the object back: the first spin is only half done.
    EXPECT_GT(engine::Quaternion::Angle(start, spin->transform()->rotation()), 1);
    // The second spin ends 1.5 seconds after the first tap. By 1.6 both are over, and the object
    // must stand in its cached pose.
    Seconds(1.1);
    EXPECT_LT(engine::Quaternion::Angle(start, spin->transform()->rotation()), 1e-3);
}

// Built by hand because the effect needs a renderer with a material on its own object before it
// wakes, and AddEffect adds a single component.
TEST_F(IncidentalFunTest, ColorChangeRestartsFromItsFirstColourAfterTheDelay) {
    const engine::Color white(1, 1, 1, 1), red(1, 0, 0, 1), blue(0, 0, 1, 1);
    auto* child = engine::SceneObject::Create("Painted");
    child->transform()->SetParent(scenery->transform());
    child->SetActive(false);
    auto* renderer = child->AddComponent<engine::Renderer>();
    auto* material = engine::Material::Create("Standard");
    material->SetColor(white);
    renderer->SetSharedMaterial(material);
    auto* change = child->AddComponent<ColorChangeIncidentalFun>();
    change->SetColors({red, blue});
    change->SetTiming(0.5f, 1);
    child->SetActive(true);
    // Asks the renderer each time instead of keeping `material`, which was only handed over as the
    // shared one.
    auto colour = [renderer] { return renderer->material()->color(); };

    controller->SetPreventReset(true);
    controller->PerformInteraction();
    // The delay is 0.5 and each colour holds for 1 second: red from 0.5, blue from 1.5. The checks
    // fall at 0.6 and 1.6.
    Seconds(0.6);
    EXPECT_EQ(colour(), red);
    Seconds(1);
    EXPECT_EQ(colour(), blue);
    // With prevent reset on, a lock left by the first tap would swallow the next one.
    controller->Unlock();
    controller->PerformInteraction();  // the initial colour is back until the delay has passed
    EXPECT_EQ(colour(), white);
    Seconds(0.6);
    EXPECT_EQ(colour(), red);
    // 2.6 seconds since the second tap, past the 0.5 delay and both one second colours, so the
    // effect has ended.
    Seconds(2);
    EXPECT_EQ(colour(), blue);  // the last colour stays
    EXPECT_FALSE(change->IsPerforming());
    EXPECT_FALSE(controller->IsLocked());
    // A stop brings back the initial colour even when the effect has already finished.
    controller->StopInteraction();
    EXPECT_EQ(colour(), white);
}

TEST_F(IncidentalFunTest, BirdFliesOutLockedAndComesBack) {
    auto* home = scenery->transform();
    auto point = [](const char* name, const engine::Vector3& at) {
        auto* t = engine::SceneObject::Create(name)->transform();
        t->SetPosition(at);
        return engine::Ref<engine::Transform>(t);
    };
    // The bird sits on the controller's own object, so it is the scenery itself that flies.
    auto* bird = scenery->AddComponent<BirdIncidental>();
    auto* animator = scenery->AddComponent<engine::Animator>();
    bird->SetAnimator(animator);
    // One pair of paths, in first and then out. The way in ends and the way out starts at the
    // bird's home, so it leaves from and returns to the same point.
    bird->SetPaths({{{point("in1", {5, 5, 0}), point("in2", {0, 0, 0})},
                     {point("out1", {0, 0, 0}), point("out2", {10, 10, 0})}}});
    // Two seconds for each flight and one second of waiting before the return.
    bird->SetTimes(2, 1);
    Frames(1);
    controller->PerformInteraction();
    // Prevent reset is off in this test, so the lock comes from the bird.
    EXPECT_TRUE(controller->IsLocked());
    Seconds(1.1 + 2.1);  // startle, then the whole fly-out
    EXPECT_EQ(home->position(), engine::Vector3(10, 10, 0));
    // The lock ends with the flight out, while the bird is still away from home.
    EXPECT_FALSE(controller->IsLocked());
    Seconds(0.7);  // within the reset wait
    EXPECT_EQ(home->position(), engine::Vector3(10, 10, 0));
    // 1.1 seconds after the last flight check, so the wait of 1 is over. The way in starts at (5,
    // 5, 0), so the bird has left the far point.
    Seconds(0.4);  // flying in
    EXPECT_NE(home->position(), engine::Vector3(10, 10, 0));
    Seconds(2.1);
    EXPECT_EQ(home->position(), engine::Vector3(0, 0, 0));

    // No paths: an error naming the object when it starts.
    auto* lonely = engine::SceneObject::Create("Lonely")->AddComponent<BirdIncidental>();
    Frames(1);
    EXPECT_TRUE(log.Matches("BirdIncidental has no paths to follow. scene path: Lonely"));
    // Nothing is asserted after this call; it only has to return without throwing.
    lonely->PerformInteraction();
}

TEST_F(IncidentalFunTest, SoundPlaysAtTheObjectOrPlainly) {
    // The sound group must exist before a tap can play it, so the test stops here if loading
    // fails.
    ASSERT_TRUE(engine::AudioMiddleware::LoadSoundGroups(
        R"({"groups": {"Chirp": {"variations": [{"name": "chirp", "length": 1}]}}})"));
    auto* sound = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
    sound->SetSoundKey("Chirp");
    auto* fun = AddEffect<SoundIncidentalFun>();
    controller->PerformInteraction();  // no sound set: nothing
    EXPECT_FALSE(log.Matches(R"(\[Audio\] PlaySound)"));
    fun->SetSoundToPlay(sound);
    controller->PerformInteraction();
    // "Effect" is the name AddEffect gives the child, so the sound is placed at the effect and not
    // at the scenery.
    EXPECT_TRUE(log.Matches(R"(\[Audio\] PlaySound "Chirp" 3D at "Effect")"));
    fun->SetPlayAtTransform(false);
    controller->PerformInteraction();
    EXPECT_TRUE(log.Matches(R"(\[Audio\] PlaySound "Chirp" 2D)"));
}

}  // namespace
