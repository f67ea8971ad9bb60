/*
 * Runs the 2D simulation of one world on Box2D and reports contacts and query hits in terms of the
 * engine's colliders. Sync copies component state into Box2D bodies and fixtures; Step syncs,
 * applies effectors, forces and moves, advances Box2D and writes poses back to the transforms.
 * Gather collects the touching pairs, and DeliverContacts compares them with the previous set to
 * send Enter, Stay and Exit. DeliverDepartures sends Exit early for colliders about to be
 * destroyed. Queries sync first and then search the same fixtures.
 */
#include "engine/physics2d/physics2d_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/log/run_logged.h"
#include "engine/loop/world.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/point_effector2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// A transform's pose in the plane: x, y and the rotation about z in radians.
struct Pose2D {
    Vector2 position;
    float angle = 0.0f;
};
Pose2D PoseOf(const Transform* t) {
    Vector3 p = t->position();
    return {{p.x, p.y}, t->eulerAngles().z * Mathf::Deg2Rad};
}
// The tolerance grows with the larger value, since float spacing does: it is 1e-5 for values up to
// 1 and 0.01 at 1000.
bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}
bool Near(const Vector2& a, const Vector2& b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}
// Angles compared on the circle: 359.9999 degrees is 0.
bool NearAngle(float a, float b) {
    float d = std::remainder(a - b, 2.0f * Mathf::PI);
    return std::fabs(d) <= 1e-5f;
}

// The piece's points as Box2D keeps them: points nearer than its weld distance to an earlier one
// go, and a piece left without area gives none (Box2D would put a unit box in its place).
std::vector<b2Vec2> Welded(const std::vector<Vector2>& points) {
    constexpr float kWeld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> out;
    for (const auto& p : points) {
        b2Vec2 v = ToB2(p);
        bool close = false;
        for (const auto& k : out) close = close || b2DistanceSquared(k, v) < kWeld * kWeld;
        // The first point of a close group is the one that stays. Points past Box2D's vertex limit
        // are left out, which keeps the count within what Set accepts.
        if (!close && out.size() < b2_maxPolygonVertices) out.push_back(v);
    }
    // The cross products around the outline add up to twice the signed area: the unit square gives
    // 2. The sign depends on the winding, so the test below takes the absolute value.
    float area2 = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i)
        area2 += b2Cross(out[i], out[(i + 1) % out.size()]);
    if (std::fabs(area2) < kWeld * kWeld) out.clear();
    return out;
}

// Large enough for any scene, finite for Box2D.
constexpr float kFarthest = 1e6f;

}  // namespace

// Keeps the Box2D side of the world. Entries live behind unique_ptr because fixtures, bodyOf and
// the attached fields hold raw pointers to them, and the addresses must survive growth and erasure
// in the vectors.
struct Physics2DWorld::Impl {
    struct BodyEntry {
        Ref<Rigidbody2D> body;
        const Rigidbody2D* key = nullptr;  // its entry in bodyOf, kept once the body is gone
        b2Body* b = nullptr;
        bool placed = false;
        Vector2 writtenPosition;  // where the simulation last put the transform
        float writtenAngle = 0.0f;
        float appliedMass = -1.0f;
        bool massDirty = true;
        bool movedThisStep = false;  // a kinematic body travelling by MovePosition
        Vector2 velocityBeforeStep;
    };

    struct ColliderEntry {
        Ref<Collider2D> collider;
        int id = 0;  // the collider's instance id, for ignored pairs
        std::uint64_t sequence = 0;
        bool in = false;
        bool trigger = false;
        int layer = 0;
        // Set by the last sync in which the collider took part; null when it was static. It may
        // keep its value while the collider is out, so DropBody clears it before the entry is
        // freed.
        BodyEntry* attached = nullptr;
        b2Body* own = nullptr;  // a static collider's body of its own
        b2Body* fixtureBody = nullptr;
        std::vector<b2Fixture*> fixtures;
        std::vector<detail::Shape2D> localShapes;  // in fixtureBody's frame, as built
        float friction = 0.0f, bounciness = 0.0f;
    };

    struct EffectorEntry {
        Ref<PointEffector2D> effector;
    };

    struct PairState {
        Ref<Collider2D> a, b;  // a is the older collider
        bool trigger = false;
        std::vector<ContactPoint2D> contacts;  // seen from a
        Vector2 velocityA, velocityB;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    // Box2D asks this when it is about to create a contact and again after Refilter, not on each
    // step. A change to the ignore tables therefore has to call Refilter, or existing contacts
    // would last until the boxes part.
    struct Filter : b2ContactFilter {
        Physics2DWorld* self = nullptr;
        bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
            // Triggers are paired by the step itself (Box2D sensors never meet each other).
            if (fa->IsSensor() || fb->IsSensor()) return false;
            auto* ea = reinterpret_cast<ColliderEntry*>(fa->GetUserData().pointer);
            auto* eb = reinterpret_cast<ColliderEntry*>(fb->GetUserData().pointer);
            if (!ea || !eb) return true;
            if (!self->LayersCollide(ea->layer, eb->layer)) return false;
            return !self->CollisionIgnored(ea->collider.get(), eb->collider.get());
        }
    };

