/*
 * Tilts a transform by how far a spring trails the scrolled content. Start records the resting
 * rotation and puts the spring at the content's position, so the leaf begins untilted; Update then
 * advances the spring and turns its lag into a rotation.
 */
#include "coloring/screen/menu_leaf.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/scene/transform.h"

namespace QXV::UI {

namespace {
float ContentY(const engine::ScrollRect* scroll) {
    // Without a scroll rect or content the position reads 0, and the spring settles around that.
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    return content ? content->anchoredPosition().y : 0.0f;
}
}  // namespace

void MenuLeaf::Start() {
    neutralRotation = transform()->rotation();
    // The poses are converted once, so SetPoses has no effect after Start.
    pulledDownRotation = engine::Quaternion::Euler(pulledDownAngles);
    pulledUpRotation = engine::Quaternion::Euler(pulledUpAngles);
    elasticPos = ContentY(scrollRect.get());
}

void MenuLeaf::Update() {
    const float y = ContentY(scrollRect.get());
    const float dt = engine::Time::deltaTime();
    velocity += (y - elasticPos) * springForce * dt;
    // Damping acts on the velocity just updated: friction 1 and a 0.02 second frame keep 98
    // percent of it.
    velocity *= 1 - friction * dt;
    elasticPos += velocity;
    // The clamp keeps p within -1 to 1, and pixelsPerUnit must be positive for it. With y = 200
    // and pixelsPerUnit = 100, a position of 350 becomes 300 and p = 1, fully pulled up; 150 gives
    // p = -0.5, half-way to pulled down.
    elasticPos = std::clamp(elasticPos, y - pixelsPerUnit, y + pixelsPerUnit);
    const float p = (elasticPos - y) / pixelsPerUnit;
    transform()->SetRotation(
        p > 0 ? engine::Quaternion::Slerp(neutralRotation, pulledUpRotation, p)
              : engine::Quaternion::Slerp(neutralRotation, pulledDownRotation, -p));
}

}  // namespace QXV::UI

ENGINE_REGISTER(QXV::UI::MenuLeaf, engine::GameBehaviour, "QXV.UI.MenuLeaf",
                t.Field("scrollRect", &QXV::UI::MenuLeaf::scrollRect);
                t.Field("pulledDownAngles", &QXV::UI::MenuLeaf::pulledDownAngles);
                t.Field("pulledUpAngles", &QXV::UI::MenuLeaf::pulledUpAngles);
                t.Field("springForce", &QXV::UI::MenuLeaf::springForce);
                t.Field("friction", &QXV::UI::MenuLeaf::friction);
                t.Field("pixelsPerUnit", &QXV::UI::MenuLeaf::pixelsPerUnit);
                t.Method("PunchLeaf", &QXV::UI::MenuLeaf::PunchLeaf))
