// The figure's animator front: names hashed once (one name, one hash), state lookups by layer,
// the arm blends with their layer weights, and triggers with and without their reset.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "sandbox/character/animation_id.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Character::AnimationId;
using Tamblin::Character::BaseTokkelAnimator;
using Tamblin::Character::StateInfo;

// Checks the figure's animator front against a real animator whose controller is built in code.
// Calls go in through the front, and results are read back from the animator's parameters,
// triggers and layer weights. Blends and trigger resets run over time, so tests let the world's
// clock advance between a call and its check. State lookups use the front's own table instead,
// which a test fills itself.
class TokkelAnimatorTest : public testkit::WorldTest {
protected:
    BaseTokkelAnimator* front = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        using Type = AnimatorControllerParameterType;
        auto* controller = ConfigAsset::CreateInstance<AnimatorController>();
        controller->AddParameter("RightArmLiftAmount", Type::Float);
        controller->AddParameter("LeftArmLiftAmount", Type::Float);
        controller->AddParameter("IsSitting", Type::Bool);
        controller->AddParameter("WalkSpeed", Type::Float);
        controller->AddParameter("Hop", Type::Trigger);
        controller->AddParameter("Fret", Type::Trigger);
        AnimatorState idle;
        idle.name = "Idling";  // no transitions: triggers stay set for the test to read
        // The order fixes the layer indices that the tests use: 0 for the base, 1 for the right
        // arm and 2 for the left.
        for (const char* layer : {"Base Layer", "RightArm", "LeftArm"})
            controller->AddLayer(layer).states.push_back(idle);
        auto* go = SceneObject::Create("Figure");
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        front = go->AddComponent<BaseTokkelAnimator>();
        front->animator = animator;
        Frames(1);
    }
};

TEST_F(TokkelAnimatorTest, HashesAreTheAnimatorsOwnAndTheTwoFretNamesOne) {
    EXPECT_EQ(AnimationId::HopTrigger, Animator::StringToHash("Hop"));
    EXPECT_EQ(AnimationId::SittingPlayingGuitarState,
              Animator::StringToHash("Sitting-PlayingGuitar"));
    // Both triggers are the one hash, so setting either sets the same animator parameter.
    EXPECT_EQ(AnimationId::ImpatientTrigger, AnimationId::FretTrigger);
    EXPECT_EQ(AnimationId::NameOf(AnimationId::HappyState), "Laughing");
    // A number that belongs to no known name gives an empty name and not a failure.
    EXPECT_TRUE(AnimationId::NameOf(12345).empty());
}

TEST_F(TokkelAnimatorTest, StateInfoByHashAndLayerTheEarlierFirstAndZerosWithOneWarning) {
    const int wave = AnimationId::WaveState;
    // The first and third entries share hash and layer. The search stops at the first match, so
    // 1.5 is returned and never 9; the second differs by layer alone.
    front->animatorStates = {StateInfo{false, 1.5f, 1, wave, 0}, StateInfo{true, 3, 1, wave, 1},
                             StateInfo{false, 9, 1, wave, 0}};
    EXPECT_FLOAT_EQ(front->GetStateInfo(wave).Length, 1.5f);
    EXPECT_FLOAT_EQ(front->GetStateInfo(wave, 1).Length, 3.0f);
    EXPECT_TRUE(front->GetStateInfo(wave, 1).IsLooping);

    // A lookup that finds nothing returns a zeroed entry each time, but the warning comes only
    // with the first of the three.
    for (int i = 0; i < 3; ++i) {
        StateInfo missing = front->GetStateInfo(AnimationId::FartState);
        EXPECT_EQ(missing.Length, 0.0f);
        EXPECT_EQ(missing.Speed, 0.0f);
        EXPECT_FALSE(missing.IsLooping);
    }
    EXPECT_EQ(log.Count(LogType::Warning), 1) << log.Dump();
    EXPECT_TRUE(log.Matches("'Farting' on layer 0")) << log.Dump();
}

TEST_F(TokkelAnimatorTest, ArmLiftsBlendByDistanceClampAndDropTheLayerOnlyAtZero) {
    // 1.7 is clamped to 1. The layer gets its full weight within the call, before the blend has
    // moved, since the lift would not show on a layer without weight.
    front->SetRightArmLiftAmount(1.7f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    // The blend covers a distance of 1 in 0.2 s, so a quarter of a second is enough to arrive.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimationId::RightArmLiftAmountId), 1.0f);

    // Half way down to 0 takes 0.1 s, then the layer weighs nothing.
    animator->SetFloat(AnimationId::RightArmLiftAmountId, 0.5f);
    // -0.2 is clamped to 0, which makes this a blend down from 0.5 to nothing.
    front->SetRightArmLiftAmount(-0.2f);
    Seconds(0.05);
    EXPECT_GT(animator->GetFloat(AnimationId::RightArmLiftAmountId), 0.0f);
    // The weight holds until the value has arrived at 0; dropping it earlier would cut the
    // movement short.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimationId::RightArmLiftAmountId), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);

    animator->SetFloat(AnimationId::RightArmLiftAmountId, 0.5f);
    front->SetRightArmLiftAmount(0.25f);
    Seconds(0.2);
    // From 0.5 to 0.25 takes about 0.05 s. The target is not 0, so the layer raised by this call
    // keeps its weight.
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimationId::RightArmLiftAmountId), 0.25f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
}

TEST_F(TokkelAnimatorTest, ANewBlendOfAnArmReplacesItsOwnAndLeavesTheOtherArm) {
    front->SetLeftArmLiftAmount(1.0f);
    front->SetRightArmLiftAmount(1.0f);
    Seconds(0.1);
    front->SetLeftArmLiftAmount(0.0f);  // from about half way: about 0.1 s back to 0
    Seconds(0.05);
    // About 0.25 is left by now. Had the first blend gone on beside the new one, it would still be
    // pulling the value up toward 1.
    const float left = animator->GetFloat(AnimationId::LeftArmLiftAmountId);
    EXPECT_LT(left, 0.5f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimationId::LeftArmLiftAmountId), 0.0f);
    // The right arm's blend was half done when the left one was replaced, and it still arrives.
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimationId::RightArmLiftAmountId), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
}

TEST_F(TokkelAnimatorTest, GestureTriggersStaySetAndAnAutoResetClearsAfterItsTime) {
    front->Fret();
    EXPECT_TRUE(animator->IsTriggerSet("Fret"));
    // The last two arguments ask for a reset and give its delay in seconds; 0.2 s later it has
    // passed. Fret was set without one and stays.
    front->SetTrigger(AnimationId::HopTrigger, true, 0.15f);
    EXPECT_TRUE(animator->IsTriggerSet("Hop"));
    Seconds(0.2);
    EXPECT_FALSE(animator->IsTriggerSet("Hop"));
    EXPECT_TRUE(animator->IsTriggerSet("Fret"));

    front->SetIsSitting(true);
    front->SetWalkingSpeed(0.7f);
    EXPECT_TRUE(front->IsSitting());
    EXPECT_FLOAT_EQ(front->WalkingSpeed(), 0.7f);
}

TEST_F(TokkelAnimatorTest, LayerWeightsStartAtTheControllersDefaultsAndAMissingLayerIsAnError) {
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.0f);
    // The controller has three layers, so index 7 does not exist. The write changes nothing, the
    // read gives 0, and the two calls log one error between them.
    animator->SetLayerWeight(7, 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(7), 0.0f);
    EXPECT_EQ(log.Count(LogType::Error), 1) << log.Dump();
}

}  // namespace