    Physics2DWorld* self;
    b2World world{b2Vec2(0.0f, -9.81f)};
    Filter filter;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::vector<EffectorEntry> effectors;
    std::unordered_map<const Rigidbody2D*, BodyEntry*> bodyOf;
    std::map<PairKey, PairState> touching;

    explicit Impl(Physics2DWorld* owner) : self(owner) {
        filter.self = owner;
        world.SetContactFilter(&filter);
        // With sleeping off, a body at rest still reacts to a new gravity or gravity scale,
        // neither of which wakes a sleeping body in Box2D.
        world.SetAllowSleeping(false);
    }

    static ColliderEntry* EntryOf(b2Fixture* f) {
        return reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer);
    }

    void DropFixtures(ColliderEntry& e) {
        if (e.fixtureBody) {
            for (b2Fixture* f : e.fixtures) e.fixtureBody->DestroyFixture(f);
            if (e.attached && e.attached->b == e.fixtureBody) e.attached->massDirty = true;
        }
        e.fixtures.clear();
        e.fixtureBody = nullptr;
        e.localShapes.clear();
    }

    void DropOwnBody(ColliderEntry& e) {
        if (!e.own) return;
        if (e.fixtureBody == e.own) DropFixtures(e);
        world.DestroyBody(e.own);
        e.own = nullptr;
    }

    // Clears the references to the body before destroying it. The collider entries forget their
    // fixtures without destroying them one by one, and lose attached because the caller frees the
    // BodyEntry straight after. The next SyncColliders finds a new frame for those that take part.
    void DropBody(BodyEntry& be) {
        for (auto& c : colliders)
            if (c->fixtureBody == be.b) {
                c->fixtures.clear();  // Box2D destroys them with the body
                c->fixtureBody = nullptr;
                c->localShapes.clear();
            }
        for (auto& c : colliders)
            if (c->attached == &be) c->attached = nullptr;
        if (be.b) world.DestroyBody(be.b);
        be.b = nullptr;
    }

    BodyEntry* EntryFor(const Rigidbody2D* rb) {
        if (!rb) return nullptr;
        auto it = bodyOf.find(rb);
        return it == bodyOf.end() ? nullptr : it->second;
    }

    static b2BodyType TypeOf(RigidbodyType2D t) {
        switch (t) {
            case RigidbodyType2D::Kinematic:
                return b2_kinematicBody;
            case RigidbodyType2D::Static:
                return b2_staticBody;
            case RigidbodyType2D::Dynamic:
                break;
        }
        return b2_dynamicBody;
    }

    // Runs before SyncColliders, which needs the Box2D bodies to exist and to stand where their
    // transforms are. Entries of destroyed bodies go first, so the second loop can use each
    // Rigidbody2D without a null check.
    void SyncBodies() {
        for (auto it = bodies.begin(); it != bodies.end();) {
            BodyEntry& be = **it;
            if (!be.body.get()) {
                bodyOf.erase(be.key);
                DropBody(be);
                it = bodies.erase(it);
                continue;
            }
            ++it;
        }
        for (auto& entry : bodies) {
            BodyEntry& be = *entry;
            Rigidbody2D* rb = be.body.get();
            Pose2D pose = PoseOf(rb->transform());
            if (!be.b) {
                b2BodyDef def;
                def.type = TypeOf(rb->m_BodyType);
                def.position = ToB2(pose.position);
                def.angle = pose.angle;
                be.b = world.CreateBody(&def);
                be.placed = true;
                be.writtenPosition = pose.position;
                be.writtenAngle = pose.angle;
            }
            b2Body* b = be.b;
            b->SetEnabled(rb->sceneObject()->activeInHierarchy());
            if (b->GetType() != TypeOf(rb->m_BodyType)) {
                b->SetType(TypeOf(rb->m_BodyType));
                // Box2D recomputes mass data on a change of type, so the configured mass has to be
                // applied again.
                be.massDirty = true;
            }
            b->SetGravityScale(rb->m_GravityScale);
            b->SetLinearDamping(std::max(0.0f, rb->m_LinearDrag));
            b->SetAngularDamping(std::max(0.0f, rb->m_AngularDrag));
            if (b->IsFixedRotation() != rb->m_FreezeRotation)
                b->SetFixedRotation(rb->m_FreezeRotation);
            // Code (a tween, a routine) moved the transform since the simulation wrote it.
            if (!Near(pose.position, be.writtenPosition) ||
                !NearAngle(pose.angle, be.writtenAngle)) {
                // Moves the body and leaves its velocity alone. The test above compares with the
                // pose last written and not with the body's own, which may hold a movement too
                // small to have been written; that movement must not be thrown away.
                b->SetTransform(ToB2(pose.position), pose.angle);
                be.writtenPosition = pose.position;
                be.writtenAngle = pose.angle;
            }
            // A velocity set by code is handed over once. Handing it over on each sync would undo
            // what gravity and collisions did to it since.
            if (rb->velocitySet_) {
                b->SetLinearVelocity(ToB2(rb->velocity_));
                rb->velocitySet_ = false;
            }
            if (rb->angularVelocitySet_) {
                b->SetAngularVelocity(rb->angularVelocity_ * Mathf::Deg2Rad);
                rb->angularVelocitySet_ = false;
            }
            if (rb->m_Mass != be.appliedMass) be.massDirty = true;
            rb->simulated_ = true;
            rb->simPosition_ = FromB2(b->GetPosition());
            rb->simRotation_ = b->GetAngle() * Mathf::Rad2Deg;
        }
    }

    // A static collider gets a body at its own transform and keeps it while it stays static. When
    // the transform moves, the body moves, and the fixtures need no rebuilding.
    b2Body* OwnBodyFor(ColliderEntry& e, const Pose2D& pose) {
        if (!e.own) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(pose.position);
            def.angle = pose.angle;
            e.own = world.CreateBody(&def);
        } else {
            b2Transform xf = e.own->GetTransform();
            if (!Near(FromB2(xf.p), pose.position) || !NearAngle(xf.q.GetAngle(), pose.angle))
                e.own->SetTransform(ToB2(pose.position), pose.angle);
        }
        return e.own;
    }

    // Compares piece by piece in order. The tolerance is needed because the points go through
    // world space and back, which rounds them a little differently at each pose.
    static bool SameShapes(const std::vector<detail::Shape2D>& a,
                           const std::vector<detail::Shape2D>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].circle != b[i].circle || a[i].points.size() != b[i].points.size())
                return false;
            if (a[i].circle && (!Near(a[i].center, b[i].center) || !Near(a[i].radius, b[i].radius)))
                return false;
            for (std::size_t k = 0; k < a[i].points.size(); ++k)
                if (!Near(a[i].points[k], b[i].points[k])) return false;
        }
        return true;
    }

    // Brings each collider's fixtures in line with its component: finds the body they belong to,
    // works out the shapes in that body's frame and rebuilds only on a difference. Masses follow
    // at the end, once the fixtures are in place.
    void SyncColliders() {
        for (auto it = colliders.begin(); it != colliders.end();) {
            ColliderEntry& e = **it;
            if (!e.collider.get()) {
                DropFixtures(e);
                DropOwnBody(e);
                it = colliders.erase(it);
                continue;
            }
            ++it;
        }
        for (auto& entry : colliders) {
            ColliderEntry& e = *entry;
            Collider2D* c = e.collider.get();
            e.in = c->isActiveAndEnabled();
            if (!e.in) {
                DropFixtures(e);
                if (e.own) e.own->SetEnabled(false);
                continue;
            }
            BodyEntry* attached = EntryFor(c->attachedRigidbody());
            if (attached && !attached->b) attached = nullptr;
            e.attached = attached;
            b2Body* frame = attached ? attached->b : OwnBodyFor(e, PoseOf(c->transform()));
            if (!attached && e.own) e.own->SetEnabled(true);
            if (attached && e.own) DropOwnBody(e);

            std::vector<detail::Shape2D> shapes = c->WorldShapes();
            b2Transform xf = frame->GetTransform();
            for (auto& s : shapes) {
                // b2MulT takes a world point into the body's frame, where it stays the same while
                // collider and body move together: with the body at x 5, a point at world x 6 is
                // at 1; with the body at 7 the point is at 8 and still at 1. Plain movement thus
                // counts as no change of shape.
                s.center = FromB2(b2MulT(xf, ToB2(s.center)));
                for (auto& p : s.points) p = FromB2(b2MulT(xf, ToB2(p)));
            }
            PhysicsMaterial2D* material = c->sharedMaterial();
            float friction = material ? material->friction() : PhysicsMaterial2D::kDefaultFriction;
            float bounciness =
                material ? material->bounciness() : PhysicsMaterial2D::kDefaultBounciness;
            int layer = c->sceneObject()->layer();
            // Rebuilding destroys the contacts along with the fixtures, so it is done only on a
            // difference. The layer counts too, because existing contacts are not filtered again
            // by themselves.
            bool same = e.fixtureBody == frame && e.trigger == c->isTrigger() && e.layer == layer &&
                        e.friction == friction && e.bounciness == bounciness &&
                        SameShapes(shapes, e.localShapes);
            if (same) continue;
            DropFixtures(e);
            e.trigger = c->isTrigger();
            e.layer = layer;
            e.friction = friction;
            e.bounciness = bounciness;
            e.fixtureBody = frame;
            for (const auto& s : shapes) {
                b2FixtureDef def;
                b2CircleShape circle;
                b2PolygonShape polygon;
                if (s.circle) {
                    circle.m_p = ToB2(s.center);
                    circle.m_radius = s.radius;
                    def.shape = &circle;
                } else {
                    std::vector<b2Vec2> points = Welded(s.points);
                    // A piece without area gets no fixture. It is still stored in localShapes
                    // below, so the same piece is not tried again at each sync.
                    if (points.size() < 3) continue;
                    polygon.Set(points.data(), static_cast<int32>(points.size()));
                    def.shape = &polygon;
                }
                def.isSensor = e.trigger;
                // A density of 1 only settles how the mass is spread; the total is replaced by
                // m_Mass below. Triggers have no density, so they shift neither centre nor
                // inertia.
                def.density = e.trigger ? 0.0f : 1.0f;
                def.friction = friction;
                def.restitution = bounciness;
                def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
                e.fixtures.push_back(frame->CreateFixture(&def));
            }
            e.localShapes = std::move(shapes);
            if (attached) attached->massDirty = true;
        }
        for (auto& entry : bodies) {
            BodyEntry& be = *entry;
            if (!be.b || !be.massDirty) continue;
            Rigidbody2D* rb = be.body.get();
            // Box2D would take a mass of 0 or less as 1, so such values are raised to a tiny one
            // first.
            float mass = std::max(1e-4f, rb->m_Mass);
            if (be.b->GetType() == b2_dynamicBody) {
                be.b->ResetMassData();
                b2MassData data;
                be.b->GetMassData(&data);
                if (data.mass > 0.0f) {
                    // ResetMassData derived mass and inertia from the areas at density 1, and both
                    // are brought to the wanted mass by one factor. Solid pieces of area 2 with
                    // m_Mass 5 give 5 / 2, so the inertia grows 2.5 times while the centre stays.
                    data.I *= mass / data.mass;
                } else {
                    // With no solid piece there is no area to take inertia from, so the centre
                    // goes to the body's origin and the inertia is set equal to the mass.
                    data.center = b2Vec2_zero;
                    data.I = mass;
                }
                data.mass = mass;
                be.b->SetMassData(&data);
            }
            // Stores the raw m_Mass, not the raised one, so that a mass of 0 matches itself at the
            // next sync and is not applied again each time.
            be.appliedMass = rb->m_Mass;
            be.massDirty = false;
        }
    }

    void Sync() {
        SyncBodies();
        SyncColliders();
    }

    // Whether two colliders' pieces overlap as they stand.
    static bool Overlaps(const ColliderEntry& a, const ColliderEntry& b) {
        for (b2Fixture* fa : a.fixtures)
            for (b2Fixture* fb : b.fixtures)
                if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0,
                                  fa->GetBody()->GetTransform(), fb->GetBody()->GetTransform()))
                    return true;
        return false;
    }

    // The colliders whose pieces' boxes meet `e`'s, each once.
    std::vector<ColliderEntry*> Nearby(const ColliderEntry& e) {
        // A cheap first pass by bounding boxes. Box2D keeps its boxes slightly enlarged, so a find
        // may not truly overlap, and the callers confirm it with Overlaps. The order of the finds
        // follows Box2D's tree and means nothing.
        struct Query : b2QueryCallback {
            const ColliderEntry* self;
            std::vector<ColliderEntry*> found;
            bool ReportFixture(b2Fixture* f) override {
                ColliderEntry* other = EntryOf(f);
                if (other && other != self &&
                    std::find(found.begin(), found.end(), other) == found.end())
                    found.push_back(other);
                return true;
            }
        } query;
        query.self = &e;
        for (b2Fixture* f : e.fixtures) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
            world.QueryAABB(&query, box);
        }
        // A plain return would copy a member of a local object, so the move is spelled out.
        return std::move(query.found);
    }

    // Whether a trigger pair may meet: a body on either side, never one body's own colliders.
    bool TriggerPairAllowed(const ColliderEntry& a, const ColliderEntry& b) const {
        if (!a.in || !b.in || a.fixtures.empty() || b.fixtures.empty()) return false;
        if (!a.attached && !b.attached) return false;
        if (a.attached && a.attached == b.attached) return false;
        if (!self->LayersCollide(a.layer, b.layer)) return false;
        return !self->CollisionIgnored(a.collider.get(), b.collider.get());
    }

    // The middle of the box around the collider's pieces.
    static Vector2 CenterOf(const ColliderEntry& e) {
        b2AABB all;
        bool first = true;
        for (b2Fixture* f : e.fixtures) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
            if (first)
                all = box;
            else
                all.Combine(box);
            first = false;
        }
        // An entry with no fixtures has no box and yields the origin. The centre is that of the
        // joint box, not of mass: pieces from x 0 to 4 and from 2 to 10 give 5.
        return first ? Vector2::zero() : FromB2(all.GetCenter());
    }
    static Vector2 VelocityBefore(const ColliderEntry& e) {
        return e.attached ? e.attached->velocityBeforeStep : Vector2::zero();
    }

    // Reads touches from two sources, since the filter keeps sensors out of Box2D's contacts:
    // trigger pairs by testing overlaps as the bodies now stand, solid pairs from Box2D's contact
    // list. Both land in one map under the key (older, newer), so colliders of several pieces
    // still make one pair, to which each contact adds its points.
    std::map<PairKey, PairState> Gather() {
        std::map<PairKey, PairState> now;
        auto add = [&](ColliderEntry* x, ColliderEntry* y, bool trigger) -> PairState& {
            if (y->sequence < x->sequence) std::swap(x, y);
            PairKey key{x->sequence, y->sequence};
            auto [it, fresh] = now.try_emplace(key);
            if (fresh) {
                it->second.a = x->collider.get();
                it->second.b = y->collider.get();
                it->second.trigger = trigger;
                it->second.velocityA = VelocityBefore(*x);
                it->second.velocityB = VelocityBefore(*y);
            }
            return it->second;
        };
        for (auto& entry : colliders) {
            ColliderEntry& e = *entry;
            if (!e.in || !e.trigger) continue;
            for (ColliderEntry* other : Nearby(e)) {
                if (other->trigger && other->sequence < e.sequence) continue;  // paired from it
                if (TriggerPairAllowed(e, *other) && Overlaps(e, *other)) add(&e, other, true);
            }
        }
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching() || !c->IsEnabled()) continue;
            ColliderEntry* ea = EntryOf(c->GetFixtureA());
            ColliderEntry* eb = EntryOf(c->GetFixtureB());
            if (!ea || !eb || ea == eb) continue;
            PairState& st = add(ea, eb, false);
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            // Box2D's normal points from fixture A to fixture B; a's contacts face a.
            bool aIsA = st.a.get() == ea->collider.get();
            Vector2 normal = FromB2(wm.normal);
            // Box2D decides which fixture is A, so both cases occur. Its normal already points
            // towards a when a owns fixture B; when a owns fixture A it points away and is turned
            // round.
            if (aIsA) normal = Vector2(-normal.x, -normal.y);
            for (int i = 0; i < c->GetManifold()->pointCount; ++i)
                st.contacts.push_back({FromB2(wm.points[i]), normal, wm.separations[i]});
        }
        return now;
    }

    static bool Leaving(const Collider2D* c) {
        if (!c) return true;
        if (c->destroyRequested()) return true;
        for (const SceneObject* go = c->sceneObject(); go; go = go->parentObject())
            if (go->destroyRequested()) return true;
        return false;
    }
};

