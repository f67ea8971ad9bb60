/*
 * Checks the size an aspect ratio fitter gives a child rectangle in each mode, and the limits on
 * its ratio. The fixture builds a 400 by 100 parent holding a 100 by 100 child that carries the
 * fitter, and the expected sizes follow from those numbers. The last test uses the same fixture
 * for something unrelated, the direction and colour of a light.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Mode = AspectRatioFitter::AspectMode;

namespace {

class AspectRatioFitterTest : public testkit::WorldTest {
protected:
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
    AspectRatioFitter* fitter = nullptr;

    void SetUp() override {
        parent = dynamic_cast<RectTransform*>(
            SceneObject::CreateWith<RectTransform>("Parent")->transform());
        parent->SetSizeDelta({400, 100});
        auto* c = SceneObject::CreateWith<RectTransform>("Child");
        child = dynamic_cast<RectTransform*>(c->transform());
        child->SetParent(parent, false);
        child->SetSizeDelta({100, 100});
        fitter = c->AddComponent<AspectRatioFitter>();
    }
};

TEST_F(AspectRatioFitterTest, EachModeSizesTheRectangle) {
    struct Case {
        Mode mode;
        float ratio;
        float width, height;
    };
    // With ratio 2, a width of 400 needs a height of 200. That exceeds the parent's 100, so
    // fitting takes 200 by 100 while enveloping takes 400 by 200. With ratio 8 the width is the
    // limit, giving 400 by 50.
    for (const Case& c :
         {Case{Mode::WidthControlsHeight, 2, 100, 50}, Case{Mode::HeightControlsWidth, 2, 200, 100},
          Case{Mode::FitInParent, 2, 200, 100}, Case{Mode::EnvelopeParent, 2, 400, 200},
          Case{Mode::FitInParent, 8, 400, 50}}) {
        child->SetAnchorMin({0.5f, 0.5f});
        child->SetAnchorMax({0.5f, 0.5f});
        child->SetSizeDelta({100, 100});
        // The rows share one child, so each starts from the same anchors and size. The mode is off
        // while the ratio changes and is set last, so the row's fit starts from 100 by 100.
        fitter->SetAspectMode(Mode::None);
        fitter->SetAspectRatio(c.ratio);
        fitter->SetAspectMode(c.mode);
        EXPECT_FLOAT_EQ(child->rect().width, c.width) << static_cast<int>(c.mode) << " " << c.ratio;
        EXPECT_FLOAT_EQ(child->rect().height, c.height) << static_cast<int>(c.mode);
    }
}

TEST_F(AspectRatioFitterTest, NoneLeavesTheRectangleAndTheRatioIsClamped) {
    // No mode has been set here, so the child keeps its size while the ratio is clamped to the
    // range 0.001 to 1000.
    fitter->SetAspectRatio(0);
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 0.001f);
    fitter->SetAspectRatio(5000);
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 1000.0f);
    EXPECT_FLOAT_EQ(child->rect().width, 100);
    EXPECT_FLOAT_EQ(child->rect().height, 100);
}

TEST_F(AspectRatioFitterTest, ADirectionalLightShinesAlongItsRotation) {
    auto* light = SceneObject::Create("Sun")->AddComponent<Light>();
    EXPECT_EQ(light->type(), LightType::Directional);
    // A quarter turn about x points the light straight down, hence y of -1; the tolerance absorbs
    // rounding in the rotation.
    light->transform()->SetEulerAngles({90, 0, 0});
    Vector3 d = light->Direction();
    EXPECT_NEAR(d.y, -1.0f, 1e-5f);
    light->SetColor({1, 0.5f, 0, 1});
    EXPECT_FLOAT_EQ(light->color().g, 0.5f);
}

}  // namespace
