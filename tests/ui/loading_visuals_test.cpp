/*
 * Steps the loading screen's moving parts frame by frame and reads back their scales, positions,
 * colours and material offsets. It covers the puffing clouds, the plane that spawns them, the
 * floating head, the two scene reveals and the scrolling load bar. A reveal is a stream that gives
 * one true and completes when its fade is done, or fails at once when it cannot run. Values change
 * once a frame, so checks made in mid-movement allow for a frame or two.
 */
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <vector>

#include "engine/app/quality_settings.h"
#include "engine/content/resources.h"
#include "engine/core/errors.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/rx/rx.h"
#include "engine/scene/transform.h"
#include "tests/ui/ui_test.h"
#include "ui/loading/animated_loadbar.h"
#include "ui/loading/cloud_spawn.h"
#include "ui/loading/plane_animation.h"
#include "ui/loading/pommo_head_loading.h"
#include "ui/loading/scene_reveal_transition.h"

namespace {

using namespace Tamblin::UI;

class LoadingVisualsTest : public uitest::UiTest {
protected:
    CloudSpawn* Cloud(const std::string& name = "Cloud") {
        auto* cloud = Spawn<CloudSpawn>(name);
        Frames(1);  // started: hidden until spawned
        return cloud;
    }
    // Reads x alone, as the measure of the whole scale.
    static float ScaleOf(CloudSpawn* cloud) { return cloud->transform()->localScale().x; }
};

TEST_F(LoadingVisualsTest, ACloudPopsUpShrinksBackAndHides) {
    auto* cloud = Cloud();
    EXPECT_FALSE(cloud->sceneObject()->activeSelf());
    cloud->Spawn();
    EXPECT_TRUE(cloud->sceneObject()->activeSelf());
    float largest = 0;
    double peakedAt = 0;
    // Sixty frames make one second. The loop keeps the largest scale and the time it was first
    // reached, since the peak falls between two checks.
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        if (ScaleOf(cloud) > largest) {
            largest = ScaleOf(cloud);
            peakedAt = frame * kFrame;
        }
    }
    EXPECT_NEAR(largest, 0.26f, 1e-4f);
    // The cloud grows for about 0.3 s; the tolerance is a little over two frames of 1/60 s.
    EXPECT_NEAR(peakedAt, 0.3, 0.04);
    EXPECT_GT(ScaleOf(cloud), 0.1f);  // 1 s: still shrinking
    Seconds(0.2);
    // The scale stays at 0.1 after the cloud hides; it does not go down to 0.
    EXPECT_NEAR(ScaleOf(cloud), 0.1f, 1e-4f);
    EXPECT_FALSE(cloud->sceneObject()->activeSelf());
}

TEST_F(LoadingVisualsTest, ACloudSpawnedShrinkingOnlyShrinks) {
    auto* cloud = Cloud();
    cloud->startScaleDirection = true;
    cloud->Spawn();
    float largest = 0;
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        largest = std::max(largest, ScaleOf(cloud));
    }
    // Growing is skipped, so the scale never passes the 0.1 that a full pop ends on, far below the
    // peak of 0.26.
    EXPECT_NEAR(largest, 0.1f, 1e-4f);
    EXPECT_TRUE(cloud->sceneObject()->activeSelf());  // 0.83 s: still shrinking
    // That makes 0.93 s in all, against more than 1 s for a cloud that grows first.
    Seconds(0.1);
    EXPECT_FALSE(cloud->sceneObject()->activeSelf());
}

