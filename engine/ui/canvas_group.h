#pragma once
// A group alpha over an interface subtree. The headless renderer draws nothing, so the group is
// a plain value that the game sets and reads back (fades).
#include "engine/scene/component.h"

namespace engine {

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

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

}  // namespace engine