namespace {

enum class Phase { Enter, Stay, Exit };

// Sends to the behaviours on the collider's object and, if the attached body sits on another
// object, to those there as well. An inactive object receives nothing, Exit included.
template <class Fn>
void SendTo(Collider2D* self, Fn&& fn) {
    std::vector<SceneObject*> receivers;
    SceneObject* own = self->sceneObject();
    if (own->activeInHierarchy()) receivers.push_back(own);
    if (Rigidbody2D* rb = self->attachedRigidbody())
        if (rb->sceneObject() != own && rb->sceneObject()->activeInHierarchy())
            receivers.push_back(rb->sceneObject());
    for (SceneObject* go : receivers) {
        // The list is fixed as Refs before the first call, since a callback may remove behaviours;
        // one that is gone by its turn yields null and is skipped.
        std::vector<Ref<GameBehaviour>> behaviours;
        for (auto* b : go->GetComponents<GameBehaviour>()) behaviours.emplace_back(b);
        for (auto& ref : behaviours)
            if (GameBehaviour* b = ref.get())
                detail::RunLogged([&] { fn(*b); }, "a 2D physics callback", b);
    }
}

// Tells both sides of a pair, a first. Nothing is sent once either collider is gone, and this is
// checked again for the second side because the callbacks of the first run in between.
void Deliver(Phase phase, const Physics2DWorld::Impl::PairState& st) {
    auto side = [&](const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, bool isA) {
        Collider2D* self = selfRef.get();
        Collider2D* other = otherRef.get();
        if (!self || !other) return;
        if (st.trigger) {
            SendTo(self, [&](GameBehaviour& b) {
                if (phase == Phase::Enter) b.OnTriggerEnter2D(other);
                if (phase == Phase::Stay) b.OnTriggerStay2D(other);
                if (phase == Phase::Exit) b.OnTriggerExit2D(other);
            });
            return;
        }
        std::vector<ContactPoint2D> contacts;
        if (phase != Phase::Exit) contacts = st.contacts;
        if (!isA)
            for (auto& c : contacts) c.normal = Vector2(-c.normal.x, -c.normal.y);
        // The other's velocity minus the receiver's: with a at 3 and b at -2 along x, a is told -5
        // and b is told 5.
        Vector2 relative = isA ? st.velocityB - st.velocityA : st.velocityA - st.velocityB;
        Collision2D collision(other, self, relative, std::move(contacts));
        SendTo(self, [&](GameBehaviour& b) {
            if (phase == Phase::Enter) b.OnCollisionEnter2D(collision);
            if (phase == Phase::Stay) b.OnCollisionStay2D(collision);
            if (phase == Phase::Exit) b.OnCollisionExit2D(collision);
        });
    };
    side(st.a, st.b, true);
    side(st.b, st.a, false);
}

}  // namespace

