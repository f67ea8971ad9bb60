// The swipe and click detector.
#include "ui/widgets/swipe_gesture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/ui/widgets_test.h"

namespace {

using engine::Vector2;
using Tamblin::UI::SwipeGesture;

class SwipeGestureTest : public uitest::WidgetsTest {
protected:
    SwipeGesture* swipe = nullptr;
    engine::Image* area = nullptr;
    int downs = 0, cancels = 0;
    std::vector<SwipeGesture::Direction> swipes;
    std::vector<float> drags;
    std::vector<engine::SceneObject*> clicks;
    // Declared last, so it is destroyed first: the handlers capture this and write into the
    // members above.
    std::vector<engine::Subscription> subscriptions;

    void SetUp() override {
        // Centred at (960, 540) with size 1600 x 800, the area covers x 160 to 1760 and y 140 to
        // 940, so each press in these tests lands on it.
        area = Box("Area", MakeCanvas(), {960, 540}, {1600, 800});
        swipe = area->sceneObject()->AddComponent<SwipeGesture>();
        subscriptions.push_back(swipe->Downed.Subscribe([this] { ++downs; }));
        subscriptions.push_back(swipe->CancelledSwipe.Subscribe([this] { ++cancels; }));
        subscriptions.push_back(
            swipe->Swiped.Subscribe([this](SwipeGesture::Direction d) { swipes.push_back(d); }));
        subscriptions.push_back(
            swipe->Dragged.Subscribe([this](float dx) { drags.push_back(dx); }));
        subscriptions.push_back(
            swipe->Clicked.Subscribe([this](engine::SceneObject* o) { clicks.push_back(o); }));
    }
    // A finger moving `perFrame` units a frame for `frames` frames, then lifted where it is.
    void Stroke(float perFrame, int frames, int finger = 0) {
        Vector2 at{960, 540};
        Down(at, finger);
        // The position advances before it is sent, and the lift adds no movement: 5 units for 20
        // frames end 100 units from the press.
        for (int i = 0; i < frames; ++i) MoveTo(at += Vector2(perFrame, 0), finger);
        Up(at, finger);
    }
};

TEST_F(SwipeGestureTest, DistanceAndSpeedDecideASwipesDirection) {
    struct Case {
        const char* what;
        float perFrame;
        int frames;
        std::optional<SwipeGesture::Direction> swiped;
    } cases[] = {
        {"15 units, however fast", 15, 1, std::nullopt},
        {"100 units at 300 a second", 5, 20, SwipeGesture::Direction::Right},
        {"the same to the left", -5, 20, SwipeGesture::Direction::Left},
        {"120 units at 100 a second", 100.0f / 60, 72, std::nullopt},
    };
    // At 60 frames a second the cases separate the two conditions: 15 units in one frame is 900 a
    // second but too short, and 100 / 60 a frame for 72 frames is 120 units in 1.2 seconds, long
    // enough but too slow.
    for (const Case& c : cases) {
        swipes.clear();
        drags.clear();
        cancels = 0;
        Stroke(c.perFrame, c.frames);
        // Each drag reports the pointer's own x movement since its last event.
        for (float dx : drags) EXPECT_NEAR(dx, c.perFrame, 1e-3f) << c.what;
        if (c.swiped) {
            EXPECT_EQ(swipes, std::vector<SwipeGesture::Direction>{*c.swiped}) << c.what;
            EXPECT_EQ(cancels, 0) << c.what;
        } else {
            EXPECT_TRUE(swipes.empty()) << c.what;
            EXPECT_EQ(cancels, 1) << c.what;
        }
        Frames(2);
    }
    // Not reset between cases: one press per stroke, whether it swiped or not.
    EXPECT_EQ(downs, 4);
}

// Finger 0 stays down through the whole tap of finger 1, so the counts after the tap still show
// the first press alone. Its 8 units, from 900 to 892, end as a cancel.
TEST_F(SwipeGestureTest, OnlyThePressingFingerCounts) {
    Down({900, 540}, 0);
    MoveTo({892, 540}, 0);
    // A second finger taps meanwhile: no press, no click, no swipe of its own.
    Down({400, 400}, 1);
    Up({400, 400}, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(cancels, 0);
    Up({892, 540}, 0);
    EXPECT_EQ(cancels, 1);  // the first finger's own short stroke
}

TEST_F(SwipeGestureTest, AClickNamesTheObjectOnTopUnlessItIsTheDetectorItself) {
    Down({300, 300});
    Up({300, 300});
    ASSERT_EQ(clicks.size(), 1u);
    // Just the detector's own area lies under (300, 300), so the click carries null.
    EXPECT_EQ(clicks[0], nullptr);

    // The icon is a child of the area, and a press on it still reaches the detector.
    engine::Image* icon = Box("Icon", area, {1200, 600});
    Down({1200, 600});
    Up({1200, 600});
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], icon->sceneObject());
}

}  // namespace
