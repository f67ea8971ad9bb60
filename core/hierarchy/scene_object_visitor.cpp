/*
 * Implements the walks on two primitives, the parent link upward and ListChildren downward. The
 * SceneObject overloads mostly convert to transforms and back around the Transform ones. Walks
 * with a predicate pass a false result up through every level of recursion, so one refusal ends
 * the whole walk and not just the current branch.
 */
#include "core/hierarchy/scene_object_visitor.h"

#include <algorithm>

namespace Core::Util::Hierarchy {

using engine::SceneObject;
using engine::Transform;

void SceneObjectVisitor::Visit(SceneObject* go,
                               const std::function<void(SceneObject*)>& callback) const {
    Visit(go->transform(), [&](Transform* t) { callback(t->sceneObject()); });
}

void SceneObjectVisitor::Visit(const std::vector<SceneObject*>& gos,
                               const std::function<void(SceneObject*)>& callback) const {
    for (auto* go : gos) Visit(go, callback);
}

void SceneObjectVisitor::Visit(Transform* t,
                               const std::function<void(Transform*)>& callback) const {
    callback(t);
    // The children are listed after the callback has run on t, so those it adds under t are
    // visited too.
    for (auto* child : ListChildren(t)) Visit(child, callback);
}

std::vector<Transform*> SceneObjectVisitor::ListParents(Transform* t, bool includeSelf) {
    std::vector<Transform*> out;
    for (auto* p = t->parent(); p; p = p->parent()) out.push_back(p);
    // Collected from the parent upward, then turned round: for t below B below A the result is A,
    // B and, with includeSelf, t.
    std::reverse(out.begin(), out.end());
    if (includeSelf) out.push_back(t);
    return out;
}

std::vector<SceneObject*> SceneObjectVisitor::ListParents(SceneObject* go, bool includeSelf) {
    std::vector<SceneObject*> out;
    for (auto* t : ListParents(go->transform(), includeSelf)) out.push_back(t->sceneObject());
    return out;
}

// Returns a copy, so a callback that adds or moves children does not disturb the loop over the
// list.
std::vector<Transform*> SceneObjectVisitor::ListChildren(Transform* t) {
    std::vector<Transform*> out;
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (auto* child = t->GetChild(i); engine::IsAlive(child)) out.push_back(child);
    return out;
}

std::vector<SceneObject*> SceneObjectVisitor::ListChildren(SceneObject* go) {
    std::vector<SceneObject*> out;
    for (auto* t : ListChildren(go->transform())) out.push_back(t->sceneObject());
    return out;
}

void SceneObjectVisitor::VisitParents(Transform* t, const VisitPredicate& predicate,
                                      bool includeSelf) {
    for (auto* level = includeSelf ? t : t->parent(); level; level = level->parent())
        if (!predicate(level->sceneObject())) return;
}

bool SceneObjectVisitor::VisitChildren(SceneObject* go, const VisitPredicate& predicate,
                                       bool recursively) {
    for (auto* child : ListChildren(go)) {
        if (!predicate(child)) return false;
        if (recursively && !VisitChildren(child, predicate, true)) return false;
    }
    return true;
}

// The recursively flag governs only the depth below the direct children; those are visited either
// way.
bool SceneObjectVisitor::VisitEveryone(SceneObject* go, const VisitPredicate& predicate,
                                       bool recursively) {
    if (!predicate(go)) return false;
    return VisitChildren(go, predicate, recursively);
}

// Not a strict breadth-first walk: with A holding A1, A1 holding A2, and B holding B1, the order
// is A, B, A1, A2, B1. Starting at level 0, the children get level 1 when the root is visited and
// 0 when it is not.
bool SceneObjectVisitor::VisitByLevels(SceneObject* go, const VisitByLevelsPredicate& predicate,
                                       bool visitRoot, int level, bool recursive) {
    if (visitRoot) {
        if (!predicate(go, level)) return false;
        ++level;
    }
    auto children = ListChildren(go);
    for (auto* child : children)
        if (!predicate(child, level)) return false;
    if (!recursive) return false;
    // Each child was already visited by the loop above, so the recursion passes false for
    // visitRoot to keep it from being visited twice.
    for (auto* child : children)
        if (!VisitByLevels(child, predicate, false, level + 1, true)) return false;
    return true;
}

}  // namespace Core::Util::Hierarchy
