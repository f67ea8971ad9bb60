// The band on simulated frames: the first activation only prepares the stage, later ones wire
// it; the stage by the count on the slots; flourishes with lines; drags disabling back;
// a genre change; the 8 s signal; deactivation releasing and stopping everything; a slot actor
// the level lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_activity.h"
#include "engine/animation/animator.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/action_performer_base.h"
#include "levels/environment/anchor_component.h"
#include "tests/kit/levels/capturable.h"
#include "tests/kit/levels/level_kit.h"

namespace VorboBandTests {

namespace mm = Tamblin::Activities::MusicMixer;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;

// Every call of the band on its audio, as "Name args".
class RecordingBandAudio : public engine::GameBehaviour, public mm::IVorboBandAudio {
    ENGINE_OBJECT(RecordingBandAudio, engine::GameBehaviour)
public:
    // One string per call with its arguments after single spaces, such as "PlayVorboInstrument
    // actor_character_zinni slot_guitar". Tests that care about order or extra calls compare the
    // whole list and clear it first; the others look for one entry.
    std::vector<std::string> calls;
    void StartAllPlaylists() override { calls.push_back("StartAllPlaylists"); }
    void StopAllPlaylists() override { calls.push_back("StopAllPlaylists"); }
    void StopPlaylist(std::string_view p) override {
        calls.push_back("StopPlaylist " + std::string(p));
    }
    void PlayVorboInstrument(std::string_view hero, std::string_view slot) override {
        calls.push_back("PlayVorboInstrument " + std::string(hero) + " " + std::string(slot));
    }
    void PlayChickenSound() override { calls.push_back("PlayChickenSound"); }
    void StopChickenSound() override { calls.push_back("StopChickenSound"); }
    void PlayCrowdCheer() override { calls.push_back("PlayCrowdCheer"); }
    void StopCrowdCheer() override { calls.push_back("StopCrowdCheer"); }
    void PlayCrowdClapping() override { calls.push_back("PlayCrowdClapping"); }
    void StopCrowdClapping() override { calls.push_back("StopCrowdClapping"); }
    // The character is left out of the record; the number at the end is the line index, 0 for a
    // hero's first tap and 1 for the next.
    void PlayVorboOnTouchVO(Tamblin::Levels::Characters::CharacterComponent*, std::string_view hero,
                            std::string_view slot, int n) override {
        calls.push_back("PlayVorboOnTouchVO " + std::string(hero) + " " + std::string(slot) + " " +
                        std::to_string(n));
    }
    void PlayBunjoSpringJump(engine::Transform*) override {
        calls.push_back("PlayBunjoSpringJump");
    }
    // Matches the whole string, so the arguments must be given too, and says nothing of order or
    // repeats; std::count is used where once matters.
    bool Called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// A chicken that arrives when the test says so.
class RecordingChicken : public engine::GameBehaviour, public mm::IVorboBandChicken {
    ENGINE_OBJECT(RecordingChicken, engine::GameBehaviour)
public:
    int resets = 0;
    int exits = 0;
    // Empty until an entrance hands over its callback, and emptied again by an exit. Calling an
    // empty std::function throws, so a test checks it before the call.
    std::function<void()> arrival;
    void ResetChicken() override { ++resets; }
    void PerformChickenEntrance(std::function<void()> onArrived) override {
        arrival = std::move(onArrived);
    }
    // The exit's own callback is dropped: a band that waited for it would wait for ever here.
    void PerformChickenExit(std::function<void()>) override {
        ++exits;
        arrival = nullptr;
    }
};

// A slot's capturer: holds what the test puts on it; cancelling releases it.
class SlotHold : public Game::Interaction::Performers::ActionPerformerBase,
                 public Game::Interaction::Performers::ICapturer {
    ENGINE_OBJECT(SlotHold, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Written out in full because the member function Actor() hides the type's short name inside
    // this class. The hero is not owned; Put and Remove set this together with the hero's own
    // capturer pointer.
    Game::Interaction::Actors::Actor* held = nullptr;
    int cancels = 0;
    // The qualified call reaches the base's version; a plain Actor() would call itself without
    // end.
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr&) override { return true; }
    int Priority() const override { return 0; }
    bool IsCapturing(const std::string&) const override { return held != nullptr; }
    void SetPriority(int) override {}
    bool IsFull() const override { return held != nullptr; }
    IActor* Captured() const override { return held; }
    engine::Transform* GetTransformForActor(IActor*) override { return transform(); }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(Game::Interaction::Performers::ICapturable*) override {}
    void Unconstrain() override {}
    void CancelAction() override;
};

// The count goes up even when the slot is empty, so cancels counts calls, not releases. Both sides
// of the link are cleared before the notification, so whoever listens to the capture's end already
// finds the slot free.
void SlotHold::CancelAction() {
    ++cancels;
    if (!held) return;
    held->GetPerformer<testkit::levels::SetCapturable>()->capturer = nullptr;
    held = nullptr;
    // Actor() returns the interface, while the notification is called on the concrete class, hence
    // the cast.
    if (auto* own = dynamic_cast<Game::Interaction::Actors::Actor*>(Actor()))
        own->NotifyOnActorCaptureEnded();
}

}  // namespace VorboBandTests

ENGINE_REGISTER(VorboBandTests::RecordingBandAudio, engine::GameBehaviour,
                "VorboBandTests.RecordingBandAudio")
ENGINE_REGISTER(VorboBandTests::RecordingChicken, engine::GameBehaviour,
                "VorboBandTests.RecordingChicken")
ENGINE_REGISTER(VorboBandTests::SlotHold, Game::Interaction::Performers::ActionPerformerBase,
                "VorboBandTests.SlotHold")

namespace VorboBandTests {
namespace {

using Anchor = Game::Levels::Internal::Systems::Anchors::AnchorComponent;
// The index into this array is also the index into slots and holds and the slot number given to
// Put and Remove: 0 guitar, 1 drums, 2 keyboard.
constexpr const char* kSlotNames[] = {"slot_guitar", "slot_drums", "slot_keyboard"};

class BandTest : public testkit::levels::LevelFixture {
protected:
    BandTest() {
        testkit::levels::HeroOptions options;
        // Runs for each hero before it is activated, so the capturable is in the performer list
        // and the animator knows the band's flags and triggers by the time the band uses them.
        options.beforeActivation = [](testkit::levels::TestHero& h) {
            auto* capturable = h.object->AddComponent<testkit::levels::SetCapturable>();
            h.actor->SetActionPerformers({h.drag, capturable});
            using Type = engine::AnimatorControllerParameterType;
            auto* controller = h.animator->runtimeAnimatorController();
            for (const char* flag :
                 {"isDancing", "IsGuitarPlaying", "IsDrumsPlaying", "IsKeyboardPlaying"})
                controller->AddParameter(flag, Type::Bool);
            for (const char* trigger : {"GuitarOnTouch", "DrumsOnTouch", "KeyboardOnTouch"})
                controller->AddParameter(trigger, Type::Trigger);
        };
        AddHeroes(options);
        cameras->known.push_back("cam_band");
    }

