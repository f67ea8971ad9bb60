// The sky's gradient values and its blend between sub-scenes' colours, and the fader's cover
// through a slide, driven by the carousel's code events.
#include "hub/effects/sky_and_fader.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/skybox.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "hub/carousel/transition_system.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Effects::SkyGradientTransitionController;
using Tamblin::Effects::TransitionsFader;
using Tamblin::Hub::TransitionSystem;
using Tamblin::Materials::GradientSkyboxMaterial;

// Supplies a carousel used purely as a source of events and a sky camera to watch the result on.
// Raising the events by hand fixes the progress value exactly, so no real slide has to be stepped.
class SkyAndFaderTest : public testkit::WorldTest {
protected:
    // A carousel that never wakes: only its events are raised here.
    TransitionSystem* Carousel() {
        auto* go = SceneObject::Create("Carousel");
        go->SetActive(false);
        return go->AddComponent<TransitionSystem>();
    }
    // The camera starts on a solid colour so that a test can see the material switch it to the
    // skybox. The Skybox component is added first and kept in the field, to check later that it
    // received the same material.
    GradientSkyboxMaterial* Sky() {
        auto* go = SceneObject::Create("Sky Camera");
        go->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
        skybox = go->AddComponent<Skybox>();
        return go->AddComponent<GradientSkyboxMaterial>();
    }
    Skybox* skybox = nullptr;
};

TEST_F(SkyAndFaderTest, TheSkyMaterialIsMadeOnceAndItsPositionsStayApart) {
    auto* sky = Sky();
    Material* material = sky->SkyMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shaderName(), BuiltinShaders::kGradientSkybox);
    EXPECT_EQ(skybox->material(), material);
    EXPECT_EQ(sky->GetComponent<Camera>()->clearFlags(), CameraClearFlags::Skybox);
    EXPECT_EQ(material->GetColor("_TopColor"), Color::black());
    EXPECT_FLOAT_EQ(material->GetFloat("_StartBottom"), 1.1f);

    // The two positions keep a gap of 0.001. The bottom still starts at 1.1, so a top end of 1.5
    // is held to 1.1 - 0.001 = 1.099.
    sky->SetTopColorEndPosition(1.5f);
    EXPECT_NEAR(sky->TopColorEndPosition(), 1.099f, 1e-6f);
    sky->SetTopColorEndPosition(0.9f);
    // The gap also holds from the other side: with the top ending at 0.9, a bottom start of 0.5 is
    // raised to 0.901.
    sky->SetBottomColorStartPosition(0.5f);
    EXPECT_NEAR(sky->BottomColorStartPosition(), 0.901f, 1e-6f);
    // Set as a pair, the top wins: 1.2 is taken although the old bottom start was 0.901, and the
    // bottom is pushed up to 1.201 instead of the requested 1.0.
    sky->SetPositions(1.2f, 1.0f);
    EXPECT_FLOAT_EQ(sky->TopColorEndPosition(), 1.2f);
    EXPECT_NEAR(sky->BottomColorStartPosition(), 1.201f, 1e-6f);
    EXPECT_NEAR(material->GetFloat("_StartBottom"), 1.201f, 1e-6f);
    // Both positions are also kept within 0 to 2, so -1 becomes 0 and 3 becomes 2.
    sky->SetPositions(-1.0f, 3.0f);
    EXPECT_FLOAT_EQ(sky->TopColorEndPosition(), 0.0f);
    EXPECT_FLOAT_EQ(sky->BottomColorStartPosition(), 2.0f);
    EXPECT_EQ(sky->SkyMaterial(), material);
}

TEST_F(SkyAndFaderTest, TheSkyBlendsToTheTargetsColoursAndHoldsOutsideTheRange) {
    auto* carousel = Carousel();
    auto* sky = Sky();
    sky->SetColors(Color::black(), Color::white());
    auto* go = SceneObject::Create("Sky Blend");
    // Kept inactive until its references are filled in, so the controller wakes with a carousel to
    // listen to.
    go->SetActive(false);
    auto* blend = go->AddComponent<SkyGradientTransitionController>();
    blend->transitionSystem = carousel;
    blend->skyMaterial = sky;
    blend->skyColorsInSceneOrder = {{Color::red(), Color::blue()},
                                    {Color::white(), Color::black()}};
    go->SetActive(true);

    // The blend runs from the sky's present black and white to entry 1, white and black. At 0.25
    // the top has come a quarter of the way up to 0.25 and the bottom has fallen to 0.75.
    carousel->OnTransitionTo.Invoke(1);
    carousel->OnTransitionProgress.Invoke(0.25f);
    EXPECT_NEAR(sky->TopColor().r, 0.25f, 1e-6f);
    EXPECT_NEAR(sky->BottomColor().g, 0.75f, 1e-6f);
    carousel->OnTransitionProgress.Invoke(-0.4f);
    EXPECT_EQ(sky->TopColor(), Color::black());
    carousel->OnTransitionProgress.Invoke(1.4f);
    EXPECT_EQ(sky->TopColor(), Color::white());
    carousel->OnTransitionTo.Invoke(0);  // from wherever the sky stands
    // No progress was raised for this target, so completion alone has to put the final colours in
    // place.
    carousel->OnSceneChangeCompleted.Invoke();
    EXPECT_EQ(sky->TopColor(), Color::red());
    EXPECT_EQ(sky->BottomColor(), Color::blue());

    Object::Destroy(go);
    Frames(1);
    carousel->OnSceneChangeCompleted.Invoke();  // no listener left
}

TEST_F(SkyAndFaderTest, TheFaderCoversTheMiddleOfASlideOnly) {
    // Alpha climbs in a straight line from -0.01 at the ends to 1.3 in the middle: at 0.25 it is
    // -0.01 + 1.31 / 2 = 0.645.
    for (auto [p, alpha] : {std::pair{0.0f, -0.01f}, {0.5f, 1.3f}, {1.0f, -0.01f}, {0.25f, 0.645f}})
        EXPECT_NEAR(TransitionsFader::AlphaAt(p, 0.5f), alpha, 1e-5f) << p;
    // Full cover begins where the line passes 1, at 0.5 * 1.01 / 1.31, about 0.3855, so 0.38 falls
    // just short and 0.39 just beyond.
    EXPECT_LT(TransitionsFader::AlphaAt(0.38f, 0.5f), 1.0f);
    EXPECT_GT(TransitionsFader::AlphaAt(0.39f, 0.5f), 1.0f);

    auto* carousel = Carousel();
    auto* image = SceneObject::Create("Fade")->AddComponent<Image>();
    auto* go = SceneObject::Create("Fader");
    go->SetActive(false);
    auto* fader = go->AddComponent<TransitionsFader>();
    fader->fadeImage = image;
    fader->transitionSystem = carousel;
    fader->fadeColor = Color(0.2f, 0.4f, 0.6f, 1.0f);
    go->SetActive(true);
    EXPECT_FALSE(image->enabled());
    carousel->OnSceneChanged.Invoke();
    EXPECT_TRUE(image->enabled());
    carousel->OnTransitionProgress.Invoke(0.5f);
    // The alpha reaches the image without being cut to 1, while the other channels keep the fade
    // colour.
    EXPECT_FLOAT_EQ(image->color().a, 1.3f);
    EXPECT_FLOAT_EQ(image->color().g, 0.4f);
    carousel->OnSceneChangeCompleted.Invoke();
    EXPECT_FALSE(image->enabled());
}

}  // namespace
