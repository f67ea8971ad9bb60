/*
 * Plays a small animator graph in simulated time and checks what the animation component reports
 * about it. SetUp builds the controller asset, and Build puts an animator and the component on one
 * object and wakes them. From there a started id sets an animator parameter, the state change and
 * clip events come back through the component, and each handle's callback appends to the heard
 * list. Other cases cover value conversion, unknown and repeated ids, timeouts, disabling,
 * destruction and events forwarded from a child object.
 */
#include <gmock/gmock.h>

#include "core/util/enum_name.h"
#include "engine/animation/animator.h"
#include "engine/core/not_implemented_exception.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/animation/animation_state.h"
#include "tests/kit/world_test.h"

namespace {

using namespace Game::Interaction::Actors::Animation;
using engine::AnimatorControllerParameterType;
using engine::LogType;
using Kind = AnimEventConfig::AnimEventKind;
using ::testing::ElementsAre;

std::string KindName(Kind k) {
    return Quillmoth::Core::EnumName(k);
}

// A hero's animator: Idle (default, looping) goes to Hop (0.5 s, a Peak event at 0.25 s) on
// the trigger "Hop" and back at its end; to Wave while the bool "Happy" holds; Rest (id "rest")
// is never entered. Hop's id state also sets the int "Hops" to 3.7 when it is left.
class ActorAnimationTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        controller->AddParameter("Hop", AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Happy", AnimatorControllerParameterType::Bool);
        controller->AddParameter("Hops", AnimatorControllerParameterType::Int);
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float);
        controller->AddParameter("Rest", AnimatorControllerParameterType::Trigger);
        auto& layer = controller->AddLayer("Base Layer");
        hop = Config("hop", AnimatorParameterKind::Trigger, "Hop");
        wave = Config("wave", AnimatorParameterKind::Bool, "Happy");
        rest = Config("rest", AnimatorParameterKind::Trigger, "Rest");

