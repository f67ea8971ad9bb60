// The audio middleware stand-in: sound groups from content, plays and their ends in simulated
// time, stops, fades, custom events, the playlist controllers and the shutting-down flag.
#include "engine/audio/audio_middleware.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/playlist_controller.h"
#include "engine/audio/sound_groups.h"
#include "engine/core/json_input.h"
#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

namespace engine {
namespace {

using AM = AudioMiddleware;

// Frames of 0.1 s keep clip lengths in whole frames.
constexpr float kStep = 0.1f;

// At 0.1 s a frame the line lasts five frames and a step three. Both step variations have the same
// length, so the timing does not depend on which one is picked. The wind loops and ends only when
// it is stopped or faded out.
constexpr const char* kGroups = R"({"groups": {
    "VO_Line": {"variations": [{"name": "line", "length": 0.5}]},
    "SFX_Step": {"3d": true, "variations": [{"name": "step_a", "length": 0.3},
                                            {"name": "step_b", "length": 0.3}]},
    "AMB_Wind": {"3d": true, "loop": true, "variations": [{"name": "wind", "length": 1}]}}})";

// Loads the groups above before each test, so a test starts with three known keys and no voices. A
// failed load is fatal in SetUp, which keeps the test body from running.
class AudioMiddlewareTest : public testkit::WorldTest {
protected:
    void SetUp() override { ASSERT_TRUE(AM::LoadSoundGroups(kGroups)) << log.Dump(); }
    void Steps(int n) { Frames(n, kStep); }
    // The object's name matters as well as its position: log lines and recorded custom events
    // identify a transform by it.
    static Transform* Place(const std::string& name, const Vector3& at) {
        Transform* t = SceneObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
};

TEST_F(AudioMiddlewareTest, GroupsComeFromTheContentWhenNoneWereLoaded) {
    // Drops the groups SetUp loaded, so that the lookups below are answered from the mounted
    // content. That is why VO_Line is unknown afterwards.
    AM::Reset();
    MountContent("tests/engine/fixtures/l10n_audio_content");
    EXPECT_TRUE(AM::HasSoundGroup("SFX_Tap"));
    EXPECT_FALSE(AM::HasSoundGroup("VO_Line"));
    auto result = AM::PlaySound3DAtPoint("AMB_Hum", Vector3(1, 2, 3));
    ASSERT_TRUE(result.played) << log.Dump();
    EXPECT_EQ(result.variation, "hum");
    const AudioVoice* voice = AM::FindVoice(result.voice);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->positional);
    EXPECT_TRUE(voice->loop);
    EXPECT_EQ(voice->position, Vector3(1, 2, 3));
}

// Needs no fixture, since parsing works on the text alone and reports problems by throwing.
TEST(SoundGroupsTest, MalformedShapesAreRefusedNamingTheGroup) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each row holds one defect and a fragment its message must contain. Member names are matched
    // exactly, so "group" and "3D" are refused rather than ignored, and 1e300 is refused although
    // it is a valid JSON number.
    const Case cases[] = {
        {R"([])", "not an object"},
        {R"({"group": {}})", "unknown member \"group\""},
        {R"({"groups": []})", "\"groups\" is not an object"},
        {R"({"groups": {"A": 1}})", "\"A\": not an object"},
        {R"({"groups": {"A": {"variations": []}}})", "\"A\": no variations"},
        {R"({"groups": {"A": {"3D": true, "variations": [{"name": "a", "length": 1}]}}})",
         "unknown member \"3D\""},
        {R"({"groups": {"A": {"loop": 1, "variations": [{"name": "a", "length": 1}]}}})",
         "\"loop\" is not true or false"},
        {R"({"groups": {"A": {"variations": [{"length": 1}]}}})", "a variation has no name"},
        {R"({"groups": {"A": {"variations": [{"name": "a"}]}}})", "\"a\" has no length"},
        {R"({"groups": {"A": {"variations": [{"name": "a", "length": -1}]}}})", "below 0"},
        {R"({"groups": {"A": {"variations": [{"name": "a", "length": 1e300}]}}})", "too large"},
    };
    for (const Case& c : cases) {
        try {
            ParseSoundGroups(c.json);
            // Reached only when the parser accepted the text. An exception of another type is not
            // caught here and fails the test.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.json << ": " << e.what();
        }
    }
    // Text that is not complete JSON raises the JSON reader's error, while an empty object is well
    // formed and simply yields no groups.
    EXPECT_THROW(ParseSoundGroups("{"), JsonInputError);
    EXPECT_TRUE(ParseSoundGroups("{}").empty());
}

