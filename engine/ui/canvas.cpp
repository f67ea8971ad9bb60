#include "engine/ui/canvas.h"

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
Canvas* EnabledCanvasAbove(const Canvas& c) {
    for (SceneObject* g = c.sceneObject()->parentObject(); g; g = g->parentObject())
        for (auto* other : g->GetComponents<Canvas>())
            if (IsAlive(other) && other->enabled()) return other;
    return nullptr;
}
}  // namespace

void Canvas::SetWorldCamera(Camera* camera) {
    m_Camera = camera;
}

bool Canvas::isRootCanvas() const {
    return EnabledCanvasAbove(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    while (Canvas* above = EnabledCanvasAbove(*top)) top = above;
    return top;
}

}  // namespace engine

ENGINE_REGISTER(engine::Canvas, engine::Behaviour, "Engine.Canvas",
                t.Field("m_RenderMode", &engine::Canvas::m_RenderMode);
                t.Field("m_SortingOrder", &engine::Canvas::m_SortingOrder);
                t.Field("m_OverrideSorting", &engine::Canvas::m_OverrideSorting);
                t.Field("m_PlaneDistance", &engine::Canvas::m_PlaneDistance);
                t.Field("m_Camera", &engine::Canvas::m_Camera))
