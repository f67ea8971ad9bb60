#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/content/field_codec.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Records the clip events it receives by name.
class ClipListener : public GameBehaviour {
    ENGINE_OBJECT(ClipListener, GameBehaviour)
public:
    void Step() { calls.push_back("Step@" + std::to_string(Time::frameCount())); }
    void Say(std::string text) { calls.push_back("Say:" + text); }
    void Weigh(float w) { calls.push_back("Weigh:" + std::to_string(static_cast<int>(w * 10))); }
    std::vector<std::string> calls;
};

}  // namespace

ENGINE_REGISTER(ClipListener, GameBehaviour, "Tests.ClipListener",
                t.Method("Step", &ClipListener::Step);
                t.Method("Say", &ClipListener::Say); t.Method("Weigh", &ClipListener::Weigh))

namespace {

TEST(AnimatorHashTest, StringToHashIsSignedCrc32) {
    EXPECT_EQ(Animator::StringToHash("Base Layer.Idle"), 1432961145);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Walking"), -2010423537);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Hit.HitDeath"), -504303198);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Walking -> Base Layer.Idle"), 708569559);
    EXPECT_EQ(Animator::StringToHash(""), 0);
}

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
        go.conditions.push_back({});
        go.conditions.back().parameter = "Go";
        idle.transitions.push_back(go);
        AnimatorState jump;
        jump.name = "Jump";
        jump.length = 0.5f;
        AnimatorStateTransition back;
        back.destinationState = "Idle";
        back.hasExitTime = true;
        back.exitTime = 1;
        jump.transitions.push_back(back);
        layer.states = {idle, jump};
        auto* go2 = SceneObject::Create("Hero");
        listener = go2->AddComponent<ClipListener>();
        animator = go2->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
    AnimatorState& State(int i) {
        return controller->layers[0].states[static_cast<std::size_t>(i)];
    }
    static AnimationEvent Event(float time, const char* function) {
        AnimationEvent e;
        e.time = time;
        e.functionName = function;
        return e;
    }
    // Gives a state its events and starts the controller over.
    void Events(int state, std::vector<AnimationEvent> events) {
        State(state).events = std::move(events);
        animator->SetRuntimeAnimatorController(controller);
    }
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
    Seconds(0.5);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ResetTriggerKeepsTheState) {
    animator->SetTrigger("Go");
    animator->ResetTrigger("Go");
    Frames(3);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndDoNothing) {
    animator->SetFloat("Nope", 2);
    EXPECT_TRUE(log.Has(LogType::Warning, "Parameter 'Nope' does not exist."));
    animator->SetTrigger(Animator::StringToHash("Missing"));
    EXPECT_TRUE(log.Has(LogType::Warning, "Parameter 'Hash " +
                                              std::to_string(Animator::StringToHash("Missing")) +
                                              "' does not exist."));
    animator->SetFloat("Speed", 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    animator->SetBool("Speed", true);  // wrong type
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetFloat("Nope"), 0);

    auto* bare = SceneObject::Create("Bare")->AddComponent<Animator>();
    bare->SetTrigger("Go");
    EXPECT_TRUE(log.Has(LogType::Warning, "Animator is not playing an AnimatorController"));
}

TEST_F(AnimatorTest, ReenablingStartsOverWithDefaults) {
    animator->SetFloat("Speed", 3);
    animator->Play("Jump");
    Frames(1);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, PlayIsDeferredAndTheFirstRequestOfAFrameWins) {
    animator->Play("Jump");
    animator->Play("Idle", 0, 0.5f);
    EXPECT_TRUE(In("Idle"));
    Frames(1);
    EXPECT_TRUE(In("Jump"));
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Jump"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Jump"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_NEAR(info.normalizedTime, kFrame / 0.5f, 1e-5f);

    animator->Play("Nowhere");
    EXPECT_TRUE(log.Has(LogType::Error, "Animator.GotoState: State could not be found"));
}

TEST_F(AnimatorTest, CrossFadeReportsTheSourceUntilTheBlendEnds) {
    animator->CrossFadeInFixedTime("Jump", 0.25f);
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Jump"));
    Seconds(0.3);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Jump"));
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
    EXPECT_THAT(listener->calls, ::testing::ElementsAre("Say:hop", "Weigh:5"));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryCycleAndAtTimeZero) {
    Events(0, {Event(0, "Step")});
    Seconds(2.5);
    EXPECT_EQ(listener->calls.size(), 3u);  // at 0, 1 and 2 seconds
}

TEST_F(AnimatorTest, EventWithoutReceiverIsAnError) {
    Events(0, {Event(0.1f, "Missing")});
    Seconds(0.2);
    EXPECT_TRUE(
        log.Has(LogType::Error,
                "'Hero' AnimationEvent 'Missing' has no receiver! Are you missing a component?"));
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
    Frames(1);
    float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetEnabled(false);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

TEST(AnimatorContentTest, ControllerAndAnimatorFieldsAreRegistered) {
    EXPECT_NE(TypeOf<AnimatorController>().FindField("layers"), nullptr);
    EXPECT_NE(TypeOf<Animator>().FindField("controller"), nullptr);
    ReadContext ctx;
    AnimatorState state;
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

}  // namespace
