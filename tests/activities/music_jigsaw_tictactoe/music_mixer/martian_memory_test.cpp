// The martian memory game on simulated frames: intros in turn, the greeting and the panel, the
// sequence's timing, right and wrong taps with the reset, cheers by level, songs wrapping, the
// hint, the idle prompt, taps during a reaction, leaving at any moment, and bad designer data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_activity.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_audio_manager.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_screen.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/martians_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/levels/level_kit.h"

namespace MartianMemoryTests {
namespace {

namespace mm = Tamblin::Activities::MusicMixer;
using mm::MemoryButtonShape;
using Shape = MemoryButtonShape;

// Listed in the enum's ascending order: the first test sorts the screen's button ids and compares
// them with this array, so a new shape has to go in at its place by value.
constexpr Shape kShapes[] = {Shape::Hexagon, Shape::Triangle, Shape::Rhombus, Shape::Circle,
                             Shape::Square};
constexpr double kIntroSeconds = 2;

// A martian's animator with the game's parameters and one idle state.
engine::Animator* MartianAnimator(const std::string& name) {
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    using Type = engine::AnimatorControllerParameterType;
    controller->AddParameter("isLookingButtons", Type::Bool);
    for (const char* trigger : {"Greetings", "Nope", "Bingo", "Booya", "Nice", "Awesome", "Ohhh",
                                "Win", "ZorbZorbZorb", "OnTouch", "Negative", "Negatory"})
        controller->AddParameter(trigger, Type::Trigger);
    engine::AnimatorState idle;
    idle.name = "Idle";
    controller->AddLayer("Base Layer").states.push_back(idle);
    auto* animator = engine::SceneObject::Create(name)->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

std::string Note(int song, Shape shape) {
    // The song index is part of the key, so the Hexagon of song 0 and that of song 1 are counted
    // apart.
    return "note" + std::to_string(song) + "_" + mm::ShapeName(shape);
}

// The outer list holds the levels and each inner one the shapes in the order to tap. withNotes =
// false leaves the sounds empty, which gives a song whose shapes have no note.
mm::MartianSongConfig* Song(int index, const std::vector<std::vector<Shape>>& levels,
                            bool withNotes = true) {
    auto* song = engine::ConfigAsset::CreateInstance<mm::MartianSongConfig>();
    if (withNotes)
        for (Shape shape : kShapes) song->sounds.push_back({shape, Note(index, shape)});
    for (const auto& level : levels) song->levels.push_back({level});
    return song;
}

class MartianMemoryTest : public testkit::levels::LevelFixture {
protected:
    MartianMemoryTest() {
        cameras->known.push_back("cam_martian_memory");
        config = engine::ConfigAsset::CreateInstance<mm::MartianMemoryActivityConfig>();
        config->SetMainCameraId("cam_martian_memory");
        // Song 0 has two levels, Hexagon and then Hexagon, Triangle; song 1 has the single level
        // Circle. Three finished levels therefore run through both songs and back to the start.
        config->GameplaySongs.push_back(
            Song(0, {{Shape::Hexagon}, {Shape::Hexagon, Shape::Triangle}}));
        config->GameplaySongs.push_back(Song(1, {{Shape::Circle}}));
    }

    void LoadSounds() {
        // A manager made only to read its default sound keys, so the loaded groups follow those
        // fields instead of repeating their text.
        mm::MartianMemoryAudioManager keys;
        std::vector<std::string> all{keys.onPanelShow,  keys.onWrongButtonTap,
                                     keys.onButtonShow, keys.onWrongTap,
                                     keys.onWin,        keys.negative,
                                     keys.nope,         keys.negatory,
                                     keys.awesome,      keys.win,
                                     keys.bingo,        keys.greetings,
                                     keys.zorbzorbzorb, keys.ohhh,
                                     keys.nice,         keys.booya,
                                     keys.onTap,        "intro_sfx_1",
                                     "intro_sfx_2"};
        for (int song = 0; song < 3; ++song)
            for (Shape shape : kShapes) all.push_back(Note(song, shape));
        // The JSON is built by hand: each key becomes a group with one variation of 0.2 s, and the
        // comma goes before every entry but the first.
        std::string groups = R"({"groups": {)";
        for (std::size_t i = 0; i < all.size(); ++i)
            groups +=
                (i ? "," : "") +
                ("\"" + all[i] + "\": {\"variations\": [{\"name\": \"v\", \"length\": 0.2}]}");
        groups += "}}";
        ASSERT_TRUE(engine::AudioMiddleware::LoadSoundGroups(groups));
    }

    engine::PlayableDirector* Intro(engine::SceneObject* parent, const std::string& name) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetParent(parent->transform());
        auto* timeline = engine::ConfigAsset::CreateInstance<engine::TimelineAsset>();
        timeline->duration = kIntroSeconds;
        auto* director = object->AddComponent<engine::PlayableDirector>();
        // The director must wait for the game to start it, and with the wrap mode None it stops at
        // the end of its 2 s instead of holding or looping, which gives the game an end to wait
        // for.
        director->SetPlayOnAwake(false);
        director->SetExtrapolationMode(engine::DirectorWrapMode::None);
        director->SetPlayableAsset(timeline);
        return director;
    }

    engine::Image* UiImage(engine::Transform* parent, const std::string& name) {
        auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        object->transform()->SetParent(parent);
        auto* image = object->AddComponent<engine::Image>();
        // Transparent at first, so a mark with alpha above 0 has been flashed by the game.
        image->SetColor({1, 1, 1, 0});
        return image;
    }

    // The game with two intros, two martian-less reactions table, the panel and the sounds.
    void Build(engine::ConfigAsset* activityConfig = nullptr,
               std::vector<mm::MartianAnimation> reactions = {}) {
        LoadSounds();
        // An empty table stands for the default durations: 1 s for the reactions in general, 2 s
        // for Win and 0.5 s for OnTouch. The timings expected below rest on these numbers; a test
        // of a missing duration passes its own short table.
        if (reactions.empty())
            reactions = {{"Greetings", 1}, {"Win", 2},      {"Bingo", 1},        {"Booya", 1},
                         {"Nice", 1},      {"Awesome", 1},  {"Ohhh", 1},         {"Negative", 1},
                         {"Nope", 1},      {"Negatory", 1}, {"ZorbZorbZorb", 1}, {"OnTouch", 0.5f}};
        // The conditional yields the common base ConfigAsset, so the pointer has to be cast down
        // again for MakeActivity. static_cast checks nothing: what a caller passes must really be
        // an ActivityConfig. The audio manager and the screen get the fixture's config either way.
        auto* asConfig = activityConfig ? activityConfig : config;
        parts = MakeActivity<mm::MartianMemoryActivity>(
            "activity_martian_memory",
            static_cast<ActivityConfig*>(static_cast<engine::Object*>(asConfig)), [&](auto& p) {
                audio = p.object->template AddComponent<mm::MartianMemoryAudioManager>();
                audio->SetConfig(config);
                martians = p.object->template AddComponent<mm::MartiansController>();
                martians->animationInfo = reactions;
                martian = MartianAnimator("Zorb");
                martians->martians.push_back({nullptr, nullptr, martian});
                auto* panel = engine::SceneObject::CreateWith<engine::RectTransform>("Panel");
                panel->transform()->SetParent(p.object->transform());
                panel->SetActive(false);
                screen = panel->AddComponent<mm::MartianMemoryScreen>();
                screen->audioManager = audio;
                screen->config = config;
                screen->canvasGroup = panel->AddComponent<engine::CanvasGroup>();
                for (Shape shape : kShapes) {
                    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(
                        std::string("Button_") + mm::ShapeName(shape));
                    object->transform()->SetParent(panel->transform());
                    mm::MemoryButton button;
                    button.buttonRect = static_cast<engine::RectTransform*>(object->transform());
                    button.button = object->AddComponent<engine::Button>();
                    button.highlight = UiImage(object->transform(), "Highlight");
                    button.correct = UiImage(object->transform(), "Correct");
                    button.incorrect = UiImage(object->transform(), "Incorrect");
                    button.locked = UiImage(object->transform(), "Locked");
                    screen->buttons.push_back(button);
                }
                auto* hint = engine::SceneObject::CreateWith<engine::RectTransform>("Hint");
                hint->transform()->SetParent(p.object->transform());
                hintButton = hint->AddComponent<engine::Button>();
                p.activity->hintButton = hintButton;
                p.activity->martiansController = martians;
                p.activity->screen = screen;
                p.activity->audioManager = audio;
                // The position in this list is the intro index: 0 plays intro_sfx_1 and 1 plays
                // intro_sfx_2.
                p.activity->introCollection = {{"intro_sfx_1", Intro(p.object, "Intro1")},
                                               {"intro_sfx_2", Intro(p.object, "Intro2")}};
            });
        game = parts.activity;
        Frames(1);
    }

    // from is an index into the log of plays; a PlayCount() taken earlier limits the answer to
    // what was played since.
    std::vector<std::string> PlayedKeys(std::size_t from = 0) const {
        std::vector<std::string> keys;
        const auto& plays = engine::AudioMiddleware::plays();
        for (std::size_t i = from; i < plays.size(); ++i) keys.push_back(plays[i].key);
        return keys;
    }
    int CountOf(const std::string& key, std::size_t from = 0) const {
        auto keys = PlayedKeys(from);
        return static_cast<int>(std::count(keys.begin(), keys.end(), key));
    }
    std::size_t PlayCount() const { return engine::AudioMiddleware::plays().size(); }

    bool Ready() const {
        // Ready means that a tap would count: a sequence is set, neither the sequence nor a
        // reaction is running, every button is enabled and interactable, and the panel is active
        // in the hierarchy. The buttons alone would not tell, as they still take clicks during a
        // cheer.
        if (game->CurrentSequence().empty() || screen->IsPlayingSequence() || martians->IsPlaying())
            return false;
        for (const auto& button : screen->buttons)
            if (!button.button->IsInteractable() || !button.button->enabled()) return false;
        return screen->sceneObject()->activeInHierarchy();
    }
    // Seconds of frames until the predicate holds (or 60 s).
    double TimeUntil(const std::function<bool()>& p) {
        // Counts whole frames, so the result is exact to one kFrame, and 0 when the predicate
        // already holds. A timeout is no failure here: it returns about 60, which the caller's
        // EXPECT_NEAR then rejects.
        double t = 0;
        while (!p() && t < 60) {
            Frames(1);
            t += kFrame;
        }
        return t;
    }
    void WaitReady() {
        ASSERT_TRUE(RunUntil([&] { return Ready(); }, 30));
    }
    // A finger on the button of the shape: nothing on a disabled or non-interactable one.
    bool Tap(Shape shape) {
        // True means the click was delivered, not that the shape was right or that the game took
        // it: a tap during a cheer also returns true.
        mm::MemoryButton* button = screen->Find(shape);
        if (!button || !button->button->enabled() || !button->button->IsInteractable())
            return false;
        button->button->onClick().Invoke();
        return true;
    }
    void Enter() {
        game->Activate();
        WaitReady();
    }

    mm::MartianMemoryActivityConfig* config = nullptr;
    ActivityParts<mm::MartianMemoryActivity> parts;
    mm::MartianMemoryActivity* game = nullptr;
    mm::MartianMemoryAudioManager* audio = nullptr;
    mm::MartiansController* martians = nullptr;
    mm::MartianMemoryScreen* screen = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Animator* martian = nullptr;
};

TEST_F(MartianMemoryTest, IntroThenGreetingPanelAndTheFirstSequence) {
    Build();
    game->Activate();
    const auto& events = engine::AudioMiddleware::customEvents();
    ASSERT_GE(events.size(), 2u);
    // Read from the end, so events fired before activation do not matter; the music intro must
    // come just ahead of the ambience loop.
    EXPECT_EQ(events[events.size() - 2].name, "playMartianMemoryMusicIntro");
    EXPECT_EQ(events.back().name, "playMartianMemoryAmbienceLoop");
    EXPECT_EQ(CountOf("intro_sfx_1"), 1);
    EXPECT_FALSE(screen->sceneObject()->activeSelf());

    // The greeting waits for the cutscene's end.
    const double greeting = TimeUntil([&] { return CountOf(audio->greetings) == 1; });
    EXPECT_NEAR(greeting, kIntroSeconds, 0.1);
    EXPECT_EQ(CountOf(audio->onPanelShow), 0);
    // The martians greet (1 s), then the panel opens from hidden.
    const double panel = TimeUntil([&] { return screen->sceneObject()->activeSelf(); });
    EXPECT_NEAR(panel, 1, 0.1);
    EXPECT_FLOAT_EQ(screen->buttons[0].buttonRect->localScale().x,
                    mm::MartianMemoryScreen::kHiddenScale);
    Frames(2);
    EXPECT_EQ(CountOf(audio->onPanelShow), 1);
    // The opening (1 s fade and 0.5 s per button), then the first level after the 0.5 s
    // lead-in, once.
    const double note = TimeUntil([&] { return CountOf(Note(0, Shape::Hexagon)) == 1; });
    // Five buttons: 1 s of fade and 5 x 0.5 s make 3.5 s, then the 0.5 s lead-in, so the note
    // sounds 4 s after the panel appeared. The two frames already run fall within the tolerance.
    EXPECT_NEAR(note, 3.5 + 0.5, 0.1);
    EXPECT_NEAR(screen->canvasGroup->alpha(), 1, 1e-4);
    EXPECT_FALSE(Tap(Shape::Hexagon));  // buttons unavailable while the martians sing
    EXPECT_NEAR(TimeUntil([&] { return Ready(); }), 1, 0.1);
    Seconds(3);
    EXPECT_EQ(CountOf(Note(0, Shape::Hexagon)), 1);
    EXPECT_EQ(game->CurrentSequence(), std::vector<Shape>{Shape::Hexagon});
    std::vector<Shape> shapes;
    for (const auto& button : screen->buttons) shapes.push_back(button.id);
    // Sorted because the screen's order of buttons is not what is tested here, only that each
    // shape has one.
    std::sort(shapes.begin(), shapes.end());
    EXPECT_EQ(shapes, std::vector<Shape>(std::begin(kShapes), std::end(kShapes)));
}

TEST_F(MartianMemoryTest, IntrosTakeTurnsOnePerActivation) {
    Build();
    std::vector<int> intros;
    for (int i = 0; i < 3; ++i) {
        game->Activate();
        intros.push_back(game->CurrentIntroIndex());
        // 0.5 s is well inside the 2 s intro, so each visit is left before its greeting, and the
        // index still moves on: 0, 1, and back to 0 for the third.
        Seconds(0.5);
        game->Deactivate();
        Frames(1);
    }
    EXPECT_EQ(intros, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(CountOf("intro_sfx_1"), 2);
    EXPECT_EQ(CountOf("intro_sfx_2"), 1);
    // Left during the intro: no greeting came.
    Seconds(10);
    EXPECT_EQ(CountOf(audio->greetings), 0);
}

TEST_F(MartianMemoryTest, ASequenceOfTwoLastsLeadInButtonsAndPauses) {
    Build();
    Enter();
    ASSERT_TRUE(Tap(Shape::Hexagon));
    WaitReady();  // the cheer, then level 1 played once
    ASSERT_EQ(game->CurrentSequenceIndex(), 1);
    // The hint replays it: 0.5 s lead-in, 1 s per button and 2 s before the second.
    const std::size_t from = PlayCount();
    hintButton->onClick().Invoke();
    EXPECT_EQ(CountOf(audio->onTap, from), 1);
    EXPECT_NEAR(TimeUntil([&] { return CountOf(Note(0, Shape::Hexagon), from) == 1; }), 0.5, 0.05);
    // The martians look at the panel for the whole sequence: 2 s between and 1 s per button.
    EXPECT_TRUE(martian->GetBool("isLookingButtons"));
    // Measured from the first note: 1 s for Hexagon, the 2 s pause and 1 s for Triangle make 4 s.
    EXPECT_NEAR(TimeUntil([&] { return !martian->GetBool("isLookingButtons"); }), 4, 0.05);
    EXPECT_EQ(CountOf(Note(0, Shape::Triangle), from), 1);
    EXPECT_NEAR(TimeUntil([&] { return Ready(); }), 0, 0.05);
    hintButton->onClick().Invoke();
    // From the press: 0.5 s lead-in, 1 s Hexagon and 2 s pause make 3.5 s. The count reaches 2
    // because from still covers the first replay.
    EXPECT_NEAR(TimeUntil([&] { return CountOf(Note(0, Shape::Triangle), from) == 2; }), 3.5, 0.05);
    // The hint while the martians sing only knocks.
    hintButton->onClick().Invoke();
    EXPECT_EQ(CountOf(audio->onTap, from), 3);
    // Only the rest of Triangle's 1 s is left, so the third press neither restarts nor extends the
    // sequence; Hexagon stays at two plays.
    EXPECT_NEAR(TimeUntil([&] { return Ready(); }), 1, 0.05);
    Seconds(5);
    EXPECT_EQ(CountOf(Note(0, Shape::Hexagon), from), 2);
}

TEST_F(MartianMemoryTest, RightSequencesCheerMoveOnAndSongsWrap) {
    Build();
    Enter();
    std::size_t from = PlayCount();
    ASSERT_TRUE(Tap(Shape::Hexagon));
    EXPECT_EQ(CountOf(Note(0, Shape::Hexagon), from), 1);
    EXPECT_EQ(CountOf(audio->bingo, from), 1);
    // The level moves on at the tap itself, not when the cheer ends.
    EXPECT_EQ(game->CurrentSequenceIndex(), 1);
    // A tap during the cheer only flashes the locked mark.
    ASSERT_TRUE(Tap(Shape::Square));
    EXPECT_EQ(game->WrongTapCount(), 0);
    EXPECT_EQ(CountOf(audio->onWrongTap, from), 0);
    Frames(5);
    EXPECT_GT(screen->Find(Shape::Square)->locked->color().a, 0);
    WaitReady();

    ASSERT_TRUE(Tap(Shape::Hexagon));
    EXPECT_EQ(game->CurrentSoundIndex(), 1);
    from = PlayCount();
    ASSERT_TRUE(Tap(Shape::Triangle));
    // The song's last level: the big win and the next song.
    EXPECT_EQ(CountOf(audio->win, from), 1);
    EXPECT_EQ(CountOf(audio->onWin, from), 1);
    EXPECT_EQ(game->CurrentSongIndex(), 1);
    EXPECT_EQ(game->CurrentSequenceIndex(), 0);
    // After the 2 s win and the 1.5 s lead-in the new song's first level plays.
    EXPECT_NEAR(TimeUntil([&] { return CountOf(Note(1, Shape::Circle), from) == 1; }), 3.5, 0.1);
    WaitReady();
    from = PlayCount();
    ASSERT_TRUE(Tap(Shape::Circle));
    EXPECT_EQ(game->CurrentSongIndex(), 0);  // the last song wraps to the first
    EXPECT_EQ(CountOf(audio->win, from), 1);
    WaitReady();
    EXPECT_EQ(CountOf(Note(0, Shape::Hexagon), from), 1);
}

TEST_F(MartianMemoryTest, WrongTapsReplayAndTooManyInARowGoBackToTheFirstLevel) {
    Build();
    Enter();
    ASSERT_TRUE(Tap(Shape::Hexagon));
    WaitReady();
    ASSERT_EQ(game->CurrentSequenceIndex(), 1);

    std::size_t from = PlayCount();
    // Level 1 is Hexagon, Triangle, so Circle is wrong as the first tap; it costs the attempt but
    // not the level.
    ASSERT_TRUE(Tap(Shape::Circle));
    EXPECT_EQ(CountOf(audio->onWrongButtonTap, from), 1);
    EXPECT_EQ(CountOf(audio->onWrongTap, from), 1);
    EXPECT_EQ(CountOf(audio->negative, from), 1);
    EXPECT_EQ(game->WrongTapCount(), 1);
    WaitReady();
    EXPECT_EQ(game->CurrentSequenceIndex(), 1);  // the same level replayed
    ASSERT_TRUE(Tap(Shape::Circle));
    WaitReady();
    EXPECT_EQ(game->WrongTapCount(), 2);
    // A right tap in between resets the count.
    ASSERT_TRUE(Tap(Shape::Hexagon));
    EXPECT_EQ(game->WrongTapCount(), 0);
    // Two more wrong taps after the reset bring the count to 2 and the level stays. Had the right
    // tap not cleared it, Rhombus would have been the third in a row and sent the game back.
    ASSERT_TRUE(Tap(Shape::Rhombus));
    WaitReady();
    ASSERT_TRUE(Tap(Shape::Circle));
    WaitReady();
    EXPECT_EQ(game->CurrentSequenceIndex(), 1);
    from = PlayCount();
    ASSERT_TRUE(Tap(Shape::Circle));  // the third wrong tap in a row
    EXPECT_EQ(game->CurrentSequenceIndex(), 0);
    EXPECT_EQ(game->WrongTapCount(), 0);
    // Either of the two lines may be picked for the reset, so the sum is checked: exactly one of
    // them, and not the ordinary negative.
    EXPECT_EQ(CountOf(audio->negatory, from) + CountOf(audio->nope, from), 1);
    EXPECT_EQ(CountOf(audio->negative, from), 0);
    WaitReady();
    EXPECT_EQ(game->CurrentSequence(), std::vector<Shape>{Shape::Hexagon});
}

TEST_F(MartianMemoryTest, CheersByLevelAndPastTheTableAsTheFirst) {
    // Eleven levels of one Square: each tap finishes a level, and ten taps stop short of the last
    // one, so no song win gets into the list.
    std::vector<std::vector<Shape>> levels(11, std::vector<Shape>{Shape::Square});
    config->GameplaySongs = {Song(0, levels)};
    Build();
    Enter();
    std::vector<std::string> cheers;
    for (int level = 1; level < 11; ++level) {
        const std::size_t from = PlayCount();
        ASSERT_TRUE(Tap(Shape::Square)) << level;
        auto keys = PlayedKeys(from);
        // The note first, then the cheer's line.
        ASSERT_GE(keys.size(), 2u);
        cheers.push_back(keys[1]);
        WaitReady();
    }
    const std::string b = audio->bingo;
    // By levels finished: 2 booya, 4 nice, 6 awesome, 7 ohhh; 1, 3 and 5 have bingo, and 8 to 10,
    // past the table, fall back to it as well.
    EXPECT_EQ(cheers, (std::vector<std::string>{b, audio->booya, b, audio->nice, b, audio->awesome,
                                                audio->ohhh, b, b, b}));
}

TEST_F(MartianMemoryTest, OnePromptAfterTheIdleTimeUnlessTapped) {
    Build();
    Enter();
    std::size_t from = PlayCount();
    // The mark was taken when the game became ready, so the 8 s run from the moment the player may
    // tap; 30 s more bring no second prompt.
    EXPECT_NEAR(TimeUntil([&] { return CountOf(audio->zorbzorbzorb, from) == 1; }), 8, 0.05);
    Seconds(30);
    EXPECT_EQ(CountOf(audio->zorbzorbzorb, from), 1);

    // Level 1: the first tap of the attempt cancels the prompt for good.
    ASSERT_TRUE(Tap(Shape::Hexagon));
    WaitReady();
    from = PlayCount();
    // 7 s is just short of the 8 s prompt. The Hexagon is right but leaves the sequence
    // unfinished, so the 20 s that follow pass in the same attempt.
    Seconds(7);
    ASSERT_TRUE(Tap(Shape::Hexagon));
    Seconds(20);
    EXPECT_EQ(CountOf(audio->zorbzorbzorb, from), 0);
}

TEST_F(MartianMemoryTest, LeavingAtAnyMomentLeavesNoSoundGoingOn) {
    Build();
    // Moments after activation: intro, greeting, opening, sequence, waiting, cheer.
    for (double at : {1.0, 2.5, 4.0, 7.2, 8.5, -1.0}) {
        // The times follow the game's own course: intro to 2 s, greeting to 3 s, opening to 6.5 s,
        // lead-in to 7 s, the note to 8 s, then waiting. So 7.2 falls in the singing and 8.5 in
        // the wait; -1 stands for a cheer, left 0.3 s after the tap.
        game->Activate();
        if (at > 0) {
            Seconds(at);
        } else {
            WaitReady();
            ASSERT_TRUE(Tap(game->CurrentSequence().front()));
            Seconds(0.3);
        }
        const std::size_t events = engine::AudioMiddleware::customEvents().size();
        game->Deactivate();
        const auto& fired = engine::AudioMiddleware::customEvents();
        // Checked before indexing: fired refers to the live list, and events is its size before
        // leaving, so the two stops must be the first new entries.
        ASSERT_GE(fired.size(), events + 2) << at;
        EXPECT_EQ(fired[events].name, "stopMartianMemoryMusicIntro");
        EXPECT_EQ(fired[events + 1].name, "stopMartianMemoryAmbienceLoop");
        EXPECT_TRUE(engine::AudioMiddleware::PlayingVoices().empty()) << at;
        EXPECT_FALSE(game->PromptPending()) << at;
        const std::size_t plays = PlayCount();
        // 30 s is far longer than the 8 s prompt and the game's other delays, so a timer left
        // behind would have shown itself.
        Seconds(30);
        EXPECT_EQ(PlayCount(), plays) << "a sound after leaving at " << at;
        EXPECT_FALSE(screen->sceneObject()->activeSelf());
    }
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

TEST_F(MartianMemoryTest, TheSceneGoingMidGameLeavesNoSoundGoingOn) {
    for (double at : {4.0, 7.2, 8.5}) {
        Build();
        game->Activate();
        Seconds(at);
        const std::size_t events = engine::AudioMiddleware::customEvents().size();
        // Destroyed without Deactivate, so the stops must come from the teardown itself. One frame
        // lets the destruction take effect; the fixture's pointers into the object are not used
        // again until the next Build sets them.
        engine::Object::Destroy(parts.object);
        Frames(1);
        // The intro music and the ambience loop are stopped with the level.
        std::vector<std::string> stops;
        const auto& fired = engine::AudioMiddleware::customEvents();
        for (std::size_t i = events; i < fired.size(); ++i) stops.push_back(fired[i].name);
        EXPECT_EQ(stops, (std::vector<std::string>{"stopMartianMemoryMusicIntro",
                                                   "stopMartianMemoryAmbienceLoop"}))
            << at;
        EXPECT_TRUE(engine::AudioMiddleware::PlayingVoices().empty()) << at;
        const std::size_t plays = PlayCount();
        Seconds(30);
        EXPECT_EQ(PlayCount(), plays) << "a sound after the scene went at " << at;
    }
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(MartianMemoryTest, AReactionWithoutADurationEndsAtOnceWithAnError) {
    // Only Greetings has a duration, so Bingo has none to wait for: the reaction is over within
    // the tap, and the game still goes on to level 1.
    Build(nullptr, {{"Greetings", 1}});
    Enter();
    ASSERT_TRUE(Tap(Shape::Hexagon));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "[MartiansController] No duration for state Bingo"));
    EXPECT_FALSE(martians->IsPlaying());
    WaitReady();
    EXPECT_EQ(game->CurrentSequence(), (std::vector<Shape>{Shape::Hexagon, Shape::Triangle}));
}

TEST_F(MartianMemoryTest, ASongShapeWithoutANoteIsAnErrorAndSilence) {
    config->GameplaySongs = {Song(0, {{Shape::Rhombus}}, false)};
    config->GameplaySongs[0]->SetName("song_silent");
    Build();
    // Getting ready at all is part of the test: a missing note must not hold up the sequence.
    Enter();
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[MartianMemory] No note in song 0 (song_silent) for shape Rhombus"));
    EXPECT_EQ(CountOf(Note(0, Shape::Rhombus)), 0);
}

TEST_F(MartianMemoryTest, AConfigOfAnotherTypeOrNoSongsLeavesTheGameInert) {
    struct Case {
        const char* name;
        bool otherType;
        const char* error;
    };
    for (const Case& c : {Case{"other type", true, "is not a MartianMemoryActivityConfig"},
                          Case{"no songs", false, "No gameplay songs"}}) {
        SCOPED_TRACE(c.name);
        auto* other = engine::ConfigAsset::CreateInstance<ActivityConfig>();
        other->SetMainCameraId("cam_martian_memory");
        // This empties the fixture's own config, which later passes would inherit, so the case
        // without songs stands last.
        if (!c.otherType) config->GameplaySongs.clear();
        Build(c.otherType ? other : config);
        EXPECT_TRUE(log.Matches(std::string(".*") + c.error + ".*"));
        EXPECT_TRUE(game->IsInert());
        const std::size_t plays = PlayCount();
        game->Activate();
        Seconds(15);
        // An inert game still accepts Activate but plays nothing in 15 s, longer than the whole
        // way to the first note; the hint and Deactivate below only have to be accepted as well.
        EXPECT_EQ(PlayCount(), plays);
        EXPECT_FALSE(screen->sceneObject()->activeSelf());
        hintButton->onClick().Invoke();
        game->Deactivate();
        engine::Object::Destroy(parts.object);
        Frames(1);
    }
}

TEST_F(MartianMemoryTest, ThePanelSpansAWideSafeAreaAndIsAQuarterOfANarrowOne) {
    struct Case {
        engine::Vector2 safe;
        engine::Vector2 panel;
    };
    for (const Case& c :
         {Case{{1000, 400}, {1000, 1000 / 5.95f}}, Case{{400, 1000}, {250 * 5.95f, 250}}}) {
        // Width and height keep the ratio 5.95. A 1000 x 400 area gives the full width and 1000 /
        // 5.95, about 168; a 400 x 1000 one gives a quarter of the height, 250, and 250 x 5.95 =
        // 1487.5 across, wider than the area. The y position is half the panel's height.
        auto* safe = engine::SceneObject::CreateWith<engine::RectTransform>("Safe");
        auto* safeRect = static_cast<engine::RectTransform*>(safe->transform());
        safeRect->SetSizeDelta(c.safe);
        auto* panel = engine::SceneObject::CreateWith<engine::RectTransform>("Panel");
        auto* panelRect = static_cast<engine::RectTransform*>(panel->transform());
        panelRect->SetParent(safeRect);
        auto* s = panel->AddComponent<mm::MartianMemoryScreen>();
        s->safeAreaRect = safeRect;
        s->panelRect = panelRect;
        s->SetScale();
        EXPECT_NEAR(panelRect->rect().width, c.panel.x, 0.01);
        EXPECT_NEAR(panelRect->rect().height, c.panel.y, 0.01);
        EXPECT_NEAR(panelRect->anchoredPosition().y, c.panel.y / 2, 0.01);
    }
}

class MartiansControllerTest : public testkit::WorldTest {
protected:
    MartiansControllerTest() {
        martians = Spawn<mm::MartiansController>("Martians");
        martians->animationInfo = {{"Bingo", 1}, {"OnTouch", 0.5f}};
        animator = MartianAnimator("Zorb");
        martians->martians.push_back({nullptr, nullptr, animator});
        Frames(1);
    }
    mm::MartiansController* martians = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(MartiansControllerTest, AReactionHoldsOffShakesAndLooksAndALockSkipsItsEnd) {
    int done = 0;
    martians->BingoCelebrate([&] { ++done; });
    EXPECT_TRUE(martians->IsPlaying());
    EXPECT_TRUE(animator->IsTriggerSet("Bingo"));
    // Both are refused while Bingo runs, so neither the trigger nor the look flag is set.
    martians->Shake();
    martians->LookAtThePanel(5);
    EXPECT_FALSE(animator->IsTriggerSet("OnTouch"));
    EXPECT_FALSE(animator->GetBool("isLookingButtons"));
    Seconds(1.05);
    EXPECT_FALSE(martians->IsPlaying());
    EXPECT_EQ(done, 1);

    martians->SetAvailability(false);
    martians->BingoCelebrate([&] { ++done; });
    // Under the lock the reaction still runs out, but its callback is skipped: done stays at 1.
    Seconds(1.05);
    EXPECT_FALSE(martians->IsPlaying());
    EXPECT_EQ(done, 1);
    martians->LookAtThePanel(5);  // nothing while locked
    EXPECT_FALSE(animator->GetBool("isLookingButtons"));

    // A new reaction replaces the pending end of the last one.
    martians->SetAvailability(true);
    martians->Shake();
    EXPECT_TRUE(animator->IsTriggerSet("OnTouch"));
    martians->BingoCelebrate([&] { ++done; });
    // At 0.6 s the shake's own 0.5 s end would have come, yet Bingo still plays; at 1.1 s Bingo's
    // 1 s is over, and done goes from 1 to 2 just once.
    Seconds(0.6);
    EXPECT_TRUE(martians->IsPlaying());
    Seconds(0.5);
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace MartianMemoryTests
