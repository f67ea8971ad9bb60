// Zinni's flower with the level's real heroes: growing at the first tap, later taps sending Zinni
// into its trigger, the admiring with Zinni and the flower locked, and a Zinni without the
// animation events left free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/easter_eggs/easter_egg_flower_controller.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "levels/heroes/animation/animation_events.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/levels/level_kit.h"

namespace {

using namespace engine;
using Game::Interaction::Actors::Actor;
using Tamblin::Hub::EasterEggFlowerController;

// Builds one flower among the level's heroes and takes it through its stages: initialised and
// ungrown, grown by the first tap, open to Zinni by a later tap, then admired. Taps are raised on
// the actor, and the admiring is started by calling the trigger handler directly with a hero's
// collider. Results show in the locks, the trigger's enabled state, the effects and the calls
// recorded by the party. The order matters: the trigger is off until the flower has grown and been
// tapped again.
class EasterEggFlowerTest : public testkit::levels::LevelFixture {
protected:
    EasterEggFlowerTest() {
        AddHeroes();
        auto* go = SceneObject::Create("Flower");
        // The object stays inactive while its components and references are added. Injection
        // follows, then activation, and Initialize comes last.
        go->SetActive(false);
        // Well away from the spawn place, so the later position check can only pass if
        // initialising moved the flower.
        go->transform()->SetPosition({0, 0, 20});
        actor = go->AddComponent<Actor>();
        flower = go->AddComponent<EasterEggFlowerController>();
        flower->_easterEggActor = actor;
        // A single place leaves nothing to chance: the flower has to end up at (-3, 0, 4).
        flower->_potentialSpawnPlaces = {{{-3, 0, 4}, {0, 0, 0}}};
        auto* colliders =
            go->AddComponent<Game::Interaction::Actors::Colliders::CollidersProviderComponent>();
        trigger = go->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        // One box serves as both colliders, so the tests can follow the trigger through a single
        // enabled flag.
        colliders->OverlapCollider = trigger;
        colliders->MainCollider = trigger;
        colliders->Rigidbody = go->AddComponent<Rigidbody>();
        colliders->Rigidbody->SetIsKinematic(true);
        flower->_flowerCollidersProvider = colliders;
        for (const char* name : {"Red", "Blue"}) {
            auto* variant = SceneObject::Create(name);
            variant->transform()->SetParent(go->transform(), false);
            flower->_flowersOfDifferentColors.emplace_back(variant);
        }
        grow = go->AddComponent<Animation>();
        auto* clip = ConfigAsset::CreateInstance<AnimationClip>();
        clip->SetLength(1.0f);
        flower->_flowerGrowAnimation = clip;
        flower->_flowerStartVFX = Effect("StartVFX", go);
        flower->_flowerTapVFX = Effect("TapVFX", go);
        flower->_flowerTapSFX = ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
        container.InjectSceneObject(go);
        go->SetActive(true);
        flower->Initialize();
        Frames(1);
    }
    static ParticleSystem* Effect(const char* name, SceneObject* parent) {
        auto* fx = SceneObject::Create(name);
        fx->transform()->SetParent(parent->transform(), false);
        auto* system = fx->AddComponent<ParticleSystem>();
        // With play on awake off, a playing effect in a test means that the flower started it.
        system->main().playOnAwake = false;
        return system;
    }
    // The heroes of the kit have no collider; the one a trigger would report.
    static Collider* BodyOf(testkit::levels::TestHero& hero) {
        // Reuses the collider once it exists, so repeated calls for one hero give the same body
        // and add no second one.
        auto* body = hero.object->GetComponent<BoxCollider>();
        return body ? body : hero.object->AddComponent<BoxCollider>();
    }
    // Stands in for Zinni walking into the trigger, so the admiring can be tested without waiting
    // for the walk or a physics overlap.
    void Admire() { flower->OnTriggerEnter(BodyOf(zinni)); }

