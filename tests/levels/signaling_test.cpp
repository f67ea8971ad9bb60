// Idle hints: counting in physics steps with delay and period, the tap reset, pause, the lock
// freeze, a walk that stays valid while callbacks change the registry, and the hints
// themselves (tweens, sounds, area effects).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/config_asset.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "interaction/actors/actor.h"
#include "levels/cameras/camera_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/signaling/signaling_system.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/world_test.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using Game::Levels::Internal::Systems::Signaling::SignalingSystem;
using Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;
using Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using Tamblin::Audio::SoundConfig;

// Tests register and signal through the interface returned by signaling(), and look at targets,
// counts and pulses through the concrete system pointer. Custom callbacks report into fired and
// times, while sounds are read back from the audio middleware's list of plays.
class SignalingTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::AudioMiddleware::LoadSoundGroups(R"({"groups": {
            "SFX_Wobble": {"3d": true, "variations": [{"name": "wobble", "length": 1}]},
            "SFX_Own": {"3d": true, "variations": [{"name": "own", "length": 1}]}}})"));
        wobbleSound = Sound("SFX_Wobble");
        auto* cameraObject = SceneObject::Create("Main Camera");
        cameraSystem = Spawn<Game::Levels::Internal::Systems::Cameras::CameraSystem>("Cameras");
        cameraSystem->SetMainCamera(cameraObject->AddComponent<engine::Camera>());
        system = Spawn<SignalingSystem>("Signaling");
        // The CameraSystem comes from Spawn as a raw pointer, so the shared_ptr gets a deleter
        // that does nothing: letting go of the last reference must not delete the component.
        system->SetServices(
            touch,
            std::shared_ptr<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>(
                cameraSystem, [](auto*) {}));
        // This first sound is the fallback that targets registered without a sound of their own
        // are checked against.
        system->SetSounds(wobbleSound, nullptr);
        system->Initialize();
    }

    static SoundConfig* Sound(const std::string& key) {
        auto* sound = engine::ConfigAsset::CreateInstance<SoundConfig>();
        sound->SetSoundKey(key);
        return sound;
    }
    static Transform* Object(const std::string& name, engine::Vector3 at = {}) {
        auto* object = SceneObject::Create(name);
        object->transform()->SetPosition(at);
        return object->transform();
    }
    // A custom target that notes the physics time of each of its hints.
    engine::Object* Counted(const std::string& name, float period, float delay = 0,
                            bool active = true) {
        auto* target = Object(name);
        // The name is captured by value because the callback outlives this call. Capturing this is
        // enough for the two vectors, which are members of the fixture.
        signaling().RegisterForCustomSignaling(
            target,
            [this, name](engine::Object*) {
                // Both vectors get the same moment: the text entry tells targets apart by the part
                // before the "@", and the number in times is there for arithmetic.
                fired.push_back(name + "@" + std::to_string(engine::Time::time()));
                times.push_back(engine::Time::time());
            },
            period, active, delay);
        return target;
    }
    // "<key> at <object>" for every play so far.
    static std::vector<std::string> Plays() {
        std::vector<std::string> out;
        for (const auto& play : engine::AudioMiddleware::plays())
            out.push_back(play.key + " at " + play.transformName);
        return out;
    }
    // Default arguments are bound to the static type, so a call that leaves out the period, state
    // or delay gets the interface's defaults, not those the concrete class might declare.
    ISignalingSystem& signaling() { return *system; }

    std::shared_ptr<InteractionTests::FakeTouchService> touch =
        std::make_shared<InteractionTests::FakeTouchService>();
    Game::Levels::Internal::Systems::Cameras::CameraSystem* cameraSystem = nullptr;
    SignalingSystem* system = nullptr;
    SoundConfig* wobbleSound = nullptr;
    std::vector<std::string> fired;
    std::vector<float> times;
};

