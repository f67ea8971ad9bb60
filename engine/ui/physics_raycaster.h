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
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;
    // Every enabled caster of the current world, in enable order, appends its hits.
    static void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_EventMask = kEverything;
};

}  // namespace engine
