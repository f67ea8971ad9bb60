#pragma once
// Text input fields, the plain kind and the rich-text kind, on one base that holds what they
// share: their text (a change raises onValueChanged), whether they have the focus, which is being
// the event system's selected object, and the end of an edit. The rich-text kind also has a
// content type, a read-only switch and a caret colour.
#include <string>

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

// Not made on its own: content names one of the two kinds.
class InputFieldBase : public GameBehaviour {
    ENGINE_OBJECT(InputFieldBase, GameBehaviour)
public:
    const std::string& text() const { return m_Text; }
    // A different text raises onValueChanged with it.
    void SetText(std::string text) {
        if (text == m_Text) return;
        m_Text = std::move(text);
        onValueChanged_.Invoke(m_Text);
    }
    bool isFocused() const;
    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    // The user ended the edit (Return, or the focus left): raises onEndEdit with the text.
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }
    void EndEdit() { onEndEdit_.Invoke(m_Text); }

protected:
    InputFieldBase() = default;

private:
    std::string m_Text;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

class InputField : public InputFieldBase {
    ENGINE_OBJECT(InputField, InputFieldBase)
};

class RichTextInputField : public InputFieldBase {
    ENGINE_OBJECT(RichTextInputField, InputFieldBase)
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType type) { m_ContentType = type; }
    bool readOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    const Color& caretColor() const { return m_CaretColor; }
    void SetCaretColor(const Color& color) { m_CaretColor = color; }

    ContentType m_ContentType = ContentType::Standard;
    bool m_ReadOnly = false;
    Color m_CaretColor{0.196f, 0.196f, 0.196f, 1.0f};
};

}  // namespace engine
