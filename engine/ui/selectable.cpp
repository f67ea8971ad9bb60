#include "engine/ui/selectable.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

template <>
struct EnumNames<Selectable::Transition> {
    static const std::vector<std::pair<Selectable::Transition, const char*>>& Get() {
        static const std::vector<std::pair<Selectable::Transition, const char*>> names = {
            {Selectable::Transition::None, "None"},
            {Selectable::Transition::ColorTint, "ColorTint"},
            {Selectable::Transition::SpriteSwap, "SpriteSwap"},
            {Selectable::Transition::Animation, "Animation"}};
        return names;
    }
};

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(sceneObject());
}

void Selectable::SetInteractable(bool value) {
    if (m_Interactable == value) return;
    m_Interactable = value;
    if (!value) pointerDown_ = false;
    UpdateSelectionState();
}

void Selectable::SetColors(const ColorBlock& value) {
    m_Colors = value;
    Show(false);
}

Selectable::SelectionState Selectable::Evaluate() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateSelectionState() {
    SelectionState next = Evaluate();
    if (next == state_) return;
    state_ = next;
    Show(false);
}

void Selectable::Show(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(state_, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (m_Transition != Transition::ColorTint) return;
    Color tint;
    switch (state) {
        case SelectionState::Normal:
            tint = m_Colors.m_NormalColor;
            break;
        case SelectionState::Highlighted:
            tint = m_Colors.m_HighlightedColor;
            break;
        case SelectionState::Pressed:
            tint = m_Colors.m_PressedColor;
            break;
        case SelectionState::Selected:
            tint = m_Colors.m_SelectedColor;
            break;
        case SelectionState::Disabled:
            tint = m_Colors.m_DisabledColor;
            break;
    }
    Graphic* target = m_TargetGraphic.get();
    if (!target) return;
    target->CrossFadeColor(tint * m_Colors.m_ColorMultiplier,
                           instant ? 0.0f : m_Colors.m_FadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    UpdateSelectionState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    UpdateSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    UpdateSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    UpdateSelectionState();
}

void Selectable::OnEnable() {
    EventSystem* es = EventSystem::current();
    selected_ = es && es->currentSelectedSceneObject() == sceneObject();
    state_ = Evaluate();
    Show(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    state_ = Evaluate();
    if (Graphic* target = m_TargetGraphic.get(); target && m_Transition == Transition::ColorTint)
        target->CrossFadeColor(m_Colors.m_NormalColor * m_Colors.m_ColorMultiplier, 0, true, true);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

}  // namespace engine

ENGINE_REGISTER(engine::ColorBlock, void, "Engine.UI.ColorBlock",
                t.Field("m_NormalColor", &engine::ColorBlock::m_NormalColor);
                t.Field("m_HighlightedColor", &engine::ColorBlock::m_HighlightedColor);
                t.Field("m_PressedColor", &engine::ColorBlock::m_PressedColor);
                t.Field("m_SelectedColor", &engine::ColorBlock::m_SelectedColor);
                t.Field("m_DisabledColor", &engine::ColorBlock::m_DisabledColor);
                t.Field("m_ColorMultiplier", &engine::ColorBlock::m_ColorMultiplier);
                t.Field("m_FadeDuration", &engine::ColorBlock::m_FadeDuration))
ENGINE_REGISTER(engine::Selectable, engine::GameBehaviour, "Engine.UI.Selectable",
                t.Field("m_Interactable", &engine::Selectable::m_Interactable);
                t.Field("m_Transition", &engine::Selectable::m_Transition);
                t.Field("m_Colors", &engine::Selectable::m_Colors);
                t.Field("m_TargetGraphic", &engine::Selectable::m_TargetGraphic))
ENGINE_REGISTER(engine::Button, engine::Selectable, "Engine.UI.Button",
                t.Field("m_OnClick", &engine::Button::m_OnClick))
