/*
 * Forwards the static physics calls to the Physics2DWorld of the current world, and finds the
 * body, transform and object behind a hit or a collision. Nothing is stored here, so settings and
 * results belong to whichever world is current at the call. The lookups start from the collider
 * and are made afresh on each call, so they follow a collider that has since moved in the
 * hierarchy.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/transform.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider();
    // Null both for a hit that holds no collider and for a collider without a body, so null alone
    // does not mean a miss.
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider();
    return c ? c->transform() : nullptr;
}

// Starts from the other collider, not the receiver's own; null once that collider is gone or when
// it is static.
Rigidbody2D* Collision2D::rigidbody() const {
    Collider2D* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* Collision2D::transform() const {
    Collider2D* c = collider();
    return c ? c->transform() : nullptr;
}

SceneObject* Collision2D::sceneObject() const {
    Collider2D* c = collider();
    return c ? c->sceneObject() : nullptr;
}

Vector2 Physics2D::gravity() {
    return Physics2DWorld::Current().gravity();
}
void Physics2D::SetGravity(const Vector2& value) {
    Physics2DWorld::Current().SetGravity(value);
}
bool Physics2D::queriesHitTriggers() {
    return Physics2DWorld::Current().queriesHitTriggers();
}
void Physics2D::SetQueriesHitTriggers(bool value) {
    Physics2DWorld::Current().SetQueriesHitTriggers(value);
}
bool Physics2D::queriesStartInColliders() {
    return Physics2DWorld::Current().queriesStartInColliders();
}
void Physics2D::SetQueriesStartInColliders(bool value) {
    Physics2DWorld::Current().SetQueriesStartInColliders(value);
}
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Physics2DWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return Physics2DWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}
void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    Physics2DWorld::Current().IgnoreCollision(a, b, ignore);
}
void Physics2D::SyncTransforms() {
    Physics2DWorld::Current().SyncTransforms();
}
RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask) {
    return Physics2DWorld::Current().Raycast(origin, direction, distance, layerMask);
}
RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    return Physics2DWorld::Current().GetRayIntersection(ray, distance, layerMask);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    return Physics2DWorld::Current().OverlapPointAll(point, layerMask);
}
Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    // Builds the whole list and takes its front, the oldest collider holding the point, not the
    // nearest or topmost one.
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
