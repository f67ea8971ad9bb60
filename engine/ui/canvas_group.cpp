/*
 * Works out what the groups at and above an object do to it, through one upward walk shared by the
 * three static queries. Each query passes a callback: the alpha one multiplies and keeps going,
 * the two yes-or-no ones stop at the first group that refuses. When no group counts, or the object
 * is null, the answers are 1, true and true.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Calls `fn(group)` on each group that counts for `go`, nearest first, while it returns true;
// with `stopAtOverride` the walk also ends after an object holding an overriding canvas.
template <class Fn>
bool EveryGroup(const SceneObject* go, bool stopAtOverride, Fn&& fn) {
    for (const SceneObject* g = go; g; g = g->parentObject()) {
        bool last = false;
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!IsAlive(group) || !group->enabled()) continue;
            if (!fn(*group)) return false;
            // Only noted here, so the remaining groups on the same object still count before the
            // walk ends.
            if (group->ignoreParentGroups()) last = true;
        }
        if (last) break;
        // Checked after the object's own groups, so a group beside the overriding canvas still
        // counts.
        if (stopAtOverride)
            for (auto* c : g->GetComponents<Canvas>())
                if (IsAlive(c) && c->enabled() && c->overrideSorting()) return true;
    }
    return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float value) {
    m_Alpha = std::clamp(value, 0.0f, 1.0f);
}

float CanvasGroup::GetInheritedAlpha(const SceneObject* go) {
    float alpha = 1.0f;
    EveryGroup(go, false, [&](const CanvasGroup& g) {
        // Nested groups at 0.5 and 0.5 give 0.25.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* go) {
    return EveryGroup(go, false, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* go) {
    return EveryGroup(go, true, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

}  // namespace engine

ENGINE_REGISTER(engine::CanvasGroup, engine::Behaviour, "Engine.CanvasGroup",
                t.Field("m_Alpha", &engine::CanvasGroup::m_Alpha);
                t.Field("m_Interactable", &engine::CanvasGroup::m_Interactable);
                t.Field("m_BlocksRaycasts", &engine::CanvasGroup::m_BlocksRaycasts);
                t.Field("m_IgnoreParentGroups", &engine::CanvasGroup::m_IgnoreParentGroups))
