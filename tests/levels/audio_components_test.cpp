// The small sound parts: button, animation-event and enable sounds, the scene audio player and
// its environment switch, background music on an engine source, sounds by name, numbers read
// aloud, and the editor-only generator.
#include <gtest/gtest.h>

#include <string>

#include "core/services/service_container.h"
#include "core/util/player_pref_keys.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/config_asset.h"
#include "engine/content/resources.h"
#include "engine/l10n/localization_manager.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "levels/audio/activity_audio_class_generator.h"
#include "levels/audio/basic_bg_music.h"
#include "levels/audio/button_sound.h"
#include "levels/audio/middleware_scene_audio_player.h"
#include "levels/audio/number_reader.h"
#include "levels/audio/play_sound_animation.h"
#include "levels/audio/play_sound_on_event.h"
#include "levels/audio/scene_environment_audio_switcher.h"
#include "levels/audio/string_to_sound_map.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"
#include "tests/levels/fake_settings.h"

namespace {

using engine::AudioMiddleware;
using engine::AudioPlayMode;
using Tamblin::Audio::SoundConfig;

using LevelsTests::FakeSettings;

// Holds sounds by name, as a designer's component would.
class SoundSet : public engine::ConfigAsset {
    // The macro pair here and below makes this a type the content loader can create, so a content
    // file can fill the map.
    ENGINE_OBJECT(SoundSet, engine::ConfigAsset)
public:
    Tamblin::Audio::StringToSoundMap sounds;
};
// The type name and the field name must match those in the content files, or the map would stay
// unfilled.
ENGINE_REGISTER(SoundSet, engine::ConfigAsset, "Tests.Audio.SoundSet",
                t.Field("sounds", &SoundSet::sounds))

class AudioComponentsTest : public testkit::WorldTest {
protected:
    // Owned by the fixture and handed to the service container as a plain pointer, so it has to
    // outlive the components that ask for it.
    FakeSettings settings;

    void SetUp() override {
        // The looping groups never end by themselves, so a test that finds one silent knows that
        // something stopped it or that it never started. The two VO_Npc groups differ only in key
        // and clip name, to tell the male from the female line.
        ASSERT_TRUE(AudioMiddleware::LoadSoundGroups(R"({"groups": {
            "SFX_Press": {"variations": [{"name": "press", "length": 0.2}]},
            "SFX_Release": {"variations": [{"name": "release", "length": 0.2}]},
            "SFX_Hum": {"3d": true, "loop": true, "variations": [{"name": "hum", "length": 1}]},
            "VO_Npc": {"3d": true, "variations": [{"name": "npc", "length": 1}]},
            "VO_Npc_F": {"3d": true, "variations": [{"name": "npc_f", "length": 1}]},
            "Music_Hub": {"loop": true, "variations": [{"name": "music", "length": 30}]},
            "Amb_Hub": {"loop": true, "variations": [{"name": "amb", "length": 30}]}}})"));
        Quillmoth::Core::ServiceContainer::AddService<Tamblin::Settings::SettingsService>(
            &settings);
        // Both switches are on by default. A test that needs the music off turns it off itself,
        // before the component under test starts.
        SetSwitches(true, true);
    }
    // Writes both switches on each call, so a test that changes one must repeat the value of the
    // other.
    void SetSwitches(bool music, bool vo) {
        settings.values[std::string(PlayerPrefKeys::BackgroundMusic)] = music;
        settings.values[std::string(PlayerPrefKeys::ShouldUseEnglishVo)] = vo;
    }
    // Creates a sound config with only its key and the phrases flag set. A female key, where
    // needed, is added by the test.
    SoundConfig* Sound(const std::string& key, bool phrase = false) {
        auto* s = engine::ConfigAsset::CreateInstance<SoundConfig>();
        s->SetSoundKey(key);
        s->SetAffectedByPhrasesToggle(phrase);
        return s;
    }
    // Lists the keys in the order they were played, so a comparison checks the number and the
    // sequence at once.
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (const auto& p : AudioMiddleware::plays()) out.push_back(p.key);
        return out;
    }
};

