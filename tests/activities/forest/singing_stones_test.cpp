// The singing stones: taps starting and stopping songs, the dancing while any stone sings, the
// special tap of a dancing hero, the sneezes, the invitation once a visit, and the reset on
// leaving; and what the activity does with a configuration, a visitor or stones it cannot use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/forest/singing_stones/singing_stone.h"
#include "activities/forest/singing_stones/singing_stones_activity.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/null_action_performer.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/levels/level_kit.h"

namespace ForestTests {
namespace {

namespace Stones = Tamblin::Activities::Forest::SingingStones;
using Stones::SingingStone;
using Stones::SingingStonesActivity;
using Stones::SingingStonesActivityConfig;
using State = SingingStonesActivity::SingingStonesState;
using Tamblin::Audio::SoundConfig;

// The key has to match a group name loaded in the fixture's constructor, and the tests compare
// plays by this same key.
SoundConfig* Sound(const std::string& key) {
    auto* sound = engine::ConfigAsset::CreateInstance<SoundConfig>();
    sound->SetSoundKey(key);
    return sound;
}

// The pointers belong to components on one scene object. tap is the performer whose lock the tests
// read, while taps themselves are sent through actor.
struct TestStone {
    SingingStone* stone = nullptr;
    Game::Interaction::Actors::Actor* actor = nullptr;
    Game::Interaction::Performers::NullActionPerformer* tap = nullptr;
};

class SingingStonesTest : public testkit::levels::LevelFixture {
protected:
    // The voice has to be complete before AddHeroes, because the heroes receive it through the
    // options. It holds the single line "Weeee", so a hero that asks for another line finds none.
    SingingStonesTest() {
        EXPECT_TRUE(engine::AudioMiddleware::LoadSoundGroups(R"({"groups": {
            "SFX_Intro": {"3d": true, "variations": [{"name": "i", "length": 0.2}]},
            "SFX_Tap": {"3d": true, "variations": [{"name": "t", "length": 0.2}]},
            "SFX_Sneeze": {"3d": true, "variations": [{"name": "s", "length": 0.2}]},
            "SFX_Spring": {"3d": true, "variations": [{"name": "j", "length": 0.2}]},
            "VO_Weeee": {"3d": true, "variations": [{"name": "w", "length": 0.2}]}}})"));
        auto* voice = engine::ConfigAsset::CreateInstance<Tamblin::Audio::CharacterAudio>();
        voice->SetLine("Weeee", Sound("VO_Weeee"));
        testkit::levels::HeroOptions options;
        options.voice = voice;
        AddHeroes(options);
        cameras->known.push_back("stones_camera");
        config->SetMainCameraId("stones_camera");
        config->SingingStonesIntroSoundConfig = Sound("SFX_Intro");
        config->SingingStonesTapSoundConfig = Sound("SFX_Tap");
        config->BunjoSpringJump = Sound("SFX_Spring");
    }
    // The audio state is static and outlives the fixture, so groups and recorded plays would
    // otherwise leak into the next test.
    ~SingingStonesTest() override { engine::AudioMiddleware::Reset(); }

    TestStone MakeStone(SingingStone::StoneName name) {
        TestStone s;
        auto* object = engine::SceneObject::Create("Stone" + std::to_string(int(name) + 1));
        // The object stays inactive while it is put together and is switched on last, so the stone
        // first becomes active with its performers, name and sounds in place.
        object->SetActive(false);
        s.actor = object->AddComponent<Game::Interaction::Actors::Actor>();
        s.actor->SetName(object->name());
        s.tap = object->AddComponent<Game::Interaction::Performers::NullActionPerformer>();
        auto* action =
            engine::ConfigAsset::CreateInstance<Game::Interaction::Actors::Actions::ActionConfig>();
        action->SetId("tap");
        s.tap->SetActionConfig(action);
        s.actor->SetActionPerformers({s.tap});
        s.stone = object->AddComponent<SingingStone>();
        SingingStone::Parts parts;
        parts.name = name;
        parts.sneezeSound = Sound("SFX_Sneeze");
        s.stone->SetParts(parts);
        object->SetActive(true);
        return s;
    }