TEST_F(SignalingTest, AHintComesAfterDelayAndPeriodThenEveryPeriodAndATapPostponesIt) {
    Counted("a", 8, 2);
    // The first hint is due at delay 2 + period 8 = 10 seconds. At 9 nothing may have fired, and
    // the next 1.1 seconds carry the clock just past 10.
    Seconds(9);
    EXPECT_TRUE(times.empty());
    Seconds(1.1);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 10.0, 0.1);
    // From the first hint on, the period alone counts: the second comes near 18, within the 8.1
    // seconds waited here, and not near 20 as it would if the delay were added again.
    Seconds(8.1);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[1] - times[0], 8.0, 0.1);

    // A tap restarts the count; the delay, spent, does not come back.
    Counted("b", 8, 2);
    // The tap comes 1 second after b is registered. The hint is then expected 8 seconds after the
    // tap, so from the tap on just the period is counted.
    Seconds(1);
    touch->Tap();
    const float tappedAt = engine::Time::time();
    Seconds(9);
    // Target a is still registered and writes to the same vectors, so b's hints are counted by
    // their prefix. Nine seconds after the tap hold one period of 8, not two.
    ASSERT_EQ(std::count_if(fired.begin(), fired.end(),
                            [](const std::string& f) { return f.starts_with("b@"); }),
              1);
    EXPECT_NEAR(times.back() - tappedAt, 8.0, 0.1);
}

TEST_F(SignalingTest, APausedTargetAndALockedServiceStopTheCount) {
    // Registered with active set to false, so it starts out paused although its period of 1 second
    // would be over several times in this test.
    engine::Object* paused = Counted("paused", 1, 0, false);
    engine::Object* active = Counted("active", 1);
    // Three seconds under the lock are three times the active target's period, so a count that
    // kept running would have fired.
    touch->locked = true;
    Seconds(3);
    EXPECT_TRUE(fired.empty());
    // A timer still at zero shows that the lock stops the count itself and doesn't just hold back
    // the callback. After unlocking, a whole period has to pass before the hint.
    EXPECT_FLOAT_EQ(system->FindTarget(active)->Timer, 0);
    touch->locked = false;
    Seconds(1.1);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(fired[0].starts_with("active@"));

    // A paused one fires only when asked; resumed with a hint now, it fires at once.
    signaling().SignalNow(paused, true);
    EXPECT_EQ(fired.size(), 2u);
    signaling().ResumeSignaling(paused, true, true);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_FALSE(system->FindTarget(paused)->IsPaused);
    // The text form joins the object's name with its state, so it also shows that the resume
    // lifted the pause.
    EXPECT_EQ(system->FindTarget(paused)->ToString(), "paused[<ACTIVE>]");
    // Unregistered objects are ignored by pause, resume and unregister.
    auto* stranger = Object("stranger");
    signaling().PauseSignaling(stranger);
    signaling().ResumeSignaling(stranger, true, true);
    signaling().UnregisterForSignaling(stranger);
    // The two are the paused and the active target. The calls with the stranger neither added an
    // entry nor removed one.
    EXPECT_EQ(system->AmountSignaling(), 2);
}

TEST_F(SignalingTest, TheWalkStaysValidWhenAHintChangesTheRegistry) {
    Transform* first = Object("first");
    Transform* second = Object("second");
    Transform* late = Object("late");
    std::vector<std::string> order;
    // While the walk is running, this callback removes its own entry, removes the entry due next
    // and adds a new one. The lambdas capture locals by reference, which works because all steps
    // run inside this test body.
    signaling().RegisterForCustomSignaling(
        first,
        [&](engine::Object*) {
            order.push_back("first");
            signaling().UnregisterForSignaling(first);
            signaling().UnregisterForSignaling(second);
            signaling().RegisterForCustomSignaling(
                late, [&](engine::Object*) { order.push_back("late"); }, 0);
        },
        0);
    // With period 0 this target is due in the same step as the first. Its absence from the order
    // shows that an entry removed during a walk is skipped by that same walk.
    signaling().RegisterForCustomSignaling(
        second, [&](engine::Object*) { order.push_back("second"); }, 0);
    Frames(2);  // the first fixed step: the one registered meanwhile waits for the next walk
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    // The one left is the late target: first and second were both unregistered, yet late has not
    // fired so far.
    EXPECT_EQ(system->AmountSignaling(), 1);
    Frames(2);
    // Late has period 0 as well and may fire in more than one step, so the test asks for at least
    // two entries and checks the second by index.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[1], "late");
    EXPECT_EQ(std::count(order.begin(), order.end(), "second"), 0);

    // A destroyed target is dropped when the walk reaches it.
    SceneObject::Destroy(late->sceneObject());
    Frames(2);
    EXPECT_EQ(system->AmountSignaling(), 0);
}