// --- the world system ---

Physics2DWorld::Physics2DWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(this)) {
    hooks_.push_back(world.AddPhaseHook(FramePhase::Physics, [this] { Step(); }));
    hooks_.push_back(world.AddPhaseHook(FramePhase::Contacts, [this] { DeliverContacts(); }));
    // After LateUpdate, before the frame's destruction: colliders about to go still exist.
    hooks_.push_back(world.AddPhaseHook(
        FramePhase::Render, [this] { DeliverDepartures(); }, 1 << 20));
}

Physics2DWorld::~Physics2DWorld() = default;

Physics2DWorld& Physics2DWorld::Current() {
    return World::Current().GetSystem<Physics2DWorld>();
}

// Called from the collider's constructor, so it records the collider and reads no more than its
// instance id. Nothing is created in Box2D until a later sync.
void Physics2DWorld::Add(Collider2D* collider) {
    auto e = std::make_unique<Impl::ColliderEntry>();
    e->collider = collider;
    e->id = collider->GetInstanceID();
    // One more than the newest entry's number, or 1 for an empty list. Entries are appended, so
    // the list runs in ascending sequence and a walk from the front meets older colliders first.
    e->sequence = static_cast<std::uint64_t>(
        impl_->colliders.empty() ? 1 : impl_->colliders.back()->sequence + 1);
    impl_->colliders.push_back(std::move(e));
}

