// The band's sound side and chickens on simulated frames: clips by hero, instrument and genre,
// the five playlists, the wrapping genre strip re-triggering the playing clips, the lines
// cycling, the viewport scale, the panel buttons, and the chickens' runs, facing, stage states,
// a turned-back run and taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_audio_manager.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_buttons.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_chicken.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_screen.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/config_asset.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "interaction/actors/actor.h"
#include "tests/kit/levels/level_kit.h"

namespace VorboBandTests {
namespace {

namespace mm = Tamblin::Activities::MusicMixer;
using mm::VorboBandAudioManager;
using mm::VorboBandGenre;
using mm::VorboBandInstrument;

// The hero keys are taken from the audio manager, so the tests follow a change of key, while the
// expected clip names below are spelled out in full and pin the naming itself.
constexpr std::string_view kPibbo = VorboBandAudioManager::kPibbo;
constexpr std::string_view kZinni = VorboBandAudioManager::kZinni;
constexpr std::string_view kBunjo = VorboBandAudioManager::kBunjo;

// Adds one for each logged request whose key matches, without looking at whether the request
// sounded, so sounds with no loaded group can be counted too. The log keeps growing during a test,
// which makes later counts include earlier ones.
int PlaysOf(std::string_view key) {
    int count = 0;
    for (const auto& play : engine::AudioMiddleware::plays()) count += play.key == key;
    return count;
}

// A clip name is put together from three independent parts: the panel gives the genre, the
// instrument gives the middle word and the hero gives the number. The instrument in a panel's name
// plays no part: drums on KeyBoardPanel are pop drums, and Zinni makes them number 02.
TEST(VorboBandClips, ByHeroInstrumentAndGenre) {
    struct Case {
        VorboBandInstrument instrument;
        const char* panel;
        std::string_view hero;
        const char* clip;
    };
    // The last two rows pin the fallbacks. An unknown hero gets number 03, the same as Bunjo, and
    // an empty panel name gives hiphop, the same as DrumsPanel.
    const Case cases[] = {
        {VorboBandInstrument::Drums, "KeyBoardPanel", kZinni,
         "qxv_vorbo_band_music_pop_drums_loop_02"},
        {VorboBandInstrument::Keyboard, "GuitarPanel", kPibbo,
         "qxv_vorbo_band_music_rock_keyboard_loop_01"},
        {VorboBandInstrument::Guitar, "DrumsPanel", kBunjo,
         "qxv_vorbo_band_music_hiphop_guitar_loop_03"},
        {VorboBandInstrument::Guitar, "KeyBoardPanel", "actor_other",
         "qxv_vorbo_band_music_pop_guitar_loop_03"},
        {VorboBandInstrument::Drums, "", kPibbo, "qxv_vorbo_band_music_hiphop_drums_loop_01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mm::BandClip(c.instrument, mm::GenreOfPanel(c.panel), c.hero), c.clip)
            << c.panel << " " << c.hero;
    EXPECT_EQ(mm::ChickenClip(VorboBandGenre::Rock), "qxv_vorbo_band_music_rock_chickens_loop");
}

TEST(VorboBandStrip, PositionAndScaleTables) {
    // Positions run from 0 to 1 in steps of 1 / (count - 1), so the middle of three panels sits at
    // 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(mm::StripPosition(0, 3), 0.0f);
    EXPECT_FLOAT_EQ(mm::StripPosition(1, 3), 0.5f);
    EXPECT_FLOAT_EQ(mm::StripPosition(2, 3), 1.0f);
    // A strip of one panel (or none) does not divide by zero.
    EXPECT_FLOAT_EQ(mm::StripPosition(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(mm::StripPosition(0, 0), 0.0f);
    // With bounds 0.5 and 0.9, a value strictly between them passes through and one from 0.9 up
    // gives 0.9. A value at or below the lower bound gives 0.7, the midpoint of the bounds, and
    // not 0.5, so the result is not monotonic: 0.5 gives 0.7 but 0.6 gives 0.6.
    for (auto [s, scale] : {std::pair{0.3f, 0.7f},
                            {0.5f, 0.7f},
                            {0.6f, 0.6f},
                            {0.89f, 0.89f},
                            {0.9f, 0.9f},
                            {2.0f, 0.9f}})
        EXPECT_FLOAT_EQ(mm::ViewportScale(s, 0.5f, 0.9f), scale) << s;
}

// Stands in for the band activity: on a genre change it re-plays each seated hero's clip.
class SeatedBand : public engine::GameBehaviour, public mm::IVorboBandGenreListener {
    ENGINE_OBJECT(SeatedBand, engine::GameBehaviour)
public:
    // The audio manager works out the genre from the strip's current panel, so the strip has to
    // move its index before it calls this. Otherwise the heroes would be re-triggered with the
    // clip of the panel just left.
    void UpdateGenre() override {
        ++changes;
        for (const auto& [hero, slot] : seated) audio->PlayVorboInstrument(hero, slot);
    }
    engine::Ref<VorboBandAudioManager> audio;
    // Pairs of hero key and slot actor name, in the order in which they are re-played. The slot
    // name must be one of those set in the fixture's constructor to reach a playlist.
    std::vector<std::pair<std::string, std::string>> seated;
    // Goes up on each notice, even with nobody seated, so tests can count genre changes without
    // any sound.
    int changes = 0;
};

class VorboBandTest : public testkit::levels::LevelFixture {
protected:
    // Sets up the audio side only. Tests that need a genre call MakeStrip as well, because the
    // current panel comes from the strip.
    VorboBandTest() {
        // Controllers are looked up by name, so each scene object carries the name of its
        // playlist.
        for (auto name : VorboBandAudioManager::kPlaylists) {
            auto* controller = engine::SceneObject::Create(std::string(name))
                                   ->AddComponent<engine::ScenePlaylistController>();
            (void)controller;
        }
        audio = engine::SceneObject::Create("band_audio")->AddComponent<VorboBandAudioManager>();
        // These names decide which instrument a seated hero plays: the manager compares a slot
        // name with them, and tests pass the same strings.
        audio->guitarSlotActorName = "slot_guitar";
        audio->drumsSlotActorName = "slot_drums";
        audio->keyboardSlotActorName = "slot_keyboard";
    }

    // The strip of these panels, left to right, with its band stand-in.
    void MakeStrip(const std::vector<std::string>& panels) {
        auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("genre_strip");
        // The object stays inactive while panels, arrows and listener are attached, and is
        // switched on at the end, so the strip first runs with all of its parts in place.
        object->SetActive(false);
        strip = object->AddComponent<mm::VorboBandScreen>();
        // The order of the names is the index order: the first name becomes index 0, which is
        // where the strip starts.
        for (const auto& name : panels) {
            auto* panel = engine::SceneObject::CreateWith<engine::RectTransform>(name);
            panel->transform()->SetParent(object->transform());
            strip->elements.push_back(static_cast<engine::RectTransform*>(panel->transform()));
        }
        // Loops over the addresses of the two fields so that the assignment below fills the
        // strip's own members. The arrows are not made children of the strip, which lets them
        // outlive it.
        for (auto* button : {&strip->leftButton, &strip->rightButton}) {
            auto* arrow = engine::SceneObject::CreateWith<engine::RectTransform>("arrow");
            *button = arrow->AddComponent<engine::Button>();
        }
        band = engine::SceneObject::Create("band")->AddComponent<SeatedBand>();
        band->audio = audio;
        strip->vorboBandActivity = band;
        // Links the manager to the strip, from which it reads the panel that selects the genre.
        audio->mbScreen = strip;
        object->SetActive(true);
        Frames(1);
    }

    // The result of the lookup is dereferenced unchecked, so the name must be one of the playlists
    // created in the constructor.
    engine::PlaylistController& Playlist(std::string_view name) {
        return *engine::PlaylistController::InstanceByName(name);
    }

    VorboBandAudioManager* audio = nullptr;
    mm::VorboBandScreen* strip = nullptr;
    SeatedBand* band = nullptr;
};

TEST_F(VorboBandTest, PlaylistsStartMutedUnmuteWithTheClipAndStop) {
    MakeStrip({"KeyBoardPanel", "GuitarPanel", "DrumsPanel"});
    // Starting sets all the playlists looping in silence; a later trigger only has to swap the
    // clip and unmute, as the steps below show.
    audio->StartAllPlaylists();
    for (auto name : VorboBandAudioManager::kPlaylists) {
        EXPECT_TRUE(Playlist(name).isPlaying()) << name;
        EXPECT_EQ(Playlist(name).currentPlaylist(), name);
        EXPECT_TRUE(Playlist(name).isMuted()) << name;
    }
    // The strip stands at index 0, KeyBoardPanel, so the genre is pop, and Zinni's number is 02.
    audio->PlayVorboInstrument(std::string(kZinni), "slot_drums");
    EXPECT_FALSE(Playlist("DrumLoops").isMuted());
    EXPECT_EQ(Playlist("DrumLoops").triggeredClips().back(),
              "qxv_vorbo_band_music_pop_drums_loop_02");
    // A slot that matches none of the three names triggers nothing: the drum playlist still holds
    // the single clip from the call above.
    audio->PlayVorboInstrument(std::string(kZinni), "slot_elsewhere");
    EXPECT_EQ(Playlist("DrumLoops").triggeredClips().size(), 1u);

    audio->PlayChickenSound();
    audio->PlayCrowdClapping();
    EXPECT_EQ(Playlist("ChickenLoops").triggeredClips().back(),
              "qxv_vorbo_band_music_pop_chickens_loop");
    EXPECT_FALSE(Playlist("ChickenLoops").isMuted());
    EXPECT_FALSE(Playlist("CrowdClapping").isMuted());
    // Stopping one playlist is a mute, unlike StopAllPlaylists further down, which really ends
    // playback.
    audio->StopChickenSound();
    audio->StopCrowdClapping();
    audio->StopPlaylist("DrumLoops");
    for (auto name : {"ChickenLoops", "CrowdClapping", "DrumLoops"}) {
        EXPECT_TRUE(Playlist(name).isMuted()) << name;
        EXPECT_TRUE(Playlist(name).isPlaying()) << name;  // muted, still looping
    }
    audio->StopAllPlaylists();
    for (auto name : VorboBandAudioManager::kPlaylists)
        EXPECT_FALSE(Playlist(name).isPlaying()) << name;
}

TEST_F(VorboBandTest, TheCrowdCheerLoopStopsWhenTheLevelGoes) {
    // The group is loaded with its loop flag on and a clip of one second. The load is asserted
    // because the checks below mean nothing without the group.
    ASSERT_TRUE(engine::AudioMiddleware::LoadSoundGroups(
        R"({"groups": {"qxv_vorbo_band_sfx_crowd_ambience_loop": {"loop": true, "variations":
            [{"name": "v", "length": 1}]}}})"));
    audio->PlayCrowdCheer();
    // At 60 frames a second or fewer, 120 frames last at least 2 s, longer than the 1 s clip, so
    // only a looping group is still playing afterwards.
    Frames(120);
    EXPECT_TRUE(engine::AudioMiddleware::IsSoundGroupPlaying(VorboBandAudioManager::kCrowdCheer));
    // Destroy is given a frame to take effect before the check. The loop lives in the static audio
    // layer and not on the object, so the manager has to stop it as it goes.
    engine::Object::Destroy(audio->sceneObject());
    Frames(1);
    EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying(VorboBandAudioManager::kCrowdCheer));
}

TEST_F(VorboBandTest, ArrowsWrapAndAGenreChangeRetriggersThePlayingClips) {
    MakeStrip({"KeyBoardPanel", "GuitarPanel", "DrumsPanel"});
    audio->StartAllPlaylists();
    // Pibbo's number is 01 and Bunjo's is 03, and the two sit at different instruments, so each
    // playlist's history belongs to one hero.
    band->seated = {{std::string(kPibbo), "slot_guitar"}, {std::string(kBunjo), "slot_keyboard"}};

    strip->ScrollLeft();  // from the first to the last
    EXPECT_EQ(strip->CurrentIndex(), 2);
    EXPECT_EQ(strip->GetCurrentPanel(), "DrumsPanel");
    // Clicking goes through the handler the strip attached to its arrow, so this covers the wiring
    // as well as the wrap; the direct ScrollLeft call above covers the wrap alone.
    strip->rightButton->onClick().Invoke();  // from the last to the first
    EXPECT_EQ(strip->CurrentIndex(), 0);
    strip->rightButton->onClick().Invoke();
    EXPECT_EQ(strip->GetCurrentPanel(), "GuitarPanel");
    // Three moves give three notices, so being switched on did not send one of its own.
    EXPECT_EQ(band->changes, 3);

    // The panels visited are indexes 2, 0 and 1, which are hiphop, pop and rock. Comparing the
    // whole history also shows that each move triggered exactly one guitar clip.
    const std::vector<std::string> guitar{"qxv_vorbo_band_music_hiphop_guitar_loop_01",
                                          "qxv_vorbo_band_music_pop_guitar_loop_01",
                                          "qxv_vorbo_band_music_rock_guitar_loop_01"};
    EXPECT_EQ(Playlist("GuitarLoops").triggeredClips(), guitar);
    EXPECT_EQ(Playlist("KeyboardLoops").triggeredClips().back(),
              "qxv_vorbo_band_music_rock_keyboard_loop_03");
    // Triggered on the running playlists: still the same playlists, never restarted muted.
    EXPECT_FALSE(Playlist("GuitarLoops").isMuted());
    // Nobody sits at the drums, so a genre change leaves that playlist without a clip.
    EXPECT_TRUE(Playlist("DrumLoops").triggeredClips().empty());
}

TEST_F(VorboBandTest, AStripOfOnePanelStaysOnIt) {
    MakeStrip({"GuitarPanel"});
    // With one panel the index wraps onto itself in both directions, yet each scroll still
    // notifies the band, which makes two changes below.
    strip->ScrollRight();
    strip->ScrollLeft();
    EXPECT_EQ(strip->CurrentIndex(), 0);
    EXPECT_EQ(audio->GetKeyboardClip(std::string(kPibbo)),
              "qxv_vorbo_band_music_rock_keyboard_loop_01");
    EXPECT_EQ(band->changes, 2);

    // The arrows outlive a destroyed strip: a click then does nothing.
    auto* right = strip->rightButton.get();
    // Destroyed at once, with no frame in between, so the click on the next line already meets a
    // strip that is gone.
    engine::Object::DestroyImmediate(strip->sceneObject());
    right->onClick().Invoke();
    EXPECT_EQ(band->changes, 2);
}

TEST_F(VorboBandTest, LinesByHeroAndSlotCyclePastTheEnd) {
    audio->zinniDrumsVO = {"zinni_drums_a", "zinni_drums_b"};
    audio->pibboKeyboardVO = {"pibbo_keys"};
    audio->bunjoGuitarVO = {"bunjo_guitar"};
    // The count selects a line by its remainder over the list's length: with two lines, counts 0,
    // 1 and 2 give a, b and a, hence two plays and one below.
    for (int count : {0, 1, 2}) audio->PlayVorboOnTouchVO(nullptr, kZinni, "slot_drums", count);
    EXPECT_EQ(PlaysOf("zinni_drums_a"), 2);
    EXPECT_EQ(PlaysOf("zinni_drums_b"), 1);
    // Any slot but guitar and drums takes the keyboard lines.
    audio->PlayVorboOnTouchVO(nullptr, kPibbo, "slot_elsewhere", 5);
    EXPECT_EQ(PlaysOf("pibbo_keys"), 1);
    audio->PlayVorboOnTouchVO(nullptr, kBunjo, "slot_guitar", 0);
    EXPECT_EQ(PlaysOf("bunjo_guitar"), 1);
    // The size of the whole log is compared, not the count of one key, so a play under any name
    // would fail the check.
    const auto before = engine::AudioMiddleware::plays().size();
    audio->PlayVorboOnTouchVO(nullptr, "actor_other", "slot_drums", 0);  // nobody's lines
    // Taking a remainder over an empty list would divide by zero, so this case must end before a
    // line is chosen.
    audio->PlayVorboOnTouchVO(nullptr, kBunjo, "slot_drums", 0);         // an empty list
    EXPECT_EQ(engine::AudioMiddleware::plays().size(), before);
}

TEST_F(VorboBandTest, PanelButtonsSoundAndHoldingOneDisablesTheOthers) {
    engine::PointerEventData pointer;
    auto* arrow = engine::SceneObject::Create("arrow")->AddComponent<mm::VorboBandUIButton>();
    // Pressing makes one sound and letting go makes two, the release and the genre transition.
    arrow->OnPointerDown(pointer);
    EXPECT_EQ(PlaysOf(mm::kBandButtonPress), 1);
    arrow->OnPointerUp(pointer);
    EXPECT_EQ(PlaysOf(mm::kBandButtonRelease), 1);
    EXPECT_EQ(PlaysOf(mm::kBandGenreTransition), 1);

    auto* instrument =
        engine::SceneObject::Create("horn")->AddComponent<mm::VorboBandUserInstrument>();
    instrument->buttonSound = "horn_toot";
    instrument->OnPointerDown(pointer);
    instrument->OnPointerUp(pointer);
    EXPECT_EQ(PlaysOf("horn_toot"), 1);
    EXPECT_EQ(PlaysOf(mm::kBandButtonPress), 1);  // not a funny interface
    // The flag adds the interface's press and release sounds. Since the log is cumulative, the
    // arrow's earlier press and release plus this pair make two of each.
    instrument->funnyInterface = true;
    instrument->OnPointerDown(pointer);
    instrument->OnPointerUp(pointer);
    EXPECT_EQ(PlaysOf(mm::kBandButtonPress), 2);
    EXPECT_EQ(PlaysOf(mm::kBandButtonRelease), 2);

    auto* held = engine::SceneObject::Create("held")->AddComponent<mm::DisableMultitouch>();
    std::vector<engine::Button*> others;
    for (const char* name : {"left", "right"}) {
        others.push_back(engine::SceneObject::Create(name)->AddComponent<engine::Button>());
        held->otherButtons.push_back(others.back());
    }
    // The other buttons are locked only for the time the pointer is down; the release below has to
    // give them back, or they would stay dead.
    held->OnPointerDown(pointer);
    for (auto* button : others) EXPECT_FALSE(button->interactable());
    held->OnPointerUp(pointer);
    for (auto* button : others) EXPECT_TRUE(button->interactable());
}

// ---- chickens ----

engine::Animator* ChickenAnimator(engine::SceneObject* object) {
    // Declares the flags and triggers the chicken uses before the controller is handed to the
    // animator. The single state has no transitions, so nothing uses up a trigger and a test can
    // still see it set after a tap.
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    using Type = engine::AnimatorControllerParameterType;
    for (const char* flag : {"isRunning", "isDancing", "isSinging"})
        controller->AddParameter(flag, Type::Bool);
    for (const char* trigger : {"Spin", "Wave"}) controller->AddParameter(trigger, Type::Trigger);
    engine::AnimatorState idle;
    idle.name = "Idle";
    controller->AddLayer("Base Layer").states.push_back(idle);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

class VorboBandChickenTest : public testkit::levels::LevelFixture {
protected:
    // Builds a chicken with a straight run of 6 units along x. It stays inactive until anchors,
    // kind and animator are set, and one frame then runs, after which it stands at the start
    // anchor.
    mm::VorboBandChicken* MakeChicken(bool dancing, bool singing) {
        auto* start = engine::SceneObject::Create("chicken_start")->transform();
        start->SetPosition({-6, 0, 0});
        auto* finish = engine::SceneObject::Create("chicken_finish")->transform();
        finish->SetPosition({0, 0, 0});
        // Turning by 180 degrees makes forward -z. The run itself faces +x, so a test can tell the
        // final facing from the running one.
        finish->SetRotation(engine::Quaternion::Euler(0, 180, 0));
        auto* object = engine::SceneObject::Create("chicken");
        object->SetActive(false);
        actor = object->AddComponent<Game::Interaction::Actors::Actor>();
        auto* chicken = object->AddComponent<mm::VorboBandChicken>();
        chicken->startAnchor = start;
        chicken->finishAnchor = finish;
        chicken->dancingChicken = dancing;
        chicken->singingChicken = singing;
        chicken->animator = ChickenAnimator(object);
        chicken->onTouchSound = "chicken_squawk";
        object->SetActive(true);
        Frames(1);
        return chicken;
    }

    bool Bool(mm::VorboBandChicken* chicken, const char* name) {
        return chicken->animator->GetBool(name);
    }

    // Belongs to the chicken made last, as each MakeChicken overwrites it. A tap therefore reaches
    // the newest chicken, and an earlier one must be tapped before the next is made.
    Game::Interaction::Actors::Actor* actor = nullptr;
};

TEST_F(VorboBandChickenTest, RunsInByDistanceFacingTheWayThenDances) {
    auto* chicken = MakeChicken(true, false);
    EXPECT_EQ(chicken->transform()->position(), engine::Vector3(-6, 0, 0));
    int arrived = 0;
    chicken->PerformChickenEntrance([&] { ++arrived; });
    EXPECT_TRUE(Bool(chicken, "isRunning"));
    Seconds(1.0);
    EXPECT_NEAR(chicken->transform()->position().x, -3.0f, 0.1f);  // linear: half-way
    // Facing +x, the way still to run.
    const engine::Vector3 forward = chicken->transform()->rotation() * engine::Vector3::forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    // This makes 1.9 s of running, just short of arrival, and the 0.2 s further down makes 2.1 s,
    // so the two checks close in on the moment from both sides.
    Seconds(0.9);
    EXPECT_EQ(arrived, 0);  // 6 units at 3 a second take 2 s
    Seconds(0.2);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(Bool(chicken, "isRunning"));
    EXPECT_TRUE(Bool(chicken, "isDancing"));
    EXPECT_FALSE(Bool(chicken, "isSinging"));
    const engine::Vector3 facing = chicken->transform()->rotation() * engine::Vector3::forward();
    EXPECT_NEAR(facing.z, -1.0f, 1e-3f);  // the stage place's own facing

    // Leaving clears the dance flag at once, before the run has moved the chicken.
    chicken->PerformChickenExit();
    EXPECT_FALSE(Bool(chicken, "isDancing"));
    EXPECT_TRUE(Bool(chicken, "isRunning"));
    // The way back is the same 6 units, so 2.5 s leaves a margin over the 2 s of the way in.
    Seconds(2.5);
    EXPECT_FALSE(Bool(chicken, "isRunning"));
    EXPECT_NEAR(chicken->transform()->position().x, -6.0f, 1e-3f);
}

TEST_F(VorboBandChickenTest, AnExitMidEntranceTurnsBackAndTheArrivalNeverComes) {
    auto* chicken = MakeChicken(false, true);
    int arrived = 0;
    chicken->PerformChickenEntrance([&] { ++arrived; });
    Seconds(1.0);
    // The position is compared with this saved value because the exact turning point depends on
    // the frame steps.
    const float turnedAt = chicken->transform()->position().x;
    chicken->PerformChickenExit();
    Seconds(0.5);
    EXPECT_LT(chicken->transform()->position().x, turnedAt);  // running back
    // The final checks come 3.5 s after the entrance began, well past the 2 s at which the arrival
    // would have been reported, so a leftover callback would show here.
    Seconds(2.0);
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(Bool(chicken, "isSinging"));
    EXPECT_FALSE(Bool(chicken, "isRunning"));
    EXPECT_NEAR(chicken->transform()->position().x, -6.0f, 1e-3f);
}

TEST_F(VorboBandChickenTest, ASingerSingsOnArrivalAndAChickenOfNeitherKindOnlyRuns) {
    auto* singer = MakeChicken(false, true);
    singer->PerformChickenEntrance();
    Seconds(2.1);
    EXPECT_TRUE(Bool(singer, "isSinging"));
    EXPECT_FALSE(Bool(singer, "isDancing"));

    auto* plain = MakeChicken(false, false);
    // The arrival callback is optional, and this entrance runs without one.
    plain->PerformChickenEntrance();
    Seconds(2.1);
    EXPECT_FALSE(Bool(plain, "isSinging"));
    EXPECT_FALSE(Bool(plain, "isDancing"));
    actor->NotifyOnActorTapped();
    EXPECT_EQ(PlaysOf("chicken_squawk"), 1);
    EXPECT_FALSE(plain->animator->IsTriggerSet("Spin"));
    EXPECT_FALSE(plain->animator->IsTriggerSet("Wave"));
    // Waits past the 1.5 s after which a tapped chicken resumes, to show that one of neither kind
    // gets no dance flag then.
    Seconds(1.6);
    EXPECT_FALSE(Bool(plain, "isDancing"));
}

TEST_F(VorboBandChickenTest, TapsSquawkSpinOrWaveAndResumeAfterAMoment) {
    auto* dancer = MakeChicken(true, false);
    // Off stage: the squawk, and the dance flag comes on after 1.5 s all the same.
    actor->NotifyOnActorTapped();
    EXPECT_EQ(PlaysOf("chicken_squawk"), 1);
    EXPECT_TRUE(dancer->animator->IsTriggerSet("Spin"));
    EXPECT_FALSE(Bool(dancer, "isDancing"));
    // The two waits bracket the 1.5 s delay: the flag is still off after 1.4 s and on after 1.6 s.
    Seconds(1.4);
    EXPECT_FALSE(Bool(dancer, "isDancing"));
    Seconds(0.2);
    EXPECT_TRUE(Bool(dancer, "isDancing"));

    // Making the singer moves `actor` over to it, so the next tap no longer reaches the dancer.
    auto* singer = MakeChicken(false, true);
    singer->PerformChickenEntrance();
    Seconds(2.1);
    actor->NotifyOnActorTapped();
    // A tap on stage drops the singing flag for the length of the wave, and the same 1.5 s delay
    // brings it back.
    EXPECT_FALSE(Bool(singer, "isSinging"));
    EXPECT_TRUE(singer->animator->IsTriggerSet("Wave"));
    Seconds(1.6);
    EXPECT_TRUE(Bool(singer, "isSinging"));
}

}  // namespace
}  // namespace VorboBandTests

// Placed outside the namespaces. The class sits in an unnamed namespace, whose members can still
// be named through the enclosing VorboBandTests.
ENGINE_REGISTER(VorboBandTests::SeatedBand, engine::GameBehaviour, "VorboBandTests.SeatedBand")