TEST_F(SignalingTest, RegisteringAKeyTwiceKeepsTheFirstAndWarns) {
    Transform* target = Object("Bell");
    SoundConfig* own = Sound("SFX_Own");
    // Kind, period and sound are all given here, so that a later registration with other values
    // would show if it replaced the entry.
    signaling().RegisterForSignaling(target, SignalingKind::PunchScale, 3, true, own);
    signaling().RegisterForSignaling(target);
    // The three ways to register share one registry keyed by the object, so a target taken through
    // one of them is refused by the others too.
    signaling().RegisterForAreaSignaling(target);
    signaling().RegisterForCustomSignaling(target, [](engine::Object*) {});
    EXPECT_EQ(system->FindTarget(target)->Kind, SignalingKind::PunchScale);
    EXPECT_EQ(system->FindTarget(target)->SignalingSound.get(), own);
    // The whole list of warnings is compared, which proves one warning per refused call, in call
    // order, and none for the first registration.
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              (std::vector<std::string>{
                  "[SignallingSystem::RegisterForSignaling] (Bell) already registered.",
                  "[SignallingSystem::RegisterForAreaSignaling] (Bell) already registered.",
                  "[SignallingSystem::RegisterForCustomSignalling: (Bell) already registered."}));
    // Without a sound of its own a transform target takes the wobble sound.
    Transform* plain = Object("Plain");
    signaling().RegisterForSignaling(plain);
    EXPECT_EQ(system->FindTarget(plain)->SignalingSound.get(), wobbleSound);
}

TEST_F(SignalingTest, SignalNowOnUnregisteredObjectsAndTheSoundsOfEachKind) {
    Transform* loose = Object("Loose");
    signaling().SignalNow(loose, true);
    // Tweens are looked up by the address of their target, so the pointer is passed as untyped. An
    // unregistered Transform is hinted directly, without an entry.
    EXPECT_TRUE(engine::Tween::IsTweening(static_cast<const void*>(loose)));
    // A config asset is an engine object but no Transform, and it isn't registered either, so
    // there is nothing to animate and the call ends in the warning.
    auto* asset = Sound("SFX_Own");
    asset->SetName("NotATransform");
    signaling().SignalNow(asset, true);
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "[SignallingSystem::SignalNow] Expects either a registered object or a "
                        "unregistered Transform received : NotATransform"));

    Transform* button = Object("Button");
    Transform* box = Object("Box");
    Transform* quiet = Object("Quiet");
    signaling().SignalNow(button, SignalingKind::PunchScaleUI, wobbleSound);
    signaling().SignalNow(box, SignalingKind::PunchScale, wobbleSound);
    signaling().SignalNow(quiet, SignalingKind::OnlySound, nullptr);
    signaling().SignalNow(box, SignalingKind::OnlySound, wobbleSound);
    // Four calls give three plays. The UI kind sounds at the main camera, the two calls on Box
    // sound at Box, and the null sound on Quiet plays nothing. The earlier hint on Loose left no
    // play either, since this list covers the whole test.
    EXPECT_EQ(Plays(), (std::vector<std::string>{"SFX_Wobble at Main Camera", "SFX_Wobble at Box",
                                                 "SFX_Wobble at Box"}));

    // Lift and wobble comes back to the height it started at; an interrupt completes the tweens
    // at once.
    Transform* lifted = Object("Lifted", {0, 1, 0});
    signaling().DoLiftAndWobbleOnTransform(lifted);
    Frames(3);
    EXPECT_GT(lifted->position().y, 1.0f);
    // Completing matters here: tweens merely stopped in mid-lift would leave the object above its
    // starting height of 1.
    signaling().InterruptSignaling(lifted);
    EXPECT_FALSE(engine::Tween::IsTweening(static_cast<const void*>(lifted)));
    EXPECT_FLOAT_EQ(lifted->position().y, 1.0f);
}