TEST_F(AudioComponentsTest, AButtonSoundsItsReleaseOncePerPressThatCounted) {
    auto* go = engine::SceneObject::Create("Button");
    auto* button = go->AddComponent<engine::Button>();
    auto* sounds = go->AddComponent<Tamblin::Audio::ButtonSound>();
    sounds->SetSounds(Sound("SFX_Press"), Sound("SFX_Release"));
    engine::PointerEventData e;

    // Down, exit, up: the release sounds on the exit only.
    sounds->OnPointerDown(e);
    // The second down comes while the button is already held and adds no press sound, so the
    // expected list holds SFX_Press once.
    sounds->OnPointerDown(e);
    sounds->OnPointerEnter(e);
    sounds->OnPointerExit(e);
    // The exit has already ended the press, so this up finds nothing to release.
    sounds->OnPointerUp(e);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"SFX_Press", "SFX_Release"}));
    EXPECT_FALSE(sounds->IsPressed());

    // A press while not interactable is no press, so its release is silent too.
    button->SetInteractable(false);
    // The interactable state is read at the time of the press, not when the component was set up.
    sounds->OnPointerDown(e);
    EXPECT_FALSE(sounds->IsPressed());
    sounds->OnPointerUp(e);
    // Still the two plays from the first part: neither the down nor the up added one.
    EXPECT_EQ(AudioMiddleware::plays().size(), 2u);
}

TEST_F(AudioComponentsTest, AnimationSoundsSkipTheirSfxWhileTheActivityIsInactive) {
    auto* go = engine::SceneObject::Create("Prop");
    // A position away from the origin, so the at-point play below proves that it took the object's
    // place.
    go->transform()->SetPosition({3, 0, 0});
    auto* player = go->AddComponent<Tamblin::Audio::PlaySoundAnimation>();
    auto* hum = Sound("SFX_Hum");
    testkit::levels::StubActivity activity;
    player->SetActivity(&activity);

    // One row: whether the activity is active, whether the component may play anyway, and whether
    // sounds are expected.
    struct Case {
        bool active;
        bool whenInactive;
        bool plays;
    };
    for (const Case& c :
         {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " anyway " << c.whenInactive);
        activity.active = c.active;
        player->SetPlaySoundWhenActivityNotActive(c.whenInactive);
        // Plays pile up over the rows, so each row compares with the count before its own calls.
        const auto before = AudioMiddleware::plays().size();
        player->PlaySFX(hum);
        player->PlaySFXAtTransform(hum);
        player->PlaySFXAtTransformAndFollow(hum);
        // Three calls per row, so either all three forms play or none does.
        EXPECT_EQ(AudioMiddleware::plays().size(), before + (c.plays ? 3 : 0));
    }
    const auto& plays = AudioMiddleware::plays();
    // Two of the three rows play three sounds each, which makes six. Indices 3 to 5 therefore
    // belong to the last row, in the order of its calls.
    ASSERT_EQ(plays.size(), 6u);
    EXPECT_EQ(plays[3].mode, AudioPlayMode::TwoD);
    EXPECT_EQ(plays[4].mode, AudioPlayMode::AtPoint);
    EXPECT_EQ(plays[4].position, engine::Vector3(3, 0, 0));
    EXPECT_EQ(plays[5].mode, AudioPlayMode::Following);

    // The rest ignore the activity.
    activity.active = false;
    player->SetPlaySoundWhenActivityNotActive(false);
    auto* npc = Sound("VO_Npc");
    npc->SetSoundKeyFemale("VO_Npc_F");
    // With the flag on, the female key is chosen over the normal one.
    player->SetIsFemaleNPC(true);
    player->PlayNPCVo(npc);
    EXPECT_EQ(AudioMiddleware::plays().back().key, "VO_Npc_F");
    // Music and ambience go to separate playlist controllers, so starting the ambience does not
    // replace the music.
    player->PlayMusicPlaylist(Sound("Music_Hub"));
    player->PlayAmbientPlaylist(Sound("Amb_Hub"));
    EXPECT_EQ(engine::PlaylistController::InstanceByName("PlaylistController_1")->currentPlaylist(),
              "Music_Hub");
    EXPECT_EQ(engine::PlaylistController::InstanceByName("PlaylistController_2")->currentPlaylist(),
              "Amb_Hub");
    // No hero set: the voice line says nothing.
    const auto before = AudioMiddleware::plays().size();
    player->PlayVorboVO(npc);
    EXPECT_EQ(AudioMiddleware::plays().size(), before);

    // Animation events reach them by name.
    activity.active = true;
    // The argument is passed as the base Object pointer, since the method is found by its name at
    // run time. The last play before this was not SFX_Hum, so finding that key at the end proves
    // that the message arrived.
    go->SendMessage("PlaySFX", static_cast<engine::Object*>(hum));
    EXPECT_EQ(AudioMiddleware::plays().back().key, "SFX_Hum");
}

