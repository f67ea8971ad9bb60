// The crayon and the cookie with the level's real heroes: the leader fetching at a tap, a
// non-owner carrying the item to its owner and tossing it, the owner's own pick-up finishing
// it, and an owner missing from the party letting the carrier go.
#include "hub/easter_eggs/easter_egg_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "interaction/performers/single_capture_action_performer.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/levels/level_kit.h"

namespace {

using namespace engine;
using namespace Tamblin::Hub;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Performers::SimpleOnCapturedActionPerformer;
using Game::Interaction::Performers::SingleCaptureActionPerformer;
using testkit::levels::TestHero;

// Runs the cookie and the crayon among the level's heroes, from a tap or a capture to the release
// of whoever was locked. The makers build an item, fill in its references and initialise it;
// Capture then imitates a hero picking it up. What follows depends on who took it: a non-owner
// carries it towards its owner, while the owner uses it up. Tests step time and read the locks,
// the positions, the visual's scale and the effects. The fixture's fields describe the item made
// last, so a test works with one item at a time.
class EasterEggItemsTest : public testkit::levels::LevelFixture {
protected:
    EasterEggItemsTest() { AddHeroes(); }

    // Returns the item injected and active but not initialised. The caller still has to set the
    // references of its own type and then call Initialize.
    template <class T>
    T* MakeItem(const char* name) {
        auto* go = SceneObject::Create(name);
        go->SetActive(false);
        actor = go->AddComponent<Actor>();
        captured = go->AddComponent<SimpleOnCapturedActionPerformer>();
        auto* item = go->AddComponent<T>();
        item->_easterEggActor = actor;
        item->_potentialSpawnPlaces = {{{0, 0, 6}, {0, 0, 0}}};
        // A separate child, so the item's scaling can be checked on it while the item's position
        // is read from the actor.
        visual = SceneObject::Create("Visual")->transform();
        visual->SetParent(go->transform(), false);
        item->_visualTransform = visual;
        container.InjectSceneObject(go);
        go->SetActive(true);
        return item;
    }
    EasterEggBunjoController* MakeCookie() {
        auto* cookie = MakeItem<EasterEggBunjoController>("Cookie");
        // A required reference, set before Initialize. Left empty, it would disable the egg, as
        // the last test shows.
        cookie->_cookieVFX = Effect("Crumbs");
        cookie->Initialize();
        return cookie;
    }
    EasterEggPibboController* MakeCrayon() {
        auto* crayon = MakeItem<EasterEggPibboController>("Crayon");
        crayon->_confettiVFX = Effect("Confetti");
        // The order sets the pairing: entry i of the visuals and entry i of the voices are the
        // same colour, and the crayon test relies on the shared index.
        for (const char* name : {"Blue", "Green", "Red"}) {
            crayon->_visualItems.emplace_back(SceneObject::Create(name));
            auto* voice = ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
            voice->SetName(std::string("vo_") + name);
            voices.push_back(voice);
        }
        crayon->_sfx_blue_vo = voices[0];
        crayon->_sfx_green_vo = voices[1];
        crayon->_sfx_red_vo = voices[2];
        crayon->Initialize();
        return crayon;
    }
    static ParticleSystem* Effect(const char* name) {
        auto* system = SceneObject::Create(name)->AddComponent<ParticleSystem>();
        system->main().playOnAwake = false;
        return system;
    }
    // The hero takes the item, as its capture affordance would.
    void Capture(TestHero& hero) {
        // A hero gets a performer on the first capture and keeps it for later ones.
        auto* capturer = hero.object->GetComponent<SingleCaptureActionPerformer>();
        if (!capturer) capturer = hero.object->AddComponent<SingleCaptureActionPerformer>();
        // The claim comes before the notification, so the item already has its holder when the
        // start of the capture is handled.
        captured->CallDibs(capturer);
        actor->NotifyOnCapturedStarted();
    }
    // Leaves height out, so positions are compared on the ground plane only.
    static float Flat(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
    }