TEST_F(AudioMiddlewareTest, MalformedGroupsAreLoggedAndTheOldOnesKept) {
    // Loading replaces the groups only when the text parses: a refused text returns false, logs
    // the reason and leaves VO_Line from SetUp in place.
    EXPECT_FALSE(AM::LoadSoundGroups(R"({"groups": {"A": {}}})"));
    EXPECT_TRUE(log.Matches(R"(^\[Audio\] Malformed sound groups: sound group "A")"));
    EXPECT_TRUE(AM::HasSoundGroup("VO_Line"));
}

TEST_F(AudioMiddlewareTest, EachPlayFormPlacesItsVoice) {
    Transform* hero = Place("Hero", Vector3(1, 0, 0));
    struct Case {
        const char* name;
        // A plain function pointer, which only lambdas without captures convert to; the hero is
        // therefore passed in as an argument.
        PlaySoundResult (*play)(Transform*);
        AudioPlayMode mode;
        // Separate from the mode: the mode records how the play was asked for, while this depends
        // on the group being 3D as well. The last row has mode AtPoint yet is not positional.
        bool positional;
        Vector3 position;
        bool follows;
    };
    const Case cases[] = {
        {"2D", [](Transform*) { return AM::PlaySound("SFX_Step"); }, AudioPlayMode::TwoD, false,
         Vector3(), false},
        {"point", [](Transform*) { return AM::PlaySound3DAtPoint("SFX_Step", Vector3(0, 5, 0)); },
         AudioPlayMode::AtPoint, true, Vector3(0, 5, 0), false},
        {"at transform", [](Transform* t) { return AM::PlaySound3DAtTransform("SFX_Step", t); },
         AudioPlayMode::AtPoint, true, Vector3(1, 0, 0), false},
        {"following", [](Transform* t) { return AM::PlaySound3DFollowTransform("SFX_Step", t); },
         AudioPlayMode::Following, true, Vector3(1, 0, 0), true},
        // A 2D group played at a point sounds everywhere.
        {"2D group at a point",
         [](Transform*) { return AM::PlaySound3DAtPoint("VO_Line", Vector3(0, 5, 0)); },
         AudioPlayMode::AtPoint, false, Vector3(0, 5, 0), false},
    };
    // The rows play without a frame in between, so the four step voices and the line are alive
    // together for the checks after the loop.
    for (const Case& c : cases) {
        PlaySoundResult r = c.play(hero);
        ASSERT_TRUE(r.played) << c.name;
        const AudioVoice* v = AM::FindVoice(r.voice);
        ASSERT_NE(v, nullptr) << c.name;
        EXPECT_EQ(v->variation, r.variation) << c.name;
        EXPECT_TRUE(r.variation == "step_a" || r.variation == "step_b" || r.variation == "line")
            << c.name;
        EXPECT_EQ(v->mode, c.mode) << c.name;
        EXPECT_EQ(v->positional, c.positional) << c.name;
        EXPECT_EQ(v->position, c.position) << c.name;
        EXPECT_EQ(v->followed.get() != nullptr, c.follows) << c.name;
    }

    // Only the following voice moves with the transform; once it is gone the voice stays put.
    hero->SetPosition(Vector3(4, 0, 0));
    // The hero has moved from x 1 to x 4, and a frame runs before the positions are read so that
    // the following voice can catch up.
    Steps(1);
    std::vector<Vector3> positions;
    // The voices come back in the order they were played: 2D, at the point, at the transform,
    // following. Only the last shows x 4; the third keeps the x 1 it was started at.
    for (const AudioVoice& v : AM::VoicesOf("SFX_Step")) positions.push_back(v.position);
    EXPECT_EQ(positions, (std::vector<Vector3>{Vector3(), Vector3(0, 5, 0), Vector3(1, 0, 0),
                                               Vector3(4, 0, 0)}));
    Object::DestroyImmediate(hero->sceneObject());
    Steps(1);
    // Two frames, or 0.2 s, have passed, so the 0.3 s clip is still playing and its voice can be
    // read after the hero is gone.
    EXPECT_EQ(AM::VoicesOf("SFX_Step").back().position, Vector3(4, 0, 0));
    // The record keeps one entry for each play call, five here, including the line from the other
    // group.
    EXPECT_EQ(AM::plays().size(), std::size(cases));
}

