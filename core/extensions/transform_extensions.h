#pragma once
// Hierarchy paths and child walks of scene objects. A path starts with the root's own name, the
// form the path lookups of the scene-object resolver accept.
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Core::Engine::Extensions {

// Walks the direct children by index from 0, reading the child count again at every step:
// children added during the walk are reached, and removing one shifts the rest. Ends when the
// parent is destroyed. T = Transform yields the children; otherwise each child's first T,
// skipping children without one.
template <class T>
class ChildrenSequence {
public:
    class Enumerator {
    public:
        explicit Enumerator(engine::Transform* parent) : parent_(parent) {}
        bool MoveNext() {
            for (;;) {
                engine::Transform* p = parent_.get();
                if (!p || index_ >= p->childCount()) return false;
                engine::Transform* child = p->GetChild(index_++);
                if constexpr (std::is_same_v<T, engine::Transform>) {
                    current_ = child;
                    return true;
                } else if (T* c = child->sceneObject()->GetComponent<T>()) {
                    current_ = c;
                    return true;
                }
            }
        }
        T* Current() const { return current_; }
        // A walk cannot be rewound; start a new one instead.
        [[noreturn]] void Reset() { throw std::logic_error("Specified method is not supported."); }

    private:
        engine::Ref<engine::Transform> parent_;
        std::size_t index_ = 0;
        T* current_ = nullptr;
    };

    class iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(engine::Transform* parent) : e_(parent) { done_ = !e_.MoveNext(); }
        T* operator*() const { return e_.Current(); }
        iterator& operator++() {
            done_ = !e_.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return done_; }

    private:
        Enumerator e_{nullptr};
        bool done_ = true;
    };

    explicit ChildrenSequence(engine::Transform* parent) : parent_(parent) {}
    Enumerator GetEnumerator() const { return Enumerator(parent_.get()); }
    iterator begin() const { return iterator(parent_.get()); }
    std::default_sentinel_t end() const { return {}; }

private:
    engine::Ref<engine::Transform> parent_;
};

class TransformExtensions {
public:
    // "Root/Panel/Button"; a root's path is its own name.
    static std::string GetHierarchyPath(const engine::Transform* transform);
    static ChildrenSequence<engine::Transform> GetChildren(engine::Transform* parent) {
        return ChildrenSequence<engine::Transform>(parent);
    }
    template <class T>
    static ChildrenSequence<T> GetChildren(engine::Transform* parent) {
        return ChildrenSequence<T>(parent);
    }
};

class SceneObjectExtensions {
public:
    static std::string GetHierarchyPath(const engine::SceneObject* go) {
        return TransformExtensions::GetHierarchyPath(go->transform());
    }
};

class ComponentExtensions {
public:
    static std::string GetHierarchyPath(const engine::Component* component) {
        return TransformExtensions::GetHierarchyPath(component->transform());
    }
};

}  // namespace Core::Engine::Extensions
