/*
 * Checks how text is split into lines, first through the layout function alone, then through a
 * spawned text object whose layout must follow its settings.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Reduces a layout to the index at which its lines begin, enough to compare the breaks.
std::vector<int> Starts(const TextInfo& info) {
    std::vector<int> starts;
    for (auto& line : info.lineInfo) starts.push_back(line.firstCharacterIndex);
    return starts;
}

TEST(TextLayoutTest, LinesBreakAtLineBreaksAndWrapAfterSpaces) {
    // With 6 per line, "Hello there friend" splits into "Hello ", "there " and "friend", so lines
    // start at 0, 6 and 12. In the last case the accented letters take two bytes, so three
    // characters and a space fill bytes 0 to 5.
    struct Case {
        const char* text;
        int perLine;
        bool wrap;
        std::vector<int> starts;
    } cases[] = {
        {"", 6, true, {}},
        {"One line", 0, true, {0}},
        {"Hello there friend", 6, true, {0, 6, 12}},
        {"Hello there friend", 6, false, {0}},
        {"ab    cd", 3, true, {0, 6}},          // spaces hang at the end of their line
        {"abcdefgh", 3, true, {0, 3, 6}},       // a word longer than a line is cut
        {"Hi\nyou there", 5, true, {0, 3, 7}},  // the break stays in its line
        {"a\n\nb", 0, true, {0, 2, 3}},
        {"\xC3\xA9t\xC3\xA9 ok", 3, true, {0, 6}},  // counts code points, indexes bytes
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextInfo info = Text::Layout(c.text, c.perLine, c.wrap);
        EXPECT_EQ(Starts(info), c.starts);
        EXPECT_EQ(info.lineCount, static_cast<int>(c.starts.size()));
        int covered = 0;
        for (auto& line : info.lineInfo) covered += line.characterCount;
        EXPECT_EQ(covered, info.characterCount);  // the lines cover the text without gaps
    }
}

class TextTest : public testkit::WorldTest {};

TEST_F(TextTest, TheLayoutFollowsTheTextAndItsSettings) {
    auto* text = Spawn<Text>("Label");
    text->SetText("Hello there friend");
    EXPECT_EQ(text->textInfo().lineCount, 1);
    text->SetCharactersPerLine(6);
    EXPECT_EQ(Starts(text->textInfo()), (std::vector<int>{0, 6, 12}));
    // Rebuilding clears the dirty flag, so the next SetText can be seen to raise it again.
    text->Rebuild();
    EXPECT_FALSE(text->verticesDirty());
    text->SetText("Hi");
    EXPECT_TRUE(text->verticesDirty());
    EXPECT_EQ(text->textInfo().lineCount, 1);
}

}  // namespace