class LineWaiter : public GameBehaviour {
public:
    int endedFrame = -1;
    // Plays the line, suspends until that voice has ended, then notes the frame it resumed in.
    // Until then endedFrame stays at -1, which the test uses to see that the wait is still on.
    Routine Speak() {
        auto result = AM::PlaySound("VO_Line");
        auto wait = AM::WaitForVoice(result.voice);
        co_await wait;
        endedFrame = Time::frameCount();
    }
};

TEST_F(AudioMiddlewareTest, AVoiceEndsOnceItsClipLengthHasPassedAndLoopsPlayOn) {
    auto* waiter = Spawn<LineWaiter>();
    Frames(1, kStep);
    // Taken between frames, just before the line is played, so the first 0.1 s of the clip is
    // counted in the frame after this one.
    const int playedFrame = Time::frameCount();
    waiter->StartCoroutine(waiter->Speak());
    const AudioVoiceId wind = AM::PlaySound("AMB_Wind").voice;
    // Unscaled time: a paused game still hears its lines end.
    Time::SetTimeScale(0);
    // Four frames make 0.4 s of the 0.5 s clip, so the line must still be playing; the fifth frame
    // completes it.
    Steps(4);
    EXPECT_TRUE(AM::IsSoundGroupPlaying("VO_Line"));
    EXPECT_EQ(waiter->endedFrame, -1);
    Steps(1);
    EXPECT_FALSE(AM::IsSoundGroupPlaying("VO_Line"));
    // The coroutine resumes in the same frame in which the voice ends, not one later.
    EXPECT_EQ(waiter->endedFrame, playedFrame + 5);
    EXPECT_TRUE(log.Has("[Audio] Ended \"VO_Line\" (voice 1)")) << log.Dump();
    // Three more seconds are three lengths of the 1 s wind clip, enough to show that the loop does
    // not end by itself.
    Steps(30);
    EXPECT_TRUE(AM::IsVoicePlaying(wind));
}

TEST_F(AudioMiddlewareTest, RefusedPlaysSayWhyAndAreRecorded) {
    struct Case {
        PlaySoundResult result;
        PlayRefusal refusal;
        const char* line;  // the log line's pattern
    };
    // The plays run while this table is being built, from top to bottom, so their log lines and
    // records exist before the loop starts and the first record is SFX_Nope.
    const Case cases[] = {
        {AM::PlaySound("SFX_Nope"), PlayRefusal::UnknownKey,
         R"(^\[Audio\] PlaySound "SFX_Nope" 2D: not played, no sound group of that key$)"},
        {AM::PlaySound(""), PlayRefusal::UnknownKey, R"(^\[Audio\] PlaySound "" 2D: not played)"},
        {AM::PlaySound3DFollowTransform("SFX_Step", nullptr), PlayRefusal::NoTransform,
         R"(^\[Audio\] PlaySound "SFX_Step" 3D following "": not played, no transform$)"},
        {AM::PlaySound3DAtTransform("SFX_Step", nullptr), PlayRefusal::NoTransform,
         R"(^\[Audio\] PlaySound "SFX_Step" 3D at \(.*\): not played, no transform$)"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result.played);
        EXPECT_EQ(c.result.refusal, c.refusal);
        // A refused play gets voice 0, which is no real voice: the first voice played is numbered
        // 1.
        EXPECT_EQ(c.result.voice, 0);
        EXPECT_TRUE(log.Matches(c.line)) << c.line << "\n" << log.Dump();
    }
    EXPECT_EQ(log.Count(LogType::Warning), 4);
    EXPECT_TRUE(AM::PlayingVoices().empty());
    // Refusals enter the play record too, with their reason, although no voice was created.
    ASSERT_EQ(AM::plays().size(), 4u);
    EXPECT_EQ(AM::plays()[0].key, "SFX_Nope");
    EXPECT_EQ(AM::plays()[0].result.refusal, PlayRefusal::UnknownKey);
}

