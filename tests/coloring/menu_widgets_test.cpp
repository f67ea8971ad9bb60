// The colouring menus' small components: the swinging leaf, the rain on the window, the light
// beams, the button cooldown, the page button's marks and the reward celebration, in simulated
// frames.
#include <gtest/gtest.h>

#include <cmath>

#include "coloring/screen/button_cooldown.h"
#include "coloring/screen/coloring_page_select_button.h"
#include "coloring/screen/light_beams.h"
#include "coloring/screen/menu_leaf.h"
#include "coloring/screen/menu_light_beam.h"
#include "coloring/screen/reward_intro_controller.h"
#include "coloring/screen/wet_window.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"

using namespace engine;
using namespace QXV::UI;

namespace {

// Fixture for the menu component tests. The helpers build objects in code, and a test then steps
// time with Frames or Seconds and reads the component's state back, so what a check sees depends
// on how many frames have run before it.
class MenuWidgetsTest : public testkit::WorldTest {
protected:
    Canvas* canvas = testkit::ScreenCanvas();

    // With no parent given the rectangle goes straight under the fixture's canvas. The default
    // size of 100 by 100 is also what the tap test relies on for its touch target.
    RectTransform* Rect(const std::string& name, Transform* under = nullptr,
                        Vector2 size = {100, 100}) {
        auto* rt =
            dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>(name)->transform());
        rt->SetParent(under ? under : canvas->transform(), false);
        rt->SetSizeDelta(size);
        return rt;
    }
    // A scroll view whose content the test moves.
    ScrollRect* Scroll() {
        // The content is a child of the view, and tests move it by setting its anchored position
        // directly instead of simulating a drag.
        RectTransform* view = Rect("List");
        auto* scroll = view->sceneObject()->AddComponent<ScrollRect>();
        scroll->SetContent(Rect("Content", view));
        return scroll;
    }
    // A component on an inactive object, set up by `configure` before it is created.
    template <class T, class Fn>
    T* Make(SceneObject* go, Fn&& configure) {
        // The object has to be inactive before AddComponent, so that the component's start-up
        // waits until configure has supplied its references. Other components already on the
        // object are switched off and on along with it, and the object ends up active whatever its
        // state was before.
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        configure(*c);
        go->SetActive(true);
        return c;
    }
    static float AngleBetween(const Quaternion& a, const Quaternion& b) {
        return Quaternion::Angle(a, b);
    }
};

TEST_F(MenuWidgetsTest, ALeafTiltsFullyWithAJumpOfTheListAndSwingsBack) {
    for (float jump : {300.0f, -300.0f}) {
        SCOPED_TRACE(jump);
        ScrollRect* scroll = Scroll();
        // Unrestricted movement without inertia leaves the content's position to the test, so the
        // 300 pixel jump is not pulled back or carried further.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        const Vector3 down(0, 0, -30), up(0, 0, 30);
        auto* leaf = Make<MenuLeaf>(SceneObject::Create("Leaf"), [&](MenuLeaf& l) {
            l.SetScrollRect(scroll);
            l.SetPoses(down, up);
        });
        // The leaf must be at rest before the jump; otherwise the tilt measured afterwards could
        // be left over from start-up.
        Frames(2);
        EXPECT_LT(AngleBetween(leaf->transform()->rotation(), Quaternion::identity()), 0.01f);
        scroll->content()->SetAnchoredPosition({0, jump});
        Frames(1);
        // The lag is clamped to 100 pixels: a full tilt, down for an upward jump.
        const Quaternion full = Quaternion::Euler(jump > 0 ? down : up);
        EXPECT_LT(AngleBetween(leaf->transform()->rotation(), full), 0.01f);
        // The swing back is only approached over time, hence the wider tolerance of one degree
        // here against 0.01 for the resting and full poses.
        Seconds(20);
        EXPECT_LT(AngleBetween(leaf->transform()->rotation(), Quaternion::identity()), 1.0f);
    }
}

