#pragma once
// Finds components by type or by path below a resolver's root. Type lookups are cached per
// type; a cached component that was destroyed since is looked up afresh.
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/hierarchy/scene_object_resolver.h"
#include "core/hierarchy/scene_object_visitor.h"
#include "engine/scene/scene_object.h"

namespace Core::Util::Hierarchy {

// A ComponentsResolver of one base component type; a class and a template cannot share a name,
// so this form carries the suffix "Of".
template <class BaseComponentType>
class ComponentsResolverOf {
public:
    explicit ComponentsResolverOf(std::shared_ptr<ISceneObjectResolver> uiResolver)
        : uiResolver_(std::move(uiResolver)) {}
    virtual ~ComponentsResolverOf() = default;

    // The root object and all its ancestors are active.
    bool isActive() const {
        auto* root = uiResolver_->GetRoot();
        return root && root->activeInHierarchy();
    }

    // The first component of that type on the object the path names (anywhere below the root);
    // null when no object matches.
    BaseComponentType* Resolve(const engine::TypeInfo& componentType, std::string_view path) const {
        auto* go = uiResolver_->FindSceneObjectAnywhere(path);
        return go ? dynamic_cast<BaseComponentType*>(go->GetComponent(componentType)) : nullptr;
    }
    template <class ComponentType>
    ComponentType* Resolve(std::string_view path) const {
        auto* go = uiResolver_->FindSceneObjectAnywhere(path);
        if (!go) return nullptr;
        auto* c = go->template GetComponent<ComponentType>();
        return dynamic_cast<BaseComponentType*>(c) ? c : nullptr;
    }

    // The component of the last object in pre-order (inactive ones included) that has one.
    BaseComponentType* Resolve(const engine::TypeInfo& componentType, bool searchCache) {
        return Lookup(componentType.cppType, searchCache,
                      [&](engine::SceneObject* g) -> engine::Component* {
                          return g->GetComponent(componentType);
                      });
    }
    template <class ComponentType>
    ComponentType* Resolve(bool searchCache) {
        auto* found = Lookup(typeid(ComponentType), searchCache,
                             [](engine::SceneObject* g) -> engine::Component* {
                                 return g->template GetComponent<ComponentType>();
                             });
        return dynamic_cast<ComponentType*>(found);
    }

    template <class ComponentType>
    std::vector<ComponentType*> ResolveRecursivelyInside(std::string_view path) const {
        return ResolveRecursivelyInside<ComponentType>(uiResolver_->FindSceneObjectAnywhere(path));
    }
    // The first ComponentType of every object of the subtree that has one, pre-order.
    template <class ComponentType>
    static std::vector<ComponentType*> ResolveRecursivelyInside(engine::SceneObject* searchRoot) {
        std::vector<ComponentType*> out;
        if (!engine::IsAlive(searchRoot)) return out;
        SceneObjectVisitor::VisitComponent<ComponentType>(
            searchRoot, [&](ComponentType* c) { out.push_back(c); });
        return out;
    }

    // The first ComponentT on the nearest ancestor that has one; go itself is not looked at.
    template <class ComponentT>
    static ComponentT* ResolveInParents(engine::SceneObject* go) {
        ComponentT* found = nullptr;
        SceneObjectVisitor::VisitParents(
            go->transform(),
            [&](engine::SceneObject* g) {
                found = g->GetComponent<ComponentT>();
                return found == nullptr;
            },
            false);
        return found;
    }

private:
    template <class Read>
    BaseComponentType* Lookup(std::type_index key, bool searchCache, Read&& read) {
        if (searchCache) {
            if (auto it = cache_.find(key); it != cache_.end()) {
                auto* cached = it->second.get();
                if (cached && dynamic_cast<engine::GameBehaviour*>(cached) &&
                    cached->transform()->parent() != nullptr)
                    return Cast(cached);
            }
        }
        engine::Component* candidate = nullptr;
        SceneObjectVisitor{}.Visit(uiResolver_->GetRoot(), [&](engine::SceneObject* g) {
            if (auto* c = read(g)) candidate = c;
        });
        if (candidate) {
            auto* typed = Cast(candidate);
            cache_[key] = candidate;
            return typed;
        }
        return nullptr;
    }
    static BaseComponentType* Cast(engine::Component* c) {
        if constexpr (std::is_same_v<BaseComponentType, engine::Component>) {
            return c;
        } else {
            auto* typed = dynamic_cast<BaseComponentType*>(c);
            if (!typed) throw std::bad_cast();
            return typed;
        }
    }

    std::shared_ptr<ISceneObjectResolver> uiResolver_;
    std::map<std::type_index, engine::Ref<engine::Component>> cache_;
};

// Components of any kind.
class ComponentsResolver : public ComponentsResolverOf<engine::Component> {
    ENGINE_STRUCT(ComponentsResolver)
public:
    explicit ComponentsResolver(std::shared_ptr<ISceneObjectResolver> uiResolver)
        : ComponentsResolverOf<engine::Component>(std::move(uiResolver)) {}
};

}  // namespace Core::Util::Hierarchy
