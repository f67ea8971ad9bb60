// The painting page's controls: the hold button and its sounds, the tool-size slider, the colour
// slider's shades and the staircase grid, driven by simulated touches and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coloring/screen/color_slider.h"
#include "coloring/screen/dynamic_scale_slider.h"
#include "coloring/screen/hold_button.h"
#include "coloring/screen/hold_button_audio_controller.h"
#include "coloring/screen/painting_custom_grid_layout_group.h"
#include "engine/audio/audio_source.h"
#include "engine/content/config_asset.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"

using namespace engine;
using QXV::UI::Coloring::ColorSlider;
using QXV::UI::Coloring::PaintingCustomGridLayoutGroup;

namespace {

// Builds each control under one screen canvas, drives it by simulated touches or by setting slider
// values, and reads back the events, fills, textures and rectangles that result. The derived
// fixtures make the control and record its events, while this base supplies the event system, the
// canvas and the box and touch helpers. The tests follow a simulated touch with Frames before they
// read its effect. Slider values and layout rebuilds are read back at once, with no frame in
// between.
class ScreenControlsTest : public testkit::WorldTest {
protected:
    // These initializers run while the fixture is being constructed, so the event system and the
    // canvas already exist when a derived SetUp calls Box.
    EventSystem* events = Spawn<EventSystem>("EventSystem");
    Canvas* canvas = testkit::ScreenCanvas();

    // A rectangle centred on the screen point `at`, under the canvas.
    RectTransform* Box(const std::string& name, Vector2 at, Vector2 size = {100, 100},
                       Transform* under = nullptr) {
        // A null `under` means the canvas. A nested box is still placed by its screen point, which
        // is why a mask and its button can be given the same `at`.
        return testkit::CentredRect(name, under ? under : canvas->transform(), at, size);
    }
    // Both helpers use finger 0, so a Release ends the touch that the last Press began.
    void Press(Vector2 at) { Input::SimulateTouch(0, TouchPhase::Began, at); }
    void Release(Vector2 at) { Input::SimulateTouch(0, TouchPhase::Ended, at); }
};

// A hold button with a fill mask that records its three events.
class HoldButtonTest : public ScreenControlsTest {
protected:
    const Vector2 at{300, 300};
    HoldButton* button = nullptr;
    Image* mask = nullptr;
    std::vector<std::string> got;

    // The order matters here: the object is switched off before the button is added, so the
    // button's start-up code runs at SetActive(true), when its mask is already set.
    void SetUp() override {
        RectTransform* rt = Box("Hold", at);
        rt->sceneObject()->AddComponent<Image>();
        mask = Box("Mask", at, {100, 100}, rt)->sceneObject()->AddComponent<Image>();
        mask->SetType(Image::Type::Filled);
        // The mask covers the same square as the button. Without this it could take the touch
        // meant for the button's own image.
        mask->SetRaycastTarget(false);
        rt->sceneObject()->SetActive(false);  // the mask is content, there when it is created
        button = rt->sceneObject()->AddComponent<HoldButton>();
        button->SetLoadMask(mask);
        // Starts full on purpose, so that the zero fill seen in the first test can only come from
        // the button.
        mask->SetFillAmount(1);
        rt->sceneObject()->SetActive(true);
        button->OnStartHolding().AddListener([this] { got.push_back("start"); });
        button->OnIncompleteClick().AddListener([this] { got.push_back("incomplete"); });
        button->onClick().AddListener([this] { got.push_back("click"); });
    }
};

TEST_F(HoldButtonTest, AnEarlyReleaseIsIncompleteAndTheMaskEmpties) {
    Frames(1);
    EXPECT_EQ(mask->fillAmount(), 0.0f);  // emptied when the button was made
    Press(at);
    // Three frames of 0.1 s make 0.3 s of the 0.5 s hold, a fill of 0.6. The frame that delivers
    // the touch already counts.
    Frames(3, 0.1f);
    EXPECT_TRUE(button->isLoading());
    EXPECT_NEAR(mask->fillAmount(), 0.3f / 0.5f, 1e-5f);
    Release(at);
    // Even if this frame were counted as held, the total would be 0.4 s, still short of a full
    // hold.
    Frames(1, 0.1f);
    EXPECT_EQ(got, (std::vector<std::string>{"start", "incomplete"}));
    EXPECT_FALSE(button->isLoading());
    EXPECT_EQ(mask->fillAmount(), 0.0f);
}

TEST_F(HoldButtonTest, AFullHoldClicksWhileTheFingerIsDownAndTheReleaseAddsNothing) {
    Frames(1);
    Press(at);
    // Steps of 0.125 s add up exactly in binary, so three give 0.375 s and the fourth lands on 0.5
    // s with no rounding error to delay the click.
    Frames(3, 0.125f);
    EXPECT_EQ(got, (std::vector<std::string>{"start"}));
    Frames(1, 0.125f);  // 0.5 s held
    EXPECT_EQ(got, (std::vector<std::string>{"start", "click"}));
    EXPECT_EQ(mask->fillAmount(), 0.0f);
    // Another 0.625 s with the finger still down is longer than a whole hold, so a button that
    // began again by itself would show a second start and click.
    Frames(5, 0.125f);
    Release(at);
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"start", "click"}));
}