TEST_F(MenuWidgetsTest, RainRestartsEveryThreeSecondsOnceTheFirstRunIsDown) {
    // A fixed seed makes the random tiling and offset values the same on every run.
    Random::InitState(7);
    auto* glass = SceneObject::Create("Window");
    auto* renderer = glass->AddComponent<Renderer>();
    renderer->SetSharedMaterial(Material::Create("Rain"));
    auto* rain = Make<WetWindow>(SceneObject::Create("Rain"),
                                 [&](WetWindow& w) { w.SetWindowRenderer(renderer); });
    Frames(1);
    EXPECT_EQ(rain->tiling().x, 120);
    EXPECT_EQ(rain->offset().y, 3);
    EXPECT_LE(rain->tiling().y, 0);
    EXPECT_GE(rain->tiling().y, -30);
    std::vector<double> restarts;
    // The cap of 1000 frames at 0.01 s gives ten simulated seconds. Two full periods take six of
    // them, so the first restart has to come within about four seconds or the size check below
    // fails instead of the loop running on.
    for (int frame = 0; frame < 1000 && restarts.size() < 3; ++frame) {
        Frames(1, 0.01f);
        // A restart is recognised by the vertical tiling being exactly 0 on that frame. A run that
        // stayed at 0 for two frames would be counted twice and break the three second spacing.
        if (rain->tiling().y == 0) restarts.push_back(Time::time());
        EXPECT_EQ(renderer->material()->mainTextureScale(), rain->tiling());
    }
    ASSERT_EQ(restarts.size(), 3u);
    // Restarts are only seen on frame boundaries, so the tolerance is one and a half frames of
    // 0.01 s.
    EXPECT_NEAR(restarts[1] - restarts[0], 3.0, 0.015);
    EXPECT_NEAR(restarts[2] - restarts[1], 3.0, 0.015);
    EXPECT_EQ(renderer->material()->mainTextureOffset(), rain->offset());
    EXPECT_LE(rain->offset().x, 0);
    EXPECT_GE(rain->offset().x, -120);
}

TEST_F(MenuWidgetsTest, BeamsBobWithinHalfTheirAmountAndStayStillWithoutSpeed) {
    auto* node = SceneObject::Create("Ray")->transform();
    node->SetLocalPosition({3, 0, 2});
    Make<LightBeams>(SceneObject::Create("Beams"), [&](LightBeams& b) {
        b.SetRayNodes({node});
        b.SetAnimation(1, 4);
    });
    // The bounds alone would also hold for a beam that never moves, so the loop records whether
    // the height ever left 0.
    bool moved = false;
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        const Vector3 p = node->localPosition();
        // The amount is 4, so the height may reach 2 either way; x and z must keep their starting
        // values of 3 and 2.
        ASSERT_LE(std::abs(p.y), 2.0f + 1e-4f);
        ASSERT_EQ(p.x, 3);
        ASSERT_EQ(p.z, 2);
        moved = moved || p.y != 0;
    }
    EXPECT_TRUE(moved);

    auto* still = SceneObject::Create("Still")->transform();
    Make<LightBeams>(SceneObject::Create("Stopped"), [&](LightBeams& b) {
        b.SetRayNodes({still});
        b.SetAnimation(0, 4);
    });
    Seconds(2);
    EXPECT_EQ(still->localPosition(), Vector3::zero());
}

TEST_F(MenuWidgetsTest, ABeamFollowsTheListAndATransparentOneStaysTransparent) {
    ScrollRect* scroll = Scroll();
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    RectTransform* rt = Rect("Beam");
    auto* image = rt->sceneObject()->AddComponent<Image>();
    image->SetColor({1, 1, 0.5f, 0});
    auto* beam = Make<MenuLightBeam>(rt->sceneObject(),
                                     [&](MenuLightBeam& b) { b.Configure(scroll, image, 2); });
    scroll->content()->SetAnchoredPosition({0, 40});
    for (int frame = 0; frame < 60 * 12; ++frame) {  // several legs
        Frames(1);
        ASSERT_EQ(image->color().a, 0);
        ASSERT_LE(std::abs(beam->animatedYOffset()), 40.0f + 1e-3f);
    }
    // Placing the content at 40 again gives the last frame a known list position. With the factor
    // of 2 the list adds 40 * 2 = 80 to the beam's own bobbing offset.
    scroll->content()->SetAnchoredPosition({0, 40});
    Frames(1);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, beam->animatedYOffset() + 80);
    EXPECT_EQ(rt->anchoredPosition().x, 0);
}

