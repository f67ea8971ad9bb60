#pragma once
// A camera: its projection and the conversions between world, viewport (0..1 from the lower
// left) and screen (pixels from the lower left) points. The camera looks down its forward axis;
// in its own view space it looks down -z. The depth (z) of a screen or viewport point is the
// distance along the forward axis, negative behind the camera.
//
// A camera with a target texture measures its pixel rectangle on that texture instead of the
// screen, and Render draws the scene into it (see Render).
#include <array>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
    ENGINE_OBJECT(Camera, Behaviour)
public:
    // Counted by the render phase's visibility pass.
    Camera();

    // The first enabled camera on an active object tagged "MainCamera", in hierarchy order of
    // the loaded scenes; null when there is none.
    static Camera* main();

    float fieldOfView() const { return m_FieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool value) { m_Orthographic = value; }
    float orthographicSize() const { return m_OrthographicSize; }  // half the view's height
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float nearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float d) { m_NearClipPlane = d; }
    float farClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float d) { m_FarClipPlane = d; }
    float depth() const { return m_Depth; }
    void SetDepth(float d) { m_Depth = d; }
    int cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }

    // What the view is cleared to: the sky (the object's Skybox material, else the scene's), a
    // solid colour, depth only, or nothing. Render clears to the background colour in every mode.
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }

    // What Render fills the target with first (in sRGB, as chosen in the editor).
    Color backgroundColor() const { return m_BackGroundColor; }
    void SetBackgroundColor(const Color& c) { m_BackGroundColor = c; }
    // Null draws to the screen, which the headless engine does not keep.
    RenderTexture* targetTexture() const;
    void SetTargetTexture(RenderTexture* target);

    // Draws the scene once into the target texture, now: clears it to the background colour,
    // then draws the quads of the enabled renderers on active objects of the culling mask's
    // layers, through the software rasteriser (engine/render/camera_render.cpp says which
    // renderers are quads and in what order they draw). Without a target nothing is drawn.
    void Render();

    // The part of the screen (or target) it draws to, in viewport units.
    Rect rect() const { return m_Rect; }
    void SetRect(const Rect& r) { m_Rect = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rectangle unless set; ResetAspect goes back to that.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_.reset(); }

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (z is ignored); along forward when orthographic.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The four corners of the view through `viewport` (viewport units) at distance `z` along
    // forward, in the camera's own local space (x right, y up, z forward): lower left, upper
    // left, upper right, lower right. Orthographic corners do not widen with z.
    void CalculateFrustumCorners(const Rect& viewport, float z,
                                 std::array<Vector3, 4>& outCorners) const;

private:
    float m_FieldOfView = 60.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    float m_Depth = 0.0f;
    int m_CullingMask = -1;
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    Color m_BackGroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.019607844f};
    Ref<RenderTexture> m_TargetTexture;
    std::optional<float> aspectOverride_;
};

}  // namespace engine
