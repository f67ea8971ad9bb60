#include "engine/ui/selectable.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!m_Interactable) return false;
    for (const SceneObject* g = sceneObject(); g; g = g->parentObject())
        for (auto* group : g->GetComponents<CanvasGroup>())
            if (IsAlive(group) && group->enabled() && !group->interactable()) return false;
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

}  // namespace engine

ENGINE_REGISTER(engine::Selectable, engine::GameBehaviour, "Engine.UI.Selectable",
                t.Field("m_Interactable", &engine::Selectable::m_Interactable))
ENGINE_REGISTER(engine::Button, engine::Selectable, "Engine.UI.Button",
                t.Field("m_OnClick", &engine::Button::m_OnClick))
