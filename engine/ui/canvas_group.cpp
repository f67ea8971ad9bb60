#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/content/field_codec.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    m_Alpha = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine

ENGINE_REGISTER(engine::CanvasGroup, engine::Behaviour, "Engine.CanvasGroup",
                t.Field("m_Alpha", &engine::CanvasGroup::m_Alpha);
                t.Field("m_Interactable", &engine::CanvasGroup::m_Interactable);
                t.Field("m_BlocksRaycasts", &engine::CanvasGroup::m_BlocksRaycasts))
