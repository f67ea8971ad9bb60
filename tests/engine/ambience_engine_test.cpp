// The engine parts the level ambience reads: the render phase's visibility pass, the one-clip
// animation component and the spline container.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/camera/camera.h"
#include "engine/curves/spline_container.h"
#include "engine/render/renderer.h"
#include "engine/render/visibility_pass.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class Watcher : public GameBehaviour {
    ENGINE_OBJECT(Watcher, GameBehaviour)
public:
    std::vector<std::string> notices;
    void OnBecameVisible() override { notices.push_back("visible"); }
    void OnBecameInvisible() override { notices.push_back("invisible"); }
};
ENGINE_REGISTER(Watcher, GameBehaviour, "AmbienceEngineTests.Watcher")

class VisibilityPassTest : public testkit::WorldTest {
protected:
    // A camera at the origin looking down +z.
    Camera* MakeCamera(int mask = -1) {
        auto* c = SceneObject::Create("Camera")->AddComponent<Camera>();
        c->SetCullingMask(mask);
        return c;
    }
    Renderer* MakeRenderer(const Vector3& at, int layer = 0) {
        auto* go = SceneObject::Create("Thing");
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<Watcher>();
        return go->AddComponent<Renderer>();
    }
    static std::vector<std::string>& Notices(Renderer* r) {
        return r->sceneObject()->GetComponent<Watcher>()->notices;
    }
};

TEST_F(VisibilityPassTest, ARendererIsVisibleWhileACameraOfItsLayerSeesIt) {
    auto* camera = MakeCamera(~(1 << 5));
    auto* ahead = MakeRenderer({0, 0, 10});
    auto* behind = MakeRenderer({0, 0, -10});
    auto* aside = MakeRenderer({100, 0, 10});
    auto* culled = MakeRenderer({0, 0, 10}, 5);
    auto* beyond = MakeRenderer({0, 0, 2000});
    Frames(1);
    EXPECT_TRUE(ahead->isVisible());
    for (auto* r : {behind, aside, culled, beyond}) EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(Notices(ahead), (std::vector<std::string>{"visible"}));
    EXPECT_TRUE(Notices(behind).empty());

    ahead->transform()->SetPosition({0, 0, -5});  // walks behind the camera
    Frames(2);
    EXPECT_EQ(Notices(ahead), (std::vector<std::string>{"visible", "invisible"}));

    ahead->transform()->SetPosition({0, 0, 5});
    Frames(1);
    ASSERT_TRUE(ahead->isVisible());
    for (auto off : {0, 1, 2}) {  // a disabled camera, renderer or hidden object sees nothing
        camera->SetEnabled(off != 0);
        ahead->SetEnabled(off != 1);
        ahead->sceneObject()->SetActive(off != 2);
        Frames(1);
        EXPECT_FALSE(ahead->isVisible()) << off;
        camera->SetEnabled(true);
        ahead->SetEnabled(true);
        ahead->sceneObject()->SetActive(true);
        Frames(1);
        EXPECT_TRUE(ahead->isVisible()) << off;
    }
}

TEST_F(VisibilityPassTest, SettingVisibilityByHandTurnsThePassOff) {
    MakeCamera();
    auto* seen = MakeRenderer({0, 0, 10});
    auto* hidden = MakeRenderer({0, 0, -10});
    Frames(1);
    ASSERT_TRUE(seen->isVisible());
    hidden->SetIsVisible(true);
    EXPECT_FALSE(VisibilityPass::Current().enabled());
    Frames(3);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_TRUE(seen->isVisible());  // the pass no longer decides
}

TEST(ViewPlanes, ABoxPartlyInsideTheViewIsSeen) {
    // An orthographic-like unit cube: clip = identity.
    auto planes = ViewPlanes::Of(Matrix4x4::identity());
    EXPECT_TRUE(planes.Sees(Bounds({0, 0, 0}, {0, 0, 0})));
    EXPECT_TRUE(planes.Sees(Bounds({1.4f, 0, 0}, {1, 1, 1})));  // reaches in
    EXPECT_FALSE(planes.Sees(Bounds({1.6f, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(planes.Sees(Bounds({0, -3, 0}, {0, 0, 0})));
}

class LegacyAnimationTest : public testkit::WorldTest {};

TEST_F(LegacyAnimationTest, AClipPlaysOnceOrLoopsAndPlayingAnotherReplacesIt) {
    auto* clip = AnimationClip::CreateInstance<AnimationClip>();
    clip->SetLength(0.5f);
    auto* go = SceneObject::Create("Flower");
    auto* animation = go->AddComponent<Animation>();
    EXPECT_FALSE(animation->isPlaying());  // no clip, nothing to start
    EXPECT_FALSE(animation->Play());
    ASSERT_TRUE(animation->Play(clip));
    EXPECT_TRUE(animation->IsPlaying(clip));
    Seconds(0.4);
    EXPECT_TRUE(animation->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(animation->isPlaying());

    clip->SetLoop(true);
    animation->Play();
    Seconds(1.3);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_LT(animation->time(), 0.5f);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

class SplineContainerTest : public testkit::WorldTest {};

TEST_F(SplineContainerTest, PositionsBySpreadParameterInTheContainersSpace) {
    Spline spline;
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f}) spline.knots.push_back({{x, 0, 0}, {}, {}});
    EXPECT_EQ(spline.EvaluatePosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(spline.EvaluatePosition(0.5f), Vector3(1.5f, 0, 0));
    EXPECT_EQ(spline.EvaluatePosition(1), Vector3(3, 0, 0));
    EXPECT_EQ(spline.EvaluatePosition(7), Vector3(3, 0, 0));
    spline.closed = true;  // four segments, the last back home
    EXPECT_EQ(spline.EvaluatePosition(0.875f), Vector3(1.5f, 0, 0));
    EXPECT_EQ(Spline{}.EvaluatePosition(0.5f), Vector3::zero());

    auto* go = SceneObject::Create("Path");
    go->transform()->SetPosition({0, 10, 0});
    auto* container = go->AddComponent<SplineContainer>();
    EXPECT_EQ(container->EvaluatePosition(0.5f), Vector3(0, 10, 0));  // no spline
    container->SetSplines({spline});
    EXPECT_EQ(container->EvaluatePosition(0.25f), Vector3(1, 10, 0));
}

}  // namespace