TEST_F(AudioMiddlewareTest, StopsReachAKeyOrTheVoicesFollowingOneTransform) {
    Transform* a = Place("A", Vector3());
    Transform* b = Place("B", Vector3());
    const AudioVoiceId onA = AM::PlaySound3DFollowTransform("AMB_Wind", a).voice;
    const AudioVoiceId onB = AM::PlaySound3DFollowTransform("AMB_Wind", b).voice;
    // This voice follows nothing, so the stop aimed at A must pass it by and only the stop by key
    // may reach it.
    const AudioVoiceId flat = AM::PlaySound("AMB_Wind").voice;
    const AudioVoiceId line = AM::PlaySound("VO_Line").voice;

    EXPECT_EQ(AM::StopSoundsFollowing("VO_Line", a), 0);  // another key on A: nothing
    EXPECT_EQ(AM::StopSoundsFollowing("AMB_Wind", a), 1);
    EXPECT_FALSE(AM::IsVoicePlaying(onA));
    EXPECT_TRUE(AM::IsVoicePlaying(onB));
    EXPECT_TRUE(log.Has("[Audio] StopSoundsFollowing \"AMB_Wind\" \"A\": 1 stopped"));

    // Two are left to stop, the one following B and the flat one, since the voice on A has already
    // gone.
    EXPECT_EQ(AM::StopAllOfSound("AMB_Wind"), 2);
    EXPECT_FALSE(AM::IsVoicePlaying(onB) || AM::IsVoicePlaying(flat));
    EXPECT_TRUE(AM::IsVoicePlaying(line));

    // An unknown key also returns 0, but unlike a known key with nothing to stop it logs a
    // warning.
    EXPECT_EQ(AM::StopAllOfSound("SFX_Nope"), 0);
    EXPECT_TRUE(log.Has(LogType::Warning,
                        "[Audio] StopAllOfSound \"SFX_Nope\": no sound group of that key"));
}

TEST_F(AudioMiddlewareTest, FadesLowerTheVolumeThenStop) {
    const AudioVoiceId first = AM::PlaySound("AMB_Wind").voice;
    const AudioVoiceId second = AM::PlaySound("AMB_Wind").voice;
    const AudioVoiceId third = AM::PlaySound("AMB_Wind").voice;
    // The three loops start fading together from volume 1, losing 0.1 in each frame, which leaves
    // 0.5 after five frames.
    EXPECT_EQ(AM::FadeOutAllOfSound("AMB_Wind", 1.0f), 3);
    Steps(5);
    EXPECT_NEAR(AM::FindVoice(first)->volume, 0.5f, 1e-4);
    // A new fade starts from the volume reached; no time stops at once.
    EXPECT_TRUE(AM::FadeOutVoice(second, 0.2f));
    EXPECT_TRUE(AM::FadeOutVoice(third, 0));
    EXPECT_FALSE(AM::IsVoicePlaying(third));
    Steps(1);
    // The second voice now goes from 0.5 to 0 in 0.2 s, so one frame brings it to 0.25 and the
    // next one ends it.
    EXPECT_NEAR(AM::FindVoice(second)->volume, 0.25f, 1e-4);
    Steps(1);
    EXPECT_FALSE(AM::IsVoicePlaying(second));
    EXPECT_TRUE(AM::IsVoicePlaying(first));
    // Together with the seven frames before, this completes the ten frames of the first voice's
    // one-second fade, which the shorter fades of the others did not disturb.
    Steps(3);
    EXPECT_FALSE(AM::IsSoundGroupPlaying("AMB_Wind"));
    EXPECT_TRUE(log.Has("[Audio] Faded out \"AMB_Wind\" (voice 1)")) << log.Dump();
    // The first voice has ended by now, so the fade is refused with false and a log line.
    EXPECT_FALSE(AM::FadeOutVoice(first, 1));
    EXPECT_TRUE(log.Has("[Audio] FadeOutVoice 1 over 1 s: not playing"));
}

