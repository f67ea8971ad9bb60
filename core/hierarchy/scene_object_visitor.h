#pragma once
// Walks over parents, children and whole subtrees of scene objects. Destroyed objects and
// components count as absent.
#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Core::Util::Hierarchy {

// Returning false stops the walk.
using VisitByLevelsPredicate = std::function<bool(engine::SceneObject* visited, int level)>;
template <class ComponentT>
using FindFirstPredicate = std::function<bool(ComponentT* component, int treeLevel)>;
using VisitPredicate = std::function<bool(engine::SceneObject* visited)>;

class SceneObjectVisitor {
public:
    // Pre-order, depth first, children in sibling order, inactive objects included.
    void Visit(engine::SceneObject* go,
               const std::function<void(engine::SceneObject*)>& callback) const;
    void Visit(const std::vector<engine::SceneObject*>& gos,
               const std::function<void(engine::SceneObject*)>& callback) const;
    void Visit(engine::Transform* t, const std::function<void(engine::Transform*)>& callback) const;

    // From the hierarchy's root down to t's parent, then t itself when includeSelf.
    static std::vector<engine::Transform*> ListParents(engine::Transform* t, bool includeSelf);
    static std::vector<engine::SceneObject*> ListParents(engine::SceneObject* go, bool includeSelf);
    static std::vector<engine::Transform*> ListChildren(engine::Transform* t);
    static std::vector<engine::SceneObject*> ListChildren(engine::SceneObject* go);

    template <class ComponentT>
    static std::vector<ComponentT*> ListChildrenComponents(engine::Transform* t) {
        std::vector<ComponentT*> out;
        for (auto* child : ListChildren(t))
            if (auto* c = child->sceneObject()->GetComponent<ComponentT>()) out.push_back(c);
        return out;
    }

    // Recursively: the engine's descendant query, which skips inactive objects.
    template <class ComponentT>
    static std::vector<ComponentT*> ListComponents(engine::SceneObject* go, bool recursively) {
        return Alive(recursively ? go->GetComponentsInChildren<ComponentT>(false)
                                 : go->GetComponents<ComponentT>());
    }
    template <class ComponentT>
    static std::vector<ComponentT*> ListComponents(engine::Transform* t, bool recursively) {
        return ListComponents<ComponentT>(t->sceneObject(), recursively);
    }

    // Nearest level first: all of a level's components, or only its first one.
    template <class ComponentT>
    static std::vector<ComponentT*> ListParentsComponents(engine::Transform* t, bool includeSelf,
                                                          bool takeSingleComponentFromParent) {
        std::vector<ComponentT*> out;
        for (auto* level = includeSelf ? t : t->parent(); level; level = level->parent()) {
            if (takeSingleComponentFromParent) {
                if (auto* c = level->sceneObject()->GetComponent<ComponentT>()) out.push_back(c);
            } else {
                for (auto* c : Alive(level->sceneObject()->GetComponents<ComponentT>()))
                    out.push_back(c);
            }
        }
        return out;
    }

    // The callback gets the first ComponentT of every object of the pre-order walk that has one.
    template <class ComponentT>
    static void VisitComponent(engine::SceneObject* go,
                               const std::function<void(ComponentT*)>& callback) {
        SceneObjectVisitor{}.Visit(go, [&](engine::SceneObject* g) {
            if (auto* c = g->GetComponent<ComponentT>()) callback(c);
        });
    }

    // t's object (when includeSelf), then each ancestor upward, until the predicate says false.
    static void VisitParents(engine::Transform* t, const VisitPredicate& predicate,
                             bool includeSelf);
    // True when the walk ran to its end, false when a predicate stopped it.
    static bool VisitChildren(engine::SceneObject* go, const VisitPredicate& predicate,
                              bool recursively);
    static bool VisitEveryone(engine::SceneObject* go, const VisitPredicate& predicate,
                              bool recursively);
    // Every direct child before any deeper object, then the subtrees child by child.
    static bool VisitByLevels(engine::SceneObject* go, const VisitByLevelsPredicate& predicate,
                              bool visitRoot, int level, bool recursive);

    // The first component accepted by the filter in level-walk order; a null filter accepts all.
    template <class ComponentT>
    static ComponentT* FindFirst(engine::SceneObject* go, FindFirstPredicate<ComponentT> filter,
                                 bool includeRoot) {
        if (!filter) filter = [](ComponentT*, int) { return true; };
        ComponentT* found = nullptr;
        VisitByLevels(
            go,
            [&](engine::SceneObject* g, int level) {
                auto* c = g->GetComponent<ComponentT>();
                if (c && filter(c, level)) {
                    found = c;
                    return false;
                }
                return true;
            },
            includeRoot, 0, true);
        return found;
    }

private:
    template <class ComponentT>
    static std::vector<ComponentT*> Alive(std::vector<ComponentT*> components) {
        std::erase_if(components, [](ComponentT* c) { return !engine::IsAlive(c); });
        return components;
    }
};

}  // namespace Core::Util::Hierarchy
