#pragma once
// A group over an interface subtree: its alpha multiplies the drawn colour of every graphic below
// it, and it can switch off the controls below (interactable) and let ray casts through
// (blocksRaycasts). Walking up from an object, enabled groups count up to and including the
// first one that ignores its parent groups; disabled groups count for nothing. The physics ray
// caster ignores groups.
#include "engine/scene/component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Behaviour {
    ENGINE_OBJECT(CanvasGroup, Behaviour)
public:
    float alpha() const { return m_Alpha; }
    // Clamped into 0..1.
    void SetAlpha(float value);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    // The groups above this one's object no longer count for what lies below it.
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    // The product of the alphas of the groups that count for `go`; 1 with none.
    static float GetInheritedAlpha(const SceneObject* go);
    // Whether every group that counts for `go` is interactable.
    static bool AllowsInteraction(const SceneObject* go);
    // Whether every group that counts for `go` blocks ray casts; the walk also ends at an
    // enabled canvas that overrides sorting (the graphic ray caster's rule).
    static bool AllowsRaycasts(const SceneObject* go);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace engine
