#include "engine/ui/graphic.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::SetColor(const Color& c) {
    if (m_Color == c) return;
    m_Color = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(Material* value) {
    if (m_Material.get() == value) return;
    m_Material = value;
    SetMaterialDirty();
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (SceneObject* g = sceneObject(); g; g = g->parentObject())
        for (auto* c : g->GetComponents<Canvas>())
            if (IsAlive(c) && c->enabled()) return c;
    return nullptr;
}

}  // namespace engine

ENGINE_REGISTER(engine::Graphic, engine::GameBehaviour, "Engine.UI.Graphic",
                t.Field("m_Color", &engine::Graphic::m_Color);
                t.Field("m_RaycastTarget", &engine::Graphic::m_RaycastTarget);
                t.Field("m_Material", &engine::Graphic::m_Material))
