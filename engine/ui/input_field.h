#pragma once
// Text input fields, the plain kind and the rich-text kind, on one base that holds what they
// share. So far they hold their text and know whether they have the focus, which is being the
// event system's selected object.
#include <string>

#include "engine/scene/component.h"

namespace engine {

// Not made on its own: content names one of the two kinds.
class InputFieldBase : public GameBehaviour {
    ENGINE_OBJECT(InputFieldBase, GameBehaviour)
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    bool isFocused() const;

protected:
    InputFieldBase() = default;

private:
    std::string m_Text;
};

class InputField : public InputFieldBase {
    ENGINE_OBJECT(InputField, InputFieldBase)
};

class RichTextInputField : public InputFieldBase {
    ENGINE_OBJECT(RichTextInputField, InputFieldBase)
};

}  // namespace engine
