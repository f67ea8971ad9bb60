// The decor: the hose's line, the drifting cloud's rain on taps, the rebuilt mesh, the wheels
// turning by the distance driven and the scrolling texture.
#include "hub/decor/decor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using namespace Tamblin::Hub;
using Tamblin::Effects::TextureScroller;

// Exercises the decor components in a stepped test world. Tests spawn a component on an inactive
// object, fill in its fields and neighbours, then activate the object, so startup finds its
// references already in place. Time then moves with Frames and Seconds, and the outcome is read
// from the line, the particle rate, the mesh, the transforms or the material offset. The log
// inherited from the fixture catches the error for a hose without a line renderer.
class DecorTest : public testkit::WorldTest {};

TEST_F(DecorTest, AHoseOfThreePointsDrawsThirtyOneAndSagsBetweenItsEnds) {
    auto* hose = SpawnInactive<BezierHose>("Hose");
    hose->sceneObject()->AddComponent<LineRenderer>();
    auto* anchor = SceneObject::Create("Tap")->transform();
    anchor->SetPosition({-4, 0, 0});
    hose->transform()->SetPosition({4, 0, 0});
    hose->hoseAnchor = anchor;
    // Activation is what gives the line its 31 positions, so the renderer and the anchor have to
    // be set before it.
    hose->sceneObject()->SetActive(true);
    auto* line = hose->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 31);
    EXPECT_FLOAT_EQ(line->widthMultiplier(), 0.12f);
    // Three seconds let the curve come to rest. Index 0 then lies exactly on the anchor and index
    // 30 on the hose's own object, with 15 as the middle point.
    Seconds(3.0);
    EXPECT_EQ(line->GetPosition(0), Vector3(-4, 0, 0));
    EXPECT_EQ(line->GetPosition(30), Vector3(4, 0, 0));
    EXPECT_GT(line->GetPosition(15).y, 0.5f);  // settled up by 2 x elasticity, toward the sag

    // This hose gets no LineRenderer, so activating it must log an error that carries the object's
    // name.
    SpawnInactive<BezierHose>("Dry")->sceneObject()->SetActive(true);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "BezierHose on 'Dry' needs a line renderer on its object; the hose is not "
                        "drawn"));
}

