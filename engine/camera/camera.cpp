/*
 * Computes a camera's matrices from its lens settings and transform, and uses them to carry points
 * between world, viewport and screen space. World to screen goes through view space, clip space
 * and the viewport; the way back undoes the pixel rectangle first and then inverts the projection.
 * Matrices and the pixel rectangle are worked out afresh on each call, so a moved transform, a
 * resized target or a changed lens shows in the next conversion.
 */
#include "engine/camera/camera.h"

#include <cmath>

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/math/mathf.h"
#include "engine/math/vector4.h"
#include "engine/render/render_texture.h"
#include "engine/render/visibility_pass.h"
#include "engine/scene/scene_object.h"

namespace engine {

Camera::Camera() {
    // Without a current world the camera can still be built, but it is not tracked by the
    // visibility pass.
    if (World* w = World::TryCurrent()) w->GetSystem<VisibilityPass>().Track(this);
}

Camera* Camera::main() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    // Roots are tried in order, and the first whose subtree yields a match ends the search, so
    // later roots are not visited.
    for (SceneObject* root : world->AllRootObjects()) {
        Camera* found = nullptr;
        root->VisitSubtree(false, [&](const SceneObject& g) {
            if (g.CompareTag("MainCamera"))
                for (auto* c : g.GetComponents<Camera>())
                    if (IsAlive(c) && c->enabled()) {
                        found = c;
                        return false;
                    }
            return true;
        });
        if (found) return found;
    }
    return nullptr;
}

RenderTexture* Camera::targetTexture() const {
    return m_TargetTexture.get();
}

void Camera::SetTargetTexture(RenderTexture* target) {
    m_TargetTexture = target;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The target's size replaces the screen's before the normalized rectangle is scaled. A
    // rectangle of x 0.5, width 0.5 and full height on a 1920 by 1080 surface gives x 960, width
    // 960, height 1080.
    if (const RenderTexture* target = m_TargetTexture.get()) {
        w = static_cast<float>(target->width());
        h = static_cast<float>(target->height());
    }
    return Rect(m_Rect.x * w, m_Rect.y * h, m_Rect.width * w, m_Rect.height * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // A set aspect wins even when the pixel rectangle changes later. Otherwise a rectangle with no
    // height gives 1 instead of dividing by zero.
    if (aspectOverride_) return *aspectOverride_;
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (m_Orthographic) {
        // The size is half the height, so size 5 at aspect 2 spans -10 to 10 across and -5 to 5
        // up.
        float s = m_OrthographicSize;
        return Matrix4x4::Ortho(-s * a, s * a, -s, s, m_NearClipPlane, m_FarClipPlane);
    }
    return Matrix4x4::Perspective(m_FieldOfView, a, m_NearClipPlane, m_FarClipPlane);
}

// Scale plays no part: the view is placed by the camera's position and rotation only.
Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 placement =
        Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
    // The z flip turns the transform's forward +z into the view's -z: a point 5 units ahead has
    // view z -5. It must come after the inverse placement, since it applies to the camera's own
    // axes.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * placement.inverse();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world.x, world.y, world.z, 1.0f);
    Vector4 clip = projectionMatrix() * view;
    float w = clip.w;
    // Dividing by w gives -1..1 across the view, which is remapped to 0..1. The depth comes from
    // view space rather than clip space, so it stays in world units, and the reverse conversion
    // relies on that.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

namespace {
// The view-space points of a viewport point on the near and far planes.
std::pair<Vector3, Vector3> NearFar(const Matrix4x4& inverseProjection, const Vector3& viewport) {
    // Viewport 0..1 becomes -1..1, so the centre 0.5 maps to 0. Depth -1 is the near plane and 1
    // the far plane.
    float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    return {inverseProjection.MultiplyPoint({nx, ny, -1.0f}),
            inverseProjection.MultiplyPoint({nx, ny, 1.0f})};
}
}  // namespace

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    auto [n, f] = NearFar(projectionMatrix().inverse(), viewport);
    // Along the line through both planes to the asked depth (view space looks down -z).
    float t = (viewport.z + n.z) / (n.z - f.z);
    // Both plane points have negative z, so t is (depth - near) / (far - near). With planes at 0.3
    // and 1000, depth 0.3 gives t 0 and depth 1000 gives t 1. Depths outside the planes
    // extrapolate along the same line.
    Vector3 view = n + (f - n) * t;
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    auto [n, f] = NearFar(projectionMatrix().inverse(), viewport);
    Matrix4x4 toWorld = cameraToWorldMatrix();
    Vector3 origin = toWorld.MultiplyPoint3x4(n);
    // Both ends are moved to world space before subtracting, so the direction follows the line
    // through the two planes: spreading out from the camera in perspective, parallel to forward
    // when orthographic.
    return Ray(origin, toWorld.MultiplyPoint3x4(f) - origin);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::CalculateFrustumCorners(const Rect& viewport, float z,
                                     std::array<Vector3, 4>& outCorners) const {
    // In perspective the half height grows with distance: 60 degrees at z 10 gives 10 * tan(30°),
    // about 5.77. The lens angle is vertical, so the width follows from the aspect.
    const float halfHeight =
        m_Orthographic ? m_OrthographicSize : z * std::tan(m_FieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * aspect();
    auto at = [&](float vx, float vy) {
        // Here z stays positive along forward, unlike the matrices' view space. Viewport 0 lands
        // on minus the half extent and 1 on plus.
        return Vector3((2.0f * vx - 1.0f) * halfWidth, (2.0f * vy - 1.0f) * halfHeight, z);
    };
    const float left = viewport.x, bottom = viewport.y;
    const float right = viewport.xMax(), top = viewport.yMax();
    outCorners = {at(left, bottom), at(left, top), at(right, top), at(right, bottom)};
}

}  // namespace engine

// m_Rect is registered under another name, m_NormalizedViewPortRect. The aspect override is not
// registered, so it is not among these fields.
ENGINE_REGISTER(engine::Camera, engine::Behaviour, "Engine.Camera",
                t.Field("m_FieldOfView", &engine::Camera::m_FieldOfView);
                t.Field("m_Orthographic", &engine::Camera::m_Orthographic);
                t.Field("m_OrthographicSize", &engine::Camera::m_OrthographicSize);
                t.Field("m_NearClipPlane", &engine::Camera::m_NearClipPlane);
                t.Field("m_FarClipPlane", &engine::Camera::m_FarClipPlane);
                t.Field("m_Depth", &engine::Camera::m_Depth);
                t.Field("m_CullingMask", &engine::Camera::m_CullingMask);
                t.Field("m_NormalizedViewPortRect", &engine::Camera::m_Rect);
                t.Field("m_ClearFlags", &engine::Camera::m_ClearFlags);
                t.Field("m_BackGroundColor", &engine::Camera::m_BackGroundColor);
                t.Field("m_TargetTexture", &engine::Camera::m_TargetTexture))
