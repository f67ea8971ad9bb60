#pragma once
// A rich-text input field seen as a reactive text property, and bindings of its text and caret
// colour. Each binding returns its disposable, tied to the field so it ends with it.
#include <functional>
#include <memory>
#include <string>

#include "engine/events/subscription.h"
#include "engine/rx/data_binding.h"
#include "engine/rx/subject.h"
#include "engine/ui/input_field.h"

namespace engine::rx {

// Accepted texts (all of them, or those the validator accepts) go out to subscribers, only the
// last of a burst after `throttle` seconds of quiet when that is above zero.
class InputField_ReactiveProperty : public IReactiveProperty<std::string>, public IDisposable {
public:
    explicit InputField_ReactiveProperty(RichTextInputField* inputField)
        : InputField_ReactiveProperty(inputField, 0.0f, nullptr) {}
    InputField_ReactiveProperty(RichTextInputField* inputField, float throttle,
                                std::function<bool(const std::string&)> inputValidator);

    void OnValueChanged(const std::string& text);
    const std::string& Value() const override;
    // Writes the field, which raises its change in turn.
    void SetValue(std::string value) override;
    bool HasValue() const override { return static_cast<bool>(inputField_); }
    void Dispose() override { changed_.Reset(); }

protected:
    DisposablePtr SubscribeCore(ObserverPtr<std::string> observer) override;

private:
    Ref<RichTextInputField> inputField_;
    float throttle_;
    std::function<bool(const std::string&)> inputValidator_;
    std::shared_ptr<Subject<std::string>> subject_ = std::make_shared<Subject<std::string>>();
    Subscription changed_;
};

class InputFieldExtensions {
public:
    using Validator = std::function<bool(const std::string&)>;
    static DisposablePtr BindTextTo(RichTextInputField* field, IReactiveProperty<std::string>& p,
                                    BindingTypes direction, float throttleSeconds = 0,
                                    Validator validator = nullptr);
    static DisposablePtr BindTextTo(RichTextInputField* field, IReactiveProperty<int>& p,
                                    BindingTypes direction, float throttleSeconds = 0,
                                    Validator validator = nullptr);
    static DisposablePtr BindTextTo(RichTextInputField* field, IReactiveProperty<float>& p,
                                    BindingTypes direction, float throttleSeconds = 0,
                                    Validator validator = nullptr);
    static DisposablePtr BindTextTo(RichTextInputField* field, IReactiveProperty<double>& p,
                                    BindingTypes direction);
    static DisposablePtr BindTextTo(RichTextInputField* field, std::function<std::string()> getter,
                                    std::function<void(std::string)> setter,
                                    BindingTypes direction);
    static DisposablePtr BindCaretColorTo(RichTextInputField* field, IReactiveProperty<Color>& p,
                                          BindingTypes direction);
    static DisposablePtr BindCaretColorTo(RichTextInputField* field, std::function<Color()> getter,
                                          std::function<void(Color)> setter,
                                          BindingTypes direction);
};

}  // namespace engine::rx
