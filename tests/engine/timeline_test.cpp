/*
 * Plays timelines through a director in steps of a quarter second and checks time, events, signal
 * markers and activation clips. The fixture builds an empty 2 s timeline, a receiver with a probe
 * beside it, and a director whose events are written to a list. A marker carries its own signal,
 * the receiver answers that signal by calling the probe, and the probe notes text and frame. Tests
 * add tracks, hand the timeline to the director, bind tracks to objects, play and step, then
 * compare what was heard.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/signal_receiver.h"
#include "engine/content/field_codec.h"
#include "engine/content/resources.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Hears what the signal reactions say, with the frame each came in.
class TimelineProbe : public GameBehaviour {
    ENGINE_OBJECT(TimelineProbe, GameBehaviour)
public:
    // Reached by its name through the receiver's stored call, not by a direct call. With a stop
    // word set, it stops the director from within a reaction, while signals of that frame may
    // still be waiting.
    void Say(std::string text) {
        heard.push_back(text);
        frames.push_back(Time::frameCount());
        if (text == stopWord && director) director->Stop();
    }
    void OnEnable() override {
        // Counts through a pointer, so the total can be read after the component is gone.
        if (enables) ++*enables;
    }
    std::vector<std::string> heard;
    std::vector<int> frames;
    int* enables = nullptr;
    std::string stopWord;
    PlayableDirector* director = nullptr;
};

// Plays a director from its first Update.
class DirectorStarter : public GameBehaviour {
    ENGINE_OBJECT(DirectorStarter, GameBehaviour)
public:
    void Update() override {
        if (director && !director->playableGraphValid()) director->Play();
        // Cleared after the first Update, so later frames do not start the director again.
        director = nullptr;
    }
    PlayableDirector* director = nullptr;
};

}  // namespace

// Registering the method under "Say" lets a stored call find it by that string; Marker below
// relies on the same spelling.
ENGINE_REGISTER(TimelineProbe, GameBehaviour, "TimelineTests.Probe",
                t.Method("Say", &TimelineProbe::Say))
ENGINE_REGISTER(DirectorStarter, GameBehaviour, "TimelineTests.DirectorStarter")

namespace {

constexpr float kStep = 0.25f;  // exact in binary, so marker times are met exactly

class TimelineTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // Tests change this asset in place, for instance by shortening the duration before they
        // play.
        timeline = ConfigAsset::CreateInstance<TimelineAsset>();
        timeline->duration = 2;
        auto* go = SceneObject::Create("Receiver");
        receiver = go->AddComponent<SignalReceiver>();
        probe = go->AddComponent<TimelineProbe>();
        director = Spawn<PlayableDirector>("Director");
        directorHandle = director;
        probe->director = director;
        director->played += [this](PlayableDirector*) { events.push_back("played"); };
        director->paused += [this](PlayableDirector*) { events.push_back("paused"); };
        director->stopped += [this](PlayableDirector*) { events.push_back("stopped"); };
    }

    // The world ends after this fixture's members (and the tests' locals): a director still
    // playing then stops, and must not reach them.
    void TearDown() override {
        // The handle turns false once the director is destroyed, as one test does; the raw pointer
        // would give no sign of it.
        if (directorHandle) {
            director->played.Clear();
            director->paused.Clear();
            director->stopped.Clear();
        }
    }

    // A marker whose signal the receiver answers by saying `text`.
    SignalEmitter Marker(double time, const std::string& text, bool retroactive = false,
                         bool emitOnce = false) {
        // A fresh signal per marker keeps the reactions apart, so two markers at the same time
        // still say their own texts.
        auto* signal = ConfigAsset::CreateInstance<SignalAsset>();
        PersistentCall call;
        call.target = probe;
        call.method = "Say";
        // String mode passes the stored text as the argument to Say.
        call.mode = PersistentListenerMode::String;
        call.stringArgument = text;
        PersistentCallList reaction;
        reaction.m_Calls.push_back(call);
        receiver->AddReaction(signal, reaction);
        SignalEmitter m;
        m.time = time;
        m.asset = signal;
        m.retroactive = retroactive;
        m.emitOnce = emitOnce;
        return m;
    }
    TrackAsset& AddTrack(TrackKind kind, std::string name) {
        timeline->tracks.emplace_back();
        timeline->tracks.back().kind = kind;
        timeline->tracks.back().name = std::move(name);
        return timeline->tracks.back();
    }
    // A signal track bound to the receiver, with these markers; the director takes the timeline.
    void Signals(std::vector<SignalEmitter> markers,
                 DirectorWrapMode wrap = DirectorWrapMode::Hold) {
        // The binding at the end is what connects the track to the receiver; without one the
        // track's markers stay silent.
        AddTrack(TrackKind::Signal, "Signals").markers = std::move(markers);
        director->SetPlayableAsset(timeline);
        director->SetExtrapolationMode(wrap);
        director->SetGenericBinding(timeline->FindTrack("Signals"), receiver);
    }
    // Four steps make one second of scaled time, and the time is also the number of steps times
    // 0.25.
    void Step(int frames = 1) { Frames(frames, kStep); }

    TimelineAsset* timeline = nullptr;
    SignalReceiver* receiver = nullptr;
    TimelineProbe* probe = nullptr;
    PlayableDirector* director = nullptr;
    Ref<PlayableDirector> directorHandle;  // answers once a test destroyed the director
    std::vector<std::string> events;
};

TEST_F(TimelineTest, WrapModesAtTheEnd) {
    struct Case {
        DirectorWrapMode wrap;
        double time;
        PlayState state;
        bool graph;
        std::vector<std::string> events;
    } cases[] = {
        {DirectorWrapMode::Hold, 1.0, PlayState::Playing, true, {"played"}},
        {DirectorWrapMode::Loop, 0.5, PlayState::Playing, true, {"played"}},
        {DirectorWrapMode::None, 0.0, PlayState::Paused, false, {"played", "stopped"}},
    };
    // Six steps give 1.5 s. Hold stays at the end, 1.0; Loop wraps to 1.5 - 1 = 0.5; None stops by
    // itself and goes back to 0.
    timeline->duration = 1;
    director->SetPlayableAsset(timeline);
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        // Also drops the "stopped" raised by the Stop that closes the previous round.
        events.clear();
        director->SetExtrapolationMode(c.wrap);
        director->Play();
        Step(6);  // 1.5 s into a 1 s timeline
        EXPECT_DOUBLE_EQ(director->time(), c.time);
        EXPECT_EQ(director->state(), c.state);
        EXPECT_EQ(director->playableGraphValid(), c.graph);
        EXPECT_EQ(events, c.events);
        director->Stop();
    }
    EXPECT_DOUBLE_EQ(director->duration(), 1.0);
}

TEST_F(TimelineTest, PlayPauseResumeStopRaiseInOrderAndStopReturnsToInitialTime) {
    director->SetPlayableAsset(timeline);
    director->SetInitialTime(0.5);
    director->Stop();  // nothing to stop: no event
    director->Play();  // the time was 0 since Awake; Stop sets it back to initialTime
    // Setting the initial time did not move the current one: 0 + 2 x 0.25 gives 0.5, not 1.0.
    Step(2);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    director->Pause();
    Step(3);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    EXPECT_EQ(director->state(), PlayState::Paused);
    director->Resume();
    director->Play();  // already playing: nothing
    // One step from the paused 0.5, so the three steps taken during the pause were not made up
    // for.
    Step(1);
    EXPECT_DOUBLE_EQ(director->time(), 0.75);
    director->Stop();
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    director->Play();
    Step(1);
    EXPECT_DOUBLE_EQ(director->time(), 0.75);
    // Resuming raises "played" like a start does. The Stop before playing and the second Play in a
    // row left no entry.
    EXPECT_EQ(events,
              (std::vector<std::string>{"played", "paused", "played", "stopped", "played"}));
}

TEST_F(TimelineTest, MarkersFireOnceInTimeOrderInTheFrameThatReachesThem) {
    // Given out of order on purpose. They fire by time, and the two at 0.5 keep their order in the
    // list.
    Signals({Marker(1.0, "c"), Marker(0.0, "a"), Marker(0.5, "b"), Marker(0.5, "b2")});
    int start = Time::frameCount();
    director->Play();
    Step(8);
    EXPECT_THAT(probe->heard, ElementsAre("a", "b", "b2", "c"));
    // The marker at 0 fires in the first frame, which ends at 0.25. The one at 0.5 is met in the
    // second frame, the one at 1.0 in the fourth.
    EXPECT_THAT(probe->frames, ElementsAre(start + 1, start + 2, start + 2, start + 4));
}

TEST_F(TimelineTest, DirectorPlayedDuringAFrameIsProcessedAtItsStartTime) {
    Signals({Marker(0.0, "a"), Marker(0.25, "b")});
    auto* starter = Spawn<DirectorStarter>("Starter");
    starter->director = director;
    // Play is called from Update, and this same frame then handles the director at 0.0 without
    // moving it. The marker at 0.25 has to wait for the next step.
    Step(1);
    EXPECT_THAT(probe->heard, ElementsAre("a"));
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    Step(1);
    EXPECT_THAT(probe->heard, ElementsAre("a", "b"));
}

TEST_F(TimelineTest, RetroactiveMarkersFireWhenPlayStartsLaterButNotAgainOnResume) {
    Signals({Marker(0.25, "retro", true), Marker(0.5, "plain"), Marker(1.5, "later")});
    // Starting at 1.0 skips the markers at 0.25 and 0.5; the retroactive one is made up for, the
    // plain one is not.
    director->SetTime(1.0);
    director->Play();
    Step(1);
    EXPECT_THAT(probe->heard, ElementsAre("retro"));
    director->Pause();
    director->Play();
    // From 1.25 to 2.0, past the marker at 1.5. The resume did not count as a new start for
    // "retro".
    Step(3);
    EXPECT_THAT(probe->heard, ElementsAre("retro", "later"));
}

TEST_F(TimelineTest, LoopsFireEveryPassAndEmitOnceOnlyOnce) {
    timeline->duration = 1;
    Signals({Marker(0.25, "every"), Marker(0.5, "once", false, true)}, DirectorWrapMode::Loop);
    director->Play();
    Step(8);  // two passes
    EXPECT_THAT(probe->heard, ElementsAre("every", "once", "every"));

    // One frame jumping two and a half passes ahead: the rest of this pass, a whole one, then
    // the start of the next.
    probe->heard.clear();
    // In manual mode the step adds no time of its own, so the jump is exactly the time set below.
    director->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    director->SetTime(2.375);  // from 0 after the 8th step
    Step(1);
    // The marker at 0.25 is passed in the rest of this pass, in the whole next one and in the last
    // 0.375 s, three times in all. "once" was used up earlier.
    EXPECT_THAT(probe->heard, ElementsAre("every", "every", "every"));
    EXPECT_DOUBLE_EQ(director->time(), 0.375);
}

TEST_F(TimelineTest, TimeSetBackRearmsAndAForwardJumpFiresWhatItSkipped) {
    Signals({Marker(0.5, "a"), Marker(1.0, "b"), Marker(1.0, "b-once", false, true),
             Marker(1.5, "c"), Marker(2.0, "end")});
    director->Play();
    Step(5);  // 1.25
    EXPECT_THAT(probe->heard, ElementsAre("a", "b", "b-once"));
    probe->heard.clear();
    director->SetTime(0.75);
    Step(1);  // 0.75 .. 1.0
    // Going back behind 1.0 makes the marker there fire again, but not the emit-once marker at the
    // same time.
    EXPECT_THAT(probe->heard, ElementsAre("b"));
    probe->heard.clear();
    director->SetTime(1.75);
    Step(1);  // 1.0 .. 2.0: the jump fires 1.5 and the end
    EXPECT_THAT(probe->heard, ElementsAre("c", "end"));
}

TEST_F(TimelineTest, ManualModeMovesOnlyWhenTimeIsSetAndEvaluateFiresNoSignals) {
    Signals({Marker(0.5, "a"), Marker(1.0, "b")});
    director->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    director->Play();
    Step(4);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    director->SetTime(0.5);
    // Evaluating leaves the marker at 0.5 pending: it fires in the frame that follows, although
    // the time does not change any more.
    director->Evaluate();
    EXPECT_THAT(probe->heard, IsEmpty());
    Step(1);
    EXPECT_THAT(probe->heard, ElementsAre("a"));
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
}

TEST_F(TimelineTest, UnscaledModeIgnoresTheTimeScale) {
    director->SetPlayableAsset(timeline);
    director->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    Time::SetTimeScale(0);
    director->Play();
    // Two steps of 0.25 s count in full although the time scale is 0.
    Step(2);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
}

TEST_F(TimelineTest, AReactionThatStopsTheDirectorEndsTheFrameSignals) {
    Signals({Marker(0.25, "halt"), Marker(0.25, "after"), Marker(1.0, "never")});
    probe->stopWord = "halt";
    director->Play();
    // Both markers at 0.25 are due in the first step. The first one stops the director, and the
    // second is dropped with the rest of that frame's signals.
    Step(4);
    EXPECT_THAT(probe->heard, ElementsAre("halt"));
    EXPECT_EQ(events, (std::vector<std::string>{"played", "stopped"}));
}

TEST_F(TimelineTest, UnboundTracksDoNothingAndTimelineMarkersReachTheDirectorsObject) {
    AddTrack(TrackKind::Signal, "Loose").markers = {Marker(0.25, "loose")};
    timeline->markers = {Marker(0.25, "own")};
    // The timeline's own markers go to receivers on the director's object.
    auto* own = director->sceneObject()->AddComponent<SignalReceiver>();
    // The copied reactions answer both signals, so the silence of "loose" comes from the missing
    // binding and not from a missing reaction.
    own->reactions = receiver->reactions;
    director->SetPlayableAsset(timeline);
    director->Play();
    Step(2);
    EXPECT_THAT(probe->heard, ElementsAre("own"));
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

TEST_F(TimelineTest, OutputsByTargetTypeRebindAnAnimationTrack) {
    AddTrack(TrackKind::Activation, "Door");
    AddTrack(TrackKind::Animation, "Hero").markers = {Marker(0.25, "hero")};
    // The type is given by name here; a name that matches no type leaves the output's target type
    // null, as the fourth track shows.
    AddTrack(TrackKind::Other, "Camera").bindingType = "Engine.Animator";
    AddTrack(TrackKind::Other, "Nothing").bindingType = "No.Such.Type";
    auto outputs = timeline->outputs();
    ASSERT_EQ(outputs.size(), 4u);
    EXPECT_EQ(outputs[0].outputTargetType, &TypeOf<SceneObject>());
    EXPECT_EQ(outputs[1].streamName, "Hero");
    EXPECT_EQ(outputs[1].sourceObject, &timeline->tracks[1]);
    EXPECT_EQ(outputs[3].outputTargetType, nullptr);

    // Bound first, so that the rebinding below has something to replace.
    auto* oldHero = Spawn<Animator>("OldHero");
    director->SetPlayableAsset(timeline);
    director->SetGenericBinding(timeline->FindTrack("Hero"), oldHero);
    // Rebinding every animator output, the way game code points a timeline at its own objects.
    auto* newHero = receiver->sceneObject()->AddComponent<Animator>();
    int rebound = 0;
    for (auto& output : timeline->outputs())
        if (output.outputTargetType == &TypeOf<Animator>()) {
            director->SetGenericBinding(output.sourceObject, newHero);
            ++rebound;
        }
    // Two outputs take an animator: the animation track by its kind and "Camera" by its type name.
    EXPECT_EQ(rebound, 2);
    EXPECT_EQ(director->GetGenericBinding(timeline->FindTrack("Hero")), newHero);
    EXPECT_EQ(director->GetGenericBinding(timeline->FindTrack("Camera")), newHero);
    director->Play();
    Step(1);
    // The animation track's marker reaches the receiver beside the new animator.
    EXPECT_THAT(probe->heard, ElementsAre("hero"));
}

TEST_F(TimelineTest, ActivationTracksFollowTheirClipsAndLeaveThePostPlaybackState) {
    struct Case {
        PostPlaybackState post;
        bool after;
    } cases[] = {{PostPlaybackState::Revert, false},
                 {PostPlaybackState::Active, true},
                 {PostPlaybackState::Inactive, false},
                 {PostPlaybackState::LeaveAsIs, true}};
    auto* door = SceneObject::Create("Door");
    // The first clip covers 0.25 to 0.75 without its end, so the steps at 0.25 and 0.5 see the
    // door on and the one at 0.75 sees it off.
    auto& track = AddTrack(TrackKind::Activation, "Door");
    track.clips = {{}, {}};
    track.clips[0].start = 0.25;
    track.clips[0].duration = 0.5;
    track.clips[1].start = 1.5;
    track.clips[1].duration = 0.5;  // to the end: held there
    director->SetPlayableAsset(timeline);
    director->SetGenericBinding(&track, door);
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.post));
        timeline->tracks[0].postPlaybackState = c.post;
        // Off before playing, so Revert must end with the door off. LeaveAsIs keeps it on, because
        // it is on when the director stops.
        door->SetActive(false);
        director->Play();
        std::vector<bool> seen;
        for (int i = 0; i < 4; ++i) {
            Step(1);
            seen.push_back(door->activeSelf());
        }
        EXPECT_THAT(seen, ElementsAre(true, true, false, false));  // 0.25, 0.5, 0.75, 1.0
        // Nine steps would be 2.25 s, but the default wrap holds the time at the end, 2.0.
        Step(5);
        EXPECT_TRUE(door->activeSelf());  // held at 2.0, inside the last clip
        director->Stop();
        EXPECT_EQ(door->activeSelf(), c.after);
    }
}

TEST_F(TimelineTest, NoneWrapRaisesStoppedThenTheEndMarkersThenRevertsValues) {
    timeline->duration = 1;
    auto* door = SceneObject::Create("Door");
    door->SetActive(false);
    auto& track = AddTrack(TrackKind::Activation, "Door");
    track.clips = {{}};
    track.clips[0].duration = 1;
    director->SetGenericBinding(&track, door);
    Signals({Marker(1.0, "end")}, DirectorWrapMode::None);
    std::vector<std::string> order;
    // Looks at the door while the event is being raised, which shows whether the revert has
    // already happened.
    director->stopped += [&](PlayableDirector*) {
        order.push_back(door->activeSelf() ? "stopped: door on" : "stopped: door off");
    };
    director->Play();
    Step(3);
    EXPECT_TRUE(door->activeSelf());
    EXPECT_THAT(probe->heard, IsEmpty());
    // The handler still finds the door on, so its old state comes back after the event. The marker
    // at 1.0 fires although the director has stopped.
    Step(1);  // reaches 1.0: the end
    EXPECT_THAT(order, ElementsAre("stopped: door on"));
    EXPECT_THAT(probe->heard, ElementsAre("end"));
    EXPECT_FALSE(door->activeSelf());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(TimelineTest, DestroyingThePlayingDirectorLeavesItsDyingObjectsAlone) {
    auto* door = SceneObject::Create("Door");
    // As a child of the director's object, the door is destroyed along with it.
    door->transform()->SetParent(director->transform());
    int enables = 0;
    // The counter is attached after the component was added, so an enable during the adding is not
    // counted and the total starts at 0.
    door->AddComponent<TimelineProbe>()->enables = &enables;
    auto& track = AddTrack(TrackKind::Activation, "Door");
    track.clips = {{}};
    track.clips[0].start = 1;  // the door is off until 1 s: the revert would switch it on
    director->SetPlayableAsset(timeline);
    director->SetGenericBinding(&track, door);
    director->Play();
    Step(1);
    // Needed for the test to mean anything: at 0.25 s the door must be off, or a revert would have
    // nothing to switch on.
    ASSERT_FALSE(door->activeSelf());
    Ref<SceneObject> held(door);
    Object::Destroy(director->sceneObject());
    Step(1);
    // The door is gone, and the zero count below shows that it was not switched on once more on
    // the way.
    EXPECT_FALSE(held);
    EXPECT_EQ(enables, 0);
}

TEST_F(TimelineTest, DisablingStopsAndEnablingPlaysOnAwake) {
    director->SetPlayableAsset(timeline);
    // Nothing was playing, so switching the object off raises no event. Switching it on starts the
    // timeline, now that the director has one.
    director->sceneObject()->SetActive(false);
    director->sceneObject()->SetActive(true);  // playOnAwake is on by default
    EXPECT_EQ(director->state(), PlayState::Playing);
    director->SetEnabled(false);
    EXPECT_FALSE(director->playableGraphValid());
    EXPECT_EQ(events, (std::vector<std::string>{"played", "stopped"}));
}

TEST_F(TimelineTest, ContentWiresTimelineDirectorBindingsAndReactions) {
    MountContent("tests/engine/fixtures/timeline");
    ASSERT_TRUE(LoadContentScene("SCN_Timeline").IsValid()) << log.Dump();
    auto* stage = SceneObject::Find("Stage");
    ASSERT_NE(stage, nullptr);
    auto* played = stage->GetComponent<PlayableDirector>();
    auto* heard = SceneObject::Find("Stage/Hero")->GetComponent<TimelineProbe>();
    auto* door = SceneObject::Find("Stage/Door");
    ASSERT_TRUE(played && heard && door);
    EXPECT_EQ(played->extrapolationMode(), DirectorWrapMode::None);
    EXPECT_EQ(played->state(), PlayState::Playing);  // on awake
    // The scene's wrap mode is None, so the graph goes away by itself when the timeline reaches
    // its end.
    RunUntil([&] { return !played->playableGraphValid(); });
    EXPECT_THAT(heard->heard, ElementsAre("opened"));
    EXPECT_FALSE(door->activeSelf());  // reverted
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

}  // namespace
