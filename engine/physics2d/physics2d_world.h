#pragma once
// The 2D physics of one world (a world system) on Box2D: every 2D collider, rigid body and point
// effector of the world, a layer matrix, gravity, the fixed-step simulation and the 2D trigger and
// collision callbacks. Game code goes through Physics2D, the colliders and Rigidbody2D; the
// rules are in docs/engine.md ("2D physics").
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/raycast_hit2d.h"

namespace engine {

class Collider2D;
class PointEffector2D;
class Rigidbody2D;
class World;

class Physics2DWorld {
public:
    explicit Physics2DWorld(World& world);
    ~Physics2DWorld();
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    static Physics2DWorld& Current();

    // Called by the components as they are made.
    void Add(Collider2D* collider);
    void Add(Rigidbody2D* body);
    void Add(PointEffector2D* effector);

    Vector2 gravity() const { return gravity_; }
    void SetGravity(const Vector2& value) { gravity_ = value; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
    bool queriesStartInColliders() const { return queriesStartInColliders_; }
    void SetQueriesStartInColliders(bool value) { queriesStartInColliders_ = value; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const {
        return !GetIgnoreLayerCollision(layer1, layer2);
    }
    void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore);
    bool CollisionIgnored(const Collider2D* a, const Collider2D* b) const;

    void SyncTransforms();

    RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance,
                         int layerMask);
    RaycastHit2D GetRayIntersection(const Ray& ray, float distance, int layerMask);
    std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask);

    // The Box2D side; only the source knows it.
    struct Impl;

private:
    void Step();
    void DeliverContacts();
    void DeliverDepartures();

    World& world_;
    std::unique_ptr<Impl> impl_;
    Vector2 gravity_{0.0f, -9.81f};
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
    std::uint32_t ignored_[32] = {};                  // bit b of row a: layers a and b apart
    std::set<std::pair<int, int>> ignoredColliders_;  // instance ids, the smaller first
    std::vector<Subscription> hooks_;
};

}  // namespace engine