        // Each state is a local value that is copied into the layer near the end of SetUp, so it
        // has to be complete before that assignment.
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.loop = true;
        idle.transitions = {To("Hop", engine::AnimatorConditionMode::If, "Hop"),
                            To("Wave", engine::AnimatorConditionMode::If, "Happy")};
        engine::AnimatorState hopState;
        hopState.name = "Hop";
        // Peak lies halfway through the 0.5 s clip. A 0.3 s step after entering passes Peak but
        // not the end, and a second one reaches 0.6 s and passes both.
        hopState.length = 0.5f;
        auto* peak = engine::ConfigAsset::CreateInstance<AnimEventConfig>();
        // The clip event calls Anim_Event by name and carries this config, which tells the
        // component both the animation and the kind of event.
        peak->Animation = hop;
        peak->Event = Kind::Peak;
        engine::AnimationEvent peakEvent;
        peakEvent.time = 0.25f;
        peakEvent.functionName = "Anim_Event";
        peakEvent.objectReferenceParameter = peak;
        hopState.events = {peakEvent};
        engine::AnimatorStateTransition back;
        back.destinationState = "Idle";
        // No condition is added, so the exit time alone ends Hop. Without this transition the
        // state would not be left and no Exit would be heard.
        back.hasExitTime = true;
        hopState.transitions = {back};
        auto* setHops = engine::ConfigAsset::CreateInstance<UpdateAnimationParameterState>();
        setHops->_parameter = Config("", AnimatorParameterKind::Int, "Hops");
        // The fraction is there to tell truncation from rounding: 3.7 must arrive as 3, not 4.
        setHops->newValue = 3.7f;
        hopState.behaviours = {IdState(hop), setHops};
        engine::AnimatorState waveState;
        waveState.name = "Wave";
        waveState.loop = true;
        waveState.transitions = {To("Idle", engine::AnimatorConditionMode::IfNot, "Happy")};
        waveState.behaviours = {IdState(wave)};
        engine::AnimatorState restState;
        restState.name = "Rest";
        // Rest has an id but no incoming transition, so a handle on it gets neither Enter nor
        // Exit. The timeout case depends on that.
        restState.behaviours = {IdState(rest)};
        layer.states = {idle, hopState, waveState, restState};
        Build();
    }

    static AnimationConfig* Config(const char* id, AnimatorParameterKind kind, const char* name) {
        auto* c = engine::ConfigAsset::CreateInstance<AnimationConfig>();
        c->Id = id;
        c->Parameter.Kind = kind;
        c->Parameter.Name = name;
        return c;
    }
    static AnimationState* IdState(AnimationConfig* config) {
        auto* s = engine::ConfigAsset::CreateInstance<AnimationState>();
        s->Animation = config;
        return s;
    }
    static engine::AnimatorStateTransition To(const char* state, engine::AnimatorConditionMode mode,
                                              const char* parameter) {
        engine::AnimatorStateTransition t;
        t.destinationState = state;
        // An empty condition is appended and then filled in place, so its type need not be named.
        t.conditions.push_back({});
        t.conditions.back().mode = mode;
        t.conditions.back().parameter = parameter;
        return t;
    }
    // The animator and the component on one object, woken together.
    void Build() {
        auto* go = engine::SceneObject::Create("Hero");
        // The object stays inactive while it is put together, so that on waking the component
        // already has its animator and the animator its controller. A second call makes another
        // Hero and points the members at the new one.
        go->SetActive(false);
        animator = go->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        component = go->AddComponent<ActorAnimationComponent>();
        component->SetAnimator(animator);
        go->SetActive(true);
    }
    // Starts `id` and records what its handle hears as "<tag>:<kind>".
    void Start(const std::string& id, const std::string& tag = "a") {
        // The tag is captured by value because the handle calls back on later frames, after Start
        // has returned and its argument is gone.
        component->TryStartAnim(id, 1,
                                [this, tag](Kind k) { heard.push_back(tag + ":" + KindName(k)); });
    }

    engine::AnimatorController* controller = nullptr;
    engine::Animator* animator = nullptr;
    ActorAnimationComponent* component = nullptr;
    AnimationConfig *hop = nullptr, *wave = nullptr, *rest = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ActorAnimationTest, AHandleHearsEnterPeakAndExitAndEndsAtExit) {
    Frames(1);
    Start("hop");
    // The id counts as playing from the start call itself, before a frame has run and before Enter
    // is heard.
    EXPECT_TRUE(component->IsAnimPlaying("hop"));
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("a:Enter"));
    Seconds(0.3);
    EXPECT_THAT(heard, ElementsAre("a:Enter", "a:Peak"));
    EXPECT_TRUE(component->IsAnimPlaying("hop"));
    Seconds(0.3);
    EXPECT_THAT(heard, ElementsAre("a:Enter", "a:Peak", "a:Exit"));
    EXPECT_FALSE(component->IsAnimPlaying("hop"));
    // The state's parameter setter ran on leaving it, truncating toward zero.
    EXPECT_EQ(animator->GetInteger("Hops"), 3);
}

TEST_F(ActorAnimationTest, HandlesOfOneIdAllHearItsEventsAndAllEndAtItsExit) {
    Start("hop", "a");
    Start("hop", "b");
    std::vector<std::string> all;
    component->AddOnAnimEvent(
        [&](const std::string& id, Kind k) { all.push_back(id + ":" + KindName(k)); });
    // The step covers the whole 0.5 s clip. Each event goes to handle a, then b, in the order they
    // were started, while the component's own event is raised once per animator event: three
    // entries against the handles' six.
    Seconds(0.6);
    EXPECT_THAT(heard, ElementsAre("a:Enter", "b:Enter", "a:Peak", "b:Peak", "a:Exit", "b:Exit"));
    EXPECT_THAT(all, ElementsAre("hop:Enter", "hop:Peak", "hop:Exit"));
    EXPECT_FALSE(component->IsAnimPlaying("hop"));
}

