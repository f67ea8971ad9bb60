// Figure faces: the expression stack with full timers, the decal only when the marker rests on
// the grid, blinks swapping the face texture; the animal parts' loops.
#include "sandbox/character/tokkel_faces.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/character/human_expression.h"
#include "sandbox/materials/klemm_plastic_material.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::HumanExpression;
using Tamblin::Character::TokkelAnimalEars;
using Tamblin::Character::TokkelAnimalTail;
using Tamblin::Character::TokkelHumanFace;
using Tamblin::Materials::KlemmPlasticMaterial;

// Drives the human face through its expression stack, its marker and its blinks, and the animal
// parts through their timed triggers. A pushed expression moves the marker, and once the marker
// has rested on a grid cell the plastic material's decal offset follows, so most checks read that
// offset. Blinks are read from the face renderer's main texture. The random loops are sampled
// frame by frame and checked against the limits of their intervals.
class HumanFaceTest : public testkit::WorldTest {
protected:
    TokkelHumanFace* face = nullptr;
    KlemmPlasticMaterial* plastic = nullptr;
    Renderer* renderer = nullptr;
    Transform* marker = nullptr;
    Texture2D* open = nullptr;
    Texture2D* closed = nullptr;

    void SetUp() override {
        auto* head = SceneObject::Create("Head");
        // Kept inactive until the renderer, the marker and both textures are assigned, so the face
        // never wakes half wired.
        head->SetActive(false);
        renderer = head->AddComponent<Renderer>();
        renderer->SetSharedMaterial(Material::Create(std::string(BuiltinShaders::kAlphaBlend)));
        plastic = head->AddComponent<KlemmPlasticMaterial>();
        marker = SceneObject::Create("Marker")->transform();
        face = head->AddComponent<TokkelHumanFace>();
        face->faceRenderer = renderer;
        face->faceExpressionTracker = marker;
        open = Texture2D::Create(2, 2);
        closed = Texture2D::Create(2, 2);
        face->eyesOpenTexture = open;
        face->eyesClosedTexture = closed;
        head->SetActive(true);
        // One frame sees the marker move to the default expression, the next finds it at rest and
        // sets the decal.
        Frames(2);
    }
    Vector2 Decal() const { return plastic->DecalOffset(); }
    // The marker's small local offset becomes a texture offset, with x mirrored: (-0.00375,
    // 0.0075) gives (0.375, 0.75).
    static Vector2 DecalOf(const Vector3& expression) {
        return {-100.0f * expression.x, 100.0f * expression.y};
    }
};

TEST_F(HumanFaceTest, APushShowsAfterTheMarkerRestsAndTheDefaultAfterItsTime) {
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Smiling));
    face->PushExpression(HumanExpression::Surprised, 2.0f);
    Frames(1);  // the marker moved this frame: not yet
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Smiling));
    Frames(1);
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Surprised));
    // With the two frames above, about 1.93 of the 2 seconds have gone; the next 0.2 s pass the
    // end.
    Seconds(1.9);
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Surprised));
    Seconds(0.2);
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Smiling));
    EXPECT_TRUE(face->ExpressionStack().empty());
}

TEST_F(HumanFaceTest, EachPopRestartsTheNewTopsFullTimerAndOverwriteDropsTheRest) {
    face->PushExpression(HumanExpression::Angry, 5.0f);
    Seconds(1);
    face->PushExpression(HumanExpression::Happy, 1.0f);
    Seconds(1.1);
    // Happy ran out after its second, about 0.1 s ago, and uncovered Angry, whose timer began
    // again at that moment.
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Angry));
    // Angry has now been back for about 4.9 s. Had it resumed with the 4 s it had left, the
    // default would be showing already.
    Seconds(4.8);  // A's full five seconds again
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Angry));
    Seconds(0.3);
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Smiling));

    face->PushExpression(HumanExpression::Angry, 5.0f);
    // The last argument empties the stack before the push, so the pop below leads to the default
    // and not back to Angry.
    face->PushExpression(HumanExpression::Sad, 1.0f, true);
    ASSERT_EQ(face->ExpressionStack().size(), 1u);
    face->PopExpression();
    Frames(2);
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Smiling));
    face->PopExpression();  // empty: the default stays
    // The marker is moved within the call; only the decal has to wait for frames.
    EXPECT_EQ(marker->localPosition(), HumanExpression::Smiling);

    face->PushExpression(HumanExpression::Sad, 1.0f);
    face->ClearExpressions();
    face->PushExpression(HumanExpression::Sad, 0.0f, false);
    face->ClearExpressions();
    // Two seconds are longer than either pushed time, so a timer that outlived its cleared entry
    // would have fired by now.
    Seconds(2);
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Smiling));
}

