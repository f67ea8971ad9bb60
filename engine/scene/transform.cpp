/*
 * Works out world position, rotation and scale from local values by climbing the parent chain, and
 * turns world values back into local ones when they are set. Nothing is cached, so a read costs
 * more the deeper the transform sits. Parent and child links are changed together here, while the
 * order of root objects lives in their scene. Local setters report moves to the watch, whose mark
 * on a transform and those above it lets unwatched subtrees be skipped.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies scales axis by axis, 2 under 3 giving 6, and leaves out the skew that rotated parents
// with uneven scale add to the matrix.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& t, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::World ? t : TransformDirection(t)));
}

void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    Quaternion q = Quaternion::Euler(euler);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Turns the offset from `point`, then the transform itself. From x = 7 around x = 5, half a turn
// about y takes the offset from 2 to -2 and the position to x = 3.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // World values are read before relinking, as they depend on the old parent.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    Transform* old = parent_;
    if (old) std::erase(old->children_, this);
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        if (parent) {
            Vector3 ps = parent->lossyScale();
            // World scale 6 under a parent scale of 2 becomes local 3. On an axis where the parent
            // has 0 no local value can restore it, so the world value is kept.
            auto div = [](float a, float b) { return b != 0 ? a / b : a; };
            localScale_ = Vector3(div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z));
        } else {
            localScale_ = s;
        }
    }
    if (watch_) {
        // Climbing stops at the first ancestor already marked with this watch, since marking runs
        // upward to the root and those above it carry the mark too.
        for (Transform* t = parent_; t && t->watch_ != watch_; t = t->parent_) t->watch_ = watch_;
        watch_->Rearranged();
    }
    World::Current().OnParentChanged(sceneObject(), old);
}

void Transform::Watch(detail::TransformWatch* watch) {
    carries_ = true;
    for (Transform* t = this; t && t->watch_ != watch; t = t->parent_) t->watch_ = watch;
}

// The subtrees below that hold no carrier are passed over.
void Transform::TellMoved() {
    if (carries_) watch_->Moved(*this);
    for (Transform* c : children_)
        if (c->watch_) c->TellMoved();
}

// Takes the first child with each name and does not go back to try a later one of the same name.
// An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto* c : t->children_)
            if (c->sceneObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

// For roots the result is a copy, refilled by the next such call on this thread; reordering it
// would not reorder the scene, so SetSiblingIndex edits the scene's own list.
std::vector<Transform*>& Transform::siblings() const {
    if (parent_) return parent_->children_;
    auto* sd = World::Current().FindScene(sceneObject()->scene().handle());
    // Root order lives in the scene as game objects; keep a view through the roots list.
    static thread_local std::vector<Transform*> roots;
    roots.clear();
    if (sd)
        for (auto* g : sd->Roots()) roots.push_back(g->transform());
    return roots;
}

int Transform::GetSiblingIndex() const {
    auto& s = siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() ? 0 : static_cast<int>(it - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& s = parent_->children_;
        std::erase(s, this);
        // Clamped after removal: of three siblings two are left, so an index of 2 or more puts
        // this one last.
        index = std::clamp(index, 0, static_cast<int>(s.size()));
        s.insert(s.begin() + index, this);
        return;
    }
    auto* sd = World::Current().FindScene(sceneObject()->scene().handle());
    if (!sd) return;
    auto& roots = sd->Roots();
    std::erase(roots, sceneObject());
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, sceneObject());
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

void Transform::DetachChildren() {
    // A copy, because SetParent removes each child from children_ during the loop.
    auto children = children_;
    for (auto* c : children) c->SetParent(nullptr);
}

}  // namespace engine

ENGINE_REGISTER(engine::Transform, engine::Component, "Engine.Transform")
