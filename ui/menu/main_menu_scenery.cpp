/*
 * Scrolls layers of sprites sideways and recycles them to make an endless strip. Start measures
 * each layer, then Update feeds Move with elapsed time, while the carousel's drag events feed it
 * with the drag distance instead. The isMenuDragging flag decides which source is in charge, so
 * the two never add up. Move relies on the order of a layer's sprites being their order from left
 * to right.
 */
#include "ui/menu/main_menu_scenery.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

// Without a menuView the scenery still drifts; it just has no drags to follow. OnDestroy must
// remove the same three handlers, since they point at this object.
void MainMenuScenery::Awake() {
    if (!menuView) return;
    menuView->OnDragStart.Add({this, &MainMenuScenery::HandleDragStart});
    menuView->OnDragUpdate.Add({this, &MainMenuScenery::HandleDragUpdate});
    menuView->OnDragEnd.Add({this, &MainMenuScenery::HandleDragEnd});
}

void MainMenuScenery::OnDestroy() {
    if (!menuView) return;
    menuView->OnDragStart.Remove({this, &MainMenuScenery::HandleDragStart});
    menuView->OnDragUpdate.Remove({this, &MainMenuScenery::HandleDragUpdate});
    menuView->OnDragEnd.Remove({this, &MainMenuScenery::HandleDragEnd});
}

void MainMenuScenery::Start() {
    for (auto& layer : elements) {
        if (layer.Elements.empty() || !layer.Elements.front()) continue;
        // Extents are half the size, so 5 gives a Width of 10 and an OffScreenWidth of 15. The
        // first sprite's width stands for the whole layer, so the sprites of a layer need equal
        // widths to join without gaps.
        layer.Width = layer.Elements.front()->bounds().extents.x * 2;
        layer.OffScreenWidth = 1.5f * layer.Width;
    }
}

void MainMenuScenery::Update() {
    // The multiplier applies to the timed drift only; a drag moves the layers by its own amount
    // times their Speed.
    if (!isMenuDragging) Move(engine::Time::deltaTime() * overallSpeedMultiplier);
}

void MainMenuScenery::Move(float amount) {
    for (auto& layer : elements) {
        auto& sprites = layer.Elements;
        const std::size_t n = sprites.size();
        for (auto& sprite : sprites) {
            if (!sprite) continue;
            engine::Vector3 p = sprite->transform()->localPosition();
            p.x -= amount * layer.Speed;
            sprite->transform()->SetLocalPosition(p);
        }
        // Wrapping waits until the whole layer has moved. Done in the loop above, it could copy
        // the position of a neighbour that had not moved yet and leave the strip out of step by
        // one move.
        for (std::size_t i = 0; i < n; ++i) {
            if (!sprites[i]) continue;
            engine::Transform* t = sprites[i]->transform();
            const float x = t->localPosition().x;
            if (x < -layer.OffScreenWidth) {
                // The previous sprite in the ring is the rightmost one here. With Width 10 and
                // three sprites at -15.1, -5.1 and 4.9, the first passes -15 and goes to 4.9 + 10
                // = 14.9, which is still inside the right limit of 15.
                auto& before = sprites[(i + n - 1) % n];
                if (!before) continue;
                engine::Vector3 p = before->transform()->localPosition();
                p.x += layer.Width;
                t->SetLocalPosition(p);
            } else if (x > layer.OffScreenWidth) {
                auto& after = sprites[(i + 1) % n];
                if (!after) continue;
                engine::Vector3 p = after->transform()->localPosition();
                p.x -= layer.Width;
                t->SetLocalPosition(p);
            }
        }
    }
}

}  // namespace Tamblin::UI

// Width and OffScreenWidth are not registered as fields because Start works them out from the
// sprites.
ENGINE_REGISTER(Tamblin::UI::MainMenuScenery::ParallaxingElements, void,
                "Tamblin.UI.MainMenuScenery.ParallaxingElements",
                t.Field("Name", &Tamblin::UI::MainMenuScenery::ParallaxingElements::Name);
                t.Field("Elements", &Tamblin::UI::MainMenuScenery::ParallaxingElements::Elements);
                t.Field("Speed", &Tamblin::UI::MainMenuScenery::ParallaxingElements::Speed))
ENGINE_REGISTER(Tamblin::UI::MainMenuScenery, engine::GameBehaviour, "Tamblin.UI.MainMenuScenery",
                t.Field("overallSpeedMultiplier",
                        &Tamblin::UI::MainMenuScenery::overallSpeedMultiplier);
                t.Field("menuView", &Tamblin::UI::MainMenuScenery::menuView);
                t.Field("elements", &Tamblin::UI::MainMenuScenery::elements))
