#pragma once
// Scene objects: a name, tag, layer, active flag, a transform and components in order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/slot_store.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

class SceneObject final : public Object {
    ENGINE_OBJECT(SceneObject, Object)
public:
    // Use Create: the world owns every scene object.
    SceneObject();
    ~SceneObject() override;
    // Scene objects and transforms sit together in creation order.
    ENGINE_SLOT_STORED(SlotStore::Kind::SceneObjects)

    // A new root object in the active scene (or in `scene`).
    static SceneObject* Create(std::string name = "New Game Object");
    static SceneObject* Create(std::string name, Scene scene);
    // A new root object whose transform is a TTransform (a RectTransform for interface objects).
    template <class TTransform>
    static SceneObject* CreateWith(std::string name = "New Game Object") {
        return CreateWithTransform(std::move(name), std::unique_ptr<Transform>(new TTransform()));
    }
    static SceneObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform);
    static SceneObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                            Scene scene);

    Transform* transform() const { return transform_; }
    Scene scene() const;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetName(std::string name) override;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    template <class T>
    T* AddComponent() {
        const detail::FrameCalls* calls = nullptr;
        if constexpr (std::is_base_of_v<GameBehaviour, T>) calls = &detail::kFrameCallsOf<T>;
        return static_cast<T*>(AddComponentInstance(std::unique_ptr<Component>(new T()), calls));
    }
    Component* AddComponent(const TypeInfo& type);
    // `calls` are those of the component's exact type, if known (see FrameCalls); without them a
    // behaviour's callbacks go through the virtual table.
    Component* AddComponentInstance(std::unique_ptr<Component> component,
                                    const detail::FrameCalls* calls = nullptr);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsAlive(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const SceneObject& g) {
            for (auto* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* g = this; g; g = g->parentObject())
            if (includeInactive || g->activeInHierarchy())
                if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;

    std::size_t componentCount() const { return components_.size(); }
    Component* GetComponentAtIndex(std::size_t i) const { return components_.at(i).get(); }

    // Calls the method registered under `method` on every GameBehaviour of this object
    // (disabled ones too). Nothing reaches an inactive object.
    void SendMessage(std::string_view method, const std::any& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view method, const std::any& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view method, const std::any& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // By name, or by "/"-separated path from a root; active objects only.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindSceneObjectsWithTag(std::string_view tag);

    SceneObject* parentObject() const;

    // Visits this object and its descendants depth first, parent first; stops when `fn` returns
    // false. Inactive subtrees are skipped unless includeInactive.
    template <class Fn>
    bool VisitSubtree(bool includeInactive, Fn&& fn) const;

private:
    friend class World;
    friend class Transform;
    void RefreshActiveInHierarchy();

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int sceneId_ = 0;
    std::uint32_t tableSlot_ = UINT32_MAX;  // where the world holds it
};

}  // namespace engine

#include "engine/scene/transform.h"

namespace engine {

template <class Fn>
bool SceneObject::VisitSubtree(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!fn(*this)) return false;
    for (std::size_t i = 0; i < transform_->childCount(); ++i)
        if (!transform_->GetChild(i)->sceneObject()->VisitSubtree(includeInactive, fn))
            return false;
    return true;
}

template <class T>
T* Component::GetComponent() const {
    return sceneObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return sceneObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return sceneObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
