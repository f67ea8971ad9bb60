#pragma once
// The physics of one world (a world system) on Bullet: every collider with a shape and every
// rigid body of the world, a layer collision matrix, gravity, the fixed-step simulation and the
// trigger and collision callbacks. Game code goes through Physics, Collider and Rigidbody; the
// order of callbacks is in docs/engine.md ("Physics").
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();

    // Called by the components as they are made.
    void Add(Collider* collider);
    void Add(Rigidbody* body);
    // Every collider of the world that still exists, in creation order (the navigation mesh
    // is built from them).
    std::vector<Collider*> Colliders() const;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& value);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Whether two layers touch (not ignored).
    bool LayersCollide(int layer1, int layer2) const;

    // Brings Bullet in line with what changed since the last sync: what moved, or everything
    // once something else changed (see MarkChanged).
    void SyncTransforms();
    // A collider or body was destroyed or set anew: the next sync passes over everything.
    void MarkChanged();

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction q, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, int layerMask, QueryTriggerInteraction q);
    int SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                   std::span<RaycastHit> results, float maxDistance, int layerMask,
                   QueryTriggerInteraction q);
    std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask,
                                         QueryTriggerInteraction q);

    // The Bullet side; only the source knows it.
    struct Impl;

private:
    template <class Hits>
    float CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                  QueryTriggerInteraction q, Hits& hits);
    void Step();
    void DeliverContacts();
    void DeliverDepartures();

    World& world_;
    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    std::uint32_t ignored_[32] = {};   // bit b of row a: layers a and b do not touch
    std::vector<Subscription> hooks_;  // end with the system
};

}  // namespace engine
