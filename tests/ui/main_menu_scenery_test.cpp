#include "ui/menu/main_menu_scenery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "tests/ui/ui_test.h"
#include "ui/menu/coming_soon.h"
#include "ui/menu/main_menu_drifting_balloon.h"

namespace {

using Tamblin::UI::MainMenuScenery;

class MainMenuSceneryTest : public uitest::UiTest {};

// A strip of three sprites two units wide: one that leaves on the left comes back right after
// the rightmost, with no gap; the carousel's drag moves the strip against the finger.
TEST_F(MainMenuSceneryTest, AStripWrapsWithoutAGapAndFollowsTheDrag) {
    auto* sprite = engine::Sprite::Create(nullptr, {0, 0, 512, 256}, {0.5f, 0.5f}, 256);
    auto* view = Spawn<Tamblin::UI::CoverFlowView>("Carousel");
    auto* object = engine::SceneObject::Create("Scenery");
    object->SetActive(false);
    auto* scenery = object->AddComponent<MainMenuScenery>();
    scenery->menuView = view;
    scenery->overallSpeedMultiplier = 0;
    MainMenuScenery::ParallaxingElements layer;
    for (int i = 0; i < 3; ++i) {
        auto* strip = engine::SceneObject::Create("Strip");
        strip->transform()->SetParent(object->transform());
        strip->transform()->SetLocalPosition({-2.0f + 2.0f * static_cast<float>(i), 0, 0});
        auto* renderer = strip->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        layer.Elements.push_back(renderer);
    }
    scenery->elements.push_back(layer);
    object->SetActive(true);
    Frames(1);

    auto xs = [&] {
        std::vector<float> out;
        for (auto& renderer : scenery->elements[0].Elements)
            out.push_back(renderer->transform()->localPosition().x);
        std::sort(out.begin(), out.end());
        return out;
    };
    scenery->Move(3.5f);
    EXPECT_EQ(xs(), (std::vector<float>{-1.5f, 0.5f, 2.5f}));

    view->OnDragStart.Invoke();
    view->OnDragUpdate.Invoke(0.5f);
    EXPECT_EQ(xs(), (std::vector<float>{-1, 1, 3}));
}

// The coming-soon button's images: the last shows first, then each fades in over the one before
// every 3 s; after the last has shown a period, it fades out and the cycle starts again.
TEST_F(MainMenuSceneryTest, TheComingSoonIconsCycle) {
    auto* object = engine::SceneObject::Create("ComingSoon");
    object->SetActive(false);
    auto* button = object->AddComponent<Tamblin::UI::ComingSoonButton>();
    std::vector<engine::Image*> icons;
    for (int i = 0; i < 3; ++i) {
        auto* icon = engine::SceneObject::Create("Icon")->AddComponent<engine::Image>();
        icon->SetColor({1, 1, 1, 0});
        icons.push_back(icon);
        button->alternativeIcons.push_back(icon);
    }
    object->SetActive(true);
    EXPECT_EQ(button->IconIndex(), 2);
    EXPECT_FLOAT_EQ(icons[2]->color().a, 1);

    Seconds(3.6);  // the last one fades out
    EXPECT_FLOAT_EQ(icons[2]->color().a, 0);
    EXPECT_EQ(button->IconIndex(), 0);
    Seconds(3);  // the first fades in
    EXPECT_FLOAT_EQ(icons[0]->color().a, 1);
    EXPECT_EQ(button->IconIndex(), 1);
    Seconds(3);  // the second over it; the first is cleared
    EXPECT_FLOAT_EQ(icons[1]->color().a, 1);
    EXPECT_FLOAT_EQ(icons[0]->color().a, 0);
    EXPECT_EQ(button->IconIndex(), 2);
}

// The balloon waits hidden 10 to 20 s, drifts one pass, then hides and waits again.
TEST_F(MainMenuSceneryTest, TheBalloonDriftsNowAndThen) {
    auto* object = engine::SceneObject::Create("Balloon");
    object->SetActive(false);
    auto* path = object->AddComponent<Tamblin::Paths::WayPath>();
    auto* balloon = object->AddComponent<Tamblin::UI::MainMenuDriftingBalloon>();
    auto* model = engine::SceneObject::Create("Model");
    balloon->visibleModel = model;
    balloon->path = path;
    balloon->pathFollower = object->transform();
    object->SetActive(true);
    EXPECT_FALSE(model->activeSelf());
    Seconds(9.9);
    EXPECT_FALSE(model->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return model->activeSelf(); }, 10.2));
    // One pass: 1920 px at 100 px a second.
    Seconds(19);
    EXPECT_TRUE(model->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !model->activeSelf(); }, 0.5));
}

}  // namespace