void Physics2DWorld::Add(Rigidbody2D* body) {
    auto e = std::make_unique<Impl::BodyEntry>();
    e->body = body;
    e->key = body;
    impl_->bodyOf[body] = e.get();
    impl_->bodies.push_back(std::move(e));
}

void Physics2DWorld::Add(PointEffector2D* effector) {
    impl_->effectors.push_back({Ref<PointEffector2D>(effector)});
}

// Does nothing for a layer outside 0 to 31, where the shifts would have no meaning. The mark is
// stored both ways, so the order of the two layers does not matter: 3 and 8 set bit 8 in row 3 and
// bit 3 in row 8.
void Physics2DWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    auto set = [&](int a, int b) {
        if (ignore)
            ignored_[a] |= 1u << b;
        else
            ignored_[a] &= ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    for (auto& e : impl_->colliders)
        for (b2Fixture* f : e->fixtures) f->Refilter();
}

bool Physics2DWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (ignored_[layer1] >> layer2) & 1u;
}

void Physics2DWorld::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b) return;
    // minmax returns references to the two temporary ids, so they are copied into a pair of ints
    // in the same statement; auto would leave them dangling. Sorting makes (a, b) and (b, a) one
    // key.
    std::pair<int, int> key = std::minmax(a->GetInstanceID(), b->GetInstanceID());
    if (ignore)
        ignoredColliders_.insert(key);
    else
        ignoredColliders_.erase(key);
    for (auto& e : impl_->colliders)
        if (e->collider.get() == a || e->collider.get() == b)
            for (b2Fixture* f : e->fixtures) f->Refilter();
}

