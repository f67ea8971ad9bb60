// Sounds by key: plays, the phrase rule read from the settings at every call, playlists, voice
// lines through a hero, the party or a provider, gendered lines, waits on a line's end,
// validation.
#include "levels/heroes/voice/sound_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/service_container.h"
#include "core/util/player_pref_keys.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/config_asset.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actors_provider.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/party/character_party_system.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"
#include "tests/levels/fake_settings.h"

namespace {

using engine::AudioMiddleware;
using engine::AudioPlayMode;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Tamblin::Audio::SoundConfig;
using Tamblin::Levels::Characters::CharacterComponent;

using LevelsTests::FakeSettings;

// Hands back the actors in the order the test listed them, which decides who speaks when two share
// a name.
class Provider : public Game::Interaction::Actors::IActorsProvider {
public:
    std::vector<IActor*> actors;
    std::vector<IActor*> GetActors() const override { return actors; }
    engine::Transform* ActorParent() const override { return nullptr; }
};

// Runs routines for the tests.
class Runner : public engine::GameBehaviour {
    ENGINE_OBJECT(Runner, engine::GameBehaviour)
};
ENGINE_REGISTER(Runner, engine::GameBehaviour, "Tests.Audio.Runner")

class SoundConfigTest : public testkit::WorldTest {
protected:
    // The service container is given this object's address, so it is a member that lasts as long
    // as the fixture and not a local of SetUp.
    FakeSettings settings;
    // Base classes are constructed before members, so the WorldTest part already exists when this
    // asset is created.
    SoundConfig* sound = engine::ConfigAsset::CreateInstance<SoundConfig>();

    void SetUp() override {
        // Both clips last 1 second, and the waits in the tests are measured against that. A key
        // outside these two groups has nothing to play.
        ASSERT_TRUE(AudioMiddleware::LoadSoundGroups(R"({"groups": {
            "VO_Line": {"3d": true, "variations": [{"name": "line", "length": 1}]},
            "VO_Line_F": {"3d": true, "variations": [{"name": "line_f", "length": 1}]}}})"));
        // The explicit template argument registers the fake under the SettingsService type instead
        // of its own class.
        Quillmoth::Core::ServiceContainer::AddService<Tamblin::Settings::SettingsService>(
            &settings);
        sound->SetSoundKey("VO_Line");
        // Voice-over starts switched on, so a test that wants a phrase silenced has to switch it
        // off itself.
        SetVo(true);
    }
    // Writes straight into the fake's values, so a change counts from the next play on without any
    // notification.
    void SetVo(bool on) { settings.values[std::string(PlayerPrefKeys::ShouldUseEnglishVo)] = on; }

    // The scene object and the actor get the same name. Plays record the name of the transform and
    // speakers are chosen by the name of the actor, so the tests can compare the two directly.
    Actor* MakeActor(const std::string& name, engine::Vector3 at) {
        auto* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(at);
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        return actor;
    }
    // The hero component sits on the actor's own object, so the hero's transform has the actor's
    // name and position.
    CharacterComponent* MakeHero(const std::string& name, engine::Vector3 at) {
        auto* actor = MakeActor(name, at);
        auto* hero = actor->sceneObject()->AddComponent<CharacterComponent>();
        hero->SetActor(actor);
        return hero;
    }
    // The last play asked for.
    const engine::AudioPlayRecord& Last() const { return AudioMiddleware::plays().back(); }
    // The list of plays grows through a test, so callers take this count before a call and compare
    // it with the count afterwards.
    std::size_t Plays() const { return AudioMiddleware::plays().size(); }
};

TEST_F(SoundConfigTest, PhraseRuleReadsTheSettingAtEveryPlay) {
    struct Case {
        bool phrase;
        bool vo;
        bool plays;
    };
    // All four combinations of the two switches: the sound is held back in one of them, a phrase
    // while the voice-over is off.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false},
                          Case{true, true, true}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "phrase " << c.phrase << " vo " << c.vo);
        // The clip outlasts a case, as no time passes between them. Without this stop, the line
        // from the first case would still be playing in the second and hide that the phrase was
        // silenced.
        AudioMiddleware::StopAllOfSound("VO_Line");
        sound->SetAffectedByPhrasesToggle(c.phrase);
        SetVo(c.vo);
        sound->PlaySoundAndForget();
        EXPECT_EQ(AudioMiddleware::IsSoundGroupPlaying("VO_Line"), c.plays);
    }
}

