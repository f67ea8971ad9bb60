/*
 * Answers how a canvas is drawn, sorted and seen by walking up the scene tree to the canvases
 * above it, and fits a root screen-space canvas to the screen or to its camera's view. Nothing
 * found on the walk is cached, so reparenting or disabling a canvas shows in the next call. Render
 * mode and camera come from the root, while the sorting order comes from the nearest canvas that
 * overrides it, or else from the root.
 */
#include "engine/ui/canvas.h"

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Starts at the parent object, so a canvas does not find itself, and passes over disabled
// canvases.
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

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    if (root->m_RenderMode == RenderMode::ScreenSpaceCamera && !root->m_Camera)
        return RenderMode::ScreenSpaceOverlay;
    return root->m_RenderMode;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->m_Camera.get();
        case RenderMode::WorldSpace:
            if (Camera* own = root->m_Camera.get()) return own;
            return Camera::main();
    }
    return nullptr;
}

int Canvas::effectiveSortingOrder() const {
    if (m_OverrideSorting) return m_SortingOrder;
    // Recurses upward: a nested canvas with order 2 and no override, under a root with order 5,
    // sorts at 5.
    Canvas* above = EnabledCanvasAbove(*this);
    return above ? above->effectiveSortingOrder() : m_SortingOrder;
}

void Canvas::PlaceOnScreen() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || !isRootCanvas()) return;
    RenderMode mode = effectiveRenderMode();
    if (mode == RenderMode::WorldSpace) return;
    const float s = m_ScaleFactor;
    if (mode == RenderMode::ScreenSpaceOverlay) {
        const float w = static_cast<float>(Screen::width()),
                    h = static_cast<float>(Screen::height());
        rt->SetPivot({0.5f, 0.5f});
        // Size times scale gives the screen back: 1920 pixels at a factor of 2 make 960 units,
        // each scaled by 2.
        rt->SetSizeDelta({w / s, h / s});
        rt->SetPositionAndRotation({w / 2, h / 2, 0}, Quaternion::identity());
        rt->SetLocalScale({s, s, s});
        return;
    }
    // Not null here: this canvas is the root, and without a camera effectiveRenderMode would have
    // answered overlay.
    Camera* cam = m_Camera.get();
    Rect view = cam->pixelRect();
    const float d = m_PlaneDistance;
    // The height the camera sees at distance d; a field of view of 60 degrees at distance 100
    // gives about 115.5 units.
    float sliceHeight = cam->orthographic()
                            ? 2 * cam->orthographicSize()
                            : 2 * d * Mathf::Tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    Transform* eye = cam->transform();
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({view.width / s, view.height / s});
    rt->SetPositionAndRotation(eye->position() + eye->forward() * d, eye->rotation());
    // The factor s cancels against the size set above, so the canvas fills the view whatever s is.
    // With 1080 pixels, a slice of 115.5 and s = 1, the scale is about 0.107. An empty view uses
    // s, which avoids a division by zero.
    float scale = view.height > 0 ? sliceHeight / view.height * s : s;
    rt->SetLocalScale({scale, scale, scale});
}

}  // namespace engine

ENGINE_REGISTER(engine::Canvas, engine::Behaviour, "Engine.Canvas",
                t.Field("m_RenderMode", &engine::Canvas::m_RenderMode);
                t.Field("m_SortingOrder", &engine::Canvas::m_SortingOrder);
                t.Field("m_OverrideSorting", &engine::Canvas::m_OverrideSorting);
                t.Field("m_EventSystemRaycasts", &engine::Canvas::m_EventSystemRaycasts);
                t.Field("m_PlaneDistance", &engine::Canvas::m_PlaneDistance);
                t.Field("m_Camera", &engine::Canvas::m_Camera);
                t.Field("m_SortingLayerName", &engine::Canvas::m_SortingLayerName))