TEST_F(HoldButtonTest, ANonInteractableButtonDoesNotHold) {
    button->SetInteractable(false);
    Frames(1);
    Press(at);
    // Five seconds, ten times the hold, and not even the start event may appear.
    Frames(40, 0.125f);
    Release(at);
    Frames(1);
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(button->isLoading());
}

TEST_F(HoldButtonTest, ItsSoundsStopTheHoldSoundAndPlayTheResult) {
    SceneObject* go = button->sceneObject();
    go->AddComponent<AudioSource>();
    auto* audio = go->AddComponent<Quillmoth::Audio::AudioSourceAsset>();
    // Each clip lasts 5 s while the test runs for under one second, so a sound missing from the
    // list was stopped and did not simply run out.
    auto clip = [] {
        auto* c = ConfigAsset::CreateInstance<AudioClip>();
        c->SetLength(5);
        return c;
    };
    using Asset = Quillmoth::Audio::AudioSourceAsset;
    audio->SetAssets(
        {{"Charge", Asset::AssetType::Loop, false, clip(), nullptr, nullptr, 1},
         {"ClickCompleted", Asset::AssetType::OneShot, false, clip(), nullptr, nullptr, 1},
         {"ClickIncomplete", Asset::AssetType::OneShot, false, clip(), nullptr, nullptr, 1}});
    // Only the id of the hold sound is passed in. The two result sounds are reached through the
    // names in the asset list above.
    go->AddComponent<HoldButtonAudioController>()->SetHoldAudioId("Charge");
    Frames(1);
    // Lists the instances that still have an audio source, in the order the asset keeps them. The
    // names come back in upper case although the assets were given in mixed case.
    auto playing = [audio] {
        std::vector<std::string> names;
        for (const auto& i : audio->AudioSourceInstances())
            if (i.AudioSource) names.push_back(i.name);
        return names;
    };

    // The test starts the loop itself, so what is checked is that the controller stops it when the
    // hold ends.
    audio->Play("Charge");
    Press(at);
    Frames(1, 0.1f);
    Release(at);
    Frames(1, 0.1f);
    EXPECT_EQ(playing(), (std::vector<std::string>{"CLICKINCOMPLETE"}));

    audio->Play("Charge");
    Press(at);
    Frames(5, 0.125f);
    // The finger is never lifted here: 0.625 s is enough for the click. The earlier incomplete
    // sound is still within its 5 s, so it stays in the list ahead of the new one.
    EXPECT_EQ(playing(), (std::vector<std::string>{"CLICKINCOMPLETE", "CLICKCOMPLETED"}));
}

