#include "engine/ui/rect_mask_2d.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

bool RectMask2D::AllowsRaycast(const SceneObject* go, const Vector2& screenPoint,
                               const Camera* eventCamera) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        auto* mask = t->sceneObject()->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        auto* rt = dynamic_cast<const RectTransform*>(t);
        if (rt &&
            !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera))
            return false;
    }
    return true;
}

}  // namespace engine

ENGINE_REGISTER(engine::RectMask2D, engine::Behaviour, "Engine.UI.RectMask2D")