TEST_F(SoundConfigTest, APhraseIsSilentWhileTheVoiceOverIsOffThroughEveryCallOfTheRule) {
    auto* hero = MakeHero("actor_character_pibbo", {1, 0, 0});
    auto* party = Spawn<Game::Levels::Internal::Systems::Characters::CharacterPartySystem>();
    party->Register(hero);
    Provider provider;
    // The same actor is reachable as the hero, through the party and through the provider, so when
    // a call is silent it is not for want of a speaker.
    provider.actors = {hero->Actor()};
    sound->SetSpeakerActorName("actor_character_pibbo");
    // The gendered call below asks for the female line, which is silent when it has no key.
    // Setting one leaves the phrase rule as the reason for silence.
    sound->SetSoundKeyFemale("VO_Line_F");
    sound->SetAffectedByPhrasesToggle(true);
    auto* at = hero->transform();
    auto* runner = Spawn<Runner>();

    // These calls obey the phrase rule: the forms that play and forget, and the voice lines.
    const std::vector<std::pair<const char*, std::function<void()>>> ruled = {
        {"forget 2D", [&] { sound->PlaySoundAndForget(); }},
        {"forget at", [&] { sound->PlaySoundAtTransformAndForget(at); }},
        {"forget follow", [&] { sound->PlaySoundFollowAndForget(at); }},
        {"hero", [&] { sound->PlayVorboVO(hero); }},
        {"party", [&] { sound->PlayVorboVO(party); }},
        {"provider", [&] { sound->PlayVO(&provider); }},
        {"gendered", [&] { sound->PlayGenderedVO(at, true); }},
    };
    // These forms don't look at the phrase rule and play even with the voice-over off. The
    // coroutine ones are counted right after StartCoroutine with no frame in between, so they must
    // ask for the play before their first wait.
    const std::vector<std::pair<const char*, std::function<void()>>> unruled = {
        {"2D", [&] { sound->PlaySound(); }},
        {"at", [&] { sound->PlaySoundAtTransform(at); }},
        {"follow", [&] { sound->PlaySoundFollow(at); }},
        {"async 2D", [&] { runner->StartCoroutine(sound->PlaySoundAsync()); }},
        {"async at", [&] { runner->StartCoroutine(sound->PlaySoundAtTransformAsync(at)); }},
        {"async follow", [&] { runner->StartCoroutine(sound->PlaySoundFollowAsync(at)); }},
    };
    for (bool vo : {false, true}) {
        SetVo(vo);
        for (const auto& [name, call] : ruled) {
            SCOPED_TRACE(testing::Message() << name << " vo " << vo);
            const auto before = Plays();
            call();
            // A silenced call leaves no record at all, not a record of a refused play, so the
            // count stays where it was.
            EXPECT_EQ(Plays(), before + (vo ? 1 : 0));
        }
    }
    // The loop above ended with the voice-over on, and the direct forms prove something just while
    // it is off.
    SetVo(false);
    for (const auto& [name, call] : unruled) {
        SCOPED_TRACE(name);
        const auto before = Plays();
        call();
        ASSERT_EQ(Plays(), before + 1);
        EXPECT_TRUE(Last().result.played);
    }
}

