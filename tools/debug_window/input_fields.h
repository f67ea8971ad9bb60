/*
 * Separates showing a value from writing it: fields hold a const model, read it for display and
 * send edits out as std::any. BaseInputField owns the model and the event and leaves type checks
 * and widget wiring to the derived TryBindValueModel. The container forwards a field's event
 * through one of its own, which outlasts rebinding, so its users need not follow the field's
 * changing event. Whoever listens to the container does the actual write.
 */
#pragma once
// The debug window's inputs: a container that makes the input a value needs (text, slider,
// toggle or colour), binds it to a value model, passes user edits on and refreshes the display on
// the member's period, in real time, never while the user is editing.
#include <any>
#include <memory>

#include "engine/content/config_asset.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tools/debug_window/member_model.h"

namespace Quillmoth::DebugWindow::UI::InputFields {

class IInputField {
public:
    virtual ~IInputField() = default;
    virtual engine::Event<const std::any&>& UserChangedValue() = 0;
    // True holds back the container's periodic refresh, so it does not overwrite half-typed text.
    virtual bool IsUserEditing() const = 0;
    virtual void BindValueModel(std::shared_ptr<const Models::IValueModel> model) = 0;
    virtual void UpdateDisplayValue() = 0;
};

class BaseInputField : public engine::GameBehaviour, public IInputField {
    ENGINE_OBJECT(BaseInputField, engine::GameBehaviour)
public:
    // The reference is good only until the next BindValueModel, which destroys this event and
    // makes another.
    engine::Event<const std::any&>& UserChangedValue() override { return *userChangedValue_; }
    // A fresh event, the model stored, then the field's own binding; a refusal is logged.
    void BindValueModel(std::shared_ptr<const Models::IValueModel> model) override;
    // Fields that keep this default, such as the toggle and the colour, are refreshed on time even
    // while in use.
    bool IsUserEditing() const override { return false; }
    void UpdateDisplayValue() override {}
    // Null until a model is bound.
    const Models::IValueModel* ValueModel() const { return model_.get(); }

protected:
    // Called with model_ already set and not null. Returning false only gets the refusal logged;
    // the caller of BindValueModel is not told.
    virtual bool TryBindValueModel() = 0;
    void Raise(const std::any& value) { userChangedValue_->Invoke(value); }

    std::shared_ptr<const Models::IValueModel> model_;

private:
    // Made at construction too, so subscribing and raising work before the first bind.
    std::unique_ptr<engine::Event<const std::any&>> userChangedValue_ =
        std::make_unique<engine::Event<const std::any&>>();
};

class TextField : public BaseInputField {
    ENGINE_OBJECT(TextField, BaseInputField)
public:
    engine::Ref<engine::RichTextInputField> textInputField;

    bool IsUserEditing() const override;
    void UpdateDisplayValue() override;
    void OnDestroy() override { endEdit_.Reset(); }

protected:
    bool TryBindValueModel() override;

private:
    void OnEndEdit(const std::string& text);
    // Stays true until a bind finds a type that can be parsed and a model that allows writing.
    bool readOnly_ = true;
    engine::Subscription endEdit_;
};

// Pairs a slider with a text field on one model; either may be unset, and edits from both leave
// through this field's event.
class SliderField : public BaseInputField {
    ENGINE_OBJECT(SliderField, BaseInputField)
public:
    engine::Ref<TextField> textField;
    engine::Ref<engine::Slider> sliderField;

    // Only typing counts as editing; dragging the slider does not hold back a refresh.
    bool IsUserEditing() const override { return textField && textField->IsUserEditing(); }
    void UpdateDisplayValue() override;
    void OnDestroy() override { textRaised_.Reset(); }

protected:
    bool TryBindValueModel() override;

private:
    void OnSlider(float value);
    bool listening_ = false;
    bool showing_ = false;
    engine::Subscription textRaised_;
};

class ToggleField : public BaseInputField {
    ENGINE_OBJECT(ToggleField, BaseInputField)
public:
    engine::Ref<engine::Toggle> toggleField;
    void UpdateDisplayValue() override;

protected:
    bool TryBindValueModel() override;

private:
    bool listening_ = false;
};

// Edits a Color or a Color32 through four sliders that run from 0 to 1. The sliders are wired once
// in Awake, so binding adds no listeners.
class ColorField : public BaseInputField {
    ENGINE_OBJECT(ColorField, BaseInputField)
public:
    engine::Ref<engine::Image> preview;
    engine::Ref<engine::RichTextInputField> hexValue;
    engine::Ref<engine::Slider> red;
    engine::Ref<engine::Slider> green;
    engine::Ref<engine::Slider> blue;
    engine::Ref<engine::Slider> alpha;

    void Awake() override;
    void UpdateDisplayValue() override;
    bool isAlphaFixed() const { return isAlphaFixed_; }

protected:
    bool TryBindValueModel() override;

private:
    void OnColor(float r, float g, float b, float a);
    bool isAlphaFixed_ = false;
    // Used only while isAlphaFixed_ is set; it then replaces the alpha slider's value in each
    // raised colour.
    float fixedAlphaValue_ = 1.0f;
    // Showing a value sets the sliders; that must not write the value back.
    bool showing_ = false;
};

// The four input templates; picks one for a value.
class FieldUiFactory : public engine::ConfigAsset {
    ENGINE_OBJECT(FieldUiFactory, engine::ConfigAsset)
public:
    engine::Ref<TextField> textField;
    engine::Ref<SliderField> sliderField;
    engine::Ref<ToggleField> toggleField;
    engine::Ref<ColorField> colorField;

    // Returns null when the chosen template is not set. The model is only examined here; binding
    // is up to the caller.
    BaseInputField* CreateInputFieldForValue(const Models::IValueModel& model,
                                             engine::RectTransform* parent);
};

class IDebugWindowInput {
public:
    virtual ~IDebugWindowInput() = default;
    virtual engine::Event<const std::any&>& OnUserSet() = 0;
    virtual void BindModel(std::shared_ptr<const Models::IValueModel> model) = 0;
};

class InputFieldContainer : public engine::GameBehaviour, public IDebugWindowInput {
    ENGINE_OBJECT(InputFieldContainer, engine::GameBehaviour)
public:
    engine::Ref<FieldUiFactory> fieldFactory;

    engine::Event<const std::any&>& OnUserSet() override { return onUserSet_; }
    void BindModel(std::shared_ptr<const Models::IValueModel> model) override;
    // Null until BindModel has run with a factory that had a template for the value.
    BaseInputField* inputField() const { return inputField_.get(); }
    // False for a model without a period, and again once a failed read has ended the loop.
    bool refreshing() const { return refresh_.running(); }
    void OnDestroy() override;

private:
    engine::Routine Refresh(float periodSeconds);

    std::shared_ptr<const Models::IValueModel> valueModel_;
    engine::Ref<BaseInputField> inputField_;
    engine::Coroutine refresh_;
    engine::Subscription userChanged_;
    // Lives as long as the container, so a subscriber stays connected when another model is bound.
    engine::Event<const std::any&> onUserSet_;
};

}  // namespace Quillmoth::DebugWindow::UI::InputFields
