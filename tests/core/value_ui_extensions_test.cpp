/*
 * Covers small value helpers and the UI helpers for text lines, rectangle edges and corner
 * visibility. The value tests compare plain results; the UI tests build rectangles through
 * MakeRect and read back offsets or count the corners a camera sees. Numbers are chosen so that
 * each result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/extensions/functional_extensions.h"
#include "core/extensions/tamblin_misc_extensions.h"
#include "core/extensions/tamblin_ui_extensions.h"
#include "core/extensions/time_extensions.h"
#include "core/extensions/ui_rect_extensions.h"
#include "engine/camera/camera.h"
#include "engine/ui/rect_transform.h"
#include "tests/core/core_test.h"

using namespace engine;
using Tamblin::MiscExtensions;

namespace {

TEST(TamblinMiscExtensions, WithReplacesAndAddShifts) {
    // An empty optional keeps the component in With and adds nothing in Add, so the second line
    // gives (1+1, 2, 3-3).
    EXPECT_EQ(MiscExtensions::With(Vector3(1, 2, 3), std::nullopt, 5.0f), Vector3(1, 5, 3));
    EXPECT_EQ(MiscExtensions::Add(Vector3(1, 2, 3), 1.0f, std::nullopt, -3.0f), Vector3(2, 2, 0));
    EXPECT_EQ(MiscExtensions::With(Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(MiscExtensions::Add(Vector2(1, 2)), Vector2(1, 2));
    // Zero is a real replacement, distinct from an absent value.
    EXPECT_EQ(MiscExtensions::With(Vector2(1, 2), 0.0f), Vector2(0, 2));
    EXPECT_TRUE(
        MiscExtensions::With(Color(1, 1, 1, 1), std::nullopt, std::nullopt, std::nullopt, 0.5f)
            .Equals(Color(1, 1, 1, 0.5f)));
    // Each component wraps by its own length: -0.25 becomes 0.75 and 2.5 becomes 0.5.
    EXPECT_EQ(MiscExtensions::Loop(Vector2(-0.25f, 2.5f), Vector2(1, 1)), Vector2(0.75f, 0.5f));
    Quaternion q = MiscExtensions::ScaleBy(Quaternion(0, 0, 0, 1), 2);
    EXPECT_FLOAT_EQ(q.w, 2);  // not normalised
}

TEST(TamblinUIExtensions, SplitLinesKeepsBreaksAndTrailingSpaces) {
    using Tamblin::UIExtensions;
    EXPECT_EQ(UIExtensions::SplitLines("One line", {0}), std::vector<std::string>{"One line"});
    // The numbers are the start offsets of the lines. Each line runs up to the next start, so the
    // space at 5 and the break at 11 stay with the line they end.
    EXPECT_EQ(UIExtensions::SplitLines("Hello there\nfriend of mine", {0, 6, 12}),
              (std::vector<std::string>{"Hello ", "there\n", "friend of mine"}));
    // No start offsets means no lines, not one empty line.
    EXPECT_TRUE(UIExtensions::SplitLines("", {}).empty());
}

TEST(TamblinTimeAndFunctionalExtensions, SecondsBecomeMillisecondSpans) {
    EXPECT_EQ(Tamblin::TimeExtensions::ToSeconds(1.5f), std::chrono::milliseconds(1500));
    // 0.4 ms is below the resolution of the result and becomes zero.
    EXPECT_EQ(Tamblin::TimeExtensions::ToSeconds(0.0004f), std::chrono::milliseconds(0));
    EXPECT_EQ(Tamblin::TimeExtensions::ToSeconds(3), std::chrono::milliseconds(3000));
    std::vector<int> made;
    auto* list =
        Tamblin::FunctionalExtensions::With(&made, [](std::vector<int>* l) { l->push_back(4); });
    // With hands back the pointer it was given after running the action on it, so calls can be
    // chained.
    EXPECT_EQ(list, &made);
    EXPECT_EQ(made, std::vector<int>{4});
}

class ScreenElementTest : public coretest::CoreTest {
protected:
    RectTransform* MakeRect(const std::string& name, RectTransform* parent = nullptr) {
        auto* rt = SceneObject::CreateWith<RectTransform>(name)->transform();
        // Valid because CreateWith made the object with a RectTransform as its transform.
        auto* rect = static_cast<RectTransform*>(rt);
        if (parent) rect->SetParent(parent, false);
        return rect;
    }
};

TEST_F(ScreenElementTest, StopIgnoresAMissingRoutine) {
    auto* host = Spawn<GameBehaviour>("Host");
    bool ran = false;
    auto wait = [&]() -> Routine {
        co_await NextFrame{};
        ran = true;
    };
    // Runs up to the first co_await, so the routine is suspended, not finished, when Stop is
    // called.
    auto c = host->StartCoroutine(wait());
    MiscExtensions::Stop(c, host);
    // A default-constructed Coroutine stands for no routine at all; stopping it must do nothing.
    MiscExtensions::Stop(Coroutine(), host);
    Frames(2);
    EXPECT_FALSE(ran);
}

TEST_F(ScreenElementTest, EdgesAreInsetsFromTheAnchors) {
    auto* parent = MakeRect("Parent");
    parent->SetSizeDelta({200, 100});
    auto* child = MakeRect("Child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    // With stretched anchors and no size delta the child starts out equal to its parent, so each
    // setter's value is the whole inset.
    child->SetSizeDelta({0, 0});
    Tamblin::UIRectExtensions::SetLeft(child, 5);
    Tamblin::UIRectExtensions::SetRight(child, 10);
    Tamblin::UIRectExtensions::SetTop(child, 20);
    Tamblin::UIRectExtensions::SetBottom(child, 1);
    EXPECT_EQ(child->offsetMin(), Vector2(5, 1));
    // Right and top insets are stored negated, because offsetMax is measured from the upper right
    // anchor.
    EXPECT_EQ(child->offsetMax(), Vector2(-10, -20));
    // 200 - 5 - 10 = 185 wide and 100 - 20 - 1 = 79 high.
    EXPECT_FLOAT_EQ(child->rect().width, 185);
    EXPECT_FLOAT_EQ(child->rect().height, 79);
}

TEST_F(ScreenElementTest, CornersOnTheFarScreenEdgesDoNotCount) {
    // An orthographic camera showing exactly 1920 x 1080 world units, one unit per pixel.
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(540);
    // Centred on half the view size, so world (0, 0) falls on the lower left corner of the screen.
    camera->transform()->SetPosition({960, 540, -10});

    auto* screenSized = MakeRect("Full");
    screenSized->SetPivot({0, 0});
    screenSized->SetSizeDelta({1920, 1080});
    screenSized->SetPosition({0, 0, 0});
    // The corners lie at x 0 or 1920 and y 0 or 1080. The far edges are exclusive, so just (0, 0)
    // counts: a screen-sized rectangle is partly but not fully visible.
    EXPECT_EQ(Tamblin::UIExtensions::NumCornersVisible(screenSized, camera), 1);
    EXPECT_FALSE(Tamblin::UIExtensions::IsFullyVisible(screenSized, camera));
    EXPECT_TRUE(Tamblin::UIExtensions::IsPartiallyVisible(screenSized, camera));

    auto* inside = MakeRect("Inside");
    inside->SetSizeDelta({100, 100});
    inside->SetPosition({500, 500, 0});
    EXPECT_TRUE(Tamblin::UIExtensions::IsFullyVisible(inside, camera));
    // Moves the whole rectangle past the left edge, leaving no corner on screen.
    inside->SetPosition({-500, 500, 0});
    EXPECT_FALSE(Tamblin::UIExtensions::IsPartiallyVisible(inside, camera));
}

}  // namespace