TEST_F(AudioComponentsTest, AnEnableSoundPlaysAtItsObjectAndStopsOnDisable) {
    auto* go = engine::SceneObject::Create("Machine");
    // Inactive while it is being set up, otherwise enabling would happen before the sound, the
    // flags and the activity are known.
    go->SetActive(false);
    auto* onEvent = go->AddComponent<Tamblin::Audio::PlaySoundOnEvent>();
    onEvent->SetSfx(Sound("SFX_Hum"));
    onEvent->SetPlayOnEnable(true);
    onEvent->SetStopOnDisable(true);
    testkit::levels::StubActivity activity;
    onEvent->SetActivity(&activity);

    go->SetActive(true);  // the activity is inactive
    EXPECT_FALSE(AudioMiddleware::IsSoundGroupPlaying("SFX_Hum"));
    // The sound is tied to enabling, so the object must go off and on again. Making the activity
    // active would not start it by itself.
    go->SetActive(false);
    activity.active = true;
    go->SetActive(true);
    // Exactly one voice: the earlier, refused enable left nothing behind that plays now.
    ASSERT_EQ(AudioMiddleware::VoicesOf("SFX_Hum").size(), 1u);
    EXPECT_EQ(AudioMiddleware::plays().back().transformName, "Machine");
    // SFX_Hum loops, so only the stop on disable can silence it.
    go->SetActive(false);
    EXPECT_FALSE(AudioMiddleware::IsSoundGroupPlaying("SFX_Hum"));

    // The activity is still active, so this flag alone keeps the sound away.
    onEvent->SetPlayOnEnable(false);
    go->SetActive(true);
    EXPECT_FALSE(AudioMiddleware::IsSoundGroupPlaying("SFX_Hum"));
}

TEST_F(AudioComponentsTest, TheSceneAudioPlayerFixesTheMusicSettingAtItsStart) {
    auto* player = Spawn<Tamblin::Audio::MiddlewareSceneAudioPlayer>("Hub");
    // The player reads the music switch during this frame. Changing the switch earlier would alter
    // the outcome of the whole first part.
    Frames(1);
    SetSwitches(false, true);  // too late for this player
    player->PlayBackgroundMusic("Music_Hub");
    player->PlayBackgroundMusic("Music_Hub");  // already playing: not again
    // An empty name is ignored and leaves no entry in the list of plays.
    player->PlayBackgroundMusic("");
    player->PlayAmbientLoop("Amb_Hub");
    // The ambience has the same guard against starting twice as the music.
    player->PlayAmbientLoop("Amb_Hub");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Music_Hub", "Amb_Hub"}));

    player->StopBackgroundMusic("Music_Hub");
    player->StopAmbientLoop("Amb_Hub");
    // The two stops differ in length: after 0.35 s the music is gone while the ambience is still
    // heard, and after 1.05 s in all both are silent.
    Seconds(0.35);
    EXPECT_FALSE(AudioMiddleware::IsSoundGroupPlaying("Music_Hub"));
    EXPECT_TRUE(AudioMiddleware::IsSoundGroupPlaying("Amb_Hub"));
    Seconds(0.7);
    EXPECT_FALSE(AudioMiddleware::IsSoundGroupPlaying("Amb_Hub"));

    // Music off at its start: the ambience still plays.
    auto* quiet = Spawn<Tamblin::Audio::MiddlewareSceneAudioPlayer>("Quiet");
    Frames(1);
    EXPECT_FALSE(quiet->IsBackgroundMusicAllowed());
    quiet->PlayBackgroundMusic("Music_Hub");
    quiet->PlayAmbientLoop("Amb_Hub");
    EXPECT_FALSE(AudioMiddleware::IsSoundGroupPlaying("Music_Hub"));
    // The music switch does not reach the ambience.
    EXPECT_TRUE(AudioMiddleware::IsSoundGroupPlaying("Amb_Hub"));
}

