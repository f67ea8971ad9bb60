/*
 * Turns a name path into pieces and matches them against the live hierarchy, with no index or
 * cache, so renames and moves count at the next call. The instance lookups test one root or its
 * whole subtree; the static ones collect roots first and run a temporary resolver on each. Every
 * downward step goes through SceneObjectVisitor::ListChildren, which leaves out destroyed
 * children.
 */
#include "core/hierarchy/scene_object_resolver.h"

#include <algorithm>

#include "core/hierarchy/components_resolver.h"
#include "core/hierarchy/scene_object_visitor.h"
#include "engine/di/di_container.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_manager.h"

namespace Core::Util::Hierarchy {

using engine::SceneObject;
using engine::Transform;

namespace {

// Gives at least one piece, so callers may read front(): "a//b" becomes "a", "" and "b". The
// pieces are views into path and must not outlive its text.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        auto slash = path.find('/', start);
        pieces.push_back(path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return pieces;
}

Transform* ChildNamed(Transform* t, std::string_view name) {
    for (auto* child : SceneObjectVisitor::ListChildren(t))
        if (child->sceneObject()->name() == name) return child;
    return nullptr;
}

// Takes the first child of each name and never backtracks: if two siblings are called "a" and only
// the second has a child "b", the path "root/a/b" finds nothing.
SceneObject* MatchAt(Transform* node, const std::vector<std::string_view>& pieces) {
    if (node->sceneObject()->name() != pieces.front()) return nullptr;
    for (std::size_t i = 1; i < pieces.size() && node; ++i) node = ChildNamed(node, pieces[i]);
    return node ? node->sceneObject() : nullptr;
}

// Tries the full path at this node before going deeper, so a match at a parent wins over one
// inside its subtree.
SceneObject* MatchAnywhere(Transform* node, const std::vector<std::string_view>& pieces) {
    if (auto* hit = MatchAt(node, pieces)) return hit;
    for (auto* child : SceneObjectVisitor::ListChildren(node))
        if (auto* hit = MatchAnywhere(child, pieces)) return hit;
    return nullptr;
}

}  // namespace

// The root must not be null here, as its transform is read at once.
SceneObjectResolver::SceneObjectResolver(SceneObject* root) : root_(root->transform()) {}
SceneObjectResolver::SceneObjectResolver(Transform* root) : root_(root) {}

SceneObject* SceneObjectResolver::GetRoot() const {
    auto* t = root_.get();
    return t ? t->sceneObject() : nullptr;
}

SceneObject* SceneObjectResolver::FindSceneObject(std::string_view path) const {
    if (path.empty()) return GetRoot();
    return MatchAt(root_.operator->(), SplitPath(path));
}

SceneObject* SceneObjectResolver::FindSceneObjectAnywhere(std::string_view path) const {
    if (path.empty()) return GetRoot();
    return MatchAnywhere(root_.operator->(), SplitPath(path));
}

// Scene roots come first, so a scene object wins over a persistent one that matches the same path.
// An empty path gives the first root in the list.
SceneObject* SceneObjectResolver::FindAnywhere(std::string_view path, bool includePersistent) {
    auto roots = ListAllScenesRootSceneObjects();
    if (includePersistent) {
        auto persistent = GetPersistentObjects();
        roots.insert(roots.end(), persistent.begin(), persistent.end());
    }
    for (auto* root : roots)
        if (auto* hit = SceneObjectResolver(root).FindSceneObjectAnywhere(path)) return hit;
    return nullptr;
}

std::vector<SceneObject*> SceneObjectResolver::ListAllScenesRootSceneObjects() {
    std::vector<SceneObject*> out;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (auto* root : engine::SceneManager::GetSceneAt(i).GetRootSceneObjects())
            out.push_back(root);
    return out;
}

// Found by subtraction: the world's roots that no loaded scene lists, each taken once.
std::vector<SceneObject*> SceneObjectResolver::GetPersistentObjects() {
    auto sceneRoots = ListAllScenesRootSceneObjects();
    std::vector<SceneObject*> out;
    for (auto* root : engine::World::Current().AllRootObjects())
        if (std::find(sceneRoots.begin(), sceneRoots.end(), root) == sceneRoots.end() &&
            std::find(out.begin(), out.end(), root) == out.end())
            out.push_back(root);
    return out;
}

ENGINE_REGISTER(SceneObjectResolver, void, "Core.Util.Hierarchy.SceneObjectResolver",
                t.Interface<ISceneObjectResolver>())
ENGINE_REGISTER(ComponentsResolver, void, "Core.Util.Hierarchy.ComponentsResolver",
                t.InjectConstructor<std::shared_ptr<ISceneObjectResolver>>())

}  // namespace Core::Util::Hierarchy