TEST_F(HumanFaceTest, AMovingOrOffGridMarkerLeavesTheDecal) {
    // Moving every frame: never an in-between offset.
    for (int i = 1; i <= 10; ++i) {
        // The tenth step lands exactly on the Cool cell, but the marker moved in that frame too,
        // so the decal changes only one frame later.
        marker->SetLocalPosition(Vector3::Lerp(HumanExpression::Smiling, HumanExpression::Cool,
                                               static_cast<float>(i) / 10.0f));
        Frames(1);
        EXPECT_EQ(Decal(), DecalOf(HumanExpression::Smiling)) << i;
    }
    Frames(1);  // at rest on the cell
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Cool));

    marker->SetLocalPosition({-0.00375f, 0.0075f, 0.0f});  // u = 0.375, between two columns
    Frames(3);
    EXPECT_EQ(Decal(), DecalOf(HumanExpression::Cool));
}

TEST_F(HumanFaceTest, BlinksCloseTheEyesForAMomentEveryFewSeconds) {
    // The closed texture is in place when the call returns, without a frame in between.
    face->BlinkEyes();
    EXPECT_EQ(renderer->material()->mainTexture(), closed);
    Seconds(0.2);
    EXPECT_EQ(renderer->material()->mainTexture(), open);
    int blinks = 0;
    bool wasClosed = false;
    for (int i = 0; i < 60 * 20; ++i) {
        Frames(1);
        const bool isClosed = renderer->material()->mainTexture() == closed;
        // Counts only the change from open to closed, as one blink keeps the eyes shut for several
        // frames.
        blinks += isClosed && !wasClosed ? 1 : 0;
        wasClosed = isClosed;
    }
    // In 20 s, intervals of 4 s give about 5 blinks and intervals of 2 s about 10; the limits
    // leave one more on either side.
    EXPECT_GE(blinks, 4);  // one every 2 to 4 seconds
    EXPECT_LE(blinks, 11);
}

class AnimalPartsTest : public testkit::WorldTest {};

TEST_F(AnimalPartsTest, EachWagSchedulesTheNextFourToEightSecondsLaterAndResetsItsTrigger) {
    using Type = AnimatorControllerParameterType;
    auto* controller = ConfigAsset::CreateInstance<AnimatorController>();
    controller->AddParameter("TailWag", Type::Trigger);
    controller->AddParameter("FlickEar", Type::Trigger);
    AnimatorState idle;
    idle.name = "Idle";
    controller->AddLayer("Base Layer").states.push_back(idle);
    auto* animal = SceneObject::Create("Animal");
    animal->SetActive(false);
    auto* animator = animal->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animal->AddComponent<TokkelAnimalTail>();
    auto* ears = animal->AddComponent<TokkelAnimalEars>();
    animal->SetActive(true);

    std::vector<float> wags;
    bool wasSet = false;
    float time = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        Frames(1);
        time += kFrame;
        const bool set = animator->IsTriggerSet("TailWag");
        // Counts a wag when the trigger goes from clear to set. The idle state has no transition
        // to use it up, so a second wag can only be seen if the first one's trigger was reset.
        if (set && !wasSet) wags.push_back(time);
        wasSet = set;
    }
    // Even at 8 s apart, four wags fit in the 40 s with time to spare.
    ASSERT_GE(wags.size(), 4u);
    EXPECT_GE(wags[0], 4.0f - kFrame);
    EXPECT_LE(wags[0], 8.0f + 2 * kFrame);
    for (std::size_t i = 1; i < wags.size(); ++i) {
        EXPECT_GE(wags[i] - wags[i - 1], 4.0f - kFrame);
        EXPECT_LE(wags[i] - wags[i - 1], 8.0f + 2 * kFrame);
    }
    // Nothing in the controller uses up the trigger, so one look at the end is enough to find it
    // set.
    EXPECT_TRUE(animator->IsTriggerSet("FlickEar"));  // within 40 s, surely at least once
    ears->SetEnabled(false);
}

}  // namespace
