/*
 * Start launches a coroutine that waits and then calls AdjustParentHeight. That method is also
 * registered by name and measures afresh on each call, so it can run again after the sprite or the
 * child's width has changed.
 */
#include "ui/widgets/image_parent_height_adjuster.h"

#include "engine/content/field_codec.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace Tamblin::UI {

void ImageParentHeightAdjuster::Start() {
    StartCoroutine(AdjustOnceSettled());
}

engine::Routine ImageParentHeightAdjuster::AdjustOnceSettled() {
    co_await engine::WaitForEndOfFrame{};
    for (int i = 0; i < kSettleFrames; ++i) co_await engine::NextFrame{};
    AdjustParentHeight();
}

void ImageParentHeightAdjuster::AdjustParentHeight() {
    if (!parentRectTransform || !childRectTransform) return;
    auto* image = childRectTransform->sceneObject()->GetComponent<engine::Image>();
    engine::Sprite* sprite = image ? image->sprite() : nullptr;
    if (!sprite) return;
    // Only the ratio of the two sides is used, so the unit of the bounds cancels out.
    const engine::Vector3 size = sprite->bounds().size();
    // A sprite without height has no aspect to keep.
    if (size.x <= 0 || size.y <= 0) return;
    const float aspect = size.x / size.y;
    // A sprite 4 wide and 2 high has aspect 2, so a child 300 wide gives the parent a height of
    // 150. The parent's width is not set here.
    parentRectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                   childRectTransform->rect().width / aspect);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::ImageParentHeightAdjuster, engine::GameBehaviour,
                "Tamblin.UI.ImageParentHeightAdjuster",
                using A = Tamblin::UI::ImageParentHeightAdjuster;
                t.Field("parentRectTransform", &A::parentRectTransform);
                t.Field("childRectTransform", &A::childRectTransform);
                t.Method("AdjustParentHeight", &A::AdjustParentHeight))
