/*
 * Ties colliders to their world's physics and forwards the static Physics calls to the current
 * world's PhysicsWorld. A collider made while a world is current adds itself there, and later
 * changes reach the physics as a mark through Changed. The accessors of RaycastHit and Collision
 * start from the stored collider and give null once it is gone. The Physics functions keep no
 * state; their overloads mostly rearrange arguments and end in one PhysicsWorld call.
 */
#include "engine/physics/physics.h"

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

// With no current world physics_ stays null, and Changed does nothing.
Collider::Collider(detail::ShapeKind kind) : kind_(kind) {
    if (World* w = World::TryCurrent()) {
        physics_ = &w->GetSystem<PhysicsWorld>();
        // Runs before the derived constructor, so Add may read kind_ but cannot yet rely on the
        // collider's sizes or on overrides such as bounds().
        physics_->Add(this);
    }
}

// The world's objects go before its systems, so its physics is still there.
Collider::~Collider() {
    // The mark is all the physics is told from here; no call takes the collider's entry out. The
    // derived part is already destroyed at this point.
    Changed();
}

// The setters that alter the shape, the enabled state or the trigger flag come through here.
// SetSharedMaterial does not, so a new material sets no mark.
void Collider::Changed() {
    if (physics_) physics_->MarkChanged();
}

Bounds Collider::bounds() const {
    return Bounds(transform()->position(), Vector3::zero());
}

Rigidbody* Collider::attachedRigidbody() const {
    // A collider without an object has no body, so that is tested before the search up the
    // parents.
    return sceneObject() ? GetComponentInParent<Rigidbody>(true) : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider_.get();
    return c ? c->transform() : nullptr;
}

// The body is looked up at the time of the call, not kept from the cast. If the collider has since
// moved under another parent, the answer follows it.
Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider_.get();
    return c ? c->attachedRigidbody() : nullptr;
}

// Also looked up now, so it can differ from the body that took part in the collision if the
// hierarchy has changed since.
Rigidbody* Collision::rigidbody() const {
    Collider* c = collider_.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = collider_.get();
    return c ? c->transform() : nullptr;
}

SceneObject* Collision::sceneObject() const {
    Collider* c = collider_.get();
    return c ? c->sceneObject() : nullptr;
}

// --- Physics: the current world's PhysicsWorld ---

Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}

void Physics::SetGravity(const Vector3& value) {
    PhysicsWorld::Current().SetGravity(value);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
    PhysicsWorld::Current().SetQueriesHitTriggers(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    // A collider cannot be paired with itself. The test also drops two nulls, but a single null
    // goes on to PhysicsWorld.
    if (collider1 == collider2) return;
    PhysicsWorld::Current().IgnoreCollision(collider1, collider2, ignore);
}

bool Physics::GetIgnoreCollision(Collider* collider1, Collider* collider2) {
    return PhysicsWorld::Current().GetIgnoreCollision(collider1, collider2);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction q) {
    // The span goes in unnormalized as the direction, with its length as the reach: (0, 0, 0) to
    // (0, 0, 5) casts along (0, 0, 5) for 5. This relies on Raycast measuring maxDistance in world
    // units, not in multiples of the direction. Equal points give a zero direction and a reach of
    // 0.
    const Vector3 span = end - start;
    return Raycast(start, span, span.magnitude(), layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction q) {
    const Vector3 span = end - start;
    // Passing hitInfo before the distance selects the overload that fills it in.
    return Raycast(start, span, hitInfo, span.magnitude(), layerMask, q);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    // The null pointer says that the caller wants only a yes or no, with no hit details.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, q, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, q, &hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // The Ray overloads only unpack origin and direction, so a change to the vector version covers
    // both.
    return Raycast(ray.origin(), ray.direction(), maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(ray.origin(), ray.direction(), hitInfo, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    return RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, q);
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction q) {
    // The span carries the size of the caller's buffer, so no separate capacity is passed.
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, results, maxDistance,
                                              layerMask, q);
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return SphereCastNonAlloc(ray.origin(), radius, ray.direction(), results, maxDistance,
                              layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    return PhysicsWorld::Current().OverlapSphere(position, radius, layerMask, q);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius,
                                   std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction q) {
    auto all = OverlapSphere(position, radius, layerMask, q);
    // The full list is built first and then cut to fit. With 5 overlaps and room for 3 it returns
    // 3 and drops the last two, so a count equal to results.size() may mean there were more. Slots
    // past the count keep their old values, and an empty span gives 0.
    std::size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace engine

// Only these three fields are registered. The shape kind and the physics pointer come from the
// constructor, and timesSwitchedOff_ counts from zero in each new collider. The fields are named
// by member pointer, not by setter, so the counting and marking in SetEnabled are not part of this
// path.
ENGINE_REGISTER(engine::Collider, engine::Component, "Engine.Collider",
                t.Field("m_Enabled", &engine::Collider::m_Enabled);
                t.Field("m_IsTrigger", &engine::Collider::m_IsTrigger);
                t.Field("m_Material", &engine::Collider::m_Material))