TEST_F(ScreenControlsTest, TheToolSizeHandleGrowsWithTheValue) {
    RectTransform* rt = Box("Size", {400, 300}, {300, 40});
    RectTransform* handle = Box("Handle", {400, 300}, {10, 10}, rt);
    auto* slider = rt->sceneObject()->AddComponent<DynamicScaleSlider>();
    slider->SetScalerHandler(handle);
    slider->SetHandlerSizes(20, 60);
    slider->SetMinValue(0.5f);
    slider->SetMaxValue(3);
    slider->SetValue(1.75f);
    // 1.75 is halfway through 0.5..3, so the side is 20 + 0.5 * 40 = 40. Raising the maximum to
    // 5.5 later puts the value 3 at (3 - 0.5) / 5, again one half.
    EXPECT_EQ(handle->rect().size(), Vector2(40, 40));
    slider->SetValue(3);
    EXPECT_EQ(handle->rect().size(), Vector2(60, 60));
    // A new range with the value unchanged still resizes the handle.
    slider->SetMaxValue(5.5f);
    EXPECT_EQ(handle->rect().size(), Vector2(40, 40));
    // An empty range shows the small side.
    slider->SetMinValue(5.5f);
    // With both ends at 5.5 the range has no width, and a plain division by it would give no
    // usable size.
    EXPECT_EQ(handle->rect().size(), Vector2(20, 20));
}

// A colour slider on a 0..1 slider with the identity curve and five cells.
class ColorSliderTest : public ScreenControlsTest {
protected:
    Slider* slider = nullptr;
    Image* view = nullptr;
    ColorSlider* shades = nullptr;
    std::vector<Color> picked;

    void SetUp() override {
        RectTransform* rt = Box("Shades", {400, 300}, {300, 40});
        slider = rt->sceneObject()->AddComponent<Slider>();
        view = Box("Strip", {400, 300}, {300, 40}, rt)->sceneObject()->AddComponent<Image>();
        shades = rt->sceneObject()->AddComponent<ColorSlider>();
        shades->Configure(slider, view, 5, AnimationCurve::Linear(0, 0, 1, 1));
        // Added after Configure, so `picked` holds only what later calls report.
        shades->ColorPicked.Add([this](const Color& c) { picked.push_back(c); });
    }
    // Allows one step of an 8-bit channel, about 0.004, for colours that went through texture
    // pixels.
    static void ExpectColor(const Color& got, const Color& want) {
        const float byte = 1.0f / 255;
        EXPECT_NEAR(got.r, want.r, byte);
        EXPECT_NEAR(got.g, want.g, byte);
        EXPECT_NEAR(got.b, want.b, byte);
        EXPECT_NEAR(got.a, want.a, byte);
    }
};

TEST_F(ColorSliderTest, ARedStripRunsFromItsTintToItsShadeAndIsReportedAtOnce) {
    slider->SetValue(0);
    shades->SetupColor({1, 0, 0, 1});
    Texture2D* strip = shades->colorSliderTexture();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->width(), 5);
    EXPECT_EQ(strip->height(), 1);
    EXPECT_EQ(strip->filterMode(), FilterMode::Point);
    EXPECT_EQ(strip->wrapMode(), TextureWrapMode::Clamp);
    // The light end is red moved 80% of the way to white, and the dark end is red at a fifth of
    // its strength.
    const Color light(1, 0.8f, 0.8f, 1), red(1, 0, 0, 1), dark(0.2f, 0, 0, 1);
    ExpectColor(strip->GetPixel(0, 0), light);
    // The blends are uneven: 0.2 from light to red here, pure red in cell 2, then 0.2 and 0.6
    // towards dark. Green here is 0.8 - 0.8 * 0.2 = 0.64. The last cell stops short of the full
    // dark colour.
    ExpectColor(strip->GetPixel(1, 0), light + (red - light) * 0.2f);
    ExpectColor(strip->GetPixel(2, 0), red);
    ExpectColor(strip->GetPixel(3, 0), red + (dark - red) * 0.2f);
    ExpectColor(strip->GetPixel(4, 0), red + (dark - red) * 0.6f);
    // The view shows the whole strip, pivot at its lower-left corner.
    ASSERT_NE(view->sprite(), nullptr);
    EXPECT_EQ(view->sprite()->texture(), strip);
    EXPECT_EQ(view->sprite()->rect(), Rect(0, 0, 5, 1));
    EXPECT_EQ(view->sprite()->pivot(), Vector2(0, 0));
    ASSERT_EQ(picked.size(), 1u);
    ExpectColor(picked[0], light);
}