    // Without the keyboard, slots[2] and holds[2] stay null while the band is still told the name
    // slot_keyboard. A test that passes false must therefore keep to slots 0 and 1.
    void MakeBand(bool withKeyboard = true) {
        for (int i = 0; i < 3; ++i) {
            if (i == 2 && !withKeyboard) break;
            auto* object = engine::SceneObject::Create(kSlotNames[i]);
            // Kept inactive while the actor gets its name and its performer, so that nothing
            // starts half set up.
            object->SetActive(false);
            auto* actor = object->AddComponent<Actor>();
            actor->SetName(kSlotNames[i]);
            holds[i] = object->AddComponent<SlotHold>();
            actor->SetActionPerformers({holds[i]});
            object->SetActive(true);
            slots[i] = actor;
            level->RegisterActor(actor);
        }
        auto* config = engine::ConfigAsset::CreateInstance<mm::VorboBandActivityConfig>();
        config->SetMainCameraId("cam_band");
        band = MakeActivity<mm::VorboBandActivity>("band", config, [&](auto& p) {
                   auto* b = p.activity;
                   b->guitarSlotActorName = kSlotNames[0];
                   b->drumsSlotActorName = kSlotNames[1];
                   b->keyboardSlotActorName = kSlotNames[2];
                   audio = p.object->template AddComponent<RecordingBandAudio>();
                   b->vorboBandAudioManager = audio;
                   for (int i = 0; i < 2; ++i) {
                       chickens[i] =
                           engine::SceneObject::Create("chicken")->AddComponent<RecordingChicken>();
                       b->chickenBand.push_back(chickens[i]);
                   }
                   for (int i = 0; i < 3; ++i) {
                       auto* anchor = engine::SceneObject::Create("anchor")->AddComponent<Anchor>();
                       // Anchors stand at x = 0, 2 and 4 with z = 5; after wiring, Zinni is
                       // expected on the first, (0, 0, 5), and Pibbo on the third, (4, 0, 5).
                       anchor->transform()->SetPosition({static_cast<float>(i) * 2, 0, 5});
                       b->anchors.push_back(anchor);
                   }
                   lights = engine::SceneObject::Create("lights");
                   b->discoLights = lights;
                   back = engine::SceneObject::Create("back")->AddComponent<engine::Button>();
                   b->backButton = back;
                   b->waveAtObj = engine::SceneObject::Create("waveAt");
               }).activity;
        Frames(1);
    }