// Puffs come at 0.8 s of plane time and every 1.3 s after; each burst of speed makes the plane
// time run ahead of the clock, so the clock sees the later puffs early.
TEST_F(LoadingVisualsTest, ThePlanePuffsItsCloudsInOrderAndOnlyThoseItHas) {
    // Cloud lets a frame pass, so both are hidden before the plane exists. One still active would
    // be taken for a puff in the first frame below.
    std::vector<CloudSpawn*> clouds{Cloud("A"), Cloud("B")};
    auto* plane = engine::SceneObject::Create("Plane")->AddComponent<PlaneAnimation>();
    for (auto* c : clouds) plane->cloudSprites.emplace_back(c);
    std::vector<std::optional<double>> firstSeen(clouds.size());
    double clock = 0;
    // Four seconds take the plane past its third puff, due at 0.8 + 2 x 1.3 = 3.4 s of plane time.
    // With two clouds in the list there is none to spawn for it, and the plane must carry on.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Frames(1);
        clock += kFrame;
        for (std::size_t i = 0; i < clouds.size(); ++i)
            if (!firstSeen[i] && clouds[i]->sceneObject()->activeSelf()) firstSeen[i] = clock;
    }
    ASSERT_TRUE(firstSeen[0] && firstSeen[1]);
    EXPECT_NEAR(*firstSeen[0], 0.8, 0.05);
    // 1.3 s of plane time after the first puff, 0.21 s of it gained in the burst.
    EXPECT_NEAR(*firstSeen[1], 0.8 + 1.3 - 0.21, 0.05);
    // Half a turn about the view axis by 2 s of plane time.
    EXPECT_GT(plane->transform()->eulerAngles().z, 0.0f);
}

// Adds a head with three faces to the loading fixture. The loader sits on an object of its own, so
// the head can be switched off while the loader keeps running.
class HeadTest : public LoadingVisualsTest {
protected:
    void SetUp() override {
        auto* pivot = engine::SceneObject::CreateWith<engine::RectTransform>("Head");
        headPivot = static_cast<engine::RectTransform*>(pivot->transform());
        // The rest position is not the origin, so a test can tell floating around it from floating
        // around zero.
        headPivot->SetAnchoredPosition({5, 40});
        for (int i = 0; i < 3; ++i) {
            auto* face = engine::SceneObject::Create("Face");
            face->transform()->SetParent(headPivot, false);
            faces.push_back(face->AddComponent<engine::Image>());
        }
        head = engine::SceneObject::Create("Loader")->AddComponent<PommoHeadLoading>();
        head->headPivot = headPivot;
        for (auto* f : faces) head->loadingFaces.emplace_back(f);
        // The pivot and the faces must be set before this frame, in which the loader starts.
        Frames(1);
    }

    engine::RectTransform* headPivot = nullptr;
    std::vector<engine::Image*> faces;
    PommoHeadLoading* head = nullptr;
};

TEST_F(HeadTest, OneFaceShowsAndEachFloatingRoundPicksANewAmplitude) {
    int shown = 0;
    for (auto* f : faces) shown += f->sceneObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    std::vector<float> amplitudes{head->FloatAmplitude()};
    float lowest = 40;
    // Three rounds end at 7.8 s and the fourth has begun by 8 s, which gives four amplitudes, the
    // first being read before the loop.
    for (int frame = 0; frame < 60 * 8; ++frame) {  // three rounds of 2.6 s, and a part
        Frames(1);
        lowest = std::min(lowest, headPivot->anchoredPosition().y);
        if (head->FloatAmplitude() != amplitudes.back())
            amplitudes.push_back(head->FloatAmplitude());
    }
    ASSERT_EQ(amplitudes.size(), 4u);
    for (float amplitude : amplitudes) {
        EXPECT_GE(amplitude, -16.0f);
        EXPECT_LE(amplitude, -14.0f);
    }
    // Even the smallest amplitude, 14, takes the head down to 26. The limit of 26.5 leaves half a
    // unit for frames that miss the lowest point.
    EXPECT_LT(lowest, 40 - 13.5f);  // it sinks first
    EXPECT_EQ(headPivot->anchoredPosition().x, 5.0f);
}