    Actor* actor = nullptr;
    EasterEggFlowerController* flower = nullptr;
    BoxCollider* trigger = nullptr;
    Animation* grow = nullptr;
};

TEST_F(EasterEggFlowerTest, OneColourShowsAndTheTriggerWaitsSwitchedOff) {
    ASSERT_TRUE(flower->HasInitialized());
    int shown = 0;
    // Counts the active variants instead of naming one, since either colour is acceptable as long
    // as exactly one is shown.
    for (auto& variant : flower->_flowersOfDifferentColors) shown += variant->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(trigger->enabled());
    EXPECT_LT((actor->transform()->position() - Vector3(-3, 0, 4)).magnitude(), 1e-4f);
}

TEST_F(EasterEggFlowerTest, TheFirstTapGrowsTheFlowerAndLaterTapsSendZinniIntoItsTrigger) {
    actor->NotifyOnTapped();
    EXPECT_TRUE(flower->HasGrown());
    EXPECT_TRUE(grow->isPlaying());
    EXPECT_TRUE(flower->_flowerStartVFX->isPlaying());
    // The first tap makes Zinni turn but records no leader call. Being sent to the flower belongs
    // to the next tap.
    EXPECT_EQ(party->CallsOf("turn "), (std::vector<std::string>{testkit::levels::kZinniName}));
    EXPECT_TRUE(party->CallsOf("leader ").empty());

    actor->NotifyOnTapped();
    EXPECT_EQ(party->CallsOf("leader "), (std::vector<std::string>{testkit::levels::kZinniName}));
    EXPECT_TRUE(trigger->enabled());
    // Zinni walks towards the flower (from x = -6, z = 0 to one unit past (-3, 0, 4)).
    const Vector3 start = zinni.object->transform()->position();
    // Half a second is meant to show direction, not arrival. From (-6, 0) the flower lies 3 away
    // in x and 4 in z, so both parts of the movement must be positive.
    Seconds(0.5);
    const Vector3 moved = zinni.object->transform()->position() - start;
    EXPECT_GT(moved.x, 0.0f);
    EXPECT_GT(moved.z, 0.0f);
}

TEST_F(EasterEggFlowerTest, ZinniAdmiringIsLockedUntilTheTimeIsUp) {
    // Without this component Zinni is not locked for the admiring, as the last test shows.
    zinni.object->AddComponent<Tamblin::Levels::Characters::Animation::AnimationEventsZinni>();
    // The first tap grows the flower and the second switches its trigger on, which puts it in the
    // state where Zinni may enter.
    actor->NotifyOnTapped();
    actor->NotifyOnTapped();
    Admire();
    EXPECT_TRUE(actor->IsLocked());
    EXPECT_TRUE(zinni.actor->IsLocked());
    EXPECT_TRUE(zinni.animation->IsLocked());
    EXPECT_FALSE(trigger->enabled());
    EXPECT_TRUE(flower->_flowerTapVFX->isPlaying());
    // A tap meanwhile does nothing.
    actor->NotifyOnTapped();
    // The single call comes from the second tap. The third met a locked actor and added nothing.
    EXPECT_EQ(party->CallsOf("leader ").size(), 1u);
    // The two waits bracket the release: all is still locked after 2.5 seconds and free by 2.8.
    Seconds(2.5);
    EXPECT_TRUE(zinni.actor->IsLocked());
    Seconds(0.3);
    EXPECT_FALSE(actor->IsLocked());
    EXPECT_FALSE(zinni.actor->IsLocked());
    EXPECT_FALSE(zinni.animation->IsLocked());
}

TEST_F(EasterEggFlowerTest, OtherCollidersAreIgnoredAndAZinniWithoutAnimationEventsStaysFree) {
    // The handler is called straight away with another hero's collider, so only the check of who
    // entered can keep the locks off.
    flower->OnTriggerEnter(BodyOf(bunjo));
    EXPECT_FALSE(actor->IsLocked());
    EXPECT_FALSE(bunjo.actor->IsLocked());

    // Capturing starts after Bunjo's entry, so the one warning counted below belongs to Zinni's.
    testkit::LogCapture log;
    Admire();
    EXPECT_FALSE(actor->IsLocked());
    EXPECT_FALSE(zinni.actor->IsLocked());
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

}  // namespace