TEST_F(AudioComponentsTest, TheEnvironmentSwitchFiresTheMixerEventAtThePlayer) {
    auto* player = Spawn<Tamblin::Audio::MiddlewareSceneAudioPlayer>("Hub");
    auto* switcher = Spawn<Tamblin::Audio::SceneEnvironmentAudioSwitcher>("Door");
    using Env = Tamblin::Audio::AbstractSceneAudioPlayer::SceneEnvironment;
    // Must not fail without a player, and must not leave an event behind either: the count below
    // includes this call.
    switcher->HandleTransitionIn();  // no player yet
    switcher->SetAudioPlayer(player);
    // None sits between the other two on purpose: it fires nothing, so three transitions give two
    // events and the indoor one has index 1.
    for (Env env : {Env::Outdoors, Env::None, Env::Indoors}) {
        switcher->SetEnvironment(env);
        switcher->HandleTransitionIn();
    }
    const auto& events = AudioMiddleware::customEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "switchto_outdoor_mixer");
    EXPECT_EQ(events[1].name, "switchto_indoor_mixer");
    // The event is raised at the audio player's object, not at the door that holds the switch.
    EXPECT_EQ(events[1].transformName, "Hub");
}

TEST_F(AudioComponentsTest, BackgroundMusicFadesInOrRemovesItsObject) {
    auto* clip = engine::ConfigAsset::CreateInstance<engine::AudioClip>();
    // Much longer than the test, so the clip cannot end and make isPlaying false on its own.
    clip->SetLength(30);
    // Builds an object with a source and the music component. The source is handed over before any
    // frame runs, so the component has it when it starts.
    auto make = [&](const std::string& name) {
        auto* go = engine::SceneObject::Create(name);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        go->AddComponent<Tamblin::Audio::BasicBGMusic>()->SetSource(source);
        return source;
    };
    auto* source = make("Music");
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    // The music starts almost silent. Half a second later the volume is about 0.5, and after 1.1 s
    // it is full, which fits a linear fade of about one second.
    EXPECT_LT(source->volume(), 0.1f);
    Seconds(0.5);
    EXPECT_NEAR(source->volume(), 0.5f, 0.05f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);

    SetSwitches(false, true);
    // Kept in a handle, not a raw pointer, because the object is expected to be destroyed. The
    // handle then reads as false.
    engine::Ref<engine::AudioSource> silent = make("Silent");
    // With the music switched off, the object has to be gone within two frames.
    Frames(2);
    EXPECT_FALSE(silent);
}

TEST_F(AudioComponentsTest, SoundsByNameStartAtRandomThenWalkInOrder) {
    Tamblin::Audio::StringToSoundMap map;
    // An empty map has nothing to pick from and answers null.
    EXPECT_EQ(map.GetNextRandom(), nullptr);
    SoundConfig* sounds[] = {Sound("a"), Sound("b"), Sound("c")};
    // The insertion order matters: the picks below are given as indices into it.
    map.insert_or_assign("a", sounds[0]);
    map.insert_or_assign("b", sounds[1]);
    map.insert_or_assign("c", sounds[2]);
    // Find a seed whose first pick is index 1.
    for (int seed = 0;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 3) == 1) {
            // The probe used up the first draw, so the generator is seeded again. The map's first
            // pick then repeats that draw and gives index 1.
            engine::Random::InitState(seed);
            break;
        }
    }
    // Only the first pick is random. From index 1 the walk goes 2, wraps to 0, then 1 and 2 again.
    std::vector<SoundConfig*> got;
    for (int i = 0; i < 5; ++i) got.push_back(map.GetNextRandom());
    EXPECT_EQ(got,
              (std::vector<SoundConfig*>{sounds[1], sounds[2], sounds[0], sounds[1], sounds[2]}));
}