TEST_F(AudioMiddlewareTest, CustomEventsAreRecordedAtTheirTransform) {
    AM::FireCustomEvent("switchto_outdoor_mixer", Place("Player", Vector3(2, 0, 0)));
    // An event needs no transform; without one it is still recorded, with an empty name.
    AM::FireCustomEvent("switchto_indoor_mixer", nullptr);
    ASSERT_EQ(AM::customEvents().size(), 2u);
    EXPECT_EQ(AM::customEvents()[0].transformName, "Player");
    EXPECT_EQ(AM::customEvents()[0].position, Vector3(2, 0, 0));
    EXPECT_EQ(AM::customEvents()[1].transformName, "");
    EXPECT_TRUE(log.Has("[Audio] FireCustomEvent \"switchto_outdoor_mixer\" at \"Player\""));
}

TEST_F(AudioMiddlewareTest, PlaylistControllersStartStopMuteAndUnmute) {
    // These two controllers exist without any content being mounted or a scene declaring them.
    PlaylistController* music = PlaylistController::InstanceByName("PlaylistController_1");
    PlaylistController* ambience = PlaylistController::InstanceByName("PlaylistController_2");
    ASSERT_TRUE(music && ambience);
    EXPECT_NE(music, ambience);

    music->StartPlaylist("Level_Music");
    ambience->StartPlaylist("Forest_Ambience");
    music->MutePlaylist();
    music->StartPlaylist("Modal_Music");  // replaces the playlist, stays muted
    EXPECT_EQ(music->currentPlaylist(), "Modal_Music");
    EXPECT_TRUE(music->isPlaying() && music->isMuted());
    music->UnmutePlaylist();
    // Stopping ends the playing but keeps the playlist's name, so currentPlaylist still reports
    // "Modal_Music" below.
    music->StopPlaylist();
    EXPECT_FALSE(music->isPlaying() || music->isMuted());
    EXPECT_EQ(music->currentPlaylist(), "Modal_Music");
    // Nothing done to the music controller has touched this one: playlist, playing and muted state
    // belong to each controller.
    EXPECT_EQ(ambience->currentPlaylist(), "Forest_Ambience");
    EXPECT_TRUE(ambience->isPlaying() && !ambience->isMuted());
    EXPECT_TRUE(log.Has("[Audio] PlaylistController_1 StartPlaylist \"Modal_Music\" (muted)"));
    EXPECT_TRUE(log.Has("[Audio] PlaylistController_1 StopPlaylist \"Modal_Music\""));

    EXPECT_EQ(PlaylistController::InstanceByName("Stone_01_Loop_01"), nullptr);
    EXPECT_TRUE(log.Has(LogType::Warning,
                        "[Audio] PlaylistController \"Stone_01_Loop_01\": no playlist controller "
                        "of that name"));
}