    // Adds count stones to those already in the list and gives the scene the whole list. A test
    // that made one stone beforehand therefore plays with five for a count of four.
    SingingStonesActivity* Make(int count = 4, const std::string& npc = "") {
        for (int i = 0; i < count; ++i) stones.push_back(MakeStone(SingingStone::StoneName(i)));
        auto parts =
            MakeActivity<SingingStonesActivity>("itw_singing_stones", config, [&](auto& p) {
                SingingStonesActivity::Scene scene;
                for (auto& s : stones) scene.stones.push_back(s.stone);
                scene.npcActorName = npc;
                p.activity->SetScene(scene);
            });
        Frames(1);
        return parts.activity;
    }
    // Activated, the first walk done and the invitation over.
    SingingStonesActivity* MakeActive(int count = 4) {
        auto* activity = Make(count);
        activity->Activate();
        Seconds(1.5);
        // Clears only the music and playlist calls recorded by the level. The sounds in
        // AudioMiddleware stay, so Played() still begins with the invitation's SFX_Intro.
        level->audio.clear();
        return activity;
    }
    void Tap(const TestStone& s) { s.actor->NotifyOnActorTapped(); }
    bool Dancing(const testkit::levels::TestHero& h) const {
        return h.animator->GetBool(Tamblin::Levels::Characters::AnimationConsts::IsDancing);
    }
    // Keys in the order they were played since the last AudioMiddleware reset.
    std::vector<std::string> Played() const {
        std::vector<std::string> keys;
        for (const auto& p : engine::AudioMiddleware::plays()) keys.push_back(p.key);
        return keys;
    }