TEST_F(AudioComponentsTest, SoundsByNameComeFromContentInTheirOrder) {
    // The content must be mounted before the first Load, which looks the assets up by path.
    MountContent("tests/levels/fixtures/audio_content");
    auto* set = engine::Resources::Load<SoundSet>("Voice/SoundSet");
    // If loading fails, the log text shows what the loader complained about.
    ASSERT_NE(set, nullptr) << log.Dump();
    auto* hammer = engine::Resources::Load<SoundConfig>("Voice/Hammer");
    std::vector<std::pair<std::string, SoundConfig*>> entries;
    // Copied into a vector so that the order counts. The expected order is not alphabetical, which
    // proves that the map keeps the order of the content, and a key with a null sound stays in as
    // an entry.
    for (const auto& [key, sound] : set->sounds) entries.emplace_back(key, sound.get());
    // A repeated key keeps its first place and its last sound.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, SoundConfig*>>{
                           {"hammer", hammer}, {"none", nullptr}, {"again", hammer}}));
}

TEST_F(AudioComponentsTest, NumbersAreReadInTheCurrentLanguageOrEnglish) {
    MountContent("tests/levels/fixtures/audio_content");
    auto* source = Spawn<engine::AudioSource>("Voice");

    // The language has to be set before the reader is made: the reader looks up its clips when
    // constructed and does not follow a later change.
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    Tamblin::Audio::NumberReader french(source);
    // The first clip whose name holds the word, in any case.
    EXPECT_FLOAT_EQ(french.Read(1), 0.5f);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[NumberReader::InitializeNumbers] No localized audio for the number (2) "
                        "in Language (French)"));
    // The missing number was already reported at construction. Reading it reports again and
    // returns 0, as nothing is played.
    EXPECT_EQ(french.Read(2), 0);
    EXPECT_TRUE(log.Matches("No localized AudioClip for number \\(2\\)"));
    // Both ends of the range are tried: 0 lies just below and 11 just above the numbers that can
    // be read.
    EXPECT_EQ(french.Read(0), 0);
    EXPECT_EQ(french.Read(11), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "[NumberReader::ReadNumber] Number to read is out of 1-10 range (11)"));
    // Of the four reads only Read(1) reached the source.
    EXPECT_EQ(source->oneShots().size(), 1u);

    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("German"));
    // Drops the French messages, so the count below covers the German reader alone.
    log.Clear();
    Tamblin::Audio::NumberReader german(source);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[NumberReader::InitializeNumbers] No localized VO for (German), falling "
                        "back to English"));
    // The fallback is the single error, so English had a clip for each of the ten numbers. A gap
    // would have added a message like the French one.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    // The expected result grows with the number, 0.3 for 3 and 0.7 for 7, so a clip filed under
    // the wrong number would show.
    for (int n = 1; n <= 10; ++n) EXPECT_FLOAT_EQ(german.Read(n), 0.1f * n) << n;
}

TEST_F(AudioComponentsTest, TheClassGeneratorOnlyKeepsItsValues) {
    std::vector<std::string> fields;
    // Reads the names from the type's registered fields, the ones content refers to. The
    // comparison also fixes their order.
    for (const auto& f : Tamblin::Audio::ActivityAudioClassGenerator::StaticType().fields)
        fields.push_back(f.name);
    EXPECT_EQ(fields, (std::vector<std::string>{"activityNameSpace", "soundGroupsParent"}));
    auto* generator = Spawn<Tamblin::Audio::ActivityAudioClassGenerator>("Generator");
    EXPECT_EQ(generator->ActivityNameSpace(), "");
    EXPECT_EQ(generator->SoundGroupsParent(), nullptr);
    // A few frames give the component the chance to act, and it must neither play a sound nor fire
    // an event.
    Frames(3);
    EXPECT_TRUE(AudioMiddleware::plays().empty());
    EXPECT_TRUE(AudioMiddleware::customEvents().empty());
}

}  // namespace
