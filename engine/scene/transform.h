#pragma once
// Position, rotation and scale in a hierarchy with ordered children. Every scene object has one,
// as its first component.
#include <string_view>
#include <vector>

#include "engine/core/slot_store.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform;

namespace detail {
// Follows the transforms that carry what it keeps in line with them (the physics world's
// colliders and bodies), so that it syncs only what moved: told of each move of a carrier or of a
// transform above one, and of any change to where such a subtree sits in the hierarchy.
class TransformWatch {
public:
    virtual void Moved(Transform& carrier) = 0;
    // Reparented, switched on or off, or moved to another layer.
    virtual void Rearranged() = 0;

protected:
    ~TransformWatch() = default;
};
}  // namespace detail

class Transform : public Component {
    ENGINE_OBJECT(Transform, Component)
public:
    ENGINE_SLOT_STORED(SlotStore::Kind::SceneObjects)

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Touched();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        Touched();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Touched();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
    void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
    void SetRight(const Vector3& r) {
        SetRotation(Quaternion::FromToRotation(Vector3::right(), r));
    }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(const Vector3& p) const {
        return localToWorldMatrix().MultiplyPoint3x4(p);
    }
    Vector3 InverseTransformPoint(const Vector3& p) const {
        return worldToLocalMatrix().MultiplyPoint3x4(p);
    }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Vector3 TransformVector(const Vector3& v) const {
        return localToWorldMatrix().MultiplyVector(v);
    }
    Vector3 InverseTransformVector(const Vector3& v) const {
        return worldToLocalMatrix().MultiplyVector(v);
    }

    void Translate(const Vector3& t, Space relativeTo = Space::Self);
    void Rotate(const Vector3& euler, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return children_.at(index); }
    // A direct child by name, or a "/"-separated path of names; inactive children too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // This transform carries what `watch` follows; it and every transform above it tell the
    // watch of their moves from now on.
    void Watch(detail::TransformWatch* watch);
    // The watch over this transform or one below it; null when nothing below is watched.
    detail::TransformWatch* watch() const { return watch_; }

private:
    friend class World;
    friend class SceneObject;
    std::vector<Transform*>& siblings() const;
    void Touched() {
        if (watch_) TellMoved();
    }
    void TellMoved();

    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    detail::TransformWatch* watch_ = nullptr;
    bool carries_ = false;
};

}  // namespace engine