    SingingStonesActivityConfig* config =
        engine::ConfigAsset::CreateInstance<SingingStonesActivityConfig>();
    std::vector<TestStone> stones;
};

TEST_F(SingingStonesTest, TapsAlternateTheSongAndTheDancingFollowsAnySingingStone) {
    auto* activity = MakeActive();
    Tap(stones[0]);
    EXPECT_TRUE(stones[0].stone->IsSinging());
    EXPECT_TRUE(log.Has(engine::LogType::Log, "A stone is singing"));
    EXPECT_TRUE(Dancing(zinni) && Dancing(bunjo) && Dancing(pibbo));
    EXPECT_TRUE(activity->IsDancing());
    // Waits longer than the second for which a tap locks its stone, so that a later tap on the
    // same stone counts.
    Seconds(1.1);
    Tap(stones[2]);
    Seconds(1.1);
    Tap(stones[0]);  // one of two stopped: still dancing
    EXPECT_FALSE(stones[0].stone->IsSinging());
    EXPECT_TRUE(Dancing(bunjo));
    Seconds(1.1);
    Tap(stones[2]);  // the last one: the dance and the music end
    EXPECT_FALSE(Dancing(bunjo));
    EXPECT_FALSE(activity->IsDancing());
    Seconds(1.1);
    Tap(stones[0]);  // the third tap starts it again
    EXPECT_TRUE(stones[0].stone->IsSinging());
    // Starts and stops both count: start, stop, start makes 3. An odd count goes with a singing
    // stone, an even one with a silent stone.
    EXPECT_EQ(stones[0].stone->TapCounter, 3);
    // Each start gives a playlist start followed by "music stop". When stone 1 stops while stone 3
    // still sings, the music is told to stop once more; only the stop of the last singing stone
    // brings "music play". The final pair comes from the third tap on stone 1.
    EXPECT_EQ(
        level->audio,
        (std::vector<std::string>{
            "playlist start playRandomStone01 Stone_01_Loop_01", "music stop",
            "playlist start playRandomStone03 Stone_03_Loop_01", "music stop",
            "playlist stop Stone_01_Loop_01", "music stop", "playlist stop Stone_03_Loop_01",
            "music play", "playlist start playRandomStone01 Stone_01_Loop_01", "music stop"}));
}

TEST_F(SingingStonesTest, ATapLocksItsStoneForOneSecond) {
    MakeActive();
    Tap(stones[1]);
    EXPECT_TRUE(stones[1].tap->IsLocked());
    // The lock belongs to the tapped stone alone; the others can be tapped in the meantime.
    EXPECT_FALSE(stones[0].tap->IsLocked());
    // The two waits fall on either side of the second: 0.8 s is still locked, 0.8 + 0.3 = 1.1 s is
    // free.
    Seconds(0.8);
    EXPECT_TRUE(stones[1].tap->IsLocked());
    Seconds(0.3);
    EXPECT_FALSE(stones[1].tap->IsLocked());
    EXPECT_EQ(Played(), (std::vector<std::string>{"SFX_Intro", "SFX_Tap"}));
}

TEST_F(SingingStonesTest, ADancingHeroDoesItsSpecialTapAndDancesOnUnlessTheSongsStopped) {
    MakeActive();
    Tap(stones[0]);
    // The special tap suspends the hero's dance and locks its drag until it is over. After 2.1 s
    // the dance is back, because the stone still sings.
    zinni.actor->NotifyOnActorTapped();
    EXPECT_FALSE(Dancing(zinni));
    EXPECT_TRUE(zinni.animator->IsTriggerSet("SpecialTap"));
    EXPECT_EQ(Played().back(), "VO_Weeee");
    EXPECT_TRUE(zinni.drag->IsLocked());
    Seconds(2.1);
    EXPECT_TRUE(Dancing(zinni));
    EXPECT_FALSE(zinni.drag->IsLocked());

    bunjo.actor->NotifyOnActorTapped();  // Bunjo's spring sound; no Ugh line in its set
    EXPECT_EQ(Played().back(), "SFX_Spring");
    // The order matters: Bunjo is in its special tap when the song ends, so what happens 2.1 s
    // later depends on whether any stone sings then and not on how things stood at the tap. The
    // stone's own lock has long run out.
    Tap(stones[0]);  // the last song stops before Bunjo's restart
    Seconds(2.1);
    EXPECT_FALSE(Dancing(bunjo));
    // Not dancing, the heroes' taps are their own again.
    pibbo.actor->NotifyOnActorTapped();
    EXPECT_FALSE(pibbo.animator->IsTriggerSet("SpecialTap"));
}

TEST_F(SingingStonesTest, OnlySilentStonesSneezeAndNeverAllOfThem) {
    auto* activity = MakeActive();
    // The pick is random, so one draw would prove little; fifty draws check that at least one of
    // the four silent stones is always left out.
    for (int i = 0; i < 50; ++i) EXPECT_LT(activity->GetRandomStones().size(), 4u);
    for (int i = 0; i < 3; ++i) {
        Tap(stones[i]);
        // Checked after each further tap, with one, two and then three stones singing, so a picked
        // stone has to come from those still silent.
        for (auto* stone : activity->GetRandomStones()) EXPECT_FALSE(stone->IsSinging());
    }
    // One silent stone never sneezes; four singing, nothing is picked.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(activity->GetRandomStones().empty());
    Tap(stones[3]);
    EXPECT_TRUE(activity->GetRandomStones().empty());
    // The signal is still registered and reaches the activity, but with no stone to sneeze the
    // heroes must not laugh.
    ASSERT_TRUE(signaling->Fire(activity));
    EXPECT_FALSE(bunjo.animator->IsTriggerSet("Laugh"));
}

TEST_F(SingingStonesTest, SneezingStonesMakeTheHeroesLaughAndTheVisitorStartle) {
    testkit::levels::HeroOptions options;
    options.name = "actor_itw_visitor";
    options.position = {0, 0, 5};
    auto visitor = testkit::levels::MakeHero(options);
    level->RegisterActor(visitor.actor);
    config->NPCShockSoundConfig = Sound("SFX_Intro");
    // The config now carries two different keys, so the key that is played shows which voice was
    // chosen.
    config->NPCShockSoundConfig->SetSoundKeyFemale("SFX_Tap");  // the visitor's lines are female
    auto* activity = Make(4, "actor_itw_visitor");
    activity->Activate();
    Seconds(1.5);
    // The visitor walked to its place and dances with the heroes.
    Tap(stones[0]);
    EXPECT_TRUE(Dancing(visitor));
    // The stone's lock must run out first, or the second tap would not stop the song and the
    // visitor would go on dancing.
    Seconds(1.1);
    Tap(stones[0]);
    EXPECT_FALSE(Dancing(visitor));
    // Empties the list of plays, so that anything recorded from here on comes from the sneeze.
    engine::AudioMiddleware::Reset();
    bool sneezed = false;
    // The stones are drawn at random and a draw may make no sound, so the signal is fired up to 20
    // times and the loop ends at the first one that does. The ASSERT after it keeps front() and
    // back() off an empty list.
    for (int i = 0; i < 20 && !sneezed; ++i) {
        ASSERT_TRUE(signaling->Fire(activity));
        sneezed = !Played().empty();
    }
    ASSERT_TRUE(sneezed);
    EXPECT_EQ(Played().front(), "SFX_Sneeze");
    EXPECT_EQ(Played().back(), "SFX_Tap");  // the visitor's shock
    EXPECT_TRUE(zinni.animator->IsTriggerSet("Laugh"));
    activity->Deactivate();
    EXPECT_FALSE(signaling->IsRegistered(activity));
}

TEST_F(SingingStonesTest, TheInvitationPlaysOnceAVisitAndLeavingResetsEverything) {
    auto* activity = Make();
    activity->Activate();
    // No time has passed since Activate: in this fixture the first walk ends at once, so the
    // invitation is already running.
    EXPECT_EQ(activity->CurrentState(), State::InvitationToPlay);
    EXPECT_FALSE(activity->FirstActivation());
    EXPECT_TRUE(stones[3].stone->IsSinging());
    EXPECT_TRUE(stones[3].tap->IsLocked());
    // The sneeze signal is registered only once the invitation is over, so no sneeze can break
    // into it.
    EXPECT_FALSE(signaling->IsRegistered(activity));
    Seconds(1.1);
    EXPECT_FALSE(stones[3].stone->IsSinging());
    EXPECT_FALSE(stones[3].tap->IsLocked());
    EXPECT_TRUE(signaling->IsActive(activity));
    EXPECT_FALSE(interaction->IsLocked());

    // Leaves with two songs on and both tap locks less than a second old, so songs, counters,
    // locks and dance all have something to reset.
    Tap(stones[0]);
    Tap(stones[1]);
    activity->Deactivate();
    EXPECT_FALSE(stones[0].stone->IsSinging());
    EXPECT_EQ(stones[1].stone->TapCounter, 0);
    EXPECT_FALSE(stones[0].tap->IsLocked());
    EXPECT_FALSE(Dancing(pibbo));
    EXPECT_FALSE(signaling->IsRegistered(activity));
    EXPECT_EQ(level->audio.back(), "music play");
    // Looked for anywhere in the list, as only the final "music play" has a fixed place.
    EXPECT_NE(std::find(level->audio.begin(), level->audio.end(), "playlists stop"),
              level->audio.end());
    Tap(stones[0]);  // unsubscribed
    EXPECT_FALSE(stones[0].stone->IsSinging());

    // Without this the plays of the first visit would still be listed and the check for a silent
    // second activation could not pass.
    engine::AudioMiddleware::Reset();
    activity->Activate();
    EXPECT_FALSE(stones[0].stone->IsSinging() || stones[0].tap->IsLocked());
    EXPECT_TRUE(Played().empty());  // no second invitation
    Tap(stones[0]);
    EXPECT_TRUE(stones[0].stone->IsSinging());
}

TEST_F(SingingStonesTest, LeavingDuringTheFirstWalkLeavesTheInvitationForTheNextVisit) {
    // Makes the walk outlast the whole first visit. Leaving comes after 1 s and the checks after
    // 2.5 s, so the lock can only have been released by leaving, not by the heroes arriving.
    party->groupMoveSeconds = 5;
    auto* activity = Make();
    activity->Activate();
    Seconds(1);
    EXPECT_TRUE(interaction->IsLocked());
    EXPECT_EQ(activity->CurrentState(), State::Initialization);
    activity->Deactivate();
    Seconds(1.5);
    EXPECT_FALSE(interaction->IsLocked()) << ::testing::PrintToString(interaction->Holds());
    // Cutting the walk short still uses up the first activation, but not the invitation. The two
    // are remembered separately, and that is why the next visit skips the walk and invites at
    // once.
    EXPECT_FALSE(activity->FirstActivation());
    EXPECT_EQ(activity->CurrentState(), State::Initialization);
    EXPECT_FALSE(stones[0].stone->IsSinging() || stones[0].tap->IsLocked());
    activity->Activate();  // no second walk: the invitation at once
    EXPECT_EQ(activity->CurrentState(), State::InvitationToPlay);
    EXPECT_TRUE(stones[0].stone->IsSinging());
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(SingingStonesTest, UnusableConfigVisitorOrStonesAreLoggedAndLeftOut) {
    {
        // Wrong in two ways at once: the base config type and a single stone. Each has its own
        // error, and the one about the stones is there before Activate is called.
        auto* other =
            engine::ConfigAsset::CreateInstance<Game::Levels::Activities::Config::ActivityConfig>();
        other->SetMainCameraId("stones_camera");
        stones.push_back(MakeStone(SingingStone::StoneName::Stone1));
        auto parts = MakeActivity<SingingStonesActivity>("bad", other, [&](auto& p) {
            SingingStonesActivity::Scene scene;
            scene.stones = {stones[0].stone};
            p.activity->SetScene(scene);
        });
        Frames(1);
        EXPECT_TRUE(log.Has(engine::LogType::Error,
                            "[SingingStonesActivity] bad needs at least two stones, has 1"));
        parts.activity->Activate();
        EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config"));
        // A refused activation must leave nothing hooked up: the tap starts no song, no signal is
        // registered and no lock is held.
        Tap(stones[0]);
        EXPECT_FALSE(stones[0].stone->IsSinging());
        EXPECT_TRUE(signaling->registrations.empty());
        EXPECT_FALSE(interaction->IsLocked());
    }
    // A visitor the level does not know: named, and the stones play without it.
    auto* activity = Make(4, "actor_ghost");
    activity->Activate();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find actor: actor_ghost"));
    Seconds(1.5);
    Tap(stones[1]);
    EXPECT_TRUE(stones[1].stone->IsSinging());
}

}  // namespace
}  // namespace ForestTests