TEST_F(SoundConfigTest, VoiceLinesSoundAtTheirSpeakerOrIn2D) {
    // Each actor stands at its own x, so the recorded position tells who spoke even where names
    // are equal.
    auto* pibbo = MakeHero("actor_character_pibbo", {1, 0, 0});
    auto* bunjo = MakeHero("actor_character_bunjo", {2, 0, 0});
    auto* party = Spawn<Game::Levels::Internal::Systems::Characters::CharacterPartySystem>();
    party->Register(pibbo);
    party->Register(bunjo);
    auto* user = MakeActor("actor_user", {5, 0, 0});
    // Same name as the user before but at x = 6. The provider lists it second, so a line for
    // "actor_user" is expected at x = 5.
    auto* otherUser = MakeActor("actor_user", {6, 0, 0});
    Provider provider;
    provider.actors = {bunjo->Actor(), user, otherUser};

    struct Case {
        const char* speaker;
        std::function<void()> play;
        AudioPlayMode mode;
        std::string at;
        engine::Vector3 position;
    };
    // A speaker who is found gives a play at that actor's point. One who isn't found gives a 2D
    // play with an empty transform name and a zero position, so the line is still heard.
    const Case cases[] = {
        {"actor_character_bunjo",
         [&] { sound->PlayVorboVO(party); },
         AudioPlayMode::AtPoint,
         "actor_character_bunjo",
         {2, 0, 0}},
        // Not a hero of the party: 2D.
        {"actor_user", [&] { sound->PlayVorboVO(party); }, AudioPlayMode::TwoD, "", {}},
        {"actor_character_pibbo",
         [&] { sound->PlayVorboVO(pibbo); },
         AudioPlayMode::AtPoint,
         "actor_character_pibbo",
         {1, 0, 0}},
        // The first of the provider's actors with the name.
        {"actor_user",
         [&] { sound->PlayVO(&provider); },
         AudioPlayMode::AtPoint,
         "actor_user",
         {5, 0, 0}},
        {"actor_character_zinni", [&] { sound->PlayVO(&provider); }, AudioPlayMode::TwoD, "", {}},
        {"actor_character_zinni", [&] { sound->PlayVO(nullptr); }, AudioPlayMode::TwoD, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker);
        // One sound serves all cases, so the speaker has to be set before each play.
        sound->SetSpeakerActorName(c.speaker);
        const auto before = Plays();
        c.play();
        ASSERT_EQ(Plays(), before + 1);
        EXPECT_TRUE(Last().result.played);
        EXPECT_EQ(Last().mode, c.mode);
        EXPECT_EQ(Last().transformName, c.at);
        EXPECT_EQ(Last().position, c.position);
    }
    // Without a hero there is nothing to speak.
    const auto before = Plays();
    // The cast picks the hero overload, as a bare nullptr would not say whether a hero or a party
    // is meant. A null hero plays nothing, unlike the null provider above, which falls back to 2D.
    sound->PlayVorboVO(static_cast<CharacterComponent*>(nullptr));
    EXPECT_EQ(Plays(), before);
}

