// Registrations and the small bodies of the interface components.
#include <algorithm>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_line_renderer.h"

namespace engine {

namespace {
// Enabled event systems in enable order; handles of another world's systems read as null.
std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    std::erase_if(systems, [](const Ref<EventSystem>& r) { return !r; });
    return systems;
}

bool SelectedCarries(const Component& field) {
    EventSystem* es = EventSystem::current();
    return es && es->currentSelectedSceneObject() == field.sceneObject();
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front().get();
}

void EventSystem::SetCurrent(EventSystem* system) {
    auto& systems = EnabledSystems();
    std::erase_if(systems, [system](const Ref<EventSystem>& r) { return r.get() == system; });
    if (system) systems.insert(systems.begin(), Ref<EventSystem>(system));
}

void EventSystem::OnEnable() {
    EnabledSystems().emplace_back(this);
}
void EventSystem::OnDisable() {
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& r) { return r.get() == this; });
}
void EventSystem::Start() {
    if (!m_CurrentSelected && m_FirstSelected) SetSelectedSceneObject(m_FirstSelected.get());
}

bool EventSystem::IsPointerOverSceneObject(int) const {
    return false;
}

void EventSystem::SetFirstSelectedSceneObject(SceneObject* go) {
    m_FirstSelected = go;
}
void EventSystem::SetSelectedSceneObject(SceneObject* selected) {
    m_CurrentSelected = selected;
}

bool InputFieldBase::isFocused() const {
    return SelectedCarries(*this);
}

RectTransform* ScrollRect::viewRect() const {
    if (auto* v = m_Viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

}  // namespace engine

ENGINE_REGISTER(engine::EventSystem, engine::GameBehaviour, "Engine.EventSystems.EventSystem",
                t.Field("m_FirstSelected", &engine::EventSystem::m_FirstSelected);
                t.Field("m_DragThreshold", &engine::EventSystem::m_DragThreshold))
ENGINE_REGISTER(engine::InputFieldBase, engine::GameBehaviour, "Engine.UI.InputFieldBase",
                t.Field("m_Text", &engine::InputFieldBase::m_Text))
ENGINE_REGISTER(engine::InputField, engine::InputFieldBase, "Engine.UI.InputField")
ENGINE_REGISTER(engine::RichTextInputField, engine::InputFieldBase, "Engine.UI.RichTextInputField")
ENGINE_REGISTER(engine::ScrollRect, engine::GameBehaviour, "Engine.UI.ScrollRect",
                t.Field("m_Content", &engine::ScrollRect::m_Content);
                t.Field("m_Viewport", &engine::ScrollRect::m_Viewport);
                t.Field("m_Horizontal", &engine::ScrollRect::m_Horizontal);
                t.Field("m_Vertical", &engine::ScrollRect::m_Vertical))
ENGINE_REGISTER(engine::UILineRenderer, engine::Graphic, "Engine.UI.Extensions.UILineRenderer",
                t.Field("m_points", &engine::UILineRenderer::m_points);
                t.Field("lineThickness", &engine::UILineRenderer::lineThickness);
                t.Field("relativeSize", &engine::UILineRenderer::relativeSize))
