// Registrations and the small bodies of the interface components.
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_line_renderer.h"

namespace engine {

namespace {
// Compares scene objects, not components, so every field on the selected object counts as focused.
// Without a current event system the answer is false.
bool SelectedCarries(const Component& field) {
    EventSystem* es = EventSystem::current();
    return es && es->currentSelectedSceneObject() == field.sceneObject();
}
}  // namespace

// Focus is not stored in the field; it is worked out from the event system's selection on each
// call, so it changes as soon as the selection does.
bool InputFieldBase::isFocused() const {
    return SelectedCarries(*this);
}

}  // namespace engine

// m_Text is registered once, on the base that both input fields name. The strings are content
// keys, so renaming a member must leave them as they are.
ENGINE_REGISTER(engine::InputFieldBase, engine::GameBehaviour, "Engine.UI.InputFieldBase",
                t.Field("m_Text", &engine::InputFieldBase::m_Text))
ENGINE_REGISTER(engine::InputField, engine::InputFieldBase, "Engine.UI.InputField")
ENGINE_REGISTER(engine::RichTextInputField, engine::InputFieldBase, "Engine.UI.RichTextInputField",
                t.Field("m_ContentType", &engine::RichTextInputField::m_ContentType);
                t.Field("m_ReadOnly", &engine::RichTextInputField::m_ReadOnly);
                t.Field("m_CaretColor", &engine::RichTextInputField::m_CaretColor))
ENGINE_REGISTER(engine::UILineRenderer, engine::Graphic, "Engine.UI.Extensions.UILineRenderer",
                t.Field("m_points", &engine::UILineRenderer::m_points);
                t.Field("lineThickness", &engine::UILineRenderer::lineThickness);
                t.Field("relativeSize", &engine::UILineRenderer::relativeSize))