TEST_F(SignalingTest, ATargetsNewPulseReplacesItsLastAndUnregisteringOneAreaClearsThemAll) {
    auto* effect = SceneObject::Create("Pulse");
    auto* shortEffect = SceneObject::Create("ShortPulse");
    system->SetAreaPulseEffects(effect, shortEffect);
    Transform* left = Object("Left", {-2, 0, 0});
    Transform* right = Object("Right", {2, 0, 0});
    // The two areas differ in position, rotation and kind, so each pulse can be traced to its
    // target in the checks below.
    signaling().RegisterForAreaSignaling(left, 8, true, nullptr, {0, 90, 0});
    signaling().RegisterForAreaSignaling(right, 8, true, nullptr, {},
                                         SignalingKind::AreaShortPulse);
    signaling().SignalNow(left, true);
    signaling().SignalNow(left, true);
    signaling().SignalNow(right, true);
    Frames(1);
    const auto pulses = system->AreaPulses();
    // Three hints leave two pulses, because the second hint on Left replaced the first one's
    // pulse. Replacing doesn't undo the sound, so the plays still number three.
    ASSERT_EQ(pulses.size(), 2u);
    // The "(Clone)" suffix shows that the pulse is a copy and that the effect object handed to the
    // system is left as it was.
    EXPECT_EQ(pulses[0]->name(), "Pulse(Clone)");
    EXPECT_EQ(pulses[0]->transform()->position(), (engine::Vector3{-2, 0, 0}));
    EXPECT_NEAR(pulses[0]->transform()->eulerAngles().y, 90, 0.01);
    EXPECT_EQ(pulses[1]->name(), "ShortPulse(Clone)");
    // Each play took the wobble sound, at the area.
    EXPECT_EQ(Plays(), (std::vector<std::string>{"SFX_Wobble at Left", "SFX_Wobble at Left",
                                                 "SFX_Wobble at Right"}));

    signaling().UnregisterForSignaling(left);
    Frames(1);
    // Right's pulse goes together with Left's, but its registration stays, which is why one target
    // is still counted.
    EXPECT_TRUE(system->AreaPulses().empty());
    EXPECT_EQ(system->AmountSignaling(), 1);
}

TEST_F(SignalingTest, AGestureOutsideTheTableIsAnErrorNamingTheHero) {
    auto* object = SceneObject::Create("Hero");
    auto* actor = object->AddComponent<Game::Interaction::Actors::Actor>();
    // The actor's name differs from the scene object's on purpose: the error about the gesture
    // names the actor, while the warning about the second registration names the object, "Hero".
    actor->SetName("actor_character_pibbo");
    auto* hero = object->AddComponent<Tamblin::Levels::Characters::CharacterComponent>();
    hero->SetActor(actor);
    signaling().RegisterCharacterForSignaling(hero, 8, true, "Dance");
    signaling().SignalNow(hero, true);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "[SignallingSystem::SignalCharacterNow] Signaling on "
                "(actor_character_pibbo) has been scheduled with a wrong value of (Dance)"));
    signaling().RegisterCharacterForSignaling(hero);
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "[SignallingSystem::RegisterCharacterForSignaling] (Hero) already "
                        "registered."));
    // The refused second registration carried no gesture, so "Dance" still being there proves that
    // the first entry was kept unchanged.
    EXPECT_EQ(system->FindTarget(hero)->Parameter, "Dance");
}

}  // namespace
