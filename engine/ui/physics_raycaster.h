#pragma once
// The event system's ray caster for 3D colliders: put on a camera's object, it casts the
// pointer's ray through that camera (its own, else the main one) into the physics scene, so
// colliders take pointer events as graphics do. The hit is the collider's object.
//
// A point outside the camera's pixel rectangle hits nothing. The ray reaches from the near to
// the far clip plane along the view ((far - near) / |ray direction z|, no limit when that z is 0)
// and sees the layers in the camera's culling mask and the caster's event mask; every collider
// on it is a hit, nearest first. Its hits rank below every overlay canvas and, against a canvas
// seen through a camera, by camera depth, then sorting, then distance (raycast_result.h). Canvas
// groups do not hide colliders.
#include <vector>

#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Camera;

class PhysicsRaycaster : public GameBehaviour {
    ENGINE_OBJECT(PhysicsRaycaster, GameBehaviour)
public:
    static constexpr int kEverything = -1;

    // The camera on its object, else the main camera; null when there is neither.
    Camera* eventCamera() const;
    int eventMask() const { return m_EventMask; }
    void SetEventMask(int mask) { m_EventMask = mask; }
    // The layers it casts against: the camera's culling mask and the event mask.
    int finalEventMask() const;

    // Appends this caster's hits at the screen point, numbering them on from the results
    // already there.
    virtual void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;
    // Every enabled caster of the current world, in enable order, appends its hits.
    static void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The pointer's ray through the camera and how far it reaches; false outside the camera's
    // pixel rectangle.
    bool PointerRay(const Camera& camera, const Vector2& screenPoint, Ray& ray,
                    float& length) const;

private:
    int m_EventMask = kEverything;
};

// The ray caster for 2D colliders: the same ray, met by the first 2D collider along it (each
// collider in the plane z of its object, Physics2D::GetRayIntersection); the hit is that
// collider's object, ranked as a 3D hit at its distance along the ray.
class Physics2DRaycaster : public PhysicsRaycaster {
    ENGINE_OBJECT(Physics2DRaycaster, PhysicsRaycaster)
public:
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const override;
};

}  // namespace engine
