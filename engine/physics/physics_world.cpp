/*
 * Mirrors colliders and rigid bodies into a Bullet world, steps that world and turns what touched
 * into callbacks. Transforms flow into Bullet through Sync, which runs ahead of each step and each
 * query; after a step the body poses flow back, and the pose written is remembered so that the
 * next sync can tell a move made by code from its own. Gather then reads the contacts the step
 * left, and the difference from the previous set of pairs gives Enter, Stay and Exit. Changes to
 * components only raise a flag or a list entry, and the next sync does the work. Bullet holds raw
 * pointers to the entries kept here, so an object must leave the Bullet world before its entry or
 * shape is freed.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/log/run_logged.h"
#include "engine/loop/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// Colliders closer than this touch: resting bodies hover about this close.
constexpr btScalar kTouching = 0.01f;
constexpr int kColliderObject = 0;  // user index of an object holding one collider
constexpr int kBodyObject = 1;      // user index of a rigid body's object

// Builds a shape from sizes alone; the pose goes into the object's or the compound child's
// transform instead. ShapeKind::None gives null, and since callers use the result at once, SyncAll
// leaves such colliders out beforehand.
std::unique_ptr<btCollisionShape> MakeShape(const detail::ColliderShape& s) {
    std::unique_ptr<btCollisionShape> shape;
    switch (s.kind) {
        case detail::ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
            float least = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
            // Bullet shrinks the box's core by the margin, so a margin above the smallest half
            // extent would turn the core inside out. Half extents of (1, 0.05, 1) give a margin of
            // 0.025, while (1, 1, 1) gives 0.04. The outer size stays the same.
            box->setMargin(std::max(0.0f, std::min(0.04f, least * 0.5f)));
            shape = std::move(box);
            break;
        }
        case detail::ShapeKind::Sphere:
            shape = std::make_unique<btSphereShape>(s.radius);
            break;
        case detail::ShapeKind::Capsule: {
            // Bullet's capsule height runs between the centres of the two caps. A halfSegment of
            // 0.5 with radius 0.5 gives h = 1 and a capsule 2 long from tip to tip.
            float h = 2.0f * s.halfSegment;
            if (s.axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(s.radius, h);
            else if (s.axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(s.radius, h);
            else
                shape = std::make_unique<btCapsuleShape>(s.radius, h);
            break;
        }
        case detail::ShapeKind::None:
            break;
    }
    return shape;
}

}  // namespace

// Final: a transform watch has no virtual destructor.
struct PhysicsWorld::Impl final : detail::TransformWatch {
    struct BodyEntry;

    // One collider's standing in Bullet. It is out (in is false), part of a body's compound
    // (childOf set, no object), or an object of its own (object set, childOf null). A trigger on a
    // body is of the last kind, with attached set. Bullet's user pointers hold the entry's
    // address, so entries live behind unique_ptr and must not be moved.
    struct ColliderEntry {
        Ref<Collider> collider;
        PhysicsWorld* owner = nullptr;
        bool in = false;  // takes part in the simulation
        bool trigger = false;
        int layer = 0;
        BodyEntry* attached = nullptr;  // its rigid body, for the pair rules
        BodyEntry* childOf = nullptr;   // a solid collider of a body lives in the body's shape
        // Sizes and world pose as of the last sync. PlaceOwn compares against it to find changes,
        // and ray queries test their start point against it.
        detail::ColliderShape shape;
        // Declared before the object so that it is destroyed after it: the object refers to its
        // shape by raw pointer.
        std::unique_ptr<btCollisionShape> btShape;
        // A collider that is static or a trigger has an object of its own, of its shape alone.
        std::unique_ptr<btCollisionObject> object;
    };

    // One collider within a body's compound. Its index in BodyEntry::children equals Bullet's
    // child index, which is how EntryOf gets from a contact back to the collider.
    struct Child {
        ColliderEntry* entry;
        detail::ColliderShape shape;  // sizes, and the pose relative to the body
        int layer;
    };

    struct BodyEntry {
        Ref<Rigidbody> body;
        bool in = false;
        bool kinematic = false;
        float mass = 1.0f;
        std::vector<Child> children;
        std::vector<ColliderEntry*> members;  // the entries of its children, in their order
        // Owns the child shapes, since btCompoundShape only points at them. The order of these
        // three members matters: the rigid body is destroyed first, then the compound, then the
        // children.
        std::vector<std::unique_ptr<btCollisionShape>> childShapes;
        std::unique_ptr<btCompoundShape> shape;
        std::unique_ptr<btRigidBody> rb;
        // The pose on which transform and body last agreed. SyncBody takes any difference from it
        // as a move made by code and puts the body there.
        Vector3 writtenPosition;
        Quaternion writtenRotation = Quaternion::identity();
        // The solver changes velocities during the step, so the speed at which two colliders met
        // has to be kept from before it for the collision callbacks.
        Vector3 velocityBeforeStep;
        btVector3 frozenAt{0, 0, 0};  // its position as the step began, for frozen axes
    };

    // What is known of two touching colliders at one step. The first contact point found fills in
    // the sides, counts and velocities; trigger pairs leave contacts empty.
    struct PairState {
        Ref<Collider> a, b;  // a is the older collider
        bool trigger = false;
        // A trigger switched off and on again between two steps appears in both sets of pairs as
        // if nothing had happened. A changed count gives it away, and DeliverContacts then sends
        // Enter instead of Stay.
        int offA = 0, offB = 0;              // the colliders' switch-off counts
        std::vector<ContactPoint> contacts;  // seen from a
        Vector3 velocityA, velocityB;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    // The pair rules: which two objects may touch at all.
    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        // With this callback in place Bullet leaves out its own group and mask test. It asks when
        // a pair forms, not at each step, so a change of the rules needs the objects taken out and
        // added again (see refilter).
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->MayTouch(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                  static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };

    // Bullet's default pools hold 4,096 contact manifolds and pair algorithms (about 4 MiB, every
    // page written as the pools are made); a level keeps a few dozen pairs, and past its pool
    // Bullet takes each one from the heap.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 128;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return info;
    }
    // These members are built from the top down, and the dynamics world keeps pointers to the ones
    // above it, so their order must stay.
    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyOf;
    // Sorted by key, which lets DeliverContacts walk the old and the new pairs side by side.
    std::map<PairKey, PairState> touching;  // as last reported
    PhysicsWorld* self = nullptr;
    bool refilter = false;  // the layer matrix changed: every pair is decided again

    // What moved since the last sync. A transform that carries colliders or a body tells of its
    // moves and those of the transforms above it; anything else that changes what was built
    // (a collider or body made, destroyed or set, an object switched, reparented or relayered)
    // has the next sync pass over everything.
    struct Carrier {
        std::vector<ColliderEntry*> colliders;
        BodyEntry* body = nullptr;
        bool moved = false;
    };
    std::unordered_map<const Transform*, Carrier> carriers;  // as of the last whole pass
    // Points at values inside carriers. Inserting into an unordered_map leaves them in place, but
    // clearing it does not, so SyncAll empties both together.
    std::vector<Carrier*> moved;
    bool rescan = true;

    // Only notes the carrier, and only once however often it moves, so a transform set ten times
    // before a query costs one update. Transforms that carry nothing are passed over.
    void Moved(Transform& t) override {
        auto it = carriers.find(&t);
        if (it == carriers.end() || it->second.moved) return;
        it->second.moved = true;
        moved.push_back(&it->second);
    }
    void Rearranged() override { rescan = true; }

    // --- identification ---

    static ColliderEntry* EntryOf(const btCollisionObject* o, int child) {
        if (o->getUserIndex() == kColliderObject)
            return static_cast<ColliderEntry*>(o->getUserPointer());
        auto* b = static_cast<BodyEntry*>(o->getUserPointer());
        if (child >= 0 && child < static_cast<int>(b->children.size()))
            return b->children[child].entry;
        // Without a usable child index a body with one collider is still clear. With several there
        // is no telling which was met, so the result is null and callers drop the contact or hit.
        return b->children.size() == 1 ? b->children[0].entry : nullptr;
    }

    // A body's own object: its rigid body; an object of one collider: that collider's body.
    static const BodyEntry* BodyOfObject(const btCollisionObject* o) {
        if (o->getUserIndex() == kBodyObject) return static_cast<BodyEntry*>(o->getUserPointer());
        return static_cast<ColliderEntry*>(o->getUserPointer())->attached;
    }

    // Decides for whole objects, before any child is looked at. A body's colliders can lie on
    // different layers, so layers are judged here only when both objects hold one collider; for
    // compounds ChildPairAllowed does it child by child.
    bool MayTouch(const btCollisionObject* o0, const btCollisionObject* o1) const {
        const BodyEntry* b0 = BodyOfObject(o0);
        const BodyEntry* b1 = BodyOfObject(o1);
        if (b0 && b0 == b1) return false;  // parts of one body
        bool single0 = o0->getUserIndex() == kColliderObject;
        bool single1 = o1->getUserIndex() == kColliderObject;
        bool trigger0 = single0 && static_cast<ColliderEntry*>(o0->getUserPointer())->trigger;
        bool trigger1 = single1 && static_cast<ColliderEntry*>(o1->getUserPointer())->trigger;
        if (single0 && single1) {
            auto* e0 = static_cast<ColliderEntry*>(o0->getUserPointer());
            auto* e1 = static_cast<ColliderEntry*>(o1->getUserPointer());
            if (!EntriesMayMeet(e0, e1)) return false;
        }
        // A trigger needs a body on at least one side, and a kinematic one will do. A trigger
        // without a body meets a kinematic body, but two triggers without bodies never report each
        // other.
        if (trigger0 || trigger1) return b0 || b1;
        // Two solid sides: a body that the solver moves must be one of them.
        return (!single0 && !b0->kinematic) || (!single1 && !b1->kinematic);
    }

    // The layers of two colliders, and whether the pair itself is ignored.
    static bool EntriesMayMeet(const ColliderEntry* e0, const ColliderEntry* e1) {
        return e0->owner->LayersCollide(e0->layer, e1->layer) &&
               !e0->owner->GetIgnoreCollision(e0->collider.get(), e1->collider.get());
    }

    // Inside a compound, child against child: the two colliders' rules.
    static bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
        auto* e0 = static_cast<const ColliderEntry*>(s0->getUserPointer());
        auto* e1 = static_cast<const ColliderEntry*>(s1->getUserPointer());
        if (!e0 || !e1) return true;  // a query's own shape
        return EntriesMayMeet(e0, e1);
    }

    // The bouncier surface of the two decides a contact's bounce.
    static btScalar MaxRestitution(const btCollisionObject* o0, const btCollisionObject* o1) {
        return std::max(o0->getRestitution(), o1->getRestitution());
    }

    static float BouncinessOf(const ColliderEntry& e) {
        const Collider* c = e.collider.get();
        const PhysicsMaterial* m = c ? c->sharedMaterial() : nullptr;
        return m ? m->bounciness() : 0.0f;
    }

    explicit Impl(PhysicsWorld* owner) : self(owner) {
        // Bullet's own rule multiplies the two values, so a ball of 0.8 on a floor of 0 would not
        // bounce at all; with the larger value it bounces at 0.8. The callback is global, so it
        // holds for every Bullet world in the process.
        gCalculateCombinedRestitutionCallback = &MaxRestitution;
        filter.impl = this;
        // A step then refreshes the bounds of active objects only. Sleeping ones depend on
        // PlaceOwn calling updateSingleAabb when they move.
        dynamics.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Stateless: the entries the shapes point at know their world.
        gCompoundChildShapePairCallback = &ChildPairAllowed;
        gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    }

    // The entries are declared after the dynamics world and so are destroyed before it. Without
    // this removal the world's own destructor would walk over objects already freed.
    ~Impl() {
        for (auto& c : colliders) RemoveOwnObject(*c);
        for (auto& b : bodies)
            if (b->rb && b->rb->isInWorld()) dynamics.removeRigidBody(b->rb.get());
    }

    // --- keeping Bullet in line with the components ---

    void RemoveOwnObject(ColliderEntry& e) {
        // Bullet must let go of the object before it is freed. An entry without an object, such as
        // a body's solid collider, passes through unchanged.
        if (e.object) dynamics.removeCollisionObject(e.object.get());
        e.object.reset();
    }

    void BuildOwnObject(ColliderEntry& e) {
        // The old object goes first because it still points at the shape that the next line
        // replaces.
        RemoveOwnObject(e);
        e.btShape = MakeShape(e.shape);
        e.btShape->setUserPointer(&e);
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.btShape.get());
        e.object->setUserPointer(&e);
        e.object->setUserIndex(kColliderObject);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        // Bullet still finds contacts for such an object, which Gather needs, but the solver does
        // not push anything apart.
        if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(flags);
        // Every pair that may touch has a body on one side, which never sleeps, so an object
        // with no body can sleep: a step then leaves its bounds as they are (a move updates them).
        e.object->forceActivationState(e.attached ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        e.object->setFriction(0.6f);
        e.object->setWorldTransform(Pose(e.shape.center, e.shape.rotation));
        // Adding comes last. The broadphase may form pairs at once and ask MayTouch, which reads
        // the user pointer and the entry's trigger and attached fields.
        dynamics.addCollisionObject(e.object.get());
    }

    BodyEntry* BodyEntryOf(const Rigidbody* rb) {
        auto it = bodyOf.find(rb);
        return it == bodyOf.end() ? nullptr : it->second;
    }

    // Drops what belongs to destroyed components. Dead colliders go first, then dead bodies;
    // pointers to a dead body are cleared in the remaining colliders before its entry is freed, as
    // attached and childOf would otherwise dangle.
    void Sweep() {
        for (auto& c : colliders)
            if (!c->collider) RemoveOwnObject(*c);
        std::erase_if(colliders, [](auto& c) { return !c->collider; });
        for (auto& b : bodies) {
            if (b->body) continue;
            if (b->rb && b->rb->isInWorld()) dynamics.removeRigidBody(b->rb.get());
            b->in = false;
            for (auto& c : colliders)
                if (c->attached == b.get() || c->childOf == b.get()) {
                    // Its colliders are rebuilt below as static ones, or went with it.
                    c->attached = c->childOf = nullptr;
                    c->in = false;
                    RemoveOwnObject(*c);
                }
        }
        std::erase_if(bodies, [this](auto& b) {
            if (b->body) return false;
            // The lookup entry has to go with the body, or BodyEntryOf would hand out a freed
            // BodyEntry.
            std::erase_if(bodyOf, [&](auto& kv) { return kv.second == b.get(); });
            return true;
        });
    }

    // A raised flag leads to the whole pass, recorded moves to the short one, and otherwise
    // nothing happens, so a run of queries with no change in between costs next to nothing here.
    void Sync() {
        if (rescan || refilter)
            SyncAll();
        else if (!moved.empty())
            SyncMoved();
    }

    // A static collider or a trigger in an object of its own: built anew when its form changed,
    // else moved when its pose did.
    void PlaceOwn(ColliderEntry& e, const detail::ColliderShape& shape, bool rebuild) {
        // A caller that passes rebuild as false must know that the object exists. SyncAll asks for
        // a rebuild when it is missing, and SyncMoved comes here only for entries that are in and
        // not part of a body.
        if (rebuild || !e.shape.SameForm(shape)) {
            e.shape = shape;
            BuildOwnObject(e);
        } else if (!e.shape.SamePose(shape)) {
            e.shape = shape;
            e.object->setWorldTransform(Pose(shape.center, shape.rotation));
            // An object without a body sleeps, so no step would refresh its bounds, and queries
            // would go on looking for it at its old place.
            dynamics.updateSingleAabb(e.object.get());
        }
    }

    // A solid collider of a body, as the body's shape holds it: relative to the body's object.
    static Child ChildOf(ColliderEntry& e, const detail::ColliderShape& shape) {
        // The entry keeps the world pose for ray queries; only the copy made below becomes
        // relative to the body.
        e.shape = shape;
        Transform* bt = e.childOf->body->transform();
        Quaternion inv = Quaternion::Inverse(bt->rotation());
        detail::ColliderShape local = shape;
        // A body at (10, 0, 0) with no rotation and a collider centred at (12, 0, 0) give (2, 0,
        // 0); with the body turned by 180 degrees about y the result is (-2, 0, 0). When both move
        // together the result stays the same, so the compound need not be rebuilt.
        local.center = inv * (shape.center - bt->position());
        local.rotation = inv * shape.rotation;
        return {&e, local, e.layer};
    }

    // The whole pass: sweeps out the dead, records anew which transform carries what, sorts each
    // collider into out, part of a body or object of its own, and brings the bodies up to date
    // last, once their lists of children are complete.
    void SyncAll() {
        rescan = false;
        moved.clear();
        carriers.clear();
        Sweep();
        // Bullet keeps the pairs it has already decided on. Taking every object out and adding it
        // again is what makes it ask MayTouch afresh.
        bool rebuildAll = refilter;
        refilter = false;
        std::unordered_map<BodyEntry*, std::vector<Child>> wanted;
        for (auto& b : bodies) {
            Rigidbody* rb = b->body.get();
            b->in = rb->sceneObject()->activeInHierarchy();
            b->members.clear();
            if (b->in) wanted[b.get()];
            Carrier& carrier = carriers[rb->transform()];
            carrier.body = b.get();
            rb->transform()->Watch(this);
        }
        for (auto& cp : colliders) {
            ColliderEntry& e = *cp;
            Collider* c = e.collider.get();
            carriers[c->transform()].colliders.push_back(&e);
            c->transform()->Watch(this);
            detail::ColliderShape shape = detail::ShapeOf(*c);
            bool in = shape.kind != detail::ShapeKind::None && c->enabled() &&
                      c->sceneObject()->activeInHierarchy();
            if (!in) {
                RemoveOwnObject(e);
                e.in = false;
                e.attached = e.childOf = nullptr;
                continue;
            }
            BodyEntry* attached = BodyEntryOf(c->attachedRigidbody());
            // An inactive body counts as none, so a collider that is still active gets an object
            // of its own, like a static one.
            if (attached && !attached->in) attached = nullptr;
            int layer = c->sceneObject()->layer();
            bool trigger = c->isTrigger();
            if (!trigger && attached) {
                // The collider may have been static or a trigger until now. Left in place, its own
                // object would stand beside the body's compound as a second copy.
                RemoveOwnObject(e);
                e.in = true;
                e.trigger = false;
                e.layer = layer;
                e.attached = e.childOf = attached;
                // The member order must match the order of the wanted children, because SyncMoved
                // builds its list from the members and SameChildren compares index by index.
                attached->members.push_back(&e);
                wanted[attached].push_back(ChildOf(e, shape));
                continue;
            }
            // Layer, trigger and body all feed the pair rules, and the trigger flag and sleep
            // state are set only in BuildOwnObject, so a change in any of them needs a new object
            // rather than a move.
            bool rebuild = rebuildAll || !e.object || e.trigger != trigger || e.layer != layer ||
                           e.attached != attached;
            e.in = true;
            // These fields are set before PlaceOwn, since adding the object can already ask the
            // pair rules about them.
            e.trigger = trigger;
            e.layer = layer;
            e.attached = attached;
            e.childOf = nullptr;
            PlaceOwn(e, shape, rebuild);
        }
        // Inactive bodies are visited too: SyncBody takes them out of Bullet. Their list here is
        // empty.
        for (auto& b : bodies) SyncBody(*b, wanted[b.get()], rebuildAll);
    }

    // Only moves since the last pass: the colliders and bodies carried by what moved.
    void SyncMoved() {
        std::vector<Carrier*> list;
        // Leaves the member list empty, so a move reported from here on is kept for the next sync.
        list.swap(moved);
        for (Carrier* c : list) {
            c->moved = false;
            bool gone = c->body && !c->body->body;
            for (ColliderEntry* e : c->colliders) gone = gone || !e->collider;
            // SyncAll clears the carriers, so the list must not be touched after it; hence the
            // return. The entries checked above are still valid memory, because only Sweep frees
            // them.
            if (gone) return SyncAll();  // destroyed in the meantime
        }
        // A body is handled once even if its own transform and several of its colliders moved.
        std::vector<BodyEntry*> bodiesMoved;
        auto addBody = [&](BodyEntry* b) {
            if (std::find(bodiesMoved.begin(), bodiesMoved.end(), b) == bodiesMoved.end())
                bodiesMoved.push_back(b);
        };
        for (Carrier* c : list) {
            for (ColliderEntry* e : c->colliders) {
                if (!e->in) continue;
                if (e->childOf)
                    addBody(e->childOf);
                else
                    PlaceOwn(*e, detail::ShapeOf(*e->collider), false);
            }
            if (c->body && c->body->in) addBody(c->body);
        }
        // All children are worked out again, since one collider may have moved relative to its
        // body. If only the body as a whole moved, the relative poses match the old ones and
        // SyncBody merely places it.
        for (BodyEntry* b : bodiesMoved) {
            std::vector<Child> children;
            for (ColliderEntry* e : b->members)
                children.push_back(ChildOf(*e, detail::ShapeOf(*e->collider)));
            SyncBody(*b, children, false);
        }
    }

    static bool SameChildren(const std::vector<Child>& a, const std::vector<Child>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].entry != b[i].entry || a[i].layer != b[i].layer ||
                !a[i].shape.SameForm(b[i].shape) || !a[i].shape.SamePose(b[i].shape))
                return false;
        return true;
    }

    // Brings one body in line with its component. Anything that alters shape, mass or kind goes
    // through removal and a fresh add; a mere move sets the pose at the end. The children passed
    // in are moved from on a rebuild.
    void SyncBody(BodyEntry& b, std::vector<Child>& children, bool rebuildAll) {
        Rigidbody* rb = b.body.get();
        // The btRigidBody itself is kept while the object is inactive. Once active again it is not
        // in the world, which triggers the rebuild below and adds it back.
        if (!b.in) {
            if (b.rb && b.rb->isInWorld()) dynamics.removeRigidBody(b.rb.get());
            return;
        }
        Transform* t = rb->transform();
        bool kinematic = rb->isKinematic();
        // Bullet takes a mass of 0 to mean static, so a body set to 0 is given a tiny mass and
        // stays movable.
        float mass = std::max(rb->mass(), 1e-7f);
        bool rebuild = rebuildAll || !b.rb || !SameChildren(b.children, children) ||
                       kinematic != b.kinematic || mass != b.mass || !b.rb->isInWorld();
        if (rebuild) {
            if (b.rb && b.rb->isInWorld()) dynamics.removeRigidBody(b.rb.get());
            b.children = std::move(children);
            b.kinematic = kinematic;
            b.mass = mass;
            auto shape =
                std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
            b.childShapes.clear();
            for (auto& ch : b.children) {
                auto s = MakeShape(ch.shape);
                s->setUserPointer(ch.entry);
                // Children are added in list order, which makes Bullet's child index equal to the
                // index in b.children.
                shape->addChildShape(Pose(ch.shape.center, ch.shape.rotation), s.get());
                b.childShapes.push_back(std::move(s));
            }
            btVector3 inertia(0, 0, 0);
            if (!kinematic) {
                // An empty compound has no extent to work from, so the body turns like a solid
                // cube of side 1: mass * (1 + 1) / 12, which for a mass of 3 is 0.5 on each axis.
                if (b.children.empty())
                    inertia = btVector3(1, 1, 1) * (mass / 6.0f);
                else
                    shape->calculateLocalInertia(mass, inertia);
            }
            btTransform pose = Pose(t->position(), t->rotation());
            if (!b.rb) {
                btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : mass, nullptr,
                                                              shape.get(), inertia);
                info.m_startWorldTransform = pose;
                info.m_friction = 0.6f;
                info.m_angularDamping = 0.05f;
                b.rb = std::make_unique<btRigidBody>(info);
                b.rb->setUserPointer(&b);
                b.rb->setUserIndex(kBodyObject);
                // Noting the start pose here keeps the check at the end from taking the new body
                // for one that code has moved.
                b.writtenPosition = t->position();
                b.writtenRotation = t->rotation();
            } else {
                // The existing btRigidBody is kept and only given a new shape and mass, so its
                // velocity survives a collider being added or removed.
                b.rb->setCollisionShape(shape.get());
                b.rb->setMassProps(kinematic ? 0.0f : mass, inertia);
            }
            // Frees the old compound, which is possible only now that the body points at the new
            // one.
            b.shape = std::move(shape);
            int flags = b.rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
            if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            b.rb->setCollisionFlags(flags);
            // Otherwise addRigidBody would give the body the Bullet world's gravity. Step sets
            // gravity body by body, so this flag must be up before the add.
            b.rb->setFlags(b.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            // Bodies must not fall asleep: Bullet skips a pair when both sides sleep, so a box at
            // rest on a static floor would stop touching it and get Exit instead of Stay.
            b.rb->forceActivationState(DISABLE_DEACTIVATION);
            dynamics.addRigidBody(b.rb.get());
        }
        // Code moved the transform since the body last wrote it: the body goes there.
        if (!(t->position() == b.writtenPosition) ||
            std::abs(Quaternion::Dot(t->rotation(), b.writtenRotation)) < 1.0f - 1e-6f) {
            // The absolute value counts q and -q as the same rotation. The dot product is the
            // cosine of half the angle between the two, so the limit of 1e-6 lets through turns of
            // up to about 0.16 degrees as unchanged.
            btTransform pose = Pose(t->position(), t->rotation());
            b.rb->setWorldTransform(pose);
            // Bullet works out a kinematic body's velocity from the gap between its interpolation
            // pose and its new pose. Leaving the old one in place means that a move of 0.1 in a
            // step of 0.02 counts as 5 per second against whatever it touches.
            if (!kinematic) b.rb->setInterpolationWorldTransform(pose);
            b.writtenPosition = t->position();
            b.writtenRotation = t->rotation();
            // Lets a query made before the next step find the body at its new place.
            dynamics.updateSingleAabb(b.rb.get());
        }
    }

    // --- the step ---

    // 1 on the axes that move, 0 on the frozen ones.
    static btVector3 FreeAxes(int constraints) {
        return btVector3(constraints & RigidbodyConstraints::FreezePositionX ? 0 : 1,
                         constraints & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                         constraints & RigidbodyConstraints::FreezePositionZ ? 0 : 1);
    }

    // Syncs first so that the bodies exist and stand where code put them, then hands over what was
    // queued on each Rigidbody, steps once, and copies poses and velocities back.
    void Step(float dt, const Vector3& gravity) {
        Sync();
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            if (!b.in || !b.rb) continue;
            Rigidbody* rb = b.body.get();
            // A velocity that was set replaces the old one before the queued forces are added.
            // With the velocity set to 5 and an impulse of 2 on a mass of 2 along the same axis,
            // the body enters the step at 6.
            if (rb->velocitySet_) b.rb->setLinearVelocity(ToBt(rb->velocity_));
            if (rb->angularVelocitySet_) b.rb->setAngularVelocity(ToBt(rb->angularVelocity_));
            rb->velocitySet_ = rb->angularVelocitySet_ = false;
            if (!b.kinematic) {
                // Each kind becomes a change in speed. With mass 2 and dt 0.02, a value of 10 adds
                // 0.1 as a force, 0.2 as an acceleration, 5 as an impulse and 10 as a velocity
                // change.
                Vector3 dv = rb->pendingForce_ * (dt / b.mass) + rb->pendingAcceleration_ * dt +
                             rb->pendingImpulse_ * (1.0f / b.mass) + rb->pendingVelocityChange_;
                b.rb->setLinearVelocity(b.rb->getLinearVelocity() + ToBt(dv));
            }
            // Cleared for kinematic bodies as well, so that forces queued on one do not pile up
            // and burst out when it becomes dynamic.
            rb->pendingForce_ = rb->pendingAcceleration_ = rb->pendingImpulse_ =
                rb->pendingVelocityChange_ = Vector3::zero();
            // Set again at each step, so a new gravity or a change of useGravity takes hold at the
            // next step without a sync.
            b.rb->setGravity(rb->useGravity() && !b.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
            if (rb->hasMovePosition_ || rb->hasMoveRotation_) {
                Transform* t = rb->transform();
                // The half that was not asked for is filled from the transform, so MovePosition
                // alone keeps the rotation.
                Vector3 p = rb->hasMovePosition_ ? rb->movePosition_ : t->position();
                Quaternion q = rb->hasMoveRotation_ ? rb->moveRotation_ : t->rotation();
                // A kinematic body travels to the target during the step; a dynamic one is put
                // there.
                b.rb->setWorldTransform(Pose(p, q));
                if (!b.kinematic) b.rb->setInterpolationWorldTransform(Pose(p, q));
            }
            const btVector3 free = FreeAxes(rb->constraints());
            b.rb->setLinearFactor(free);
            // The linear factor only scales what is applied from now on; speed the body already
            // has along a frozen axis must be taken out by hand.
            b.rb->setLinearVelocity(b.rb->getLinearVelocity() * free);
            // Read after a requested move was applied, so moving a body along a frozen axis works
            // and the axis then holds at the new place.
            b.frozenAt = b.rb->getWorldTransform().getOrigin();
            b.velocityBeforeStep = FromBt(b.rb->getLinearVelocity());
            // A body bounces as the bounciest of its solid colliders.
            float bounce = 0;
            // Bullet keeps restitution per object and not per child, so children of 0.2 and 0.7
            // make the whole body bounce at 0.7.
            for (const Child& ch : b.children) bounce = std::max(bounce, BouncinessOf(*ch.entry));
            b.rb->setRestitution(bounce);
        }
        for (auto& c : colliders)
            if (c->object) c->object->setRestitution(BouncinessOf(*c));
        // With 0 substeps Bullet makes one step of exactly dt and keeps no remainder of its own;
        // the caller's clock sets the pace.
        dynamics.stepSimulation(dt, 0, dt);
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            if (!b.in || !b.rb) continue;
            Rigidbody* rb = b.body.get();
            Transform* t = rb->transform();
            // Remembered before the flags are cleared, as the write back below still depends on
            // it.
            bool moved = rb->hasMovePosition_ || rb->hasMoveRotation_;
            rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
            if (rb->constraints() != RigidbodyConstraints::None && !b.kinematic) {
                // The solver may still nudge a frozen axis: it stays where the step began.
                btTransform pose = b.rb->getWorldTransform();
                const btVector3 free = FreeAxes(rb->constraints());
                // With y frozen, free is (1, 0, 1). If the step began at y = 2 and the solver left
                // 2.01, the result is 2.01 * 0 + 2 * 1 = 2, while x and z keep the solver's
                // values.
                pose.setOrigin(pose.getOrigin() * free + b.frozenAt * (btVector3(1, 1, 1) - free));
                b.rb->setWorldTransform(pose);
                b.rb->setLinearVelocity(b.rb->getLinearVelocity() * free);
            }
            // The transform of a kinematic body belongs to code, so it is written only when a move
            // was requested through the Rigidbody.
            if (!b.kinematic || moved) {
                const btTransform& pose = b.rb->getWorldTransform();
                t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
                // Read back from the transform rather than taken from Bullet: what the transform
                // returns is what the next sync compares with.
                b.writtenPosition = t->position();
                b.writtenRotation = t->rotation();
            }
            rb->velocity_ = FromBt(b.rb->getLinearVelocity());
            rb->angularVelocity_ = FromBt(b.rb->getAngularVelocity());
        }
    }

    // --- contacts ---

    static Vector3 VelocityOf(const ColliderEntry* e) {
        return e->attached ? e->attached->velocityBeforeStep : Vector3::zero();
    }

    // Turns the contacts left by the last step into one PairState per pair of colliders. Contacts
    // come per pair of objects, so those of a compound are split up by child, and several points
    // of the same pair are gathered under one key.
    std::map<PairKey, PairState> Gather() {
        std::map<PairKey, PairState> now;
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                // Bullet also keeps points whose surfaces are still slightly apart; those do not
                // count as touching yet.
                if (pt.getDistance() > kTouching) continue;
                ColliderEntry* e0 = EntryOf(m->getBody0(), pt.m_index0);
                ColliderEntry* e1 = EntryOf(m->getBody1(), pt.m_index1);
                if (!e0 || !e1 || e0 == e1 || !e0->collider || !e1->collider) continue;
                // Checked against the matrix as it is now, since the contact may have been let
                // through before the two layers were set to ignore each other.
                if (!self->LayersCollide(e0->layer, e1->layer)) continue;
                std::uint64_t s0 = e0->collider->creationSequence();
                std::uint64_t s1 = e1->collider->creationSequence();
                bool zeroFirst = s0 < s1;
                ColliderEntry* a = zeroFirst ? e0 : e1;
                ColliderEntry* b = zeroFirst ? e1 : e0;
                // The order by creation gives a pair the same key whichever side Bullet lists
                // first: sequences 7 and 3 become {3, 7}, with collider 3 as a. A key that flipped
                // between steps would look like an Exit and an Enter.
                PairState& st = now[{std::min(s0, s1), std::max(s0, s1)}];
                if (!st.a) {
                    st.a = a->collider;
                    st.b = b->collider;
                    st.trigger = a->trigger || b->trigger;
                    st.offA = a->collider->timesSwitchedOff();
                    st.offB = b->collider->timesSwitchedOff();
                    st.velocityA = VelocityOf(a);
                    st.velocityB = VelocityOf(b);
                }
                if (st.trigger) continue;
                // Bullet's normal points from body 1 towards body 0.
                Vector3 normal = FromBt(pt.m_normalWorldOnB);
                // The stored normal points from b towards a, so it is turned round when a is
                // Bullet's body 1.
                if (!zeroFirst) normal = -normal;
                Vector3 point =
                    (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
                st.contacts.push_back({point, normal, pt.getDistance(), st.a, st.b});
            }
        }
        return now;
    }
};

// --- the world system ---

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(this)) {
    hooks_.push_back(world.AddPhaseHook(FramePhase::Physics, [this] { Step(); }));
    hooks_.push_back(world.AddPhaseHook(FramePhase::Contacts, [this] { DeliverContacts(); }));
    // After LateUpdate, before the frame's destruction: colliders about to go still exist.
    hooks_.push_back(world.AddPhaseHook(
        FramePhase::Render, [this] { DeliverDepartures(); }, 1 << 20));
}

// Defined here because destroying the unique_ptr needs the full definition of Impl.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().GetSystem<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider* collider) {
    // Only records the collider. Nothing is built in Bullet until the next sync, so settings made
    // right after this call still count.
    impl_->rescan = true;
    auto e = std::make_unique<Impl::ColliderEntry>();
    e->collider = collider;
    e->owner = this;
    impl_->colliders.push_back(std::move(e));
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
    std::vector<Collider*> out;
    // Colliders destroyed since the last sweep still have an entry but a null reference, and are
    // left out.
    for (auto& e : impl_->colliders)
        if (Collider* c = e->collider.get()) out.push_back(c);
    return out;
}

void PhysicsWorld::Add(Rigidbody* body) {
    impl_->rescan = true;
    auto e = std::make_unique<Impl::BodyEntry>();
    e->body = body;
    impl_->bodyOf[body] = e.get();
    impl_->bodies.push_back(std::move(e));
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravity_ = value;
}

namespace {
bool ValidLayer(int layer) {
    // Each row of the layer matrix is addressed by shifting bits in a 32-bit word, and a shift by
    // 32 or more or by a negative number is undefined.
    return layer >= 0 && layer < 32;
}
}  // namespace

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("Layer numbers must be between 0 and 31.");
        return;
    }
    // Setting what already holds must not raise refilter, which has every object rebuilt.
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    // Both rows are written so that a lookup works in either order: for layers 3 and 8, bit 8 of
    // row 3 and bit 3 of row 8.
    auto set = [&](int a, int b) {
        if (ignore)
            ignored_[a] |= 1u << b;
        else
            ignored_[a] &= ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    impl_->refilter = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (ignored_[layer1] >> layer2) & 1u;
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    return !GetIgnoreLayerCollision(layer1, layer2);
}

namespace {
// Puts the smaller id first, so (a, b) and (b, a) share one key: ids 12 and 5 give {5, 12} both
// ways.
std::pair<int, int> PairKeyOf(const Collider* a, const Collider* b) {
    int x = a->GetInstanceID(), y = b->GetInstanceID();
    return x < y ? std::pair{x, y} : std::pair{y, x};
}
}  // namespace

void PhysicsWorld::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b) return;
    // Insert and erase both tell whether the set really changed, so repeating a call costs no
    // rebuild.
    bool changed = ignore ? ignoredPairs_.insert(PairKeyOf(a, b)).second
                          : ignoredPairs_.erase(PairKeyOf(a, b)) > 0;
    if (changed) impl_->refilter = true;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    // The pair filter asks this for many candidate pairs, so the common case of no ignored pairs
    // ends before any key is made.
    if (ignoredPairs_.empty() || !a || !b) return false;
    return ignoredPairs_.count(PairKeyOf(a, b)) > 0;
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

// For changes that no transform reports as a move. It sets a flag and nothing else, so many calls
// in a row cost one whole pass.
void PhysicsWorld::MarkChanged() {
    impl_->rescan = true;
}

void PhysicsWorld::Step() {
    impl_->Step(world_.clock().fixedDeltaTime, gravity_);
}

namespace {

// The objects a callback about `self` reaches: its own, then its rigid body's when that is
// another. Inactive objects get nothing.
std::vector<SceneObject*> Receivers(Collider* self) {
    std::vector<SceneObject*> out;
    SceneObject* own = self->sceneObject();
    if (own->activeInHierarchy()) out.push_back(own);
    if (Rigidbody* rb = self->attachedRigidbody())
        if (rb->sceneObject() != own && rb->sceneObject()->activeInHierarchy())
            out.push_back(rb->sceneObject());
    return out;
}

template <class Fn>
void SendTo(Collider* self, Fn&& fn) {
    for (SceneObject* go : Receivers(self)) {
        // References are taken before the first call, because a callback may destroy a behaviour
        // further down the list; it then reads as null and is passed over.
        std::vector<Ref<GameBehaviour>> behaviours;
        for (auto* b : go->GetComponents<GameBehaviour>()) behaviours.emplace_back(b);
        for (auto& ref : behaviours)
            if (GameBehaviour* b = ref.get())
                detail::RunLogged([&] { fn(*b); }, "a physics callback", b);
    }
}

enum class Phase { Enter, Stay, Exit };

void Deliver(Phase phase, const Ref<Collider>& aRef, const Ref<Collider>& bRef, bool trigger,
             const std::vector<ContactPoint>& contactsOfA, Vector3 velocityA, Vector3 velocityB) {
    // Tells one collider about the other. Both references are read anew for each side, so if the
    // first side's callbacks made one of them go away, the second side is not called.
    auto side = [&](const Ref<Collider>& selfRef, const Ref<Collider>& otherRef, bool isA) {
        Collider* self = selfRef.get();
        Collider* other = otherRef.get();
        if (!self || !other) return;
        if (trigger) {
            SendTo(self, [&](GameBehaviour& b) {
                if (phase == Phase::Enter) b.OnTriggerEnter(other);
                if (phase == Phase::Stay) b.OnTriggerStay(other);
                if (phase == Phase::Exit) b.OnTriggerExit(other);
            });
            return;
        }
        std::vector<ContactPoint> contacts;
        if (phase != Phase::Exit) contacts = contactsOfA;
        if (!isA)
            for (auto& c : contacts) {
                // Contacts are stored as a sees them; for b the normal is reversed and the two
                // colliders change places.
                c.normal = -c.normal;
                std::swap(c.thisCollider, c.otherCollider);
            }
        // The velocity passed on is the other's minus one's own. If a falls at (0, -5, 0) onto a
        // resting b, a is given (0, 5, 0) and b is given (0, -5, 0).
        Collision collision(other, isA ? velocityB - velocityA : velocityA - velocityB,
                            std::move(contacts));
        SendTo(self, [&](GameBehaviour& b) {
            if (phase == Phase::Enter) b.OnCollisionEnter(collision);
            if (phase == Phase::Stay) b.OnCollisionStay(collision);
            if (phase == Phase::Exit) b.OnCollisionExit(collision);
        });
    };
    side(aRef, bRef, true);
    side(bRef, aRef, false);
}

// Destroy was asked for the collider, its object or an object above it.
bool Leaving(const Collider* c) {
    if (!c) return true;
    if (c->destroyRequested()) return true;
    for (const SceneObject* go = c->sceneObject(); go; go = go->parentObject())
        if (go->destroyRequested()) return true;
    return false;
}

// A trigger pair that ends because one side stopped taking part (switched off, deactivated,
// destroyed) ends silently: nobody gets Exit for it.
bool EndsSilently(const PhysicsWorld::Impl::PairState& s) {
    if (!s.trigger) return false;
    // Leaving has to be asked first: it is true for a null collider, which keeps the calls after
    // it from being made on null.
    for (const Collider* c : {s.a.get(), s.b.get()})
        if (Leaving(c) || !c->enabled() || !c->sceneObject()->activeInHierarchy()) return true;
    return false;
}

}  // namespace

// Compares the pairs of the last report with those of this step. The list of events is completed
// before the first callback runs, so what a callback switches off or destroys cannot alter which
// events were found.
void PhysicsWorld::DeliverContacts() {
    auto now = impl_->Gather();
    auto before = std::move(impl_->touching);
    // Stored as a copy before any callback runs. The events point into the two local maps, which
    // stay unchanged until the function returns, whatever happens to touching meanwhile.
    impl_->touching = now;
    struct Event {
        Phase phase;
        const Impl::PairState* state;
    };
    std::vector<Event> events;
    // Two rounds over the same maps put all trigger events ahead of the collision events.
    for (bool trigger : {true, false}) {
        auto b = before.begin();
        auto n = now.begin();
        // Both maps are sorted by key, so one joint walk finds the differences. With 1-2 and 1-3
        // before, and 1-3 and 2-3 now, it gives Exit for 1-2, Stay for 1-3 and Enter for 2-3.
        while (b != before.end() || n != now.end()) {
            if (n == now.end() || (b != before.end() && b->first < n->first)) {
                if (b->second.trigger == trigger && !EndsSilently(b->second))
                    events.push_back({Phase::Exit, &b->second});
                ++b;
            } else if (b == before.end() || n->first < b->first) {
                if (n->second.trigger == trigger) events.push_back({Phase::Enter, &n->second});
                ++n;
            } else {
                // A pair that changed kind (a collider became a trigger) leaves and comes again.
                if (b->second.trigger != n->second.trigger) {
                    if (b->second.trigger == trigger) events.push_back({Phase::Exit, &b->second});
                    if (n->second.trigger == trigger) events.push_back({Phase::Enter, &n->second});
                } else if (trigger && n->second.trigger &&
                           (b->second.offA != n->second.offA || b->second.offB != n->second.offB)) {
                    // Switched off and on since the last step: ended silently, and back.
                    events.push_back({Phase::Enter, &n->second});
                } else if (n->second.trigger == trigger) {
                    events.push_back({Phase::Stay, &n->second});
                }
                ++b;
                ++n;
            }
        }
    }
    for (auto& e : events)
        Deliver(e.phase, e.state->a, e.state->b, e.state->trigger, e.state->contacts,
                e.state->velocityA, e.state->velocityB);
}

// Sends the last Exit for colliders about to be destroyed, while callbacks can still be handed the
// collider.
void PhysicsWorld::DeliverDepartures() {
    std::vector<Impl::PairState> gone;
    for (auto it = impl_->touching.begin(); it != impl_->touching.end();) {
        if (Leaving(it->second.a.get()) || Leaving(it->second.b.get())) {
            // Pairs are taken out of touching before any callback runs, so the next
            // DeliverContacts does not find them missing and send Exit a second time.
            gone.push_back(std::move(it->second));
            it = impl_->touching.erase(it);
        } else {
            ++it;
        }
    }
    // Every pair gathered here has a side that is leaving, so trigger pairs end silently and only
    // solid pairs get their Exit.
    for (auto& s : gone)
        if (!EndsSilently(s)) Deliver(Phase::Exit, s.a, s.b, s.trigger, {}, {}, {});
}

// --- queries ---

namespace {

struct QueryFilter {
    int layerMask;
    bool hitTriggers;
    bool Accepts(const PhysicsWorld::Impl::ColliderEntry* e) const;
};

}  // namespace

// Hits per collider, each with the fraction of the cast where it was met.
struct QueryHit {
    PhysicsWorld::Impl::ColliderEntry* entry;
    float fraction;
    Vector3 point, normal;
};

namespace {

bool QueryFilter::Accepts(const PhysicsWorld::Impl::ColliderEntry* e) const {
    // A null entry is refused here, which lets callers pass on EntryOf's result unchecked. With
    // layerMask ~(1 << 2), layer 2 gives 0 and is refused, while layer 0 gives 1.
    return e && e->in && e->collider && ((layerMask >> e->layer) & 1) &&
           (hitTriggers || !e->trigger);
}

// The child a cast met: Bullet names a compound's child through the triangle index.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Every hit, or only the nearest: the first of the nearest, in the order Bullet reports them.
struct RayHits : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    // Lets every object through to addSingleResult, because a body can hold colliders of several
    // layers and only the child that was met tells which one counts.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btVector3 from, to;
    bool nearestOnly = false;
    std::vector<QueryHit> hits;
    std::optional<QueryHit> nearest;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        auto* e = PhysicsWorld::Impl::EntryOf(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        // Handing back the fraction unchanged makes a refused collider invisible to the ray: what
        // lies behind it is still reported.
        if (!filter.Accepts(e)) return m_closestHitFraction;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        Vector3 point = FromBt(from.lerp(to, r.m_hitFraction));
        // A ray that starts inside a collider does not hit it. The test uses the world pose stored
        // by the last sync.
        if (detail::Contains(e->shape, FromBt(from))) return m_closestHitFraction;
        QueryHit hit{e, r.m_hitFraction, point, FromBt(n.normalized())};
        if (!nearestOnly) {
            hits.push_back(hit);
            return m_closestHitFraction;  // keep going: every hit is wanted
        }
        if (!nearest || hit.fraction < nearest->fraction) nearest = hit;
        // Bullet then reports only what lies nearer.
        return nearest->fraction;
    }
};

struct AllSweepHits : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    // Holds the colliders the sphere overlapped at its start and those already reported, so each
    // collider yields at most one hit.
    std::set<const void*> skip;
    std::vector<QueryHit> hits;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        auto* e =
            PhysicsWorld::Impl::EntryOf(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        if (!filter.Accepts(e) || skip.count(e)) return m_closestHitFraction;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        skip.insert(e);
        // Despite its name, m_hitPointLocal is given in world space, so unlike the normal it needs
        // no turning.
        hits.push_back({e, r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(n.normalized())});
        return m_closestHitFraction;
    }
};

struct Touching : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe = nullptr;
    Touching() { m_closestDistanceThreshold = 1e-4f; }  // touching counts
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    std::vector<PhysicsWorld::Impl::ColliderEntry*> found;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may hand over the probe as either side, and the child index must be taken from
        // the side that is not the probe.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other =
            probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        auto* e = PhysicsWorld::Impl::EntryOf(other, probeFirst ? index1 : index0);
        // This is called for each contact point, so a collider touched at several points is added
        // only the first time.
        if (filter.Accepts(e) && std::find(found.begin(), found.end(), e) == found.end())
            found.push_back(e);
        return 0;
    }
};

}  // namespace

namespace {

QueryFilter FilterOf(int layerMask, QueryTriggerInteraction q, bool hitTriggersByDefault) {
    bool triggers = q == QueryTriggerInteraction::UseGlobal ? hitTriggersByDefault
                                                            : q == QueryTriggerInteraction::Collide;
    return {layerMask, triggers};
}

// How far a cast from `origin` can meet anything: past the far corner of everything there is.
float Reach(btBroadphaseInterface& broadphase, const Vector3& origin) {
    // Gives a cast with an infinite maxDistance a finite end point. If the bounds run from -10 to
    // 10 on each axis and the origin is the centre, the farthest corner is about 17.3 away and the
    // reach about 18.3.
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    float far = 0;
    for (int i = 0; i < 8; ++i) {
        Vector3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
        far = std::max(far, (corner - origin).magnitude());
    }
    return far + 1.0f;
}

RaycastHit ToHit(const QueryHit& h, float length) {
    // The fraction is relative to the length really cast, not to maxDistance: 0.25 of a cast of
    // length 20 is a distance of 5.
    return RaycastHit(h.point, h.normal, h.fraction * length, h.entry->collider.get());
}

}  // namespace

// Returns the ray's length; casts nothing for a ray that can meet nothing.
template <class Hits>
float PhysicsWorld::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                            int layerMask, QueryTriggerInteraction q, Hits& cb) {
    // Has to come first, because Reach below measures the bounds that the sync brings up to date.
    SyncTransforms();
    Vector3 dir = direction.normalized();
    // Written as a negation so that a NaN distance is refused too. The 0 returned is not used for
    // any hit, since none was recorded.
    if (dir == Vector3::zero() || !(maxDistance > 0) || impl_->colliders.empty()) return 0;
    float length = std::min(maxDistance, Reach(impl_->broadphase, origin));
    cb.filter = FilterOf(layerMask, q, queriesHitTriggers_);
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + dir * length);
    impl_->dynamics.rayTest(cb.from, cb.to, cb);
    return length;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    RayHits cb;
    float length = CastRay(origin, direction, maxDistance, layerMask, q, cb);
    for (auto& h : cb.hits) {
        // A collider can be reported more than once; the first report is kept.
        bool seen = std::any_of(out.begin(), out.end(), [&](const RaycastHit& o) {
            return o.collider() == h.entry->collider.get();
        });
        if (!seen) out.push_back(ToHit(h, length));
    }
    return out;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int layerMask, QueryTriggerInteraction q, RaycastHit* hit) {
    RayHits cb;
    cb.nearestOnly = true;
    float length = CastRay(origin, direction, maxDistance, layerMask, q, cb);
    if (!cb.nearest) return false;
    // The caller's hit is written only when something was met, and is left as it was otherwise.
    if (hit) *hit = ToHit(*cb.nearest, length);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius,
                                                   int layerMask, QueryTriggerInteraction q) {
    SyncTransforms();
    std::vector<Collider*> out;
    if (!(radius >= 0)) return out;
    // A radius of 0 is allowed and asks about a point; the sphere is given a tiny size for it.
    // Negative and NaN radii have already been turned away.
    btSphereShape sphere(std::max(radius, 1e-6f));
    btCollisionObject probe;
    // The probe is never added to the world. Its shape has no user pointer, which is how
    // ChildPairAllowed knows a query's shape and lets it meet each child.
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Pose(position, Quaternion::identity()));
    Touching cb;
    cb.filter = FilterOf(layerMask, q, queriesHitTriggers_);
    cb.probe = &probe;
    impl_->dynamics.contactTest(&probe, cb);
    for (auto* e : cb.found) out.push_back(e->collider.get());
    return out;
}

// Works in two stages that fill the same results: first what the sphere overlaps at its start,
// then what it meets on its way.
int PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                             std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction q) {
    SyncTransforms();
    Vector3 dir = direction.normalized();
    if (results.empty() || dir == Vector3::zero() || !(maxDistance >= 0) || !(radius >= 0))
        return 0;
    QueryFilter filter = FilterOf(layerMask, q, queriesHitTriggers_);
    std::size_t count = 0;
    // What the sphere overlaps where it starts: distance 0, no point, the normal against the cast.
    btSphereShape sphere(std::max(radius, 1e-6f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Pose(origin, Quaternion::identity()));
    Touching start;
    start.filter = filter;
    start.probe = &probe;
    impl_->dynamics.contactTest(&probe, start);
    for (auto* e : start.found) {
        if (count == results.size()) return static_cast<int>(count);
        results[count++] = RaycastHit(Vector3::zero(), -dir, 0.0f, e->collider.get());
    }
    float length = std::min(maxDistance, Reach(impl_->broadphase, origin));
    // Reach is at least 1, so this is the case of maxDistance 0, where only the overlaps at the
    // start are wanted.
    if (length <= 0) return static_cast<int>(count);
    AllSweepHits cb;
    cb.filter = filter;
    for (auto* e : start.found) cb.skip.insert(e);
    btTransform from = Pose(origin, Quaternion::identity());
    btTransform to = Pose(origin + dir * length, Quaternion::identity());
    impl_->dynamics.convexSweepTest(&sphere, from, to, cb);
    for (auto& h : cb.hits) {
        // With room for 4 results and 3 overlaps at the start, one swept hit fits. Hits come in
        // Bullet's order, so a full buffer need not hold the nearest ones.
        if (count == results.size()) break;
        results[count++] = ToHit(h, length);
    }
    return static_cast<int>(count);
}

}  // namespace engine