bool Physics2DWorld::CollisionIgnored(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || ignoredColliders_.empty()) return false;
    return ignoredColliders_.count(std::minmax(a->GetInstanceID(), b->GetInstanceID())) > 0;
}

void Physics2DWorld::SyncTransforms() {
    impl_->Sync();
}

// One fixed step, in an order that matters: the sync gives Box2D what code has changed, effectors
// and pending forces act on those poses, the solver runs, and the results go back to the
// transforms.
void Physics2DWorld::Step() {
    Impl& impl = *impl_;
    impl.Sync();
    float dt = world_.clock().fixedDeltaTime;
    impl.world.SetGravity(ToB2(gravity_));

    // Effectors push what lies in their triggers; their drag joins the bodies' own for the step.
    std::unordered_map<Impl::BodyEntry*, float> extraDrag;
    for (auto it = impl.effectors.begin(); it != impl.effectors.end();) {
        PointEffector2D* effector = it->effector.get();
        if (!effector) {
            it = impl.effectors.erase(it);
            continue;
        }
        ++it;
        if (!effector->enabled() || !effector->sceneObject()->activeInHierarchy()) continue;
        for (auto& entry : impl.colliders) {
            Impl::ColliderEntry& source = *entry;
            if (!source.in || !source.trigger) continue;
            Collider2D* sc = source.collider.get();
            if (sc->sceneObject() != effector->sceneObject() || !sc->usedByEffector()) continue;
            std::vector<Impl::BodyEntry*> pushed;
            for (Impl::ColliderEntry* target : impl.Nearby(source)) {
                Impl::BodyEntry* be = target->attached;
                if (!be || !be->b || be->b->GetType() != b2_dynamicBody || be == source.attached)
                    continue;
                if (!target->in || target->trigger || !LayersCollide(source.layer, target->layer))
                    continue;
                // One trigger pushes a body once, however many of its colliders lie inside. The
                // body is listed only after a confirmed overlap, so a first collider that merely
                // comes near does not use up the push.
                if (std::find(pushed.begin(), pushed.end(), be) != pushed.end()) continue;
                if (!Impl::Overlaps(source, *target)) continue;
                pushed.push_back(be);
                Vector2 from = effector->forceSource() == EffectorSelection2D::Rigidbody &&
                                       source.attached && source.attached->b
                                   ? FromB2(source.attached->b->GetPosition())
                                   : Impl::CenterOf(source);
                Vector2 to = effector->forceTarget() == EffectorSelection2D::Rigidbody
                                 ? FromB2(be->b->GetWorldCenter())
                                 : Impl::CenterOf(*target);
                Vector2 force = effector->ForceAt(to - from);
                be->b->ApplyForceToCenter(ToB2(force), true);
                extraDrag[be] += std::max(0.0f, effector->drag());
            }
        }
    }
    // The drag of the effectors is summed first and added once: a body with drag 0.5 under
    // effectors of 1 and 2 runs this step at 3.5. It is taken off again after the step.
    for (auto& [be, drag] : extraDrag) be->b->SetLinearDamping(be->b->GetLinearDamping() + drag);

    for (auto& entry : impl.bodies) {
        Impl::BodyEntry& be = *entry;
        Rigidbody2D* rb = be.body.get();
        if (!rb || !be.b) continue;
        // Read before impulses and the solver change it, so that a collision can report how fast
        // the bodies were approaching.
        be.velocityBeforeStep = FromB2(be.b->GetLinearVelocity());
        bool dynamic = be.b->GetType() == b2_dynamicBody;
        if (dynamic) {
            if (rb->pendingForce_ != Vector2::zero())
                be.b->ApplyForceToCenter(ToB2(rb->pendingForce_), true);
            if (rb->pendingImpulse_ != Vector2::zero())
                be.b->ApplyLinearImpulseToCenter(ToB2(rb->pendingImpulse_), true);
        }
        // Cleared for the other body types too, so a push given to a kinematic body does not wait
        // and strike once it turns dynamic.
        rb->pendingForce_ = Vector2::zero();
        rb->pendingImpulse_ = Vector2::zero();
        be.movedThisStep = false;
        if (rb->hasMovePosition_ || rb->hasMoveRotation_) {
            b2Vec2 p = be.b->GetPosition();
            float angle = be.b->GetAngle();
            b2Vec2 target = rb->hasMovePosition_ ? ToB2(rb->movePosition_) : p;
            float targetAngle = rb->hasMoveRotation_ ? rb->moveRotation_ * Mathf::Deg2Rad : angle;
            if (be.b->GetType() == b2_kinematicBody) {
                // A kinematic body travels to its target by velocity, so it pushes what stands in
                // its way: from x 1 to 1.5 with dt 0.02 it moves at 25 and covers 0.5 in the step.
                // The remainder takes the shorter turn, so 350 to 10 degrees is 20 forward.
                be.b->SetLinearVelocity((1.0f / dt) * (target - p));
                be.b->SetAngularVelocity(std::remainder(targetAngle - angle, 2.0f * Mathf::PI) /
                                         dt);
                be.movedThisStep = true;
            } else {
                be.b->SetTransform(target, targetAngle);
            }
            rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
        }
    }

    impl.world.Step(dt, 8, 3);

    for (auto& [be, drag] : extraDrag)
        if (Rigidbody2D* rb = be->body.get())
            be->b->SetLinearDamping(std::max(0.0f, rb->m_LinearDrag));

    // Write the simulated poses back.
    for (auto& entry : impl.bodies) {
        Impl::BodyEntry& be = *entry;
        Rigidbody2D* rb = be.body.get();
        if (!rb || !be.b || !be.b->IsEnabled()) continue;
        Vector2 position = FromB2(be.b->GetPosition());
        float angle = be.b->GetAngle();
        bool writes = be.b->GetType() == b2_dynamicBody || be.movedThisStep;
        if (be.movedThisStep) {
            // The velocity served to reach the target in this step; left in place it would carry
            // the body on past it.
            be.b->SetLinearVelocity(b2Vec2_zero);
            be.b->SetAngularVelocity(0.0f);
        }
        rb->velocity_ = FromB2(be.b->GetLinearVelocity());
        rb->angularVelocity_ = be.b->GetAngularVelocity() * Mathf::Rad2Deg;
        rb->simPosition_ = position;
        rb->simRotation_ = angle * Mathf::Rad2Deg;
        if (!writes) continue;
        Transform* t = rb->transform();
        Vector3 p = t->position();
        Vector3 euler = t->eulerAngles();
        bool moved = !Near(position, be.writtenPosition);
        bool turned = !NearAngle(angle, be.writtenAngle);
        // A movement below the tolerance is not written yet stays in the body: near the origin a
        // drift of 4e-6 per step is held for two steps and written on the third, at 1.2e-5. The
        // transform keeps its own z and its tilt about x and y.
        if (moved) t->SetPosition(Vector3(position.x, position.y, p.z));
        if (turned) t->SetRotation(Quaternion::Euler(euler.x, euler.y, angle * Mathf::Rad2Deg));
        // Read back what the transform holds, so its own rounding is no move by code.
        Pose2D written = PoseOf(t);
        be.writtenPosition = written.position;
        be.writtenAngle = written.angle;
    }
}

