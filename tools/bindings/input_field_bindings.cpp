/*
 * Connects a text field to reactive properties or to getter and setter pairs. A change in the
 * field passes the validator, goes out through a subject, is throttled if asked, then converted
 * and written to the property; the other way, the property's value is converted and set as the
 * field's text. The text wrapper and the caret property are held by shared pointers captured in
 * the disposables, so they live as long as the binding needs them. AddTo ties each group to the
 * field, and the returned handle can end the binding sooner.
 */
#include "tools/bindings/input_field_bindings.h"

#include "engine/rx/lifetime.h"
#include "engine/rx/time.h"

namespace engine::rx {

// The field is used at once and must not be null here. Later uses test the reference first:
// without a field, reading gives an empty string and writing does nothing.
InputField_ReactiveProperty::InputField_ReactiveProperty(
    RichTextInputField* inputField, float throttle,
    std::function<bool(const std::string&)> inputValidator)
    : inputField_(inputField), throttle_(throttle), inputValidator_(std::move(inputValidator)) {
    changed_ = inputField->onValueChanged().Subscribe(
        [this](const std::string& text) { OnValueChanged(text); });
}

void InputField_ReactiveProperty::OnValueChanged(const std::string& text) {
    // Without a validator every text is accepted. A refused text is just kept from subscribers: it
    // stays in the field, and Value still returns it.
    if (!inputValidator_ || inputValidator_(text)) subject_->OnNext(text);
}

const std::string& InputField_ReactiveProperty::Value() const {
    // Static because the method returns a reference, which a local string would leave dangling.
    static const std::string kNone;
    return inputField_ ? inputField_->text() : kNone;
}

void InputField_ReactiveProperty::SetValue(std::string value) {
    // The change this raises goes through OnValueChanged, so a value written from code must pass
    // the validator too before subscribers get it.
    if (inputField_) inputField_->SetText(std::move(value));
}

DisposablePtr InputField_ReactiveProperty::SubscribeCore(ObserverPtr<std::string> observer) {
    // Each subscriber gets its own throttle; at zero or below, changes pass straight on. Nothing
    // here sends the current text, so a new subscriber waits for the next change.
    ObservablePtr<std::string> stream = subject_;
    if (throttle_ > 0) stream = stream->Throttle(throttle_);
    return stream->Subscribe(std::move(observer));
}

namespace {

// The field's accepted texts reach the property through the converter; both ways the property's
// values are written into the field.
template <class T>
DisposablePtr FieldAndProperty(RichTextInputField* field, IReactiveProperty<T>& property,
                               const Converter<std::string, T>& converter, BindingTypes direction,
                               float throttle, InputFieldExtensions::Validator validator) {
    // Shared with the closures below, which keep it alive after this function returns.
    auto seen =
        std::make_shared<InputField_ReactiveProperty>(field, throttle, std::move(validator));
    auto group = std::make_shared<CompositeDisposable>();
    // The property's value goes into the field first, then the field's edits come back.
    group->Add(property.Subscribe(
        [seen, convert = converter.fromSource](const T& v) { seen->SetValue(convert(v)); }));
    // The first write has already raised its change with nobody subscribed, so the initial text is
    // not converted back. Later writes from the property do return through the field and the
    // converter.
    if (direction != BindingTypes::OneWay)
        group->Add(seen->Subscribe([&property, back = converter.fromTarget](const std::string& s) {
            // The property is held by reference and must outlive the binding. The converter's
            // functions are copied, so callers can pass a temporary.
            property.SetValue(back(s));
        }));
    // Cuts the wrapper off from the field's change event, a separate subscription from those added
    // above.
    group->Add(Disposable::Create([seen] { seen->Dispose(); }));
    return AddTo(group, field);
}

}  // namespace

DisposablePtr InputFieldExtensions::BindTextTo(RichTextInputField* field,
                                               IReactiveProperty<std::string>& p,
                                               BindingTypes direction, float throttleSeconds,
                                               Validator validator) {
    return FieldAndProperty(field, p, Identity<std::string>(), direction, throttleSeconds,
                            std::move(validator));
}
DisposablePtr InputFieldExtensions::BindTextTo(RichTextInputField* field, IReactiveProperty<int>& p,
                                               BindingTypes direction, float throttleSeconds,
                                               Validator validator) {
    return FieldAndProperty(field, p, TextToInt(), direction, throttleSeconds,
                            std::move(validator));
}
DisposablePtr InputFieldExtensions::BindTextTo(RichTextInputField* field,
                                               IReactiveProperty<float>& p, BindingTypes direction,
                                               float throttleSeconds, Validator validator) {
    return FieldAndProperty(field, p, TextToFloat(), direction, throttleSeconds,
                            std::move(validator));
}
DisposablePtr InputFieldExtensions::BindTextTo(RichTextInputField* field,
                                               IReactiveProperty<double>& p,
                                               BindingTypes direction) {
    // This overload has no throttle or validator: each edit is converted at once.
    return FieldAndProperty(field, p, TextToDouble(), direction, 0.0f, nullptr);
}

DisposablePtr InputFieldExtensions::BindTextTo(RichTextInputField* field,
                                               std::function<std::string()> getter,
                                               std::function<void(std::string)> setter,
                                               BindingTypes direction) {
    auto seen = std::make_shared<InputField_ReactiveProperty>(field);
    auto binding = Bind<std::string>(*seen, std::move(getter), std::move(setter), direction);
    auto group = std::make_shared<CompositeDisposable>();
    group->Add(binding);
    // Bind gets the wrapper by reference, and this capture keeps it alive for the binding.
    group->Add(Disposable::Create([seen] { seen->Dispose(); }));
    return AddTo(group, field);
}

namespace {

// The field's caret colour as a property, for the generic binds.
class CaretColor : public ReactiveProperty<Color> {
public:
    // Starts from the field's present colour. Values set here are written to the field, but a
    // colour set directly on the field is not noticed here.
    explicit CaretColor(RichTextInputField* field) : ReactiveProperty<Color>(field->caretColor()) {
        write_ = Subscribe([f = Ref<RichTextInputField>(field)](const Color& c) {
            if (f) f->SetCaretColor(c);
        });
    }
    // Ends the subscription to itself before the base class is destroyed.
    ~CaretColor() override { write_->Dispose(); }

private:
    DisposablePtr write_;
};

}  // namespace

DisposablePtr InputFieldExtensions::BindCaretColorTo(RichTextInputField* field,
                                                     IReactiveProperty<Color>& p,
                                                     BindingTypes direction) {
    auto caret = std::make_shared<CaretColor>(field);
    auto group = std::make_shared<CompositeDisposable>();
    group->Add(BindTo<Color>(*caret, p, direction));
    // The empty action is there for its capture. Without it the caret property would be destroyed
    // on return, and its destructor would stop the writes to the field.
    group->Add(Disposable::Create([caret] {}));
    return AddTo(group, field);
}

DisposablePtr InputFieldExtensions::BindCaretColorTo(RichTextInputField* field,
                                                     std::function<Color()> getter,
                                                     std::function<void(Color)> setter,
                                                     BindingTypes direction) {
    auto caret = std::make_shared<CaretColor>(field);
    auto group = std::make_shared<CompositeDisposable>();
    group->Add(Bind<Color>(*caret, std::move(getter), std::move(setter), direction));
    // Holds the caret property for the same reason as in the overload above.
    group->Add(Disposable::Create([caret] {}));
    return AddTo(group, field);
}

}  // namespace engine::rx
