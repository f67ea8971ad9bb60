/*
 * Turns a screen point into hits on 3D or 2D colliders. Enabled casters sit in a per-world list,
 * and the static RaycastAll runs them in enable order, each appending to one shared result vector.
 * A caster picks its camera, builds a ray limited by the clip planes, queries physics with the
 * combined mask and fills in one result per hit.
 */
#include "engine/ui/physics_raycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// The world's enabled physics ray casters, in enable order.
struct PhysicsRaycasters {
    explicit PhysicsRaycasters(World&) {}
    std::vector<Ref<PhysicsRaycaster>> enabled;
};

}  // namespace

// A live camera on the same object wins over the main camera. The result can still be null, so
// callers check it.
Camera* PhysicsRaycaster::eventCamera() const {
    if (auto* own = sceneObject()->GetComponent<Camera>(); own && IsAlive(own)) return own;
    return Camera::main();
}

// A layer must be in both masks: culling 0b0110 with event mask 0b0011 leaves 0b0010.
int PhysicsRaycaster::finalEventMask() const {
    Camera* cam = eventCamera();
    return cam ? cam->cullingMask() & m_EventMask : kEverything;
}

bool PhysicsRaycaster::PointerRay(const Camera& cam, const Vector2& screenPoint, Ray& ray,
                                  float& length) const {
    // On false, ray and length stay as they were, so callers must not use them.
    if (!cam.pixelRect().Contains(screenPoint)) return false;
    ray = cam.ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    float z = ray.direction().z;
    // Stretches the clip range by the ray's slant in z: planes at 1 and 101 with z 0.5 give 200. A
    // z near 0 would divide by almost nothing, so the length becomes infinite.
    length = std::abs(z) < 1e-6f ? Mathf::Infinity
                                 : std::abs((cam.farClipPlane() - cam.nearClipPlane()) / z);
    return true;
}

void PhysicsRaycaster::Raycast(const Vector2& screenPoint,
                               std::vector<RaycastResult>& results) const {
    Camera* cam = eventCamera();
    Ray ray;
    float length = 0;
    if (!cam || !PointerRay(*cam, screenPoint, ray, length)) return;
    auto hits = Physics::RaycastAll(ray, length, finalEventMask());
    // Nearest first, so index rises with distance within this caster's hits; equal distances keep
    // the query's order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance() < b.distance();
    });
    for (const RaycastHit& hit : hits) {
        Collider* collider = hit.collider();
        if (!collider) continue;
        RaycastResult r;
        r.sceneObject = collider->sceneObject();
        r.module = const_cast<PhysicsRaycaster*>(this);
        r.rootModule = r.module;
        r.eventCamera = cam;
        r.distance = hit.distance();
        // Counts what earlier casters appended too: with 3 results already in the vector, this one
        // gets 3.
        r.index = static_cast<float>(results.size());
        r.worldPosition = hit.point();
        r.worldNormal = hit.normal();
        r.screenPosition = screenPoint;
        results.push_back(std::move(r));
    }
}

void Physics2DRaycaster::Raycast(const Vector2& screenPoint,
                                 std::vector<RaycastResult>& results) const {
    Camera* cam = eventCamera();
    Ray ray;
    float length = 0;
    if (!cam || !PointerRay(*cam, screenPoint, ray, length)) return;
    // Unlike the 3D version, this reports at most one hit.
    RaycastHit2D hit = Physics2D::GetRayIntersection(ray, length, finalEventMask());
    Collider2D* collider = hit.collider();
    if (!collider) return;
    RaycastResult r;
    r.sceneObject = collider->sceneObject();
    r.module = const_cast<Physics2DRaycaster*>(this);
    r.rootModule = r.module;
    r.eventCamera = cam;
    r.distance = hit.distance();
    r.index = static_cast<float>(results.size());
    // The point is taken on the ray at the hit distance, which gives it a depth; the 2D normal
    // gets z 0.
    r.worldPosition = ray.GetPoint(hit.distance());
    r.worldNormal = Vector3(hit.normal().x, hit.normal().y, 0);
    r.screenPosition = screenPoint;
    results.push_back(std::move(r));
}

void PhysicsRaycaster::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    World* world = World::TryCurrent();
    if (!world) return;
    auto* casters = world->TryGetSystem<PhysicsRaycasters>();
    if (!casters) return;
    // Iterates over a copy, so a caster enabled or disabled during the loop cannot invalidate the
    // iteration.
    auto enabled = casters->enabled;
    for (auto& caster : enabled)
        if (caster) caster->Raycast(screenPoint, results);
}

void PhysicsRaycaster::OnEnable() {
    World::Current().GetSystem<PhysicsRaycasters>().enabled.emplace_back(this);
}

void PhysicsRaycaster::OnDisable() {
    // Without a list there is nothing to remove. The sweep also drops references that have become
    // null.
    if (auto* casters = World::Current().TryGetSystem<PhysicsRaycasters>())
        std::erase_if(casters->enabled,
                      [this](const Ref<PhysicsRaycaster>& r) { return !r || r.get() == this; });
}

}  // namespace engine

ENGINE_REGISTER(engine::PhysicsRaycaster, engine::GameBehaviour,
                "Engine.EventSystems.PhysicsRaycaster",
                t.Field("m_EventMask", &engine::PhysicsRaycaster::m_EventMask))
ENGINE_REGISTER(engine::Physics2DRaycaster, engine::PhysicsRaycaster,
                "Engine.EventSystems.Physics2DRaycaster")
