#include "engine/ui/text.h"

#include "engine/content/field_codec.h"
#include "engine/ui/text_fields.h"

namespace engine {

const std::vector<std::pair<TextAnchor, const char*>>& EnumNames<TextAnchor>::Get() {
    static const std::vector<std::pair<TextAnchor, const char*>> names = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
    return names;
}

namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

void Text::SetText(std::string value) {
    Change(m_text, std::move(value));
}
void Text::SetFontSize(float value) {
    Change(m_fontSize, value);
}
void Text::SetAlignment(TextAnchor value) {
    Change(m_alignment, value);
}
void Text::SetEnableWordWrapping(bool value) {
    Change(m_enableWordWrapping, value);
}
void Text::SetCharactersPerLine(int value) {
    Change(m_charactersPerLine, value);
}

const TextInfo& Text::textInfo() const {
    if (!laidOut_ || laidOutText_ != m_text || laidOutWidth_ != m_charactersPerLine ||
        laidOutWrapping_ != m_enableWordWrapping) {
        info_ = Layout(m_text, m_charactersPerLine, m_enableWordWrapping);
        laidOut_ = true;
        laidOutText_ = m_text;
        laidOutWidth_ = m_charactersPerLine;
        laidOutWrapping_ = m_enableWordWrapping;
    }
    return info_;
}

void Text::ForceMeshUpdate() {
    textInfo();
}

void Text::Rebuild() {
    ForceMeshUpdate();
    Graphic::Rebuild();
}

TextInfo Text::Layout(std::string_view text, int charactersPerLine, bool wordWrapping) {
    TextInfo info;
    int n = static_cast<int>(text.size());
    info.characterCount = n;
    auto addLine = [&info](int first, int next) {
        info.lineInfo.push_back({first, next - 1, next - first});
    };
    bool wraps = wordWrapping && charactersPerLine > 0;
    int start = 0;
    int lastSpace = -1;  // in the current line
    int count = 0;       // code points in the current line
    for (int i = 0; i < n; ++i) {
        char c = text[static_cast<std::size_t>(i)];
        if (IsContinuation(c)) continue;
        if (c == '\n') {
            addLine(start, i + 1);
            start = i + 1;
            lastSpace = -1;
            count = 0;
            continue;
        }
        if (c != ' ' && wraps && count >= charactersPerLine) {
            int next = lastSpace >= start ? lastSpace + 1 : i;
            addLine(start, next);
            start = next;
            lastSpace = -1;
            count = 0;
            for (int k = next; k < i; ++k)
                if (!IsContinuation(text[static_cast<std::size_t>(k)])) ++count;
        }
        if (c == ' ') lastSpace = i;
        ++count;
    }
    if (start < n) addLine(start, n);
    info.lineCount = static_cast<int>(info.lineInfo.size());
    return info;
}

}  // namespace engine

ENGINE_REGISTER(engine::Text, engine::Graphic, "Engine.UI.Text",
                t.Field("m_text", &engine::Text::m_text);
                t.Field("m_Font", &engine::Text::m_font);
                t.Field("m_fontSize", &engine::Text::m_fontSize);
                t.Field("m_alignment", &engine::Text::m_alignment);
                t.Field("m_enableWordWrapping", &engine::Text::m_enableWordWrapping);
                t.Field("m_charactersPerLine", &engine::Text::m_charactersPerLine))