// Walks the two sorted maps side by side: a key only in before is an Exit, one only in now an
// Enter, one in both a Stay. With 1-2 and 2-3 before and 2-3 and 2-5 now, this gives Exit 1-2,
// Stay 2-3, Enter 2-5.
void Physics2DWorld::DeliverContacts() {
    auto now = impl_->Gather();
    auto before = std::move(impl_->touching);
    // A copy, so the events can point into the local maps whatever happens to touching while
    // callbacks run.
    impl_->touching = now;
    struct Event {
        Phase phase;
        const Impl::PairState* state;
    };
    std::vector<Event> events;
    for (bool trigger : {true, false}) {
        auto b = before.begin();
        auto n = now.begin();
        while (b != before.end() || n != now.end()) {
            if (n == now.end() || (b != before.end() && b->first < n->first)) {
                if (b->second.trigger == trigger) events.push_back({Phase::Exit, &b->second});
                ++b;
            } else if (b == before.end() || n->first < b->first) {
                if (n->second.trigger == trigger) events.push_back({Phase::Enter, &n->second});
                ++n;
            } else {
                // The pair still touches but has changed kind, so the old kind ends and the new
                // one begins. As the trigger pass goes first, a solid pair turned trigger gets
                // OnTriggerEnter2D before OnCollisionExit2D.
                if (b->second.trigger != n->second.trigger) {
                    if (b->second.trigger == trigger) events.push_back({Phase::Exit, &b->second});
                    if (n->second.trigger == trigger) events.push_back({Phase::Enter, &n->second});
                } else if (n->second.trigger == trigger) {
                    events.push_back({Phase::Stay, &n->second});
                }
                ++b;
                ++n;
            }
        }
    }
    for (auto& e : events) Deliver(e.phase, *e.state);
}

