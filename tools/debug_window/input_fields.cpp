/*
 * Shows a member's value in a widget and turns what the user enters into a std::any that leaves
 * through an event. The container has the factory copy a fitting template, binds the copy to the
 * model and listens to its event. A field never writes to the model; it raises the new value, and
 * once the container's listeners have run the field reads the model again. Widget references may
 * be unset: a text field then refuses to bind, while the other fields skip the absent part.
 */
#include "tools/debug_window/input_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "tools/debug_window/parse_utilities.h"

namespace Quillmoth::DebugWindow::UI::InputFields {

namespace {

using Content = engine::RichTextInputField::ContentType;

template <class T>
bool Is(const engine::ValueType& type) {
    // An exact match, with no conversion: an enum is not taken for its underlying integer type.
    return type.type == typeid(T);
}
// Only the signed 32 and 64 bit types count. An unsigned or 16 bit member is neither integer nor
// float here, so a text field shows it read-only.
bool IsInteger(const engine::ValueType& t) {
    return Is<std::int32_t>(t) || Is<std::int64_t>(t);
}
bool IsFloat(const engine::ValueType& t) {
    return Is<float>(t) || Is<double>(t);
}

std::uint8_t Channel(float v) {
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void BaseInputField::BindValueModel(std::shared_ptr<const Models::IValueModel> model) {
    // Replacing the event drops whoever subscribed before, so a listener has to subscribe after
    // this call, as SliderField and InputFieldContainer do.
    userChangedValue_ = std::make_unique<engine::Event<const std::any&>>();
    model_ = std::move(model);
    // The null test short-circuits, so TryBindValueModel can use model_ without checking it. A
    // refused model stays stored.
    if (!model_ || !TryBindValueModel())
        engine::Debug::LogError("Failed to bind " +
                                (model_ ? model_->ValueType().Name() : std::string("null")) +
                                " to " + GetType().name);
}

// --- text -----------------------------------------------------------------------------------

bool TextField::TryBindValueModel() {
    if (!textInputField) return false;
    const engine::ValueType& type = model_->ValueType();
    Content content = Content::Standard;
    bool known = true;
    if (Is<std::string>(type) || Is<bool>(type))
        content = Content::Standard;
    else if (IsInteger(type))
        content = Content::IntegerNumber;
    else if (IsFloat(type))
        content = Content::DecimalNumber;
    else
        known = false;
    // A member marked to show as a string may be of any type, so only an unmarked one is worth a
    // warning. Both end up read-only, since there is no content type for their input.
    if (!known && !model_->HasModifier<Attributes::IShowAsString>())
        engine::Debug::LogWarning("Unhandled type " + type.Name());
    readOnly_ = !known || model_->IsReadOnly();
    textInputField->SetContentType(content);
    textInputField->SetReadOnly(readOnly_);
    UpdateDisplayValue();
    // Drops the listener of an earlier binding; without this a field rebound to a read-only model
    // would still react to edits.
    endEdit_.Reset();
    if (!readOnly_)
        endEdit_ = textInputField->onEndEdit().Subscribe(
            [this](const std::string& text) { OnEndEdit(text); });
    return true;
}

bool TextField::IsUserEditing() const {
    return textInputField && textInputField->isFocused();
}

void TextField::UpdateDisplayValue() {
    if (model_ && textInputField)
        textInputField->SetText(ParseUtilities::ToDisplayText(model_->GetValue()));
}

void TextField::OnEndEdit(const std::string& text) {
    if (readOnly_) {
        UpdateDisplayValue();
        return;
    }
    std::any value;
    // Text that does not parse is logged and not raised, so the member keeps its value.
    if (!ParseUtilities::TryParseType(text, model_->ValueType(), value)) {
        engine::Debug::LogError("Cannot set " + text + " to type " + model_->ValueType().Name());
        return;
    }
    Raise(value);
}

// --- slider ---------------------------------------------------------------------------------

bool SliderField::TryBindValueModel() {
    if (sliderField) {
        // Without a slider config the range stays as the template has it.
        if (auto* config = model_->TryGetModifier<Attributes::ISliderConfig>()) {
            sliderField->SetMinValue(config->Min());
            sliderField->SetMaxValue(config->Max());
        }
        sliderField->SetWholeNumbers(IsInteger(model_->ValueType()));
        // The flag keeps a second bind from adding a second listener, which would raise each drag
        // twice. On the first bind the range is set before anyone listens, so an adjustment of the
        // slider's value is not taken for a user edit.
        if (!listening_) {
            sliderField->onValueChanged().AddListener([this](float v) { OnSlider(v); });
            listening_ = true;
        }
    }
    if (textField) {
        // The text part is a complete field on the same model. It is bound before the subscription
        // because binding replaces its event; its edits are then raised again as this field's own.
        textField->BindValueModel(model_);
        textRaised_ =
            textField->UserChangedValue().Subscribe([this](const std::any& v) { Raise(v); });
    }
    UpdateDisplayValue();
    return true;
}

void SliderField::UpdateDisplayValue() {
    if (!model_) return;
    std::any value = model_->GetValue();
    float number = 0;
    if (ParseUtilities::TryParseNumericAsFloat(value, number)) {
        // Set without notifying, or showing the value would call OnSlider and raise it as an edit.
        if (sliderField) sliderField->SetValueWithoutNotify(number);
    } else {
        engine::Debug::LogError(fmt::format("Could not parse {}[{}] as float",
                                            ParseUtilities::ToDisplayText(value),
                                            model_->ValueType().Name()));
    }
    // Runs even when the value is not numeric, so the text still shows what the member holds.
    if (textField) textField->UpdateDisplayValue();
}

void SliderField::OnSlider(float value) {
    if (!model_) return;
    // The widget has already moved by now, so a read-only member is shown again to put the handle
    // back.
    if (model_->IsReadOnly()) {
        UpdateDisplayValue();
        return;
    }
    std::any converted;
    // The slider reports a float whatever the member's type, so it is converted first and
    // listeners receive the type they expect to store.
    if (!ParseUtilities::TryParseFloatAsNumeric(value, model_->ValueType(), converted)) {
        engine::Debug::LogError(
            fmt::format("Could not convert from float to {}", model_->ValueType().Name()));
        return;
    }
    Raise(converted);
}

// --- toggle ---------------------------------------------------------------------------------

bool ToggleField::TryBindValueModel() {
    if (!Is<bool>(model_->ValueType())) {
        engine::Debug::LogError("Type " + model_->ValueType().Name() +
                                " is not compatible with ToggleField");
        return false;
    }
    UpdateDisplayValue();
    if (toggleField && !listening_) {
        // Added once per widget for the same reason as in SliderField; the bool is wrapped in a
        // std::any on the way out.
        toggleField->onValueChanged().AddListener([this](bool on) { Raise(on); });
        listening_ = true;
    }
    return true;
}

void ToggleField::UpdateDisplayValue() {
    if (!model_ || !toggleField) return;
    std::any value = model_->GetValue();
    // A value that is not a bool leaves the toggle as it was.
    if (auto* on = std::any_cast<bool>(&value)) toggleField->SetIsOnWithoutNotify(*on);
}

// --- colour ---------------------------------------------------------------------------------

void ColorField::Awake() {
    for (auto* slider : {red.get(), green.get(), blue.get(), alpha.get()}) {
        if (!slider) continue;
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
        // One moved slider raises the whole colour, so all four are read. A slider that is not set
        // counts as 1: without an alpha slider, dragging red to 0.2 sends (0.2, green, blue, 1).
        slider->onValueChanged().AddListener([this](float) {
            if (showing_) return;
            auto v = [](engine::Slider* s) { return s ? s->value() : 1.0f; };
            OnColor(v(red.get()), v(green.get()), v(blue.get()), v(alpha.get()));
        });
    }
    // The hex text is output only; the sliders are the way to edit the colour.
    if (hexValue) hexValue->SetReadOnly(true);
}

bool ColorField::TryBindValueModel() {
    const engine::ValueType& type = model_->ValueType();
    if (!Is<engine::Color>(type) && !Is<engine::Color32>(type)) return false;
    // A fixed alpha hides its slider here, and OnColor puts the fixed value in place of whatever
    // the slider holds.
    if (auto* fixed = model_->TryGetModifier<Attributes::IFixedAlpha>()) {
        fixedAlphaValue_ = fixed->Alpha();
        isAlphaFixed_ = true;
        if (alpha) alpha->sceneObject()->SetActive(false);
    }
    UpdateDisplayValue();
    return true;
}

void ColorField::UpdateDisplayValue() {
    if (!model_) return;
    std::any value = model_->GetValue();
    // Both colour types are brought to floats from 0 to 1 for display; a Color32 byte of 51
    // becomes 0.2.
    engine::Color c;
    if (auto* f = std::any_cast<engine::Color>(&value))
        c = *f;
    else if (auto* b = std::any_cast<engine::Color32>(&value))
        c = engine::Color(b->r / 255.0f, b->g / 255.0f, b->b / 255.0f, b->a / 255.0f);
    else
        return;
    if (preview) preview->SetColor(c);
    showing_ = true;
    if (red) red->SetValueWithoutNotify(c.r);
    if (green) green->SetValueWithoutNotify(c.g);
    if (blue) blue->SetValueWithoutNotify(c.b);
    if (alpha) alpha->SetValueWithoutNotify(c.a);
    showing_ = false;
    // The colour (1, 0.5, 0, 1) reads #FF8000FF. Channels above 1 are cut to FF in this text only;
    // the preview gets them unchanged.
    if (hexValue)
        hexValue->SetText(fmt::format("#{:02X}{:02X}{:02X}{:02X}", Channel(c.r), Channel(c.g),
                                      Channel(c.b), Channel(c.a)));
}

void ColorField::OnColor(float r, float g, float b, float a) {
    if (!model_) return;
    if (isAlphaFixed_) a = fixedAlphaValue_;
    // The raised type follows the model, and a Color32 goes through the same rounding as the hex
    // text.
    if (Is<engine::Color>(model_->ValueType()))
        Raise(engine::Color(r, g, b, a));
    else
        Raise(engine::Color32(Channel(r), Channel(g), Channel(b), Channel(a)));
}

// --- factory and container ------------------------------------------------------------------

BaseInputField* FieldUiFactory::CreateInputFieldForValue(const Models::IValueModel& model,
                                                         engine::RectTransform* parent) {
    // The order of the tests decides. The show-as-string mark beats the type, so a marked bool or
    // colour gets a text field, and a slider config counts only after those. A float with a slider
    // config gets the slider, without one the text field.
    const engine::ValueType& type = model.ValueType();
    BaseInputField* original = nullptr;
    if (Is<std::string>(type) || model.HasModifier<Attributes::IShowAsString>())
        original = textField.get();
    else if (Is<bool>(type))
        original = toggleField.get();
    else if (Is<engine::Color>(type) || Is<engine::Color32>(type))
        original = colorField.get();
    else if (model.HasModifier<Attributes::ISliderConfig>())
        original = sliderField.get();
    else
        original = textField.get();
    if (!original) return nullptr;
    // The template itself stays untouched; the caller gets a copy below `parent` and still has to
    // bind it.
    return engine::Instantiate(original, parent);
}

void InputFieldContainer::BindModel(std::shared_ptr<const Models::IValueModel> model) {
    // A null model is refused before anything changes, so an earlier binding goes on working.
    if (!model) {
        engine::Debug::LogError("Attempt to bind invalid model!", this);
        return;
    }
    valueModel_ = std::move(model);
    if (!fieldFactory) return;
    BaseInputField* field = fieldFactory->CreateInputFieldForValue(
        *valueModel_, sceneObject()->GetComponent<engine::RectTransform>());
    if (!field) return;
    inputField_ = field;
    field->BindValueModel(valueModel_);
    // Subscribed after the bind, which has just replaced the field's event. The listeners run
    // first because the display is read back from the member they write.
    userChanged_ = field->UserChangedValue().Subscribe([this](const std::any& value) {
        onUserSet_.Invoke(value);
        // What the member holds after the write: a refused write shows the old value again.
        if (inputField_) inputField_->UpdateDisplayValue();
    });
    // Without a period the display is renewed only by binding and by user edits.
    if (auto* periodic = valueModel_->TryGetModifier<Attributes::IPeriodicUpdateConfig>())
        refresh_ = StartCoroutine(Refresh(periodic->PeriodSeconds()));
}

engine::Routine InputFieldContainer::Refresh(float periodSeconds) {
    while (true) {
        // Waiting in real time keeps the display fresh while the time scale is 0. If the user is
        // typing when the period ends, the loop looks again each frame and updates as soon as the
        // editing stops.
        co_await engine::WaitForSecondsRealtime(periodSeconds);
        while (inputField_ && inputField_->IsUserEditing()) co_await engine::NextFrame{};
        // The field may have gone during either wait.
        if (!inputField_) co_return;
        try {
            inputField_->UpdateDisplayValue();
        } catch (const std::exception& e) {
            // A failed read ends the loop, so a member that throws is logged once and not on every
            // period.
            engine::Debug::LogException(e, this);
            co_return;
        }
    }
}

void InputFieldContainer::OnDestroy() {
    // The routine and the subscribed lambda both use `this`, so they end with the container.
    StopAllCoroutines();
    userChanged_.Reset();
}

}  // namespace Quillmoth::DebugWindow::UI::InputFields

namespace {
using namespace Quillmoth::DebugWindow::UI::InputFields;
}

// Only references to widgets and templates are registered; models, subscriptions and flags are
// run-time state that binding and Awake set up.
ENGINE_REGISTER(BaseInputField, engine::GameBehaviour,
                "Quillmoth.DebugWindow.UI.InputFields.BaseInputField")
ENGINE_REGISTER(TextField, BaseInputField, "Quillmoth.DebugWindow.UI.InputFields.TextField",
                t.Field("textInputField", &TextField::textInputField))
ENGINE_REGISTER(SliderField, BaseInputField, "Quillmoth.DebugWindow.UI.InputFields.SliderField",
                t.Field("textField", &SliderField::textField);
                t.Field("sliderField", &SliderField::sliderField))
ENGINE_REGISTER(ToggleField, BaseInputField, "Quillmoth.DebugWindow.UI.InputFields.ToggleField",
                t.Field("toggleField", &ToggleField::toggleField))
ENGINE_REGISTER(ColorField, BaseInputField, "Quillmoth.DebugWindow.UI.InputFields.ColorField",
                t.Field("preview", &ColorField::preview);
                t.Field("hexValue", &ColorField::hexValue); t.Field("red", &ColorField::red);
                t.Field("green", &ColorField::green); t.Field("blue", &ColorField::blue);
                t.Field("alpha", &ColorField::alpha))
ENGINE_REGISTER(FieldUiFactory, engine::ConfigAsset,
                "Quillmoth.DebugWindow.UI.InputFields.FieldUiFactory",
                t.Field("textField", &FieldUiFactory::textField);
                t.Field("sliderField", &FieldUiFactory::sliderField);
                t.Field("toggleField", &FieldUiFactory::toggleField);
                t.Field("colorField", &FieldUiFactory::colorField))
ENGINE_REGISTER(InputFieldContainer, engine::GameBehaviour,
                "Quillmoth.DebugWindow.UI.InputFields.InputFieldContainer",
                t.Field("fieldFactory", &InputFieldContainer::fieldFactory))