TEST_F(AudioMiddlewareTest, AScenesPlaylistControllerLivesWithItsComponentAndFadesItsVolume) {
    auto* object = SceneObject::Create("ParkMusicLoop");
    object->SetActive(false);
    auto* declared = object->AddComponent<ScenePlaylistController>();
    object->SetActive(true);
    // No controller name was set on the component, so the controller goes by the name of its
    // object.
    PlaylistController* park = PlaylistController::InstanceByName("ParkMusicLoop");
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(declared->controller(), park);
    EXPECT_FLOAT_EQ(park->volume(), 1);

    park->StartPlaylist("Park");
    park->TriggerPlaylistClip("Guitar_Pop");
    EXPECT_EQ(park->triggeredClips(), std::vector<std::string>{"Guitar_Pop"});
    EXPECT_TRUE(log.Has("[Audio] ParkMusicLoop TriggerPlaylistClip \"Guitar_Pop\" in \"Park\""));
    park->FadeToVolume(0, 1);
    EXPECT_TRUE(log.Has("[Audio] ParkMusicLoop FadeToVolume 0 over 1 s"));
    // Half of the one-second fade from 1 to 0, so the volume stands at 0.5 when the next fade
    // takes over.
    Steps(5);
    EXPECT_NEAR(park->volume(), 0.5f, 1e-4f);
    park->FadeToVolume(2, 0.5f);  // clamped to 1, from the volume now
    Steps(5);
    EXPECT_FLOAT_EQ(park->volume(), 1);
    EXPECT_FALSE(park->isFading());
    // A fade over no time takes effect at once, without a frame having to run.
    park->FadeToVolume(0.25f, 0);
    EXPECT_FLOAT_EQ(park->volume(), 0.25f);

    // A second of the same name declares nothing.
    SceneObject::Create("ParkMusicLoop")->AddComponent<ScenePlaylistController>();
    EXPECT_TRUE(log.Has(LogType::Warning,
                        "[Audio] ScenePlaylistController \"ParkMusicLoop\": a playlist controller "
                        "of that name exists already"));

    PlaylistController::InstanceByName("PlaylistController_1")->StartPlaylist("Music");
    // Reaches the controller a scene component declared as well as the built-in one.
    PlaylistController::StopAllPlaylists();
    EXPECT_FALSE(park->isPlaying());
    EXPECT_FALSE(PlaylistController::InstanceByName("PlaylistController_1")->isPlaying());

    // Destroying the object removes the controller it declared. From here on it is looked up by
    // name rather than through the park pointer, which must not be used any more.
    Object::DestroyImmediate(object);
    EXPECT_EQ(PlaylistController::InstanceByName("ParkMusicLoop"), nullptr);
}

TEST_F(AudioMiddlewareTest, AScenesControllerStartsItsPlaylistAtItsStartVolume) {
    LoadScene("Park", [](Scene) {
        auto* object = SceneObject::Create("GameMusicLoop");
        // The object stays inactive until its name, playlist and volume are set, so the component
        // has its settings when activation brings it to life.
        object->SetActive(false);
        auto* c = object->AddComponent<ScenePlaylistController>();
        c->SetControllerName("GameMusic");
        c->SetStartPlaylist("Game");
        c->SetStartVolume(0);
        object->SetActive(true);
    });
    PlaylistController* game = PlaylistController::InstanceByName("GameMusic");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->currentPlaylist(), "Game");
    EXPECT_FLOAT_EQ(game->volume(), 0);
    // Loading another scene takes the first scene's objects away, and the controller declared
    // there goes with them.
    LoadScene("Other", [](Scene) {});
    EXPECT_EQ(PlaylistController::InstanceByName("GameMusic"), nullptr);  // gone with its scene
}

