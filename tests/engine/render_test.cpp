#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class VisibilityProbe : public GameBehaviour {
    ENGINE_OBJECT(VisibilityProbe, GameBehaviour)
public:
    std::vector<std::string> notices;
    void OnBecameVisible() override { notices.push_back("visible"); }
    void OnBecameInvisible() override { notices.push_back("invisible"); }
};
ENGINE_REGISTER(VisibilityProbe, GameBehaviour, "RenderTests.VisibilityProbe")

class RenderTest : public testkit::WorldTest {};

TEST_F(RenderTest, VisibilityChangesNotifyTheBehavioursOfTheRenderersObjectOnce) {
    auto* go = SceneObject::Create("Balloon");
    auto* renderer = go->AddComponent<Renderer>();
    auto* probe = go->AddComponent<VisibilityProbe>();
    auto* other = SceneObject::Create("Elsewhere")->AddComponent<VisibilityProbe>();

    EXPECT_FALSE(renderer->isVisible());
    renderer->SetIsVisible(true);
    renderer->SetIsVisible(true);  // no change, no notice
    renderer->SetIsVisible(false);
    EXPECT_EQ(probe->notices, (std::vector<std::string>{"visible", "invisible"}));
    EXPECT_TRUE(other->notices.empty());
}

TEST_F(RenderTest, ParticleSystemPlaysOnAwakeUntilStopped) {
    auto* ps = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_TRUE(ps->isStopped());

    auto* quiet = SceneObject::Create("Quiet")->AddComponent<ParticleSystem>();
    quiet->main().playOnAwake = false;
    EXPECT_FALSE(quiet->isPlaying());
    quiet->Play();
    EXPECT_TRUE(quiet->isEmitting());
    quiet->Pause();
    EXPECT_TRUE(quiet->isPaused());
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(RenderTest, StopEmittingKeepsPlayingUntilTheLastParticleDies) {
    auto* ps = SceneObject::Create("Smoke")->AddComponent<ParticleSystem>();
    ps->Play();
    ps->SetParticleCount(12);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 12);
    ps->SetParticleCount(0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    ps->SetParticleCount(5);
    ps->Stop();  // the default clears at once
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderTest, ParticleSystemCommandsReachChildSystemsUnlessAskedNotTo) {
    auto* root = SceneObject::Create("Fireworks");
    auto* child = SceneObject::Create("Trail");
    child->transform()->SetParent(root->transform());
    auto* parentPs = root->AddComponent<ParticleSystem>();
    auto* childPs = child->AddComponent<ParticleSystem>();

    parentPs->Stop(false);
    EXPECT_TRUE(parentPs->isStopped());
    EXPECT_TRUE(childPs->isPlaying());
    parentPs->Stop();
    EXPECT_TRUE(childPs->isStopped());
    parentPs->Play();
    EXPECT_TRUE(childPs->isPlaying());
}

TEST_F(RenderTest, LineRendererPositionsFollowTheCount) {
    auto* line = SceneObject::Create("Rope")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    line->SetPositionCount(3);
    line->SetPositions({Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)});
    EXPECT_EQ(line->GetPosition(2), Vector3(3, 0, 0));  // only positionCount points are taken
    line->SetPosition(7, Vector3(9, 9, 9));             // out of range: ignored
    line->SetPositionCount(2);
    std::vector<Vector3> out(5);
    EXPECT_EQ(line->GetPositions(out), 2);
    EXPECT_EQ(out[1], Vector3(2, 0, 0));
    EXPECT_EQ(out[2], Vector3(0, 0, 0));
}

TEST(Texture2DTest, PixelsKeepTheFormatsPrecision) {
    Texture2D rgba(2, 2);
    rgba.SetPixel(0, 0, Color(0.5f, 1.2f, -1.0f, 0.25f));
    Color p = rgba.GetPixel(0, 0);
    EXPECT_FLOAT_EQ(p.r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(p.g, 1.0f);
    EXPECT_FLOAT_EQ(p.b, 0.0f);
    EXPECT_FLOAT_EQ(p.a, 64.0f / 255.0f);

    Texture2D rgb(1, 1, TextureFormat::RGB24);
    rgb.SetPixel(0, 0, Color(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(rgb.GetPixel(0, 0).a, 1.0f);

    Texture2D exact(1, 1, TextureFormat::RGBAFloat);
    exact.SetPixel(0, 0, Color(0.3f, 2.0f, 0, 1));
    EXPECT_FLOAT_EQ(exact.GetPixel(0, 0).g, 2.0f);
}

TEST(Texture2DTest, CoordinatesWrapOrClamp) {
    Texture2D tex(2, 1, TextureFormat::RGBAFloat);
    tex.SetPixels({Color(1, 0, 0, 1), Color(0, 1, 0, 1)});
    EXPECT_EQ(tex.GetPixel(2, 0), Color(1, 0, 0, 1));  // repeat
    EXPECT_EQ(tex.GetPixel(-1, 3), Color(0, 1, 0, 1));
    tex.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(tex.GetPixel(5, -2), Color(0, 1, 0, 1));
    EXPECT_THROW(tex.SetPixels({Color()}), std::invalid_argument);
}

TEST(Texture2DTest, ApplyUploadsTheCpuPixels) {
    Texture2D tex(1, 1);
    tex.SetPixel(0, 0, Color::white());
    EXPECT_TRUE(tex.uploadedPixels().empty());
    tex.Apply();
    tex.SetPixel(0, 0, Color::black());
    ASSERT_EQ(tex.uploadedPixels().size(), 1u);
    EXPECT_EQ(tex.uploadedPixels()[0], Color::white());
    tex.Apply(false, true);
    EXPECT_THROW(tex.GetPixel(0, 0), std::logic_error);
}

}  // namespace
