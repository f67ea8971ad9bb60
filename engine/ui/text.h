#pragma once
// A text graphic and its layout's line information. The stand-in lays text out by a simple
// rule instead of measuring glyphs: a line break ends a line, and when charactersPerLine is above
// 0 and word wrapping is on, a line that would grow past that many characters wraps after its
// last space (a word longer than a line is cut). Spaces never wrap: they stay at the end of their
// line, as do line breaks. Indices are byte offsets into the UTF-8 text; breaks fall between
// code points, which are what charactersPerLine counts.
//
// The layout runs when its information is read after the text or a layout setting changed (or
// at ForceMeshUpdate, or a canvas rebuild), so textInfo always describes the current text.
//
// As a layout element (priority 0) a text measures by fixed widths: each code point is half the
// font size wide and each line the font size high. Preferred width: the widest laid-out line;
// preferred height: the lines; min 0, flexible none. A change of its text or settings marks the
// layout.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine {

// Where text sits in its rectangle: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = 0;
    int characterCount = 0;  // bytes from first to last, both included
};

struct TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    std::vector<TextLineInfo> lineInfo;  // lineCount entries, in order
};

class Text : public Graphic, public ILayoutElement {
    ENGINE_OBJECT(Text, Graphic)
public:
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    const std::string& text() const { return m_text; }
    void SetText(std::string value);
    // The font the text is drawn with; none draws every character.
    Font* font() const { return m_font.get(); }
    void SetFont(Font* value) { m_font = value; }
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float value);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor value);
    bool enableWordWrapping() const { return m_enableWordWrapping; }
    void SetEnableWordWrapping(bool value);
    // The wrap width of the layout rule; 0 wraps only at line breaks.
    int charactersPerLine() const { return m_charactersPerLine; }
    void SetCharactersPerLine(int value);

    const TextInfo& textInfo() const;
    // Lays the text out now.
    void ForceMeshUpdate();
    void Rebuild() override;

    // The layout rule on its own.
    static TextInfo Layout(std::string_view text, int charactersPerLine, bool wordWrapping);

private:
    // A setting that changes marks the graphic for a rebuild.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
        MarkLayout();
    }
    void MarkLayout();

    std::string m_text;
    Ref<Font> m_font;
    float m_fontSize = 36.0f;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_enableWordWrapping = true;
    int m_charactersPerLine = 0;

    // What the last layout was made from; content may fill the fields without the setters.
    mutable TextInfo info_;
    mutable bool laidOut_ = false;
    mutable std::string laidOutText_;
    mutable int laidOutWidth_ = 0;
    mutable bool laidOutWrapping_ = false;
};

}  // namespace engine
