// The safe-area families: anchors, borders and paddings following the host's safe area.
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/ui/rect_transform.h"
#include "tests/ui/ui_test.h"
#include "ui/widgets/quillmoth_safe_area.h"
#include "ui/widgets/qxv_safe_area.h"
#include "ui/widgets/tamblin_safe_area.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;

// A landscape phone: a 90-pixel notch on the left and a 60-pixel home strip at the bottom.
constexpr Rect kNotched{90, 60, 1920 - 90, 1080 - 60};

// Make() builds each component on an object of its own, so several can live side by side in one
// test under the same simulated screen.
class SafeAreaTest : public uitest::UiTest {
protected:
    // The component on a new rectangle, its fields set by `setUp` before it wakes.
    template <class T, class SetUp>
    T* Make(SetUp&& setUp) {
        engine::SceneObject* go = engine::SceneObject::CreateWith<RectTransform>("Panel");
        // The object is inactive while the component is added and configured, so the component
        // wakes with its fields and rectangle already set. Without this it would apply the safe
        // area using its defaults.
        go->SetActive(false);
        auto* c = go->AddComponent<T>();
        setUp(*c, *Rectangle(c));
        go->SetActive(true);
        return c;
    }
    template <class T>
    T* Make() {
        return Make<T>([](T&, RectTransform&) {});
    }
    static RectTransform* Rectangle(engine::Component* c) {
        // The cast gives null for a plain transform, so it suits only objects created with a
        // RectTransform, as Make() does.
        return dynamic_cast<RectTransform*>(c->transform());
    }
};

// The same tests run for three setters that share no type here. Each must have a `dimension` field
// whose enum has a Vertical value.
template <class T>
class BoundsSetterTest : public SafeAreaTest {};
using BoundsSetters =
    ::testing::Types<Tamblin::UI::SafeAreaBoundsSetter, QXV::UI::Layout::SafeAreaBoundsSetter,
                     Quillmoth::UI::SafeAreaBoundsSetter>;
TYPED_TEST_SUITE(BoundsSetterTest, BoundsSetters);

TYPED_TEST(BoundsSetterTest, CoversTheSafeAreaAndFollowsItsChangesNextFrame) {
    // The base class depends on the type parameter, so its members are reached through `this->`,
    // and `template` is needed before the explicit argument.
    auto* full = this->template Make<TypeParam>();
    EXPECT_EQ(this->Rectangle(full)->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(this->Rectangle(full)->anchorMax(), Vector2(1, 1));

    Screen::SetSafeArea(kNotched);
    this->Frames(1);
    // Anchors are the area's edges as fractions of the screen: 90 / 1920 is about 0.047 and 60 /
    // 1080 about 0.056. The area still reaches the right and top edges (90 + 1830 = 1920, 60 +
    // 1020 = 1080), so the maximum stays at 1.
    EXPECT_EQ(this->Rectangle(full)->anchorMin(), Vector2(90.0f / 1920, 60.0f / 1080));
    EXPECT_EQ(this->Rectangle(full)->anchorMax(), Vector2(1, 1));

    // Only the chosen axis moves; the other keeps the anchors it had.
    auto* vertical = this->template Make<TypeParam>([](TypeParam& c, RectTransform& r) {
        // Going through the field's type picks each setter's own enum without naming it.
        c.dimension = decltype(c.dimension)::Vertical;
        r.SetAnchorMin({0.25f, 0.5f});
        r.SetAnchorMax({0.75f, 0.5f});
    });
    // No frame has passed since this setter was made, so it applies the current area as it wakes.
    // Only y changes, from 0.5 to 60 / 1080 at the bottom and to 1 at the top.
    EXPECT_EQ(this->Rectangle(vertical)->anchorMin(), Vector2(0.25f, 60.0f / 1080));
    EXPECT_EQ(this->Rectangle(vertical)->anchorMax(), Vector2(0.75f, 1));
}

TYPED_TEST(BoundsSetterTest, AnUnchangedAreaIsNotAppliedAgain) {
    Screen::SetSafeArea(kNotched);
    auto* setter = this->template Make<TypeParam>();
    // Anchors moved by something else stay while the safe area stays.
    this->Rectangle(setter)->SetAnchorMin({0.5f, 0.5f});
    // A setter that wrote its anchors on every frame would put back 90 / 1920 and 60 / 1080 here.
    this->Frames(3);
    EXPECT_EQ(this->Rectangle(setter)->anchorMin(), Vector2(0.5f, 0.5f));
}

TEST_F(SafeAreaTest, BordersGrowByTheirEdgesInsetOnce) {
    Screen::SetSafeArea(kNotched);
    struct Case {
        Tamblin::UI::Border border;
        Vector2 size;
    };
    // Only the inset of the chosen edge counts: the bottom adds 60 to the height (100 + 60 = 160)
    // and the left adds 90 to the width (200 + 90 = 290). The top and right have no inset, so
    // their size stays.
    const Case cases[] = {{Tamblin::UI::Border::BOTTOM, {200, 160}},
                          {Tamblin::UI::Border::LEFT, {290, 100}},
                          {Tamblin::UI::Border::TOP, {200, 100}},
                          {Tamblin::UI::Border::RIGHT, {200, 100}}};
    for (const Case& c : cases) {
        auto* borders = Make<Tamblin::UI::SafeAreaBorders>(
            [&](Tamblin::UI::SafeAreaBorders& b, RectTransform& r) {
                b.targetBorder = c.border;
                r.SetSizeDelta({200, 100});
            });
        // Several frames show that the inset is added once; adding it per frame would take the
        // bottom border well past 160.
        Frames(3);
        EXPECT_EQ(Rectangle(borders)->sizeDelta(), c.size) << static_cast<int>(c.border);
    }
}

TEST_F(SafeAreaTest, BordersFollowANewInsetFromTheirOriginalSize) {
    Screen::SetSafeArea(kNotched);
    auto* borders =
        Make<Tamblin::UI::SafeAreaBorders>([](Tamblin::UI::SafeAreaBorders& b, RectTransform& r) {
            b.targetBorder = Tamblin::UI::Border::BOTTOM;
            r.SetSizeDelta({200, 100});
        });
    // The bottom inset drops from 60 to 20. The height must be 100 + 20 = 120, worked out from the
    // size before any inset, and not 160 + 20 = 180.
    Screen::SetSafeArea(Rect{90, 20, 1920 - 90, 1080 - 20});
    Frames(1);
    EXPECT_EQ(Rectangle(borders)->sizeDelta(), Vector2(200, 120));
    // With no safe area set the inset is zero, so the border shrinks back to its original 100.
    Screen::SetSafeArea(std::nullopt);
    Frames(1);
    EXPECT_EQ(Rectangle(borders)->sizeDelta(), Vector2(200, 100));
}

}  // namespace
