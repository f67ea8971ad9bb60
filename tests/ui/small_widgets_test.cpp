// Small controls: holding, opening links, popping in, invisible touch areas, the number box and
// the screen-fitting components.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/random/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "tests/ui/widgets_test.h"
#include "ui/widgets/animate_in.h"
#include "ui/widgets/base_time_picker_number_box.h"
#include "ui/widgets/canvas_size_adjuster.h"
#include "ui/widgets/clickable_image.h"
#include "ui/widgets/long_click_button.h"
#include "ui/widgets/new_content_badge.h"
#include "ui/widgets/non_drawing_graphic.h"
#include "ui/widgets/ratio_to_scale_component.h"
#include "ui/widgets/url_opener.h"

namespace {

using engine::Vector2;
using namespace Tamblin::UI;

class SmallWidgetsTest : public uitest::WidgetsTest {};

TEST_F(SmallWidgetsTest, LongClickFinishesWhileHeldAndEveryReleaseBeforeTheTimeIsIncomplete) {
    const Vector2 at{400, 400};
    auto* image = Box("Hold", MakeCanvas(), at);
    image->SetType(engine::Image::Type::Filled);
    auto* button = image->sceneObject()->AddComponent<LongClickButton>();
    button->holdTime = 1;
    button->fillImage = image;
    int finished = 0, incomplete = 0;
    button->OnClickFinished.AddListener([&] { ++finished; });
    button->OnClickIncomplete.AddListener([&] { ++incomplete; });

    Down(at);
    Seconds(0.4);
    // The fill shows the share of the hold time that has passed, 0.4 s of 1 s. The tolerance
    // allows for time moving in whole frames.
    EXPECT_NEAR(image->fillAmount(), 0.4f, 0.03f);
    Up(at);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(image->fillAmount(), 0.0f);

    Down(at);
    // The second press starts from zero: the 0.4 s of the first one does not count towards it.
    Seconds(1.0);
    EXPECT_EQ(finished, 1);  // the finger is still down
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    Up(at);
    // The release after a finished hold is reported as incomplete too, so a listener to both
    // events hears both for one full press.
    EXPECT_EQ(incomplete, 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(SmallWidgetsTest, LinksOpenUngatedEvenWhenEmpty) {
    const Vector2 at{400, 400};
    auto* image = Box("Link", MakeCanvas(), at)->sceneObject()->AddComponent<ClickableImage>();
    image->URL = "https://example.com/legal";
    Down(at);  // the press opens it
    Up(at);
    // An empty address is not filtered out: the press passes it on, and it shows up as the empty
    // second entry below.
    image->URL.clear();
    Down(at);
    Up(at);
    auto* opener = Spawn<URLOpenener>("Opener");
    opener->url = "mailto:help@example.com";
    opener->OpenURL();
    EXPECT_EQ(
        engine::Application::openedUrls(),
        (std::vector<std::string>{"https://example.com/legal", "", "mailto:help@example.com"}));
}

TEST_F(SmallWidgetsTest, AnInvisibleTouchAreaTakesPressesButNeverAsksToBeRedrawn) {
    const Vector2 at{400, 400};
    auto* area =
        Rectangle("Area", MakeCanvas(), at)->sceneObject()->AddComponent<NonDrawingGraphic>();
    // On an ordinary graphic these two calls would mark the vertices and the material for a
    // rebuild; here both flags must stay clear.
    area->SetAllDirty();
    area->SetColor(engine::Color::red());
    EXPECT_FALSE(area->verticesDirty());
    EXPECT_FALSE(area->materialDirty());
    // The link sits on the same object and adds no picture of its own to press, so a press that
    // opens it shows that the invisible area still receives touches.
    auto* link = area->sceneObject()->AddComponent<ClickableImage>();
    link->URL = "https://example.com";
    Down(at);
    EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
}

TEST_F(SmallWidgetsTest, AnimateInOvershootsToItsTargetAndANewRunRestarts) {
    auto* pop = Spawn<AnimateIn>("Pop");
    // Enabled at creation: the first step is at the start scale.
    EXPECT_NEAR(pop->transform()->localScale().x, 0.67f, 1e-5f);
    float largest = 0;
    // The largest scale is kept on the way, because the overshoot lies mid-run and is gone again
    // by the end.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        largest = std::max(largest, pop->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.03f);  // 0.67 + 0.33 x the back-out peak of about 1.1
    EXPECT_EQ(pop->transform()->localScale().x, 1.0f);

    // Disabled and enabled mid-run: the old run stops quietly, the new one starts over.
    pop->SetEnabled(false);
    pop->SetEnabled(true);
    Frames(5);
    // Five frames into the run the scale has left 0.67, so reading 0.67 after this second switch
    // shows a restart and not a run carried on.
    pop->SetEnabled(false);
    pop->SetEnabled(true);
    EXPECT_NEAR(pop->transform()->localScale().x, 0.67f, 1e-5f);
    // Ending at exactly 1 also shows that no stopped run is still writing to the scale.
    Seconds(0.5);
    EXPECT_EQ(pop->transform()->localScale().x, 1.0f);
}

TEST_F(SmallWidgetsTest, AnimateInCancelsItsAffectorsScaleAndZeroDurationIsAtOnce) {
    auto* affector = engine::SceneObject::CreateWith<engine::RectTransform>("Affector");
    // The affector's scale is divided out: a factor of 2 turns the target 1 into 0.5 and the start
    // 0.67 into 0.335.
    affector->transform()->SetLocalScale({2, 2, 2});
    engine::SceneObject* go = engine::SceneObject::Create("Pop");
    // The run starts when the component is enabled, so the object stays inactive until the
    // affector is assigned.
    go->SetActive(false);
    auto* pop = go->AddComponent<AnimateIn>();
    pop->localScaleAffector = RectOf(affector->transform());
    go->SetActive(true);
    EXPECT_NEAR(go->transform()->localScale().x, 0.335f, 1e-5f);
    Seconds(0.5);
    EXPECT_EQ(go->transform()->localScale().x, 0.5f);

    // With no duration, enabling sets the target scale at once. A normal run would read 0.335
    // here, as no frame passes before the check.
    pop->duration = 0;
    pop->SetEnabled(false);
    pop->SetEnabled(true);
    EXPECT_EQ(go->transform()->localScale().x, 0.5f);
}

// A box counting up and down with its digit as its text.
class DigitBox : public BaseTimePickerNumberBox {
public:
    void OnChange(int direction) override {
        // SetValue is not told a direction, so the base class hears it first; the roll that
        // SetValue starts can then come in from the right side.
        BaseTimePickerNumberBox::OnChange(direction);
        SetValue(Value() + direction);
    }
    std::string GetDisplayValue(int value) override { return std::to_string(value); }
};

TEST_F(SmallWidgetsTest, TheNumberBoxRollsItsDigitInAndDropsWritesDuringARoll) {
    engine::Canvas* canvas = MakeCanvas();
    auto* display = Rectangle("Display", canvas, {500, 500}, {80, 60})
                        ->sceneObject()
                        ->AddComponent<engine::Text>();
    auto* rolling = Rectangle("Rolling", canvas, {500, 500}, {80, 60})
                        ->sceneObject()
                        ->AddComponent<engine::Text>();
    auto* plus = Box("Plus", canvas, {700, 500})->sceneObject()->AddComponent<engine::Button>();
    auto* minus = Box("Minus", canvas, {300, 500})->sceneObject()->AddComponent<engine::Button>();
    engine::SceneObject* go = engine::SceneObject::Create("Box");
    // The buttons and texts are assigned while the object is inactive, so the box finds them when
    // it wakes.
    go->SetActive(false);
    auto* box = go->AddComponent<DigitBox>();
    box->plusButton = plus;
    box->minusButton = minus;
    box->displayText = display;
    box->animationText = rolling;
    go->SetActive(true);
    // The resting height is read before any roll, as the reference for the side a digit enters
    // from and for where the display must end up.
    const float y = display->transform()->localPosition().y;

    Down({700, 500});
    Up({700, 500});  // the click: plus, the new digit comes up from below
    EXPECT_TRUE(box->isAnimating);
    EXPECT_EQ(rolling->text(), "1");
    EXPECT_LT(rolling->transform()->localPosition().y, y);
    // A roll in progress refuses the write altogether and does not queue it: the value below is 1,
    // and 7 never appears.
    box->SetValue(7);  // during the roll: lost
    Seconds(0.2);
    EXPECT_FALSE(box->isAnimating);
    EXPECT_EQ(box->Value(), 1);
    EXPECT_EQ(display->text(), "1");
    // At the end of the roll the display takes over the new digit and the rolling text is emptied,
    // so the digit is not shown twice.
    EXPECT_EQ(rolling->text(), "");
    EXPECT_NEAR(display->transform()->localPosition().y, y, 1e-3f);

    box->OnChange(-1);  // minus comes down from above
    EXPECT_GT(rolling->transform()->localPosition().y, y);
    Seconds(0.2);
    EXPECT_EQ(display->text(), "0");

    // Disabled, the buttons call nothing; inactive, a write is only stored.
    go->SetActive(false);
    // The plus button itself is still active, so the value staying at 0 shows that the inactive
    // box no longer listens to it.
    Down({700, 500});
    Up({700, 500});
    EXPECT_EQ(box->Value(), 0);
    box->SetValue(4);
    EXPECT_EQ(box->Value(), 4);
    // The stored 4 does not reach the display, which still shows the digit of the last roll.
    EXPECT_EQ(display->text(), "0");
}

TEST_F(SmallWidgetsTest, CanvasHeightByThePhysicalScreenHeight) {
    struct Case {
        float dpi;
        int height;
        int canvasHeight;
    } cases[] = {
        {400, 1000, 1000},   // 2.5 inches
        {216, 1080, 1536},   // 5 inches
        {135, 1080, 2048},   // 8 inches
        {0, 1080, 1536},     // no dpi reported
        {2000, 1080, 1536},  // under an inch
    };
    // The physical height is pixels divided by dpi: 1000 / 400 = 2.5, 1080 / 216 = 5 and 1080 /
    // 135 = 8 inches. With 0 dpi there is no such height, and 1080 / 2000 = 0.54 inch is too small
    // to believe; both get the same 1536 as the 5-inch screen.
    for (const Case& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        engine::Screen::SetResolution(1920, c.height, true);
        engine::SceneObject* go = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        // The width 2732 must survive the adjustment, while the height of 1 is a filler that the
        // adjuster has to replace.
        scaler->SetReferenceResolution({2732, 1});
        go->AddComponent<CanvasSizeAdjuster>();
        Frames(1);
        EXPECT_EQ(scaler->referenceResolution(), Vector2(2732, static_cast<float>(c.canvasHeight)))
            << c.dpi << " dpi, " << c.height << " px";
    }
}

TEST_F(SmallWidgetsTest, ScaleAndOffsetByTheAspectRatio) {
    // The ratio is width over height, 2160 / 1080 = 2. The expected scale follows from the
    // component's default ranges, since the test sets none.
    engine::Screen::SetResolution(2160, 1080, true);
    auto* scaler = Spawn<RatioToScaleComponent>("Scaled");
    Frames(1);
    EXPECT_FLOAT_EQ(scaler->transform()->localScale().x, 50.5f);

    engine::SceneObject* go = engine::SceneObject::Create("Shifted");
    go->transform()->SetLocalPosition({1, 2, 3});
    go->SetActive(false);
    auto* shifted = go->AddComponent<RatioToScaleComponent>();
    // A range of no width would mean dividing by zero to place the ratio in it. It counts as the
    // lower end instead, so the minimum offset of 10 applies and not the 20.
    shifted->_ratioMinMax = {2, 2};  // equal ends: t = 0
    shifted->_positionOffsetMin = {10, 0, 0};
    shifted->_positionOffsetMax = {20, 0, 0};
    shifted->_updatePosition = true;
    go->SetActive(true);
    // The offset is added to the position the object started with: 1 + 10 = 11 after both frames.
    // Adding it to the current position each frame would reach 21.
    Frames(2);
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(11, 2, 3));
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

TEST_F(SmallWidgetsTest, BadgeStarsTurnOnceAPeriodFromARandomStart) {
    // A fixed seed makes the random start the same on every run.
    engine::Random::InitState(7);
    auto* star = engine::SceneObject::Create("Star");
    // The star starts off turned by 45 degrees, so the identity rotation seen after activation
    // must come from the badge resetting it.
    star->transform()->SetEulerAngles({0, 0, 45});
    engine::SceneObject* go = engine::SceneObject::Create("Badge");
    go->SetActive(false);
    auto* badge = go->AddComponent<NewContentBadge>();
    badge->rotatingStar = star->transform();
    go->SetActive(true);
    EXPECT_EQ(star->transform()->rotation(), engine::Quaternion::identity());

    // The frames in which the star moved, over a little more than two periods.
    std::vector<int> moving;
    float last = star->transform()->eulerAngles().z;
    // At 60 frames a second this covers 7 s. The first turn starts within 1 s and the second 3 s
    // later, so the second ends after about 6 s at the latest.
    for (int frame = 1; frame <= 60 * 7; ++frame) {
        Frames(1);
        const float now = star->transform()->eulerAngles().z;
        if (std::abs(now - last) > 1e-4f) moving.push_back(frame);
        last = now;
    }
    ASSERT_FALSE(moving.empty());
    // One frame is allowed beyond the 60 of the first second.
    EXPECT_LE(moving.front(), 61);           // within the first second
    std::vector<std::pair<int, int>> turns;  // first and last moving frame of each turn
    for (int f : moving) {
        // A gap of more than five still frames starts a new turn. Shorter pauses, where the star
        // barely moves between two frames, stay within the turn; the real rest between turns lasts
        // about 60 frames.
        if (turns.empty() || f > turns.back().second + 5)
            turns.push_back({f, f});
        else
            turns.back().second = f;
    }
    ASSERT_GE(turns.size(), 2u);
    EXPECT_NEAR(turns[0].second - turns[0].first, 120, 3);  // 2 s of turning
    EXPECT_NEAR(turns[1].first - turns[0].first, 180, 2);   // then a turn every 3 s

    // Disabled, it stops turning.
    go->SetActive(false);
    const auto still = star->transform()->rotation();
    // Four seconds are longer than the 3 s period, so a badge still running would have started a
    // turn by now.
    Seconds(4);
    EXPECT_EQ(star->transform()->rotation(), still);
}

}  // namespace
