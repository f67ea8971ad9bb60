#pragma once
// Text input fields, the plain kind and the rich-text kind. So far they hold their text and know
// whether they have the focus, which is being the event system's selected object.
#include <string>

#include "engine/scene/component.h"

namespace engine {

class InputField : public MonoBehaviour {
    ENGINE_OBJECT(InputField, MonoBehaviour)
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    bool isFocused() const;

private:
    std::string m_Text;
};

class RichTextInputField : public MonoBehaviour {
    ENGINE_OBJECT(RichTextInputField, MonoBehaviour)
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    bool isFocused() const;

private:
    std::string m_Text;
};

}  // namespace engine
