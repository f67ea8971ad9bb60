/*
 * Copies a scene object, or the object that a component belongs to, and puts the copy in place
 * before its lifecycle callbacks run. The public calls pick a placement function, PlaceUnder or
 * PlaceAt, and pass it to InstantiateObject, which has ObjectBuilder make the clone and then runs
 * the placement on it inside one construction scope. Configuration assets have no transform and
 * take a shorter way through InstantiateAsset.
 */
#include "engine/content/instantiate.h"

#include "engine/content/object_builder.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace detail {

Placement PlaceUnder(Transform* parent, bool worldPositionStays) {
    return [parent, worldPositionStays](Transform& clone, const Transform& original) {
        if (!parent) return;
        if (worldPositionStays) {
            // The clone is still a root here, so its local values are its world values. Writing
            // the original's world values into them and then parenting with worldPositionStays
            // true keeps them.
            clone.SetLocalPosition(original.position());
            clone.SetLocalRotation(original.rotation());
            clone.SetLocalScale(original.lossyScale());
        }
        clone.SetParent(parent, worldPositionStays);
    };
}

Placement PlaceAt(const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return [position, rotation, parent](Transform& clone, const Transform&) {
        // Parent first: position and rotation are world values, and a parent set afterwards with
        // false would shift them.
        if (parent) clone.SetParent(parent, false);
        clone.SetPosition(position);
        clone.SetRotation(rotation);
    };
}

Object* InstantiateObject(Object* original, const Placement& place) {
    if (!IsAlive(original))
        throw std::invalid_argument("The Object you want to instantiate is null.");
    auto* component = dynamic_cast<Component*>(original);
    SceneObject* go = component ? component->sceneObject() : dynamic_cast<SceneObject*>(original);
    if (!go) throw std::invalid_argument("Instantiate takes a SceneObject or a component");
    SceneObject* clone = nullptr;
    {
        ConstructionScope construction;
        clone = ObjectBuilder::Clone(*go, Scene());
        clone->SetName(go->name() + "(Clone)");
        place(*clone->transform(), *go->transform());
    }
    if (!component) return clone;
    // The same component of the clone: the same type, as many of it before.
    const TypeInfo& type = component->GetType();
    // Counts the components of this type ahead of the wanted one. For the second of its type
    // before is 1: the first match in the clone takes it to 0, the second is returned.
    std::size_t before = 0;
    for (std::size_t i = 0; i < go->componentCount() && go->GetComponentAtIndex(i) != component;
         ++i)
        if (&go->GetComponentAtIndex(i)->GetType() == &type) before++;
    for (std::size_t i = 0; i < clone->componentCount(); ++i) {
        Component* c = clone->GetComponentAtIndex(i);
        if (&c->GetType() == &type && before-- == 0) return c;
    }
    return nullptr;
}

ConfigAsset* InstantiateAsset(const ConfigAsset* original) {
    if (!IsAlive(original))
        throw std::invalid_argument("The Object you want to instantiate is null.");
    return ObjectBuilder::CloneAsset(*original);
}

}  // namespace detail

SceneObject* Instantiate(SceneObject* original, Transform* parent, bool worldPositionStays) {
    return static_cast<SceneObject*>(
        detail::InstantiateObject(original, detail::PlaceUnder(parent, worldPositionStays)));
}

SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return static_cast<SceneObject*>(
        detail::InstantiateObject(original, detail::PlaceAt(position, rotation, parent)));
}

}  // namespace engine