    // The level's own first activation, then the selection screen's.
    void Wire() {
        // The deactivation in between already cancels each slot once, which the later count of 2
        // includes. Audio calls may have been recorded by the time this returns, so a test that
        // compares an exact list clears it first.
        band->Activate();
        band->Deactivate();
        band->Activate();
    }

    void Put(testkit::levels::TestHero& hero, int slot) {
        // Both sides of the link are set before the notification, since the band reads who is on
        // the slot when it hears of it. The slot should be empty: a hero already there would keep
        // pointing at it.
        hero.actor->GetPerformer<testkit::levels::SetCapturable>()->capturer = holds[slot];
        holds[slot]->held = hero.actor;
        slots[slot]->NotifyOnActorCaptureStarted();
    }

    void Remove(testkit::levels::TestHero& hero, int slot) {
        // The same order as in Put: links cleared first, then the notice, so the count of players
        // is already lower when the band reacts.
        hero.actor->GetPerformer<testkit::levels::SetCapturable>()->capturer = nullptr;
        holds[slot]->held = nullptr;
        slots[slot]->NotifyOnActorCaptureEnded();
    }

    mm::VorboBandActivity* band = nullptr;
    RecordingBandAudio* audio = nullptr;
    RecordingChicken* chickens[2] = {};
    Actor* slots[3] = {};
    SlotHold* holds[3] = {};
    engine::SceneObject* lights = nullptr;
    engine::Button* back = nullptr;
};

TEST_F(BandTest, TheFirstActivationPreparesTheStageAndLaterOnesWireIt) {
    MakeBand();
    const engine::Vector3 start = zinni.object->transform()->position();
    band->Activate();
    EXPECT_TRUE(band->IsActive());
    EXPECT_FALSE(band->IsWired());
    EXPECT_EQ(zinni.object->transform()->position(), start);
    EXPECT_EQ(chickens[0]->resets, 1);
    Put(zinni, 0);
    EXPECT_TRUE(audio->calls.empty()) << ::testing::PrintToString(audio->calls);
    Remove(zinni, 0);
    band->Deactivate();
    audio->calls.clear();

    band->Activate();
    EXPECT_TRUE(band->IsWired());
    EXPECT_EQ(zinni.object->transform()->position(), engine::Vector3(0, 0, 5));
    EXPECT_EQ(pibbo.object->transform()->position(), engine::Vector3(4, 0, 5));
    Put(zinni, 0);
    // The list was cleared before the second activation, so activating adds no call; the first
    // hero on a slot starts the playlists and the cheer, and then its own instrument.
    EXPECT_EQ(audio->calls,
              (std::vector<std::string>{"StartAllPlaylists", "PlayCrowdCheer",
                                        "PlayVorboInstrument actor_character_zinni slot_guitar"}));
    EXPECT_TRUE(zinni.animator->GetBool("IsGuitarPlaying"));
    EXPECT_TRUE(bunjo.animator->GetBool("isDancing"));
    EXPECT_FALSE(zinni.animator->GetBool("isDancing"));
}

TEST_F(BandTest, AnActivationThatFindsTheBandWiredSubscribesNothingAgain) {
    MakeBand();
    Wire();
    // A third activation with no deactivation before it. A second subscription would make the
    // single Put below record its line twice.
    band->Activate();
    Put(bunjo, 1);
    EXPECT_EQ(std::count(audio->calls.begin(), audio->calls.end(),
                         "PlayVorboInstrument actor_character_bunjo slot_drums"),
              1);
}

TEST_F(BandTest, TheStageFollowsTheCountOnTheSlots) {
    MakeBand();
    Wire();
    Put(zinni, 0);
    Put(bunjo, 1);
    EXPECT_FALSE(lights->activeSelf() && band->AreChickensDancing());
    Put(pibbo, 2);
    EXPECT_TRUE(band->AreChickensDancing());
    EXPECT_TRUE(lights->activeSelf());
    EXPECT_TRUE(audio->Called("PlayCrowdClapping"));
    // The third hero brings the chickens in, but their sound waits for an arrival; the test plays
    // that by calling the kept callback, and one chicken's arrival is enough.
    EXPECT_FALSE(audio->Called("PlayChickenSound"));
    ASSERT_TRUE(chickens[0]->arrival);
    chickens[0]->arrival();
    EXPECT_TRUE(audio->Called("PlayChickenSound"));
    // Started by the first hero only, not again by the second and third.
    EXPECT_EQ(std::count(audio->calls.begin(), audio->calls.end(), "StartAllPlaylists"), 1);

    audio->calls.clear();
    // From three players to two: the full-stage effects end, and the drum loops stop because the
    // drummer is the one who left.
    Remove(bunjo, 1);
    EXPECT_FALSE(band->AreChickensDancing());
    EXPECT_FALSE(lights->activeSelf());
    EXPECT_EQ(chickens[0]->exits, 1);
    EXPECT_EQ(chickens[1]->exits, 1);
    EXPECT_TRUE(audio->Called("StopChickenSound"));
    EXPECT_TRUE(audio->Called("StopCrowdClapping"));
    EXPECT_TRUE(audio->Called("StopPlaylist DrumLoops"));
    EXPECT_FALSE(bunjo.animator->GetBool("IsDrumsPlaying"));

    Remove(zinni, 0);
    Remove(pibbo, 2);
    EXPECT_TRUE(audio->Called("StopAllPlaylists"));
    EXPECT_TRUE(audio->Called("StopCrowdCheer"));
    EXPECT_TRUE(band->NoVorbosPlaying());
    EXPECT_FALSE(zinni.animator->GetBool("isDancing"));

    // An emptied band starts over: the next hero gets the same three calls as the very first one.
    audio->calls.clear();
    Put(pibbo, 1);
    EXPECT_EQ(audio->calls,
              (std::vector<std::string>{"StartAllPlaylists", "PlayCrowdCheer",
                                        "PlayVorboInstrument actor_character_pibbo slot_drums"}));
}

TEST_F(BandTest, ATappedPlayerFlourishesWithItsNextLineAndBunjoOnTheGuitarSprings) {
    MakeBand();
    Wire();
    Put(bunjo, 0);
    audio->calls.clear();
    bunjo.actor->NotifyOnActorTapped();
    EXPECT_EQ(audio->calls,
              (std::vector<std::string>{"PlayVorboOnTouchVO actor_character_bunjo slot_guitar 0",
                                        "PlayBunjoSpringJump"}));
    EXPECT_TRUE(bunjo.actor->IsLocked());
    EXPECT_FALSE(bunjo.animator->GetBool("IsGuitarPlaying"));
    // 1.6 s is past the end of the flourish, when the lock goes and the guitar flag comes back.
    Seconds(1.6);
    EXPECT_FALSE(bunjo.actor->IsLocked());
    EXPECT_TRUE(bunjo.animator->GetBool("IsGuitarPlaying"));
    bunjo.actor->NotifyOnActorTapped();
    EXPECT_TRUE(audio->Called("PlayVorboOnTouchVO actor_character_bunjo slot_guitar 1"));
    EXPECT_EQ(band->OnTouchCount("actor_character_bunjo"), 2);

    // A capture change during the flourish cancels its resume.
    Put(zinni, 1);
    Seconds(1.6);
    EXPECT_FALSE(bunjo.actor->IsLocked());
    EXPECT_FALSE(bunjo.animator->GetBool("IsGuitarPlaying"));
}

TEST_F(BandTest, DraggingAHeroDisablesBack) {
    MakeBand();
    Wire();
    zinni.actor->NotifyOnActorDragStarted();
    EXPECT_FALSE(back->interactable());
    zinni.actor->NotifyOnActorDragEnded();
    EXPECT_TRUE(back->interactable());
}

TEST_F(BandTest, DeactivationReleasesTheSlotsStopsEverythingAndUnwires) {
    MakeBand();
    Wire();
    Put(zinni, 0);
    Put(bunjo, 1);
    Put(pibbo, 2);
    audio->calls.clear();
    band->Deactivate();
    for (auto* hold : holds) EXPECT_EQ(hold->cancels, 2);  // one per deactivation
    for (auto* hold : holds) EXPECT_EQ(hold->held, nullptr);
    EXPECT_TRUE(audio->Called("StopAllPlaylists"));
    EXPECT_FALSE(lights->activeSelf());
    EXPECT_TRUE(back->interactable());
    EXPECT_FALSE(band->IsWired());
    audio->calls.clear();
    Put(zinni, 0);
    EXPECT_TRUE(audio->calls.empty()) << ::testing::PrintToString(audio->calls);
}

TEST_F(BandTest, ASlotActorTheLevelLacksIsLoggedAndTheBandGoesOn) {
    MakeBand(false);
    Wire();
    // The band was given this name, but no such actor was registered with the level.
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find actor: slot_keyboard"))
        << log.Dump();
    Put(zinni, 0);
    EXPECT_TRUE(audio->Called("PlayVorboInstrument actor_character_zinni slot_guitar"));
}

TEST_F(BandTest, AGenreChangeReplaysThePlayersClipsAndPlaysTheParticlesOnlyWithPlayers) {
    MakeBand();
    auto* sparks = engine::SceneObject::Create("sparks")->AddComponent<engine::ParticleSystem>();
    sparks->Stop();  // it plays on awake
    band->particles = sparks;
    Wire();
    band->UpdateGenre();
    // No hero is on a slot yet, so the genre change leaves the particles still.
    EXPECT_FALSE(sparks->isPlaying());
    Put(zinni, 1);
    Put(pibbo, 2);
    audio->calls.clear();
    band->UpdateGenre();
    // Replayed in slot order for the two players only; the empty guitar slot gives no call and the
    // playlists are not started again.
    EXPECT_EQ(audio->calls, (std::vector<std::string>{
                                "PlayVorboInstrument actor_character_zinni slot_drums",
                                "PlayVorboInstrument actor_character_pibbo slot_keyboard"}));
    EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(BandTest, TheSignalPausesTheDancersWhileTheBandPlays) {
    MakeBand();
    Wire();
    Put(zinni, 0);
    EXPECT_TRUE(bunjo.animator->GetBool("isDancing"));
    // Fired by hand, so the test need not wait out the 8 s. The dancers stop and take up again
    // within 1.6 s, while the guitarist's flag is untouched.
    ASSERT_TRUE(signaling->Fire(band));
    EXPECT_FALSE(bunjo.animator->GetBool("isDancing"));
    EXPECT_TRUE(zinni.animator->GetBool("IsGuitarPlaying"));
    Seconds(1.6);
    EXPECT_TRUE(bunjo.animator->GetBool("isDancing"));
}

}  // namespace
}  // namespace VorboBandTests