TEST_F(DecorTest, ACloudWrapsAroundAndRainsUntilTappedOrEightSecondsPass) {
    auto* cloud = SpawnInactive<Cloud2022>("Cloud");
    cloud->rainParticleSystem = SceneObject::Create("Rain")->AddComponent<ParticleSystem>();
    // A thousandth short of the edge at -75, so a single frame of drift crosses it. The cloud
    // reappears at exactly 75, with its height unchanged.
    cloud->transform()->SetPosition({-74.999f, 3, 1});
    cloud->sceneObject()->SetActive(true);
    // Held by reference, so every later check reads the live emission rate rather than a copy.
    auto& rate = cloud->rainParticleSystem->emission().rateOverTime;
    EXPECT_FLOAT_EQ(rate, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(cloud->transform()->position().x, 75.0f);
    EXPECT_FLOAT_EQ(cloud->transform()->position().y, 3.0f);

    cloud->ToggleRainfall();
    EXPECT_FLOAT_EQ(rate, 7.5f);
    // The two waits bracket the eight seconds: still raining at 7.9, dry at 8.1.
    Seconds(7.9);
    EXPECT_TRUE(cloud->IsRaining());
    Seconds(0.2);
    EXPECT_FALSE(cloud->IsRaining());
    EXPECT_FLOAT_EQ(rate, 0.0f);

    cloud->ToggleRainfall();
    Seconds(4.0);
    cloud->ToggleRainfall();  // stopped by hand: the pending stop goes with it
    cloud->ToggleRainfall();
    // The check falls 10 seconds after the first start but only 6 after the last. A stop left over
    // from the first start would come at 8 seconds, 4 into the new rain, and fail it.
    Seconds(6.0);
    EXPECT_TRUE(cloud->IsRaining());
}

TEST_F(DecorTest, TheMeshIsBuiltOnlyIntoAnEmptyFilter) {
    auto* combined = SpawnInactive<CombinedMesh>("Rock");
    auto* filter = combined->sceneObject()->AddComponent<MeshFilter>();
    // Texture coordinates come first, then vertices, then triangle indices. The edges (1,0,0) and
    // (0,1,0) have the cross product (0,0,1), which is the normal expected below.
    combined->SetMeshProperties({{0, 0}, {1, 0}, {0, 1}}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                                {0, 1, 2});
    combined->sceneObject()->SetActive(true);
    ASSERT_NE(filter->sharedMesh(), nullptr);
    EXPECT_EQ(filter->sharedMesh()->vertexCount(), 3);
    ASSERT_EQ(filter->sharedMesh()->normals().size(), 3u);
    EXPECT_EQ(filter->sharedMesh()->normals()[1], Vector3(0, 0, 1));
    EXPECT_EQ(filter->sharedMesh()->bounds().max(), Vector3(1, 1, 0));

    auto* kept = SpawnInactive<CombinedMesh>("Kept");
    auto* keptFilter = kept->sceneObject()->AddComponent<MeshFilter>();
    Mesh* own = Mesh::Create();
    // The filter has its mesh before activation. Comparing pointers afterwards shows that this
    // very mesh was left in place.
    keptFilter->SetSharedMesh(own);
    kept->SetMeshProperties({{0, 0}}, {{0, 0, 0}}, {0});
    kept->sceneObject()->SetActive(true);
    EXPECT_EQ(keptFilter->sharedMesh(), own);
}

TEST_F(DecorTest, WheelsTurnOnceARoundPerCircumferenceForwardAndNotSideways) {
    auto* wheels = SpawnInactive<SpinningWheels>("Truck");
    auto* wheel = SceneObject::Create("Wheel")->transform();
    wheel->SetParent(wheels->transform(), false);
    wheels->wheelTransforms.emplace_back(wheel);
    wheels->sceneObject()->SetActive(true);
    Frames(1);
    // About 2.881 units for this radius. Moving a quarter of that, about 0.720, along the truck's
    // forward axis has to turn the wheel by 90 degrees.
    const float circumference = 2.0f * Mathf::PI * 0.4585274f;
    wheels->transform()->SetPosition({0, 0, circumference / 4});
    Frames(1);
    EXPECT_NEAR(wheel->localEulerAngles().x, 90.0f, 0.05f);
    wheels->transform()->SetPosition({3, 0, circumference / 4});  // sideways
    Frames(1);
    EXPECT_NEAR(wheel->localEulerAngles().x, 90.0f, 0.05f);
    wheels->transform()->SetPosition({3, 0, 0});  // backwards
    Frames(1);
    // Compared as an angle between rotations, because an Euler angle just below zero may read as
    // almost 360 and fail a check against 0.
    EXPECT_NEAR(Quaternion::Angle(wheel->localRotation(), Quaternion::identity()), 0.0f, 0.05f);
}

TEST_F(DecorTest, ATextureScrollingBackwardsWrapsIntoZeroToOne) {
    auto* scroller = SpawnInactive<TextureScroller>("Water");
    auto* renderer = scroller->sceneObject()->AddComponent<Renderer>();
    Material* shared = Material::Create("Engine/AlphaBlend");
    renderer->SetSharedMaterial(shared);
    // After one second the raw offset would be (-0.25, 0.5). Wrapping brings x to 0.75 and leaves
    // y alone.
    scroller->scrollSpeed = {-0.25f, 0.5f};
    scroller->sceneObject()->SetActive(true);
    Seconds(1.0);
    EXPECT_NEAR(scroller->CurrentOffset().x, 0.75f, 0.01f);
    EXPECT_NEAR(scroller->CurrentOffset().y, 0.5f, 0.01f);
    EXPECT_NEAR(renderer->material()->GetTextureOffset("_MainTex").x, 0.75f, 0.01f);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0, 0));  // others keep theirs
}

}  // namespace