TEST_F(ActorAnimationTest, ParameterValuesAreConvertedByKind) {
    struct Case {
        AnimatorParameterKind kind;
        const char* name;
        float value;
        std::function<bool()> holds;
    };
    // The values separate similar conversions. Rounding would turn 2.9 into 3, and rounding down
    // would turn -2.9 into -3. 0.5 must give true, so a bool tests for nonzero and does not
    // truncate first. The Happy rows run true then false, so the second one has to change the
    // parameter.
    const Case cases[] = {
        {AnimatorParameterKind::Int, "Hops", 2.9f,
         [&] { return animator->GetInteger("Hops") == 2; }},
        {AnimatorParameterKind::Int, "Hops", -2.9f,
         [&] { return animator->GetInteger("Hops") == -2; }},
        {AnimatorParameterKind::Bool, "Happy", 0.5f, [&] { return animator->GetBool("Happy"); }},
        {AnimatorParameterKind::Bool, "Happy", 0, [&] { return !animator->GetBool("Happy"); }},
        {AnimatorParameterKind::Float, "Speed", 1.25f,
         [&] { return animator->GetFloat("Speed") == 1.25f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
        component->SetAnimatorParameter(c.kind, c.name, c.value);
        EXPECT_TRUE(c.holds());
    }
    // A trigger ignores the value; the config forms set the same parameters.
    auto* happy = engine::ConfigAsset::CreateInstance<AnimationParameterConfig>();
    happy->Parameter = {AnimatorParameterKind::Bool, "Happy"};
    component->SetAnimatorParameter(*happy, 7);
    EXPECT_TRUE(animator->GetBool("Happy"));
    // Zero still fires the Hop trigger, while for wave it sets Happy back to false after the line
    // above made it true. With Happy still true, Idle's transition to Wave would be open as well.
    component->SetAnimatorParameter("hop", 0);
    component->SetAnimatorParameter("wave", 0);
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hop"));

    try {
        // The cast makes a kind outside those the component handles. The failure on the next line
        // is needed because a call that returned normally would otherwise pass unnoticed.
        component->SetAnimatorParameter(static_cast<AnimatorParameterKind>(7), "Hops", 1);
        ADD_FAILURE() << "no failure";
    } catch (const engine::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Unrecognized kind: 7");
    }
}

TEST_F(ActorAnimationTest, AnUnknownIdIsAnErrorAndItsHandleWaits) {
    // An unknown id is reported in the log and does not throw, so the test carries on to the
    // handle.
    component->SetAnimatorParameter("nope", 1);
    EXPECT_TRUE(log.Has(LogType::Error, "Hero was unable to find animId:nope in _anims"));
    // The start is accepted although no state has this id, which leaves a handle that counts as
    // playing but hears nothing.
    Start("nope");
    Seconds(20);  // the shorter form never times out
    EXPECT_TRUE(component->IsAnimPlaying("nope"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(ActorAnimationTest, TheLongerFormTimesOutWhenExitNeverComes) {
    int timeouts = 0;
    // Both starts pass a null event callback, so a caller may ask for the timeout alone.
    component->TryStartAnim("rest", 1, nullptr, [&] { ++timeouts; });
    component->TryStartAnim("hop", 1, nullptr, [&] { ++timeouts; });
    // This stops half a second short of the limit. The 1 s step further down then crosses it by
    // half a second, and only rest is still waiting by then.
    Seconds(ActorAnimationComponent::kAnimationTimeout - 0.5f);
    EXPECT_TRUE(component->IsAnimPlaying("rest"));
    EXPECT_FALSE(component->IsAnimPlaying("hop"));  // ended at its Exit
    Seconds(1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(component->IsAnimPlaying("rest"));
    // Another full timeout shows that rest does not report twice and that hop, already ended by
    // its Exit, does not report late.
    Seconds(ActorAnimationComponent::kAnimationTimeout);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(ActorAnimationTest, ARepeatedIdIsAnErrorAndTheOtherStatesStayBound) {
    // Index 3 is Rest, from the order Idle, Hop, Wave, Rest in SetUp. The shared controller is
    // changed before Build because the states are bound when the new component wakes.
    controller->layers[0].states[3].behaviours = {IdState(hop)};  // Rest now claims "hop" too
    Build();
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Hero has two animation states with animId:hop; the second is not bound"));
    // Wave has no part in the clash between Hop and Rest, so its Enter and Exit must still arrive.
    Start("wave");
    component->SetAnimatorParameter("wave", 1);
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("a:Enter"));
    component->SetAnimatorParameter("wave", 0);
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("a:Enter", "a:Exit"));
}

TEST_F(ActorAnimationTest, DisablingUnbindsTheStatesAndEnablingBindsThemAgain) {
    std::vector<std::string> all;
    component->AddOnAnimEvent(
        [&](const std::string& id, Kind k) { all.push_back(id + ":" + KindName(k)); });
    component->SetEnabled(false);
    component->SetAnimatorParameter("wave", 1);  // the id map outlives disabling
    // The animator keeps running while the component is disabled: it enters Wave, but no event
    // reaches the listener.
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_TRUE(all.empty());
    // Wave is already active when the states are bound again, and no late Enter is made up for it.
    // The first event heard is the Exit when Happy turns false.
    component->SetEnabled(true);
    component->SetAnimatorParameter("wave", 0);
    Frames(1);
    EXPECT_THAT(all, ElementsAre("wave:Exit"));
}

TEST_F(ActorAnimationTest, DestroyingTheComponentEndsItsHandlesSilently) {
    Start("hop");
    Frames(1);
    engine::Object::Destroy(component);
    Frames(1);
    // One second goes past both the Peak at 0.25 s and the end at 0.5 s, so a handle that was
    // still alive would have added to the list.
    Seconds(1);
    EXPECT_THAT(heard, ElementsAre("a:Enter"));
}

TEST_F(ActorAnimationTest, AHandleThatDestroysTheComponentEndsTheOthersToo) {
    component->TryStartAnim("hop", 1, [this](Kind k) {
        heard.push_back(std::string("a:") + KindName(k));
        // The destruction happens while Peak is being handed out. Handle b was started second and
        // comes after a, so its missing Peak shows that the rest of the same round is dropped, not
        // just later events.
        if (k == Kind::Peak) engine::Object::DestroyImmediate(component);
    });
    Start("hop", "b");
    Seconds(0.6);
    EXPECT_THAT(heard, ElementsAre("a:Enter", "b:Enter", "a:Peak"));
}

TEST_F(ActorAnimationTest, ClipEventsReachTheComponentDirectlyOrThroughAForwarder) {
    int nulls = 0;
    component->AddOnAnimNullEvent([&] { ++nulls; });
    component->Anim_Event(hop);  // not an event config
    // The pattern leaves the end open, so the text printed for the wrong object is not fixed here.
    // The null case below has a fixed text and is compared whole.
    EXPECT_TRUE(log.Matches(
        "^Expected a paramater of type:AnimEventConfig in Anim_Event\\. Instead got: .*"));
    component->Anim_Event(nullptr);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Expected a paramater of type:AnimEventConfig in Anim_Event. Instead "
                        "got: null"));

    // A body animator on a child object, its clips' events forwarded.
    auto* body = engine::SceneObject::Create("Body");
    body->transform()->SetParent(component->transform());
    // The clip events name functions, and the forwarder beside the body animator passes those
    // calls on to the component on the parent.
    auto* forwarder = body->AddComponent<AnimatorForwarder>();
    forwarder->SetAnimationComponent(component);
    auto* bodyAnimator = body->AddComponent<engine::Animator>();
    auto* bodyController = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    engine::AnimatorState move;
    move.name = "Move";
    move.loop = true;
    // Copied from Hop, at index 1, with its config still naming hop. The listener therefore hears
    // hop:Peak from the body's Move state while the hero's own animator is never sent to Hop.
    engine::AnimationEvent peak = controller->layers[0].states[1].events[0];
    engine::AnimationEvent blink;
    blink.time = 0.5f;
    blink.functionName = "Anim_Null_Event";
    move.events = {peak, blink};
    bodyController->AddLayer("Base Layer").states = {move};
    bodyAnimator->SetRuntimeAnimatorController(bodyController);
    std::vector<std::string> all;
    component->AddOnAnimEvent(
        [&](const std::string& id, Kind k) { all.push_back(id + ":" + KindName(k)); });
    // The step passes the peak at 0.25 s and the null event at 0.5 s, giving one of each.
    Seconds(0.6);
    EXPECT_THAT(all, ElementsAre("hop:Peak"));
    EXPECT_EQ(nulls, 1);
}

}  // namespace