TEST_F(AudioMiddlewareTest, ContentNamesMorePlaylistControllers) {
    MountContent("content");
    PlaylistController* stone = PlaylistController::InstanceByName("Stone_02_Loop_01");
    ASSERT_NE(stone, nullptr);
    // The mute serves as a marker: if looking up another name rebuilt the controllers, the pointer
    // or this state would be lost.
    stone->MutePlaylist();
    EXPECT_EQ(PlaylistController::InstanceByName("Stone_04_Loop_01")->name(), "Stone_04_Loop_01");
    EXPECT_EQ(PlaylistController::InstanceByName("Stone_02_Loop_01"), stone);  // kept in place
    EXPECT_TRUE(stone->isMuted());
    // The names from the content are added to the built-in controllers and do not replace them.
    EXPECT_NE(PlaylistController::InstanceByName(PlaylistController::Music), nullptr);
    EXPECT_EQ(PlaylistController::InstanceByName("Stone_05_Loop_01"), nullptr);

    struct Case {
        const char* json;
        const char* error;
    };
    // Messages are compared in full here. The last row lists its name just once and is still
    // refused, because a built-in controller already has it.
    const Case malformed[] = {
        {"[]", "playlist controllers: not an object"},
        {R"({"names": []})", "playlist controllers: unknown member \"names\""},
        {R"({"controllers": "A"})", "playlist controllers: \"controllers\" is not a list"},
        {R"({"controllers": [""]})", "playlist controllers: a name is not a non-empty text"},
        {R"({"controllers": ["A", "A"]})", "playlist controllers: \"A\" named twice"},
        {R"({"controllers": ["PlaylistController_1"]})",
         "playlist controllers: \"PlaylistController_1\" named twice"}};
    for (const auto& c : malformed) {
        try {
            PlaylistController::ParseNames(c.json);
            ADD_FAILURE() << c.json;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    EXPECT_TRUE(PlaylistController::ParseNames("{}").empty());
}

TEST_F(AudioMiddlewareTest, NothingPlaysOnceTheWorldShutsDown) {
    const AudioVoiceId wind = AM::PlaySound("AMB_Wind").voice;
    // Fetched before the shutdown, so the test can show that even a controller already in hand
    // refuses to start.
    PlaylistController* music = PlaylistController::InstanceByName("PlaylistController_1");
    world.Shutdown();
    EXPECT_TRUE(AM::AppIsShuttingDown());
    auto refused = AM::PlaySound("VO_Line");
    EXPECT_EQ(refused.refusal, PlayRefusal::ShuttingDown);
    EXPECT_TRUE(log.Has("[Audio] PlaySound \"VO_Line\" 2D: not played, shutting down"));
    music->StartPlaylist("Level_Music");
    EXPECT_FALSE(music->isPlaying());
    // Stops still act.
    EXPECT_EQ(AM::StopAllOfSound("AMB_Wind"), 1);
    EXPECT_FALSE(AM::IsVoicePlaying(wind));
}

TEST_F(AudioMiddlewareTest, EveryCallWritesOneLineWithThePrefix) {
    Transform* t = Place("T", Vector3());
    // Discards whatever SetUp and Place logged, so the count below covers only the calls that
    // follow.
    log.Clear();
    AM::SetVoiceLanguage(AM::English);
    AM::PlaySound("VO_Line");
    AM::PlaySound("SFX_Nope");
    AM::PlaySound3DFollowTransform("AMB_Wind", t);
    AM::FadeOutAllOfSound("AMB_Wind", 0.1f);
    AM::StopSoundsFollowing("AMB_Wind", t);
    AM::StopAllOfSound("VO_Line");
    AM::FadeOutVoice(99, 1);
    AM::FireCustomEvent("e", t);
    // A lookup that succeeds logs nothing, so this call is not among the fifteen lines; the failed
    // lookup of "nope" is.
    auto* music = PlaylistController::InstanceByName(PlaylistController::Music);
    music->StartPlaylist("P");
    music->MutePlaylist();
    music->UnmutePlaylist();
    music->StopPlaylist();
    PlaylistController::InstanceByName("nope");
    AM::SetAppIsShuttingDown(true);
    // No frame runs in this test, so no line about a voice ending or fading out by itself can add
    // to the count.
    ASSERT_EQ(log.entries().size(), 15u) << log.Dump();
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    for (const std::string& line : log.Messages()) EXPECT_EQ(line.rfind("[Audio] ", 0), 0u) << line;
}

TEST_F(AudioMiddlewareTest, VoiceLanguageSwitchesAreKeptAndRecorded) {
    AudioMiddleware::Reset();
    EXPECT_EQ(AudioMiddleware::VoiceLanguage(), AudioMiddleware::UnknownLanguage);
    AudioMiddleware::SetVoiceLanguage(AudioMiddleware::English);
    // Setting the language it already has is recorded again: the history lists calls, not changes,
    // so "English" appears twice.
    AudioMiddleware::SetVoiceLanguage(AudioMiddleware::English);
    AudioMiddleware::SetVoiceLanguage(AudioMiddleware::UnknownLanguage);
    EXPECT_EQ(AudioMiddleware::VoiceLanguage(), "Unknown");
    EXPECT_EQ(AudioMiddleware::voiceLanguageChanges(),
              (std::vector<std::string>{"English", "English", "Unknown"}));
    AudioMiddleware::Reset();
    EXPECT_TRUE(AudioMiddleware::voiceLanguageChanges().empty());
}

TEST_F(AudioMiddlewareTest, ANewWorldStartsClean) {
    AM::PlaySound("AMB_Wind");
    AM::SetVoiceLanguage(AM::English);
    AM::FireCustomEvent("e", nullptr);
    PlaylistController::InstanceByName(PlaylistController::Music)->StartPlaylist("P");
    {
        // Built while the fixture's world still exists. The middleware state belongs to the
        // current world, so this one begins with no voices, records or groups and with the
        // language unknown.
        World next;
        EXPECT_TRUE(AM::PlayingVoices().empty());
        EXPECT_TRUE(AM::plays().empty());
        EXPECT_TRUE(AM::customEvents().empty());
        EXPECT_EQ(AM::VoiceLanguage(), AM::UnknownLanguage);
        EXPECT_FALSE(AM::HasSoundGroup("AMB_Wind"));
        EXPECT_FALSE(AM::AppIsShuttingDown());
        EXPECT_EQ(PlaylistController::InstanceByName(PlaylistController::Music)->currentPlaylist(),
                  "");
    }
    // With the inner world gone the fixture's state is current again, and its wind is still
    // playing.
    EXPECT_TRUE(AM::IsSoundGroupPlaying("AMB_Wind"));
}

TEST_F(AudioMiddlewareTest, ADelayedVoiceStartsSoundingAfterItsDelayAndAPitchPlaysItFaster) {
    Transform* manager = Place("Manager", {1, 2, 3});
    // The options hold a delay in seconds, then a pitch: this play waits 0.3 s at normal pitch,
    // while the next starts at once at double pitch.
    auto late = AM::PlaySound3DAtTransform("SFX_Step", manager, {0.3f, 1});
    auto fast = AM::PlaySound3DAtPoint("SFX_Step", {4, 5, 6}, {0, 2});
    ASSERT_TRUE(late.played && fast.played) << log.Dump();
    EXPECT_FLOAT_EQ(AM::plays().back().options.pitch, 2);
    EXPECT_TRUE(log.Matches(R"(PlaySound "SFX_Step" 3D at "Manager" .* after 0\.3s: played)"));
    EXPECT_TRUE(log.Matches(R"(PlaySound "SFX_Step" 3D at .* at pitch 2: played)"));
    // At pitch 2 the 0.3 s clip is over in 0.15 s, so the second frame ends it.
    Steps(2);  // 0.2 s: the fast one has played its 0.3 s
    EXPECT_FALSE(AM::IsVoicePlaying(fast.voice));
    EXPECT_TRUE(AM::IsVoicePlaying(late.voice));
    // Elapsed time counts the clip and not the wait: after 0.2 s of the 0.3 s delay it is still 0,
    // although the voice already counts as playing.
    EXPECT_DOUBLE_EQ(AM::FindVoice(late.voice)->elapsed, 0);
    Steps(5);  // 0.3 s waited, then 0.3 s played, with a frame to spare
    EXPECT_FALSE(AM::IsVoicePlaying(late.voice));
}

TEST_F(AudioMiddlewareTest, StopsReachOnlyTheGroupsVoicesAtThatTransformOrPoint) {
    Transform* here = Place("Here", {1, 0, 0});
    Transform* there = Place("There", {2, 0, 0});
    AM::PlaySound3DAtTransform("SFX_Step", here, {});
    AM::PlaySound3DFollowTransform("SFX_Step", here);
    auto elsewhere = AM::PlaySound3DAtTransform("SFX_Step", there, {});
    auto atPoint = AM::PlaySound3DAtPoint("SFX_Step", {7, 0, 0}, {});
    // Counts both the voice started at this transform and the one following it, but not the voice
    // at There.
    EXPECT_EQ(AM::StopSoundsAtTransform("SFX_Step", here), 2);
    EXPECT_TRUE(AM::IsVoicePlaying(elsewhere.voice));
    // A voice played at a bare point has no transform to match, so it is found by its position.
    EXPECT_EQ(AM::StopSoundsAtPoint("SFX_Step", {7, 0, 0}), 1);
    EXPECT_FALSE(AM::IsVoicePlaying(atPoint.voice));
    // A missing transform matches nothing and gives 0, as an unknown key does; the unknown key is
    // also logged as a warning.
    EXPECT_EQ(AM::StopSoundsAtTransform("SFX_Step", nullptr), 0);
    EXPECT_EQ(AM::StopSoundsAtTransform("Unknown", there), 0);
    EXPECT_TRUE(log.Has(LogType::Warning,
                        std::string(AM::kLogPrefix) +
                            "StopSoundsAtTransform \"Unknown\": no sound group of that key"));
}

}  // namespace
}  // namespace engine