TEST_F(HeadTest, TheLoopsEndAfterTheRoundInWhichTheHeadWentInactive) {
    // One second is well inside the first round of 2.6 s, so the head goes inactive while it is
    // away from its rest position.
    Seconds(1);
    headPivot->sceneObject()->SetActive(false);
    Seconds(6);  // both rounds have ended by now
    // The round under way runs to its end and brings the head back to rest, though the head is
    // inactive.
    EXPECT_EQ(headPivot->anchoredPosition(), engine::Vector2(5, 40));
    headPivot->sceneObject()->SetActive(true);
    Seconds(1);
    // Switching the head on again does not restart the loops; neither the position nor the tilt
    // moves any more.
    EXPECT_EQ(headPivot->anchoredPosition(), engine::Vector2(5, 40));
    EXPECT_NEAR(headPivot->localEulerAngles().z, 0.0f, 1e-4f);
}

// What a reveal's stream has told its subscriber: the values in order, then either its completion
// or a refusal.
struct Outcome {
    std::vector<bool> values;
    bool completed = false;
    bool refused = false;
};

// Returns a copy of what arrived during Subscribe, so it suits a stream that fails at once. For a
// reveal that takes time, keep the shared outcome instead, as the tests below do: this copy would
// not see later values.
Outcome Watch(const engine::rx::ObservablePtr<bool>& stream) {
    // Shared by the callbacks, which may be held by the stream after this function has returned.
    auto outcome = std::make_shared<Outcome>();
    stream->Subscribe([outcome](bool v) { outcome->values.push_back(v); },
                      [outcome](std::exception_ptr e) {
                          try {
                              // Only an invalid operation counts as a refusal. Another exception
                              // leaves the handler and is not recorded as one.
                              std::rethrow_exception(e);
                          } catch (const engine::InvalidOperationException&) {
                              outcome->refused = true;
                          }
                      },
                      [outcome] { outcome->completed = true; });
    return *outcome;
}

TEST_F(LoadingVisualsTest, TheMaterialRevealRaisesItsAmountOverASecond) {
    engine::QualitySettings::SetQualityLevel(3);
    auto* reveal = Spawn<SceneRevealTransition>("Reveal");
    Frames(1);
    auto* material = engine::Material::Create("Hidden/Reveal");
    reveal->SetEffectMaterial(material, true);
    // The amount is set as soon as the material is given, before a reveal starts.
    EXPECT_EQ(material->GetFloat("_Amount"), -0.25f);

    auto outcome = std::make_shared<Outcome>();
    reveal->RevealScene()->Subscribe([outcome](bool v) { outcome->values.push_back(v); },
                                     [outcome] { outcome->completed = true; });
    Seconds(0.5);
    // The amount goes from -0.25 to 1, a way of 1.25, so half a second brings it to 0.375. One
    // frame adds about 0.02, which the tolerance covers.
    EXPECT_NEAR(material->GetFloat("_Amount"), -0.25f + 1.25f * 0.5f, 0.03f);
    EXPECT_FALSE(outcome->completed);
    Seconds(0.6);
    EXPECT_EQ(material->GetFloat("_Amount"), 1.0f);
    EXPECT_EQ(outcome->values, std::vector<bool>{true});
    EXPECT_TRUE(outcome->completed);

    // Switched off: the material stays and the next reveal is refused.
    auto* other = engine::Material::Create("Hidden/Reveal");
    reveal->SetEffectMaterial(other, false);
    // A call with false must leave the earlier material in place, not take the new one.
    EXPECT_EQ(reveal->transitionMaterial.get(), material);
    EXPECT_TRUE(Watch(reveal->RevealScene()).refused);
}

TEST_F(LoadingVisualsTest, AtTheLowestQualityTheMaterialRevealIsOffAndRefused) {
    engine::QualitySettings::SetQualityLevel(0);
    auto* reveal = Spawn<SceneRevealTransition>("Reveal");
    Frames(1);
    // The component switches itself off in its first frame, which is why a frame passes before
    // this check.
    EXPECT_FALSE(reveal->enabled());
    auto outcome = Watch(reveal->RevealScene());
    EXPECT_TRUE(outcome.refused);
    EXPECT_TRUE(outcome.values.empty());
}

