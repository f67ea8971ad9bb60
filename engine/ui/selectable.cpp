#include "engine/ui/selectable.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(sceneObject());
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
