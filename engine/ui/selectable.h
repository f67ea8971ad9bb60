#pragma once
// The base of interface controls: whether the control takes input, the state it shows and the
// colour transition of its target graphic. A selectable takes pointer presses even while not
// interactable, so nothing below it gets them.
//
// State, first that holds: Disabled (not interactable), Pressed (a pointer went down on it and
// is still down and over it), Selected (the event system's selected object), Highlighted (a
// pointer is over it), Normal. A press does not select the control. Whenever the state changes
// DoStateTransition runs: with the ColorTint transition the target graphic's tint fades to the
// state's colour times the colour multiplier, alpha included, over fadeDuration unscaled seconds
// (instantly when enabled, and while the object is inactive). The state is evaluated when a
// pointer enters, exits, goes down or up, the selection changes, the interactable flag changes
// and the control is enabled; a canvas group's interactable flag changed later shows at the
// next of these.
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

// The tint of each state. Defaults: normal white, highlighted and selected 245/255 grey,
// pressed 200/255, disabled 200/255 at half alpha (128/255); multiplier 1, fade 0.1 s.
struct ColorBlock {
    ENGINE_STRUCT(ColorBlock)
public:
    Color m_NormalColor = Color::white();
    Color m_HighlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color m_PressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color m_SelectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color m_DisabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float m_ColorMultiplier = 1;
    float m_FadeDuration = 0.1f;

    Color normalColor() const { return m_NormalColor; }
    Color highlightedColor() const { return m_HighlightedColor; }
    Color pressedColor() const { return m_PressedColor; }
    Color selectedColor() const { return m_SelectedColor; }
    Color disabledColor() const { return m_DisabledColor; }
    float colorMultiplier() const { return m_ColorMultiplier; }
    float fadeDuration() const { return m_FadeDuration; }

    static ColorBlock defaultColorBlock() { return {}; }
};

class Selectable : public GameBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_OBJECT(Selectable, GameBehaviour)
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    // Its own flag and the flags of the canvas groups that count for it (canvas_group.h).
    bool IsInteractable() const;

    Transition transition() const { return m_Transition; }
    void SetTransition(Transition value) { m_Transition = value; }
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& value);
    Graphic* targetGraphic() const { return m_TargetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }

    SelectionState currentSelectionState() const { return state_; }
    // Re-evaluates the state now and, when it changed, transitions to it (not instantly).
    void UpdateSelectionState();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Shows `state`; the base tints the target graphic (see above).
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    ColorBlock m_Colors;
    Transition m_Transition = Transition::ColorTint;
    Ref<Graphic> m_TargetGraphic;

private:
    SelectionState Evaluate() const;
    void Show(bool instant);

    bool m_Interactable = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    SelectionState state_ = SelectionState::Normal;
};

}  // namespace engine