// Sends Exit while both colliders can still be named; after destruction Deliver would find a null
// side and stay silent. The pairs leave touching first, so the next comparison does not end them a
// second time.
void Physics2DWorld::DeliverDepartures() {
    std::vector<Impl::PairState> gone;
    for (auto it = impl_->touching.begin(); it != impl_->touching.end();) {
        if (Impl::Leaving(it->second.a.get()) || Impl::Leaving(it->second.b.get())) {
            gone.push_back(std::move(it->second));
            it = impl_->touching.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& s : gone) Deliver(Phase::Exit, s);
}

// --- queries ---

namespace {

bool Passes(const Physics2DWorld& w, const Physics2DWorld::Impl::ColliderEntry& e, int layerMask) {
    if (!e.in || e.fixtures.empty()) return false;
    if (!((layerMask >> e.layer) & 1)) return false;
    return !e.trigger || w.queriesHitTriggers();
}

bool Holds(const Physics2DWorld::Impl::ColliderEntry& e, const Vector2& point) {
    for (b2Fixture* f : e.fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

}  // namespace

RaycastHit2D Physics2DWorld::Raycast(const Vector2& origin, const Vector2& direction,
                                     float distance, int layerMask) {
    impl_->Sync();
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero() || !(distance >= 0.0f)) return {};
    float length = std::min(distance, kFarthest);
    if (queriesStartInColliders_)
        for (auto& e : impl_->colliders)
            if (Passes(*this, *e, layerMask) && Holds(*e, origin))
                return RaycastHit2D(origin, Vector2(-dir.x, -dir.y), 0.0f, 0.0f, e->collider.get());
    struct Cast : b2RayCastCallback {
        const Physics2DWorld* self;
        int mask;
        Impl::ColliderEntry* best = nullptr;
        float fraction = 1.0f;
        Vector2 point, normal;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            Impl::ColliderEntry* e = Impl::EntryOf(f);
            // To Box2D, -1 means to go on as if the fixture were not there. A returned fraction
            // cuts the ray to that length, so later reports lie no farther away.
            if (!e || !Passes(*self, *e, mask)) return -1.0f;
            // At an equal fraction an older collider already held keeps the hit, since the order
            // in which Box2D reports fixtures means nothing.
            if (best && fr == fraction && e->sequence > best->sequence) return fraction;
            best = e;
            fraction = fr;
            point = FromB2(p);
            normal = FromB2(n);
            return fr;
        }
    } cast;
    cast.self = this;
    cast.mask = layerMask;
    // Box2D requires a ray of some length, so a distance of 0 can only hit through the check for
    // starting inside.
    if (length <= 0.0f) return {};
    impl_->world.RayCast(&cast, ToB2(origin), ToB2(origin + dir * length));
    if (!cast.best) return {};
    // The fraction refers to the capped length, so it is turned into a distance and measured
    // against the one asked for: a hit 5 units along an infinite ray reports distance 5 and
    // fraction 0.
    float d = cast.fraction * length;
    return RaycastHit2D(cast.point, cast.normal, d, distance > 0 ? d / distance : 0.0f,
                        cast.best->collider.get());
}

// Meets the ray with each collider's plane of constant z and tests the crossing point in 2D. From
// z -8 with direction (0.6, 0, 0.8) to an object at z 0, t is 10 and the point lies 6 along x.
RaycastHit2D Physics2DWorld::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    impl_->Sync();
    Vector3 o = ray.origin();
    Vector3 d = ray.direction();
    // A ray almost parallel to the planes has no usable crossing, and dividing by so small a d.z
    // would blow up t.
    if (std::fabs(d.z) < 1e-6f || !(distance >= 0.0f)) return {};
    Impl::ColliderEntry* best = nullptr;
    float bestT = 0.0f;
    Vector2 bestPoint;
    for (auto& e : impl_->colliders) {
        if (!Passes(*this, *e, layerMask)) continue;
        float z = e->collider.get()->transform()->position().z;
        float t = (z - o.z) / d.z;
        if (t < 0.0f || t > distance) continue;
        if (best && t >= bestT) continue;  // nearer first; ties go to the older collider
        Vector3 p = o + d * t;
        Vector2 p2(p.x, p.y);
        if (!Holds(*e, p2)) continue;
        best = e.get();
        bestT = t;
        bestPoint = p2;
    }
    if (!best) return {};
    Vector2 normal = Vector2(-d.x, -d.y).normalized();
    float fraction = std::isfinite(distance) && distance > 0.0f ? bestT / distance : 0.0f;
    return RaycastHit2D(bestPoint, normal, bestT, fraction, best->collider.get());
}

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(const Vector2& point, int layerMask) {
    impl_->Sync();
    std::vector<Collider2D*> out;
    for (auto& e : impl_->colliders)
        if (Passes(*this, *e, layerMask) && Holds(*e, point)) out.push_back(e->collider.get());
    return out;
}

}  // namespace engine