    Actor* actor = nullptr;
    SimpleOnCapturedActionPerformer* captured = nullptr;
    Transform* visual = nullptr;
    std::vector<Tamblin::Audio::SoundConfig*> voices;
};

TEST_F(EasterEggItemsTest, ATapSendsTheLeaderToTheItemAndWithoutALeaderNobody) {
    MakeCookie();
    const Vector3 zinniAt = zinni.object->transform()->position();
    // No leader has been set yet, so this tap has nobody to send and Zinni has to stay where he
    // stands.
    actor->NotifyOnTapped();
    Seconds(0.5);
    EXPECT_LT(Flat(zinni.object->transform()->position(), zinniAt), 1e-3f);

    party->SetLeader(testkit::levels::kZinniName);
    actor->NotifyOnTapped();
    // Waits for the approach instead of a fixed time, so the walking speed does not matter. One
    // unit from the item counts as reached.
    ASSERT_TRUE(RunUntil([&] {
        return Flat(zinni.object->transform()->position(), actor->transform()->position()) < 1.0f;
    }));
}

TEST_F(EasterEggItemsTest, ZinniCarriesTheCookieToBunjoAndTossesItAhead) {
    MakeCookie();
    // Zinni does not own the cookie, so taking it locks him for the carry and enlarges the visual
    // to one and a half times its size at once.
    Capture(zinni);
    EXPECT_TRUE(zinni.actor->IsLocked());
    EXPECT_LT((visual->localScale() - Vector3(1.5f, 1.5f, 1.5f)).magnitude(), 1e-4f);
    // Turning first, for half a second; then walking to 2 short of Bunjo on the ground.
    ASSERT_TRUE(RunUntil([&] { return !zinni.actor->IsLocked(); }));
    const Vector3 carrierAt = zinni.object->transform()->position();
    EXPECT_LT(Flat(carrierAt, Vector3(-2, 0, 0)), 0.5f);
    const Vector3 itemAt(0, 0, 6);  // its spawn place: the real capture leaves it there
    // Leaves time for the toss to finish. The item's distance from its spawn place is then
    // measured on the ground, whatever height it has.
    Seconds(0.7);
    // 1.5 along the carrier's forward at the drop (it may still be turning a little since).
    EXPECT_NEAR(Flat(actor->transform()->position(), itemAt), 1.5f, 1e-3f);

    // Let go: its own size again half a second later.
    actor->NotifyOnCapturedEnded();
    // These waits bracket the half second: still enlarged at 0.4, back to scale one by 0.6.
    Seconds(0.4);
    EXPECT_GT(visual->localScale().x, 1.4f);
    Seconds(0.2);
    EXPECT_LT((visual->localScale() - Vector3::one()).magnitude(), 1e-4f);
}

TEST_F(EasterEggItemsTest, WithoutItsOwnerInThePartyTheCarrierLetsGo) {
    MakeCookie();
    // The owner leaves before the capture, so the item finds nobody to be carried to.
    party->Unregister(bunjo.character);
    testkit::LogCapture log;
    Capture(zinni);
    // No time passes between the capture and this check, so the carrier has to be let go within
    // the same call.
    EXPECT_FALSE(zinni.actor->IsLocked());
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(EasterEggItemsTest, PibboDrawsAtOnceThenConfettiThenTheCrayonIsGone) {
    auto* crayon = MakeCrayon();
    // Minus one means that no visual is active. The assertion after the loop stops the test there,
    // before the value is used as an index.
    int shown = -1;
    for (int i = 0; i < 3; ++i)
        if (crayon->_visualItems[static_cast<std::size_t>(i)]->activeSelf()) shown = i;
    ASSERT_GE(shown, 0);
    // The voice has to match the colour on show, whichever one was picked.
    EXPECT_EQ(crayon->ActiveSoundConfig(), voices[static_cast<std::size_t>(shown)]);

    Capture(pibbo);
    EXPECT_TRUE(pibbo.actor->IsLocked());
    EXPECT_TRUE(pibbo.animation->IsLocked());
    // Counted from the capture, confetti is absent at 2.0 seconds and playing at 2.2. The crayon
    // is still there at 5.2 and gone by 5.4.
    Seconds(2.0);
    EXPECT_FALSE(crayon->_confettiVFX->isPlaying());
    Seconds(0.2);
    EXPECT_TRUE(crayon->_confettiVFX->isPlaying());
    Seconds(3.0);
    EXPECT_TRUE(actor->sceneObject()->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(actor->sceneObject()->activeSelf());
    // Both locks must be released even though the item's own object is now inactive, or Pibbo
    // would stay stuck.
    EXPECT_FALSE(pibbo.actor->IsLocked());
    EXPECT_FALSE(pibbo.animation->IsLocked());
}

TEST_F(EasterEggItemsTest, AMissingRequiredReferenceNamesEggAndFieldAndDisablesIt) {
    testkit::LogCapture log;
    // Calls MakeItem instead of MakeCookie so that _cookieVFX stays empty when Initialize checks
    // it.
    auto* cookie = MakeItem<EasterEggBunjoController>("Cookie");
    cookie->Initialize();
    EXPECT_FALSE(cookie->HasInitialized());
    EXPECT_FALSE(actor->sceneObject()->activeSelf());
    // Disabling an egg does two things: its object is switched off and its actor is locked.
    EXPECT_TRUE(actor->IsLocked());
    EXPECT_TRUE(log.Has(LogType::Error,
                        "EasterEggBunjoController on 'Cookie' needs _cookieVFX; the egg is "
                        "disabled"));
}

}  // namespace