TEST_F(MenuWidgetsTest, ACooledDownButtonIgnoresASecondTapWithinItsCooldown) {
    Spawn<EventSystem>("EventSystem");
    RectTransform* rt = Rect("Go");
    // The anchored position is relative to the canvas, so its position is subtracted to put the
    // button's centre under the touch at (300, 300).
    rt->SetAnchoredPosition(Vector2(300, 300) - Vector2(canvas->transform()->position().x,
                                                        canvas->transform()->position().y));
    rt->sceneObject()->AddComponent<Image>();
    auto* button = rt->sceneObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    rt->sceneObject()->AddComponent<ButtonCooldown>();
    // Press and release fall on separate frames so that each is processed by itself; one tap
    // therefore advances time by two frames.
    auto tap = [this] {
        Input::SimulateTouch(0, TouchPhase::Began, {300, 300});
        Frames(1);
        Input::SimulateTouch(0, TouchPhase::Ended, {300, 300});
        Frames(1);
    };
    tap();  // the screen has just been shown
    EXPECT_EQ(clicks, 0);
    Seconds(1.1);
    tap();
    EXPECT_EQ(clicks, 1);
    Seconds(0.5);
    tap();
    EXPECT_EQ(clicks, 1);
    // The ignored tap must not restart the cooldown: 0.5 + 0.6 = 1.1 s have passed since the
    // accepted tap, but only 0.6 s since the ignored one.
    Seconds(0.6);
    tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(MenuWidgetsTest, APageButtonHidesItsMarksOnResetAndShowsNewOnRequest) {
    RectTransform* rt = Rect("Page");
    SceneObject* overlay = Rect("NewOverlay", rt)->sceneObject();
    SceneObject* icon = Rect("Reward", rt)->sceneObject();
    auto* page = Make<ColoringPageSelectButton>(
        rt->sceneObject(), [&](ColoringPageSelectButton& b) { b.SetMarks(overlay, icon); });
    EXPECT_FALSE(overlay->activeSelf());
    page->SetAsNew();
    EXPECT_TRUE(page->IsNew());
    EXPECT_TRUE(overlay->activeSelf());
    // The icon is switched on by hand so that the reset has a visible mark to hide.
    icon->SetActive(true);
    page->ResetItem(false);
    EXPECT_FALSE(page->IsNew());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(icon->activeSelf());
}

TEST_F(MenuWidgetsTest, ARewardWithoutCanvasOrAnimatorFliesInAndJumpsBack) {
    RectTransform* list = Rect("List", nullptr, {400, 400});
    RectTransform* middle = Rect("Middle", nullptr, {800, 600});
    RectTransform* item = Rect("Reward", list, {100, 50});
    item->SetAnchoredPosition({120, -40});
    item->sceneObject()->AddComponent<Image>();
    auto* button = item->sceneObject()->AddComponent<Button>();
    auto* sprite = item->sceneObject()->AddComponent<SpriteRenderer>();
    sprite->SetSortingOrder(2);
    // The reward starts hidden, which shows that the intro itself activates it.
    item->sceneObject()->SetActive(false);
    auto* reward = Spawn<RewardIntroController>("Celebration");
    reward->Configure(middle, nullptr, nullptr, nullptr);

    // The checks up to the first wait run without a frame in between, so the reparenting, scaling
    // and raised sorting order must happen inside this call.
    reward->DoIntroAnimationForRewardItem(item->sceneObject());
    EXPECT_TRUE(item->sceneObject()->activeSelf());
    EXPECT_EQ(item->parent(), middle);
    EXPECT_EQ(item->localScale(), Vector3(1.8f, 1.8f, 1.8f));
    EXPECT_EQ(item->anchoredPosition(), Vector2(0, 0));  // centred: the pivot is the middle
    EXPECT_EQ(sprite->sortingOrder(), 8);
    Seconds(3.9);
    EXPECT_TRUE(button->enabled());
    Seconds(0.2);  // four seconds in: the jump back has begun
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(item->parent(), list);
    // About 4.65 s in, the item has landed with its position, scale and sorting order restored,
    // yet the button stays disabled a little longer and is enabled again by 4.9 s.
    Seconds(0.55);
    EXPECT_EQ(item->anchoredPosition(), Vector2(120, -40));
    EXPECT_EQ(item->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(sprite->sortingOrder(), 2);
    EXPECT_FALSE(button->enabled());
    Seconds(0.25);
    EXPECT_TRUE(button->enabled());
}

}  // namespace