TEST_F(ColorSliderTest, TheHandleReadsTheCellUnderItAndARebuildKeepsItsPlace) {
    shades->SetupColor({0, 0, 1, 1});
    struct Case {
        float value;
        int cell;
    };
    // The cell is the value times five, rounded down: 0.39 gives 1.95, cell 1, while 0.4 is the
    // first value in cell 2. A value of 1 would give 5, past the end, and must stay on cell 4.
    for (Case c : {Case{0.39f, 1}, Case{0.4f, 2}, Case{0.59f, 2}, Case{0.6f, 3}, Case{1, 4}}) {
        SCOPED_TRACE(c.value);
        picked.clear();
        slider->SetValue(c.value);
        ASSERT_EQ(picked.size(), 1u);
        ExpectColor(picked[0], shades->colorSliderTexture()->GetPixel(c.cell, 0));
    }
    picked.clear();
    shades->SetupGrayScale();  // the handle stays on the last cell: grey + 0.6 (black - grey)
    ASSERT_EQ(picked.size(), 1u);
    // The middle grey is 0.5, so the last cell is 0.5 - 0.6 * 0.5 = 0.2.
    ExpectColor(picked[0], Color(0.2f, 0.2f, 0.2f, 1));
}

// Six 50 x 50 cells in three fixed columns, no padding or spacing.
class StaircaseTest : public ScreenControlsTest {
protected:
    RectTransform* rect = nullptr;
    std::vector<RectTransform*> cells;

    // A template, so the plain grid and the staircase get exactly the same set-up. It appends to
    // `cells`, so a test that builds twice must clear the list first.
    template <class Group>
    Group* Build(Vector2 size) {
        rect = Box("Grid", {400, 300}, size);
        auto* group = rect->sceneObject()->AddComponent<Group>();
        group->SetCellSize({50, 50});
        group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        group->SetConstraintCount(3);
        for (int i = 0; i < 6; ++i)
            cells.push_back(Box("Cell" + std::to_string(i), {}, {10, 10}, rect));
        return group;
    }
    // Forces the layout now instead of waiting for a frame, then returns the positions in the
    // order the cells were created.
    std::vector<Vector2> Positions() {
        LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        std::vector<Vector2> out;
        for (auto* c : cells) out.push_back(c->anchoredPosition());
        return out;
    }
};

TEST_F(StaircaseTest, WithoutShiftItIsThePlainGrid) {
    // The cells fill 150 x 100 of a 200 x 150 area, which leaves 50 units spare each way, so the
    // chosen corner really changes the positions.
    Build<PaintingCustomGridLayoutGroup>({200, 150})
        ->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    const std::vector<Vector2> skewed = Positions();
    for (auto* c : cells) Object::DestroyImmediate(c->sceneObject());
    // The pointers are dead after the loop above and must go before the second Build adds its own.
    cells.clear();
    Object::DestroyImmediate(rect->sceneObject());
    Build<GridLayoutGroup>({200, 150})->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(Positions(), skewed);
    EXPECT_EQ(cells[0]->drivenProperties(), DrivenTransformProperties::Anchors |
                                                DrivenTransformProperties::AnchoredPosition |
                                                DrivenTransformProperties::SizeDelta);
}

TEST_F(StaircaseTest, ColumnsStepDownByTheShiftOrByTheRoomLeft) {
    auto* group = Build<PaintingCustomGridLayoutGroup>({150, 200});
    group->SetSkewAxis(GridLayoutGroup::Axis::Vertical);
    group->SetMaxSkewDistance({0, 10});
    // The cells need 100 of the 200 units, so the spare room would allow steps of 50 and the limit
    // of 10 decides. Cell 4, in column 1 and row 1, lands at x 75, y -85.
    std::vector<Vector2> p = Positions();
    // Anchored at the top-left corner, y up: column k sits 10 k lower.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int column = i % 3, row = i / 3;
        EXPECT_FLOAT_EQ(p[i].x, 25 + 50.0f * float(column));
        EXPECT_FLOAT_EQ(p[i].y, -(25 + 50.0f * float(row) + 10.0f * float(column)));
    }
    // 112 high: 12 units spare over two steps makes each step 6; upwards with invertY.
    rect->SetSizeDelta({150, 112});
    group->SetInvertY(true);
    p = Positions();
    EXPECT_FLOAT_EQ(p[1].y - p[0].y, 6);
    EXPECT_FLOAT_EQ(p[2].y - p[0].y, 12);
    // The second row climbs by the same steps, so the rows stay parallel.
    EXPECT_FLOAT_EQ(p[5].y - p[3].y, 12);
}

}  // namespace
