#pragma once
// Copies of scene objects, templates and configuration assets. The copy goes through the field
// tables; references to objects inside the copied subtree point into the copy, all others stay.
// The clone is named after the original plus "(Clone)" and keeps its active flag; without a
// parent it is a root of the active scene. Awake and OnEnable of its components that are active
// in the hierarchy run inside the call. Position, rotation and scale are copied as local values.
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/content/config_asset.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;
class Transform;

namespace detail {
// Places the clone's root once it is built, given the original's transform.
using Placement = std::function<void(Transform& clone, const Transform& original)>;
Placement PlaceUnder(Transform* parent, bool worldPositionStays);
Placement PlaceAt(const Vector3& position, const Quaternion& rotation, Transform* parent);
// Clones a SceneObject (returns the clone) or a component's object (returns the clone's
// component at the same place).
Object* InstantiateObject(Object* original, const Placement& place);
ConfigAsset* InstantiateAsset(const ConfigAsset* original);
}  // namespace detail

// `worldPositionStays` keeps the original's world position, rotation and scale under `parent`.
SceneObject* Instantiate(SceneObject* original, Transform* parent = nullptr,
                         bool worldPositionStays = false);
// At a world position and rotation (under `parent` when given).
SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

// Clones the component's object; returns the clone's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return static_cast<T*>(
        detail::InstantiateObject(original, detail::PlaceUnder(parent, worldPositionStays)));
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, const Vector3& position,
                                                        const Quaternion& rotation,
                                                        Transform* parent = nullptr) {
    return static_cast<T*>(
        detail::InstantiateObject(original, detail::PlaceAt(position, rotation, parent)));
}

// A copy of a configuration asset, owned by the asset store like CreateInstance's.
template <class T>
requires std::is_base_of_v<ConfigAsset, T> T* Instantiate(T* original) {
    return static_cast<T*>(detail::InstantiateAsset(original));
}

}  // namespace engine