TEST_F(LoadingVisualsTest, TheImageRevealFadesItsOverlayOutUnlessItIsInactive) {
    auto* reveal = Spawn<ImageSceneRevealTransition>("Reveal");
    auto* image = reveal->sceneObject()->AddComponent<engine::Image>();
    // The colour parts differ from 0 and 1, so a fade that touched more than the alpha would show.
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    reveal->transitionImage = image;
    auto outcome = std::make_shared<Outcome>();
    reveal->RevealScene()->Subscribe([outcome](bool v) { outcome->values.push_back(v); });
    Seconds(0.5);
    EXPECT_NEAR(image->color().a, 0.5f, 0.03f);
    EXPECT_EQ(image->color().r, 0.2f);
    Seconds(0.6);
    EXPECT_NEAR(image->color().a, 0.0f, 1e-6f);
    EXPECT_EQ(outcome->values, std::vector<bool>{true});

    // The reveal and its image share this object, so both go inactive. The stream then fails and
    // does not wait for a fade that could not run.
    reveal->sceneObject()->SetActive(false);
    EXPECT_TRUE(Watch(reveal->RevealScene()).refused);
}

// The bar's offset slides by frame time x speed and wraps into [0, 1] either way; the image's
// material carries it, and an image without one scrolls nothing.
TEST_F(LoadingVisualsTest, TheLoadBarScrollsItsMaterialsMainTextureAndWraps) {
    struct Case {
        float speed;
        double seconds;
        float x;
    } cases[] = {{0.05f, 10, 0.5f}, {0.05f, 25, 0.25f}, {-0.05f, 5, 0.75f}};
    // An offset of 0.05 x 25 = 1.25 wraps to 0.25, and -0.05 x 5 = -0.25 wraps to 0.75. Each case
    // makes its own material, so its offset starts from 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " for " << c.seconds << " s");
        auto* bar = Spawn<AnimatedLoadbar>("Bar");
        auto* image = bar->sceneObject()->AddComponent<engine::Image>();
        image->SetMaterial(engine::Material::Create("UI/Default"));
        bar->loadBar = image;
        bar->animationSpeed = c.speed;
        Seconds(c.seconds);
        EXPECT_NEAR(image->material()->mainTextureOffset().x, c.x, 1e-4f);
        EXPECT_EQ(image->material()->mainTextureOffset().y, 0.0f);
        engine::Object::DestroyImmediate(bar->sceneObject());
    }

    auto* bare = Spawn<AnimatedLoadbar>("Bare");
    bare->loadBar = bare->sceneObject()->AddComponent<engine::Image>();
    Seconds(1);
    // The component counts its offset on without a material, here at its default speed of 0.05 a
    // second, and logs no error for it.
    EXPECT_NEAR(bare->Offset().x, 0.05f, 1e-4f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

// The loading scene's bar scrolls while it is shown (during a download).
TEST_F(LoadingVisualsTest, TheLoadingScenesBarScrollsItsStripes) {
    MountShippedContent();
    ASSERT_TRUE(LoadContentScene("SCN_LoadingScene").IsValid()) << log.Dump();
    auto* canvas = engine::SceneObject::Find("LoadingCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* barTransform = canvas->transform()->Find("LoadBar");  // hidden until a download
    ASSERT_NE(barTransform, nullptr);
    auto* bar = barTransform->sceneObject();
    auto* loadbar = bar->GetComponent<AnimatedLoadbar>();
    ASSERT_NE(loadbar, nullptr);
    ASSERT_TRUE(loadbar->loadBar);
    // The bar uses the loaded material itself and not a copy, so scrolling changes the shared
    // asset and the offset can be read from this pointer.
    engine::Material* stripes = loadbar->loadBar->material();
    ASSERT_EQ(stripes, engine::Resources::Load<engine::Material>("UI/Loading/LoadBarStripes"));
    // The bar is hidden in the scene and must be shown first; ten seconds at 0.05 then give 0.5.
    bar->SetActive(true);
    Seconds(10);
    EXPECT_NEAR(stripes->mainTextureOffset().x, 0.5f, 1e-3f);
}

}  // namespace