TEST_F(SoundConfigTest, AHerosLineMovesItsMouthForTheLinesDurationNotTheClips) {
    testkit::levels::TestHero hero = testkit::levels::MakeHero({.name = "actor_character_zinni"});
    auto* party = Spawn<Game::Levels::Internal::Systems::Characters::CharacterPartySystem>();
    party->Register(hero.character);
    auto mouth = [&] {
        return hero.animator->GetFloat(Tamblin::Levels::Characters::AnimationConsts::MouthSpeaking);
    };
    sound->SetSpeakerActorName("actor_character_zinni");
    // A constant curve makes the mouth value 0.8 at whatever moment it is sampled, so the checks
    // don't depend on exact frame times.
    sound->SetMouthMovement(engine::AnimationCurve::Constant(0, 1, 0.8f));
    sound->SetMouthMovementDuration(1.5f);  // the clip lasts 1 s

    sound->PlayVorboVO(party);
    EXPECT_EQ(Last().transformName, hero.object->name());
    // After 1.2 seconds the 1-second clip has ended but the 1.5 seconds of mouth movement have
    // not. Another 0.4 make 1.6, past the end, and the mouth must be back at 0.
    Seconds(1.2);
    EXPECT_FALSE(AudioMiddleware::IsSoundGroupPlaying("VO_Line"));
    EXPECT_FLOAT_EQ(mouth(), 0.8f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(mouth(), 0.0f);

    // Silenced by the phrase rule, the mouth stays shut too.
    sound->SetAffectedByPhrasesToggle(true);
    SetVo(false);
    sound->PlayVorboVO(hero.character);
    // Half a second lies well inside the 1.5 seconds of movement, so a mouth set going by the
    // silenced line would read 0.8 here.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(mouth(), 0.0f);
}

TEST_F(SoundConfigTest, GenderedLinesTakeTheFemaleKeyOrStaySilentWithoutOne) {
    auto* at = engine::SceneObject::Create("Npc")->transform();
    // With the flag false the ordinary key is used, played at the point of the given transform.
    sound->PlayGenderedVO(at, false);
    EXPECT_EQ(Last().key, "VO_Line");
    EXPECT_EQ(Last().mode, AudioPlayMode::AtPoint);

    const auto before = Plays();
    // The number of log messages is kept as well, because a missing female key has to pass without
    // a play and without a message of any type.
    const auto lines = log.Messages().size();
    sound->PlayGenderedVO(at, true);
    EXPECT_EQ(Plays(), before);
    EXPECT_EQ(log.Messages().size(), lines);

    sound->SetSoundKeyFemale("VO_Line_F");
    sound->PlayGenderedVO(at, true);
    EXPECT_EQ(Last().key, "VO_Line_F");
    EXPECT_EQ(Last().transformName, "Npc");
}

TEST_F(SoundConfigTest, TheWaitingFormsEndWithTheVoiceAndAtOnceWhenNothingPlayed) {
    auto* runner = Spawn<Runner>();
    // The coroutine lasts as long as the voice: still running at 0.9 seconds of a 1-second clip
    // and finished at 1.1.
    auto playing = runner->StartCoroutine(sound->PlaySoundAsync());
    EXPECT_TRUE(playing.running());
    Seconds(0.9);
    EXPECT_TRUE(playing.running());
    Seconds(0.2);
    EXPECT_FALSE(AudioMiddleware::IsSoundGroupPlaying("VO_Line"));
    EXPECT_FALSE(playing.running());

    // No group has this key, so no voice starts. The coroutine must then end by itself and not
    // wait for a voice that will not come.
    sound->SetSoundKey("VO_Missing");
    auto refused = runner->StartCoroutine(sound->PlaySoundAsync());
    Frames(1);
    EXPECT_FALSE(refused.running());
}

TEST_F(SoundConfigTest, StopsReachTheKeyOrOneFollowedTransformUnlessShuttingDown) {
    auto* a = engine::SceneObject::Create("A")->transform();
    auto* b = engine::SceneObject::Create("B")->transform();
    sound->PlaySoundFollow(a);
    sound->PlaySoundFollow(b);
    // Both voices share one key, so the followed transform is what singles out the voice to stop.
    sound->StopFollowingSound(a);
    ASSERT_EQ(AudioMiddleware::VoicesOf("VO_Line").size(), 1u);
    EXPECT_EQ(AudioMiddleware::VoicesOf("VO_Line")[0].followed.get(), b);

    // While the application is shutting down, StopSound leaves the voice playing. The flag has to
    // be cleared again before the same call can take effect.
    AudioMiddleware::SetAppIsShuttingDown(true);
    sound->StopSound();
    EXPECT_TRUE(AudioMiddleware::IsSoundGroupPlaying("VO_Line"));
    AudioMiddleware::SetAppIsShuttingDown(false);
    sound->StopSound();
    EXPECT_FALSE(AudioMiddleware::IsSoundGroupPlaying("VO_Line"));
}

TEST_F(SoundConfigTest, PlaylistGoesToTheMusicControllerUnlessNamed) {
    // For playlist calls the sound key serves as the name of the playlist.
    sound->SetSoundKey("Music_Level");
    sound->PlayPlaylist();
    auto* music = engine::PlaylistController::InstanceByName(SoundConfig::PlaylistController1);
    auto* ambience = engine::PlaylistController::InstanceByName(SoundConfig::PlaylistController2);
    EXPECT_EQ(music->currentPlaylist(), "Music_Level");
    EXPECT_TRUE(music->isPlaying());
    sound->PlayPlaylist(SoundConfig::PlaylistController2);
    EXPECT_TRUE(ambience->isPlaying());
    // Without a name, play and stop both go to PlaylistController1, so the playlist started on the
    // second controller keeps running.
    sound->StopPlaylist();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(ambience->isPlaying());
}

TEST_F(SoundConfigTest, ValidationListsEachProblemInOrder) {
    struct Case {
        std::string key;
        bool targeted;
        std::string speaker;
        float duration;
        std::vector<std::string> messages;
    };
    // Speaker and duration are checked just for a targeted voice-over; otherwise the key alone
    // counts. Messages begin with the offending value, so an empty text leaves a leading space and
    // a duration of -0.5 gives "-0.5 must be greater than 0!".
    const Case cases[] = {
        {"",
         true,
         "",
         0,
         {" must be non-empty!", " must be non-empty!", "0 must be greater than 0!"}},
        {"", false, "", 0, {" must be non-empty!"}},
        {"VO", true, "actor_character_zinni", -0.5f, {"-0.5 must be greater than 0!"}},
        {"VO", true, "actor_character_zinni", 1.2f, {}},
        {"VO", false, "", 0, {}},
    };
    for (const Case& c : cases) {
        sound->SetSoundKey(c.key);
        sound->SetIsTargettedVoiceOver(c.targeted);
        sound->SetSpeakerActorName(c.speaker);
        sound->SetMouthMovementDuration(c.duration);
        // The old entry must be gone afterwards: IsValid replaces the contents of the list and
        // doesn't append to them, even when it finds no problem.
        std::vector<std::string> messages{"stale"};
        EXPECT_EQ(sound->IsValid(messages), c.messages.empty());
        EXPECT_EQ(messages, c.messages);
    }
}

}  // namespace
