// Blend-shape weights of a skinned mesh, set and tweened by index.
#include "engine/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_renderer.h"
#include "tests/kit/world_test.h"

namespace {

class SkinnedMeshRendererTest : public testkit::WorldTest {
protected:
    // Spawned anew for each test, after the base fixture has been built, so no weight carries
    // over.
    engine::SkinnedMeshRenderer* mesh = Spawn<engine::SkinnedMeshRenderer>("Launcher");
};

TEST_F(SkinnedMeshRendererTest, WeightsAreKeptByIndexAndAShapeNeverSetReadsZero) {
    EXPECT_EQ(mesh->GetBlendShapeWeight(3), 0);
    mesh->SetBlendShapeWeight(2, 40);
    EXPECT_EQ(mesh->GetBlendShapeWeight(2), 40);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0);
    EXPECT_THROW(mesh->SetBlendShapeWeight(-1, 1), std::out_of_range);
    EXPECT_THROW(mesh->GetBlendShapeWeight(-1), std::out_of_range);
}

TEST_F(SkinnedMeshRendererTest, AWeightTweensFromWhereItIsAndIsFoundByItsRenderer) {
    mesh->SetBlendShapeWeight(0, 20);
    // From 20 to 60 in one second, linear: half a second gives 20 + 0.5 * 40 = 40. The tolerance
    // allows for time moving in frames.
    engine::TweenBlendShapeWeight(mesh, 0, 60, 1)->SetEase(engine::Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(mesh->GetBlendShapeWeight(0), 40, 1.5f);
    // Finds the tween by its renderer and stops it in place: a further second leaves the weight
    // near 40 instead of 60.
    EXPECT_EQ(engine::Tween::KillTweens(mesh), 1);
    Seconds(1);
    EXPECT_NEAR(mesh->GetBlendShapeWeight(0), 40, 1.5f);
}

}  // namespace
