/*
 * Runs animators over small controllers and checks their states, parameters, transitions, clip
 * events and state behaviours. Most tests change a parameter or request a state, advance the world
 * with Frames or Seconds, then look at the state info or at a list of recorded calls. ClipListener
 * receives the clip events by method name, and Recorder writes its enter and exit callbacks to the
 * same list, so the order between the two can be checked. A controller is a shared asset while
 * each animator has its own copies of the behaviours, which is why recorders are connected only
 * after the controller is set.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/content/content_error.h"
#include "engine/content/field_codec.h"
#include "engine/content/resources.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Records the clip events it receives by name.
class ClipListener : public GameBehaviour {
    ENGINE_OBJECT(ClipListener, GameBehaviour)
public:
    void Step() { calls.push_back("Step@" + std::to_string(Time::frameCount())); }
    void Say(std::string text) { calls.push_back("Say:" + text); }
    // Records tenths as a whole number, so 0.5 appears as "Weigh:5" and not as the long decimal
    // text of a float.
    void Weigh(float w) { calls.push_back("Weigh:" + std::to_string(static_cast<int>(w * 10))); }
    void Land() { calls.push_back("Land"); }
    // Notes the object's name rather than its address, and tolerates a clip event that passes no
    // object.
    void Take(Object* o) { calls.push_back("Take:" + (o ? o->name() : std::string("null"))); }
    std::vector<std::string> calls;
};

class Cue : public ConfigAsset {
    ENGINE_OBJECT(Cue, ConfigAsset)
public:
    std::string word;
};

// Writes its state callbacks to a listener's calls, set on the animator's copy.
class Recorder : public StateMachineBehaviour {
    ENGINE_OBJECT(Recorder, StateMachineBehaviour)
public:
    std::string label;
    // Not owned: it points at the list inside a ClipListener, which must exist for as long as
    // callbacks can arrive. It is not registered as a field, so the tests connect it on each copy.
    std::vector<std::string>* sink = nullptr;

    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        Note("Enter", info, layer);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
        Note("Exit", info, layer);
    }

private:
    void Note(const char* what, const AnimatorStateInfo& info, int layer) {
        // A recorder that no test has connected stays silent.
        if (!sink) return;
        // Only the two states of the fixture controller are told apart. Another state, such as the
        // one in the loaded asset, is written as "?".
        std::string state = info.IsName("Idle") ? "Idle" : info.IsName("Jump") ? "Jump" : "?";
        sink->push_back(std::string(what) + ":" + label + "(" + state + "," +
                        std::to_string(layer) + ")");
    }
};

// A second behaviour class with no callbacks. It serves to look up a type the controller lacks and
// to change the controller's shape.
class Other : public StateMachineBehaviour {
    ENGINE_OBJECT(Other, StateMachineBehaviour)
};

// Looks for the recorders of an animator below it as it is enabled.
class Finder : public GameBehaviour {
    ENGINE_OBJECT(Finder, GameBehaviour)
public:
    // The count is taken at enable time and stored, because a test can look only after the scene
    // has loaded, when the animator may have woken.
    void OnEnable() override { found = animator ? animator->GetBehaviours<Recorder>().size() : 0; }
    Ref<Animator> animator;
    std::size_t found = 0;
};

}  // namespace

// Clip events refer to these methods by the names given here, so a listener method needs an entry
// to be called from a clip.
ENGINE_REGISTER(ClipListener, GameBehaviour, "Tests.ClipListener",
                t.Method("Step", &ClipListener::Step);
                t.Method("Say", &ClipListener::Say); t.Method("Weigh", &ClipListener::Weigh);
                t.Method("Land", &ClipListener::Land); t.Method("Take", &ClipListener::Take))
ENGINE_REGISTER(Cue, ConfigAsset, "AnimatorTests.Cue", t.Field("word", &Cue::word))
ENGINE_REGISTER(Recorder, StateMachineBehaviour, "AnimatorTests.Recorder",
                t.Field("label", &Recorder::label))
ENGINE_REGISTER(Other, StateMachineBehaviour, "AnimatorTests.Other")
ENGINE_REGISTER(Finder, GameBehaviour, "AnimatorTests.Finder",
                t.Field("animator", &Finder::animator))

namespace {

TEST(AnimatorHashTest, StringToHashIsSignedCrc32) {
    // The checksum is unsigned 32-bit but is returned as a signed int, so a value of 2^31 or more
    // comes out negative: 2284543759 minus 2^32 is -2010423537.
    EXPECT_EQ(Animator::StringToHash("Base Layer.Idle"), 1432961145);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Walking"), -2010423537);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Hit.HitDeath"), -504303198);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Walking -> Base Layer.Idle"), 708569559);
    EXPECT_EQ(Animator::StringToHash(""), 0);
}

// The listener sits on the same object as the animator, where the clip events find it. The object
// pointers are plain, and the tests do not delete them.
class AnimatorTest : public testkit::WorldTest {
protected:
    // Idle (looping, 1 s) goes to Jump (0.5 s, not looping) on the trigger "Go"; Jump goes back
    // to Idle at its end.
    void SetUp() override {
        controller = ConfigAsset::CreateInstance<AnimatorController>();
        controller->AddParameter("Go", AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float);
        auto& layer = controller->AddLayer("Base Layer");
        AnimatorState idle;
        idle.name = "Idle";
        idle.loop = true;
        AnimatorStateTransition go;
        go.destinationState = "Jump";
        // Only the parameter is filled in. The condition's mode stays at its default, which the
        // trigger satisfies when set.
        go.conditions.push_back({});
        go.conditions.back().parameter = "Go";
        idle.transitions.push_back(go);
        AnimatorState jump;
        jump.name = "Jump";
        jump.length = 0.5f;
        AnimatorStateTransition back;
        back.destinationState = "Idle";
        back.hasExitTime = true;
        // Exit time counts in clip lengths, so 1 means the end of Jump, 0.5 s after it starts.
        back.exitTime = 1;
        jump.transitions.push_back(back);
        // The states are copied into the layer, so later edits must go through State(), where
        // index 0 is Idle and 1 is Jump.
        layer.states = {idle, jump};
        auto* go2 = SceneObject::Create("Hero");
        listener = go2->AddComponent<ClipListener>();
        animator = go2->AddComponent<Animator>();
        // Set last, once parameters, layer and states are complete.
        animator->SetRuntimeAnimatorController(controller);
    }
    AnimatorState& State(int i) {
        return controller->layers[0].states[static_cast<std::size_t>(i)];
    }
    // Leaves the parameters at their defaults. Tests that pass one fill in the matching member
    // afterwards.
    static AnimationEvent Event(float time, const char* function) {
        AnimationEvent e;
        e.time = time;
        e.functionName = function;
        return e;
    }
    // Gives a state its events and starts the controller over.
    void Events(int state, std::vector<AnimationEvent> events) {
        State(state).events = std::move(events);
        // Setting the same controller again begins at the default state, so an event at time 0 is
        // not missed.
        animator->SetRuntimeAnimatorController(controller);
    }
    // Looks at the current state of layer 0 only. During a blend that is still the source state.
    bool In(const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
    ClipListener* listener = nullptr;
};

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItOpens) {
    Frames(2);
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(In("Base Layer.Idle"));
    animator->SetTrigger("Go");
    EXPECT_TRUE(In("Idle"));  // transitions are taken in the animation pass
    Frames(1);
    EXPECT_TRUE(In("Jump"));
    // Jump ends after 0.5 s and goes back; the trigger was used up, so Idle stays.
    Seconds(0.6);
    EXPECT_TRUE(In("Idle"));
    // A trigger left set would send Idle to Jump again during this time.
    Seconds(0.5);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ResetTriggerKeepsTheState) {
    animator->SetTrigger("Go");
    // Both calls come before the next animation pass, so the transition never sees the trigger
    // set.
    animator->ResetTrigger("Go");
    Frames(3);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndDoNothing) {
    animator->SetFloat("Nope", 2);
    EXPECT_TRUE(log.Has(LogType::Warning, "Parameter 'Nope' does not exist."));
    animator->SetTrigger(Animator::StringToHash("Missing"));
    // A hash cannot be turned back into a name, so the warning shows the number instead.
    EXPECT_TRUE(log.Has(LogType::Warning, "Parameter 'Hash " +
                                              std::to_string(Animator::StringToHash("Missing")) +
                                              "' does not exist."));
    animator->SetFloat("Speed", 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    animator->SetBool("Speed", true);  // wrong type
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    // Reading an unknown parameter yields 0, just as a freshly started float does.
    EXPECT_EQ(animator->GetFloat("Nope"), 0);

    // An animator without a controller has no parameters to look in, so it gives a different
    // warning.
    auto* bare = SceneObject::Create("Bare")->AddComponent<Animator>();
    bare->SetTrigger("Go");
    EXPECT_TRUE(log.Has(LogType::Warning, "Animator is not playing an AnimatorController"));
}

TEST_F(AnimatorTest, ReenablingStartsOverWithDefaults) {
    // Both a parameter and the state are moved off their defaults, so the restart has something to
    // undo.
    animator->SetFloat("Speed", 3);
    animator->Play("Jump");
    Frames(1);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // No frame has run since enabling, so the restart happens within SetEnabled itself.
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, PlayIsDeferredAndTheFirstRequestOfAFrameWins) {
    animator->Play("Jump");
    // Comes second in the same frame and is dropped. Were it to replace the first request, the
    // animator would still be in Idle after the frame.
    animator->Play("Idle", 0, 0.5f);
    EXPECT_TRUE(In("Idle"));
    Frames(1);
    EXPECT_TRUE(In("Jump"));
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Jump"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Jump"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    // The state starts and advances in the same pass: after one frame it has run kFrame seconds,
    // divided by its length of 0.5 s.
    EXPECT_NEAR(info.normalizedTime, kFrame / 0.5f, 1e-5f);

    // An unknown state is reported by the call itself, without waiting for the animation pass.
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Has(LogType::Error, "Animator.GotoState: State could not be found"));
}

TEST_F(AnimatorTest, CrossFadeReportsTheSourceUntilTheBlendEnds) {
    // The duration is in seconds here: one frame is still inside the 0.25 s blend, and 0.3 s more
    // is past its end.
    animator->CrossFadeInFixedTime("Jump", 0.25f);
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Jump"));
    Seconds(0.3);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Jump"));
    // Without a transition there is no next state, and the info comes back with a zero hash.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);

    // Normalized: half of Jump's 0.5 s.
    animator->CrossFade("Idle", 0.5f);
    Seconds(0.2);
    EXPECT_TRUE(animator->IsInTransition(0));
    Seconds(0.1);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ClipEventsCallMethodsByNameWithTheirParameter) {
    AnimationEvent say = Event(0.25f, "Say");
    say.stringParameter = "hop";
    AnimationEvent weigh = Event(0.4f, "Weigh");
    weigh.floatParameter = 0.5f;
    State(1).events = {say, weigh};
    animator->Play("Jump");
    Seconds(1.0);  // Jump plays once, then Idle
    // Both events lie within the 0.5 s clip and come in time order. Each appears once because Jump
    // does not loop and Idle has no events.
    EXPECT_THAT(listener->calls, ::testing::ElementsAre("Say:hop", "Weigh:5"));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryCycleAndAtTimeZero) {
    Events(0, {Event(0, "Step")});
    Seconds(2.5);
    EXPECT_EQ(listener->calls.size(), 3u);  // at 0, 1 and 2 seconds
}

TEST_F(AnimatorTest, EventWithoutReceiverIsAnError) {
    // Missing is not a method of the listener, the only other component added to Hero.
    Events(0, {Event(0.1f, "Missing")});
    Seconds(0.2);
    EXPECT_TRUE(
        log.Has(LogType::Error,
                "'Hero' AnimationEvent 'Missing' has no receiver! Are you missing a component?"));
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
    Frames(1);
    float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Without this, disabling would lose the state, as the test of re-enabling above shows, and
    // the comparison would prove nothing.
    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetEnabled(false);
    // Half a second would move the one-second Idle clip by 0.5 if the animator still ran.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

TEST(AnimatorContentTest, ControllerAndAnimatorFieldsAreRegistered) {
    // Asset and scene files reach these members by their registered names, so a renamed or dropped
    // field shows up here.
    EXPECT_NE(TypeOf<AnimatorController>().FindField("layers"), nullptr);
    EXPECT_NE(TypeOf<Animator>().FindField("controller"), nullptr);
    ReadContext ctx;
    AnimatorState state;
    // Reads a state directly through its codec, with no world and no controller. The nested events
    // and transitions are read on the way, and the condition mode is given by its enumerator name.
    FieldCodec<AnimatorState>::Read(
        nlohmann::json::parse(R"({"name": "Wave", "length": 2, "loop": true,
            "events": [{"time": 1, "functionName": "OnAnimDone", "stringParameter": "wave"}],
            "transitions": [{"destinationState": "Idle", "conditions": [{"mode": "If", "parameter": "Go"}]}]})"),
        state, ctx);
    EXPECT_EQ(state.name, "Wave");
    EXPECT_TRUE(state.loop);
    ASSERT_EQ(state.events.size(), 1u);
    EXPECT_EQ(state.events[0].stringParameter, "wave");
    EXPECT_EQ(state.transitions[0].conditions[0].mode, AnimatorConditionMode::If);
}

// The same controller with a recorder labelled after each state and an event "Land" at the end
// of Jump.
class StateBehaviourTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        // The base fixture has already set the controller, but its states had no behaviours then.
        // They are added to the asset first and the controller is set again, so that the animator
        // makes copies of them.
        State(0).behaviours.push_back(MakeRecorder("idle"));
        State(1).behaviours.push_back(MakeRecorder("jump"));
        // Exactly at the end of Jump's 0.5 s, to check that the last event is not lost when the
        // state is left.
        State(1).events = {Event(0.5f, "Land")};
        animator->SetRuntimeAnimatorController(controller);
        // Must follow SetRuntimeAnimatorController, because the copies being connected are made
        // from the controller given there.
        Listen(animator, listener);
        probe = listener;
    }
    // Makes the asset's own behaviour. Its label is carried over to the copies, which are the ones
    // that receive callbacks.
    static Recorder* MakeRecorder(const char* label) {
        auto* r = ConfigAsset::CreateInstance<Recorder>();
        r->label = label;
        return r;
    }
    static void Listen(Animator* a, ClipListener* l) {
        // Stores the address of the list, so a test may clear the list between steps and the
        // recorders go on writing to it.
        for (auto* r : a->GetBehaviours<Recorder>()) r->sink = &l->calls;
    }
    // An animator on a new object with the controller; its recorders write to its listener.
    Animator* Make(const char* name, ClipListener** outProbe) {
        auto* go = SceneObject::Create(name);
        auto* p = go->AddComponent<ClipListener>();
        auto* a = go->AddComponent<Animator>();
        // Follows the same order as SetUp: controller first, then the recorders, before a frame
        // has run.
        a->SetRuntimeAnimatorController(controller);
        Listen(a, p);
        *outProbe = p;
        return a;
    }
    void Go() { animator->SetTrigger("Go"); }

    ClipListener* probe = nullptr;
};

TEST_F(StateBehaviourTest, EnterAndExitFollowTheStatesInOrderWithTheClipEvents) {
    Frames(1);  // the default state is entered on the first pass
    EXPECT_THAT(probe->calls, ElementsAre("Enter:idle(Idle,0)"));
    probe->calls.clear();
    Go();
    Frames(1);  // a zero-length transition: the new state enters, then the old one exits
    EXPECT_THAT(probe->calls, ElementsAre("Enter:jump(Jump,0)", "Exit:idle(Idle,0)"));
    probe->calls.clear();
    // Jump ends after 0.5 s, so this covers its last event and the zero-length transition back to
    // Idle in one go.
    Seconds(0.6);  // the clip's last event comes before leaving the state
    EXPECT_THAT(probe->calls, ElementsAre("Land", "Enter:idle(Idle,0)", "Exit:jump(Jump,0)"));
}

TEST_F(StateBehaviourTest, BlendsEnterAtTheStartAndExitTheSourceAtTheEnd) {
    Frames(1);
    probe->calls.clear();
    animator->CrossFadeInFixedTime("Jump", 0.25f);
    Frames(1);
    // Only the target has entered so far. Idle is still blending out and must not have exited.
    EXPECT_THAT(probe->calls, ElementsAre("Enter:jump(Jump,0)"));
    Seconds(0.3);
    EXPECT_THAT(probe->calls, ElementsAre("Enter:jump(Jump,0)", "Exit:idle(Idle,0)"));
    probe->calls.clear();

    // Play during a blend: every state that entered exits once.
    animator->CrossFadeInFixedTime("Idle", 0.4f);
    Frames(1);
    // Jump is the source of the running blend and is current already, so playing it calls neither
    // its enter nor its exit. Idle had entered as the target and has to exit.
    animator->Play("Jump", 0, 0.0f);
    Frames(1);
    EXPECT_THAT(probe->calls, ElementsAre("Enter:idle(Idle,0)", "Exit:idle(Idle,0)"));
}

TEST_F(StateBehaviourTest, EveryAnimatorCallsItsOwnCopies) {
    ClipListener* secondProbe = nullptr;
    // Both animators share one controller, so shared behaviours would mix their calls in one list.
    Animator* second = Make("Twin", &secondProbe);
    auto mine = animator->GetBehaviours<Recorder>();
    auto theirs = second->GetBehaviours<Recorder>();
    ASSERT_EQ(mine.size(), 2u);
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_NE(mine[0], theirs[0]);
    // The copy must also differ from the behaviour stored in the asset, or a running animator
    // would change the asset.
    EXPECT_NE(static_cast<StateMachineBehaviour*>(mine[0]),
              controller->layers[0].states[0].behaviours[0].get());
    // Copied with their fields, in state order.
    EXPECT_EQ(mine[0]->label, "idle");
    EXPECT_EQ(mine[1]->label, "jump");
    EXPECT_EQ(animator->GetBehaviour<Recorder>(), mine[0]);
    EXPECT_EQ(animator->GetBehaviour<Other>(), nullptr);

    // Only the first animator gets the trigger. The second stays in Idle and records just its
    // entry.
    Go();
    Frames(2);
    EXPECT_THAT(probe->calls,
                ElementsAre("Enter:idle(Idle,0)", "Enter:jump(Jump,0)", "Exit:idle(Idle,0)"));
    EXPECT_THAT(secondProbe->calls, ElementsAre("Enter:idle(Idle,0)"));
}

TEST_F(StateBehaviourTest, CopiesOutliveDisablingAndADisabledAnimatorCallsNothing) {
    Frames(1);
    // These plain pointers are compared after re-enabling, but must not be followed once the
    // controller has changed shape.
    auto before = animator->GetBehaviours<Recorder>();
    Ref<Recorder> firstCopy(before[0]);  // a handle: the copy's memory is freed below
    animator->SetEnabled(false);
    // Set while disabled, the trigger has no effect: the default state is entered again later and
    // Jump never appears.
    Go();
    Seconds(0.5);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetBehaviours<Recorder>(), before);
    Frames(1);  // started over: the default state enters again
    // There is no exit between the two entries, since disabling does not call OnStateExit.
    EXPECT_THAT(probe->calls, ElementsAre("Enter:idle(Idle,0)", "Enter:idle(Idle,0)"));

    // A controller of another shape gets new copies; the old ones are freed.
    controller->layers[0].states[1].behaviours.push_back(ConfigAsset::CreateInstance<Other>());
    animator->SetRuntimeAnimatorController(controller);
    // Two recorders and the added Other, found through their common base class.
    EXPECT_EQ(animator->GetBehaviours<StateMachineBehaviour>().size(), 3u);
    Frames(1);
    // Checked a frame after the change, as the old copies need not be gone when the setter
    // returns.
    EXPECT_FALSE(firstCopy);
}

TEST_F(StateBehaviourTest, AClipEventPassesItsObjectToMethodsTakingOne) {
    auto* cue = ConfigAsset::CreateInstance<Cue>();
    // Take records the object's name, so this is the text that turns up in the calls.
    cue->SetName("hop");
    cue->word = "hop";
    AnimationEvent take;
    take.time = 0.1f;
    take.functionName = "Take";
    // A pointer to the asset itself. The method takes a plain Object*, and the Cue is passed as
    // its base class.
    take.objectReferenceParameter = cue;
    controller->layers[0].states[0].events = {take};
    animator->SetRuntimeAnimatorController(controller);
    Seconds(0.2);
    // Contains is enough here, because recorders may add their own lines to the same list.
    EXPECT_THAT(probe->calls, ::testing::Contains("Take:hop"));
}

TEST_F(StateBehaviourTest, ControllerAssetsNameTheirBehavioursInlineOrByAsset) {
    MountContent("tests/engine/fixtures/animation");
    auto* hero = Resources::Load<AnimatorController>("Animation/Hero");
    ASSERT_NE(hero, nullptr) << log.Dump();
    auto* go = SceneObject::Create("Loaded");
    auto* p = go->AddComponent<ClipListener>();
    auto* a = go->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(hero);
    auto recorders = a->GetBehaviours<Recorder>();
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_EQ(recorders[1]->label, "hop");
    // Connected before the first frame, or the entry into the default state would go unrecorded.
    for (auto* r : recorders) r->sink = &p->calls;
    a->SetTrigger("Hop");
    Seconds(0.4);
    // The question mark stands for a state name that Recorder does not know. The last entry is a
    // clip event that passes an object named Hop.
    EXPECT_THAT(p->calls, ElementsAre("Enter:idle(Idle,0)", "Enter:hop(?,0)", "Exit:idle(Idle,0)",
                                      "Take:Hop"));
}

class AnimatorSceneTest : public testkit::WorldTest {};

TEST_F(AnimatorSceneTest, AnAnimatorThatHasNotWokenYetHasItsCopiesAlready) {
    MountContent("tests/engine/fixtures/animation");
    ASSERT_TRUE(LoadContentScene("SCN_Animated").IsValid()) << log.Dump();
    auto* finder = SceneObject::Find("Hero")->GetComponent<Finder>();
    // Finder counted these while the scene was being enabled, so two here means the copies did not
    // wait for the animator to wake.
    EXPECT_EQ(finder->found, 2u);
    EXPECT_EQ(finder->animator->GetBehaviours<Recorder>().size(), 2u);
}

TEST(StateBehaviourContentTest, BadBehaviourEntriesAreMalformed) {
    // Declared before the world and therefore destroyed after it, so messages logged while the
    // world is torn down still find the capture.
    testkit::LogCapture log;
    World world;
    struct Case {
        const char* json;
        const char* expected;
    };
    // In turn: a class that is not registered, a registered class of the wrong kind, a member the
    // entry does not accept, and an object where a list is needed.
    const Case cases[] = {
        {R"([{"type": "AnimatorTests.Nope"}])", "unknown class 'AnimatorTests.Nope'"},
        {R"([{"type": "AnimatorTests.Cue"}])", "is not a state behaviour class"},
        {R"([{"type": "AnimatorTests.Recorder", "field": {}}])", "unknown member 'field'"},
        {R"({"type": "AnimatorTests.Recorder"})", "expected an array of behaviours"},
    };
    for (const auto& c : cases) {
        ReadContext ctx("Test");
        // A new list for each case, so that nothing read before an error carries over to the next.
        StateMachineBehaviours v;
        try {
            FieldCodec<StateMachineBehaviours>::Read(nlohmann::json::parse(c.json), v, ctx);
            ADD_FAILURE() << c.json << " was read";
        } catch (const ContentError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.expected)) << c.json;
        }
    }
}

}  // namespace
