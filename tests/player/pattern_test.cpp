/*
 * Compares the player's own pattern matcher with std::regex, checks the reasons it gives for
 * refusing a pattern, and tries its size limits and long texts. Patterns that must compile go
 * through Compiled and those that must not through Refusal; both record a failure on the wrong
 * outcome and let the test go on. The comparison asks only whether a text contains a match, not
 * where it lies or what its groups hold.
 */
#include "player/pattern.h"

#include <gmock/gmock.h>

#include <regex>
#include <string>

using player::Pattern;
using ::testing::HasSubstr;

namespace {

// After a failure the empty pattern stands in, so the caller's loop can carry on with its other
// rows. That fallback is dereferenced unchecked, so "" must always compile.
Pattern Compiled(std::string_view text) {
    std::string error;
    auto p = Pattern::Compile(text, error);
    EXPECT_TRUE(p) << text << ": " << error;
    return p ? *p : *Pattern::Compile("", error);
}

std::string Refusal(std::string_view text) {
    std::string error;
    auto p = Pattern::Compile(text, error);
    // Cut to 80 characters because some callers pass patterns of up to 100000 bytes.
    EXPECT_FALSE(p) << "accepted: " << text.substr(0, 80);
    return error;
}

}  // namespace

// The syntax sessions use means what ECMAScript says: the standard library's matcher is the
// reference on texts small enough for it.
TEST(PatternTest, MatchesLikeECMAScript) {
    // Several entries need more than a first guess. "(a|ab)(c|bcd)$" matches "abcd" only as a +
    // bcd, since ab + c leaves the d over. "a|b|" ends in an empty alternative and so matches
    // every text.
    const char* patterns[] = {
        "spoken",
        "^spok.n",
        "two lines$",
        "^$",
        "a|b|",
        "^(ab|cd)+$",
        "colou?r",
        "x{2}",
        "^x{2,}$",
        "^x{1,3}$",
        "^x{0}$",
        "\\d+ ms$",
        "\\bis\\b",
        "\\Bs",
        "[a-c]+z",
        "[^a-c ]",
        "[\\d.]+",
        "[-a]",
        "[a-]",
        "\\(\\)\\[\\]",
        "\\.\\*\\+\\?",
        "a.c",
        "(?:ab)*c",
        "\\x41",
        "\\w\\W\\s\\S\\D",
        "a*?b",
        "(a|ab)(c|bcd)$",
        "[]",
        "[^]",
        "^\\t",
        "(a*)*b",
        "((a|b)*c){2}",
        "]",
        "}",
        "^a{1,2}?$",
    };
    // The texts with line breaks show how '.', '$' and the sets treat them; whatever std::regex
    // answers is what is expected.
    const char* texts[] = {
        "",         "spoken",  "spoXn in", "in two lines", "two lines\n", "abcd",  "color",
        "colour",   "x",       "xx",       "xxx",          "xxxx",        "12 ms", "this is",
        "isis",     "abcz",    "  z",      "1.5",          "-",           "()[]",  ".*+?",
        "a\nc",     "abababc", "A",        "a_ %b",        "aab",         "abcd",  "\tx",
        "ababcabc", "]}",      "aa",       "line\rfeed",
    };
    for (const char* p : patterns) {
        // One compiled pattern serves all the texts, so a search that left state behind would show
        // up as a mismatch on a later text.
        Pattern mine = Compiled(p);
        std::regex reference(p, std::regex::ECMAScript);
        for (const char* t : texts)
            EXPECT_EQ(mine.Search(t), std::regex_search(t, reference))
                << "pattern " << p << " on '" << t << "'";
    }
}

TEST(PatternTest, RefusesWhatItCannotRunWithAReason) {
    struct Row {
        std::string pattern;
        const char* why;
    };
    // Positions in the messages count from 1: in "a**" the second star is at 3. "(a{1000}){1000}"
    // keeps each count within 1000 but expands to a million copies. The last two rows go one past
    // the limits, 2001 bytes and 51 levels.
    const Row rows[] = {
        {"[unclosed", "the '[' at 1 is not closed"},
        {"(a", "the '(' at 1 is not closed"},
        {"a)", "unmatched ')'"},
        {"*a", "nothing to repeat before '*' at 1"},
        {"a**", "nothing to repeat before '*' at 3"},
        {"^*", "'^' cannot be repeated"},
        {"\\b+", "'\\b' cannot be repeated"},
        {"a{", "a '{' must start a count"},
        {"a{2,1}", "the count {2,1} is out of order"},
        {"a{1001}", "a count may be at most 1000"},
        {"(a{1000}){1000}", "too large once its counted repeats are expanded"},
        {"\\1", "back-references ('\\1') are not supported"},
        {"(a)\\1234567890123456789", "back-references"},
        {"(?=a)", "look-arounds"},
        {"\\u0041", "'\\u' escapes are not supported"},
        {"\\q", "unknown escape '\\q'"},
        {"\\x4", "'\\x' needs two hexadecimal digits"},
        {"a\\", "ends with a lone '\\'"},
        {"[z-a]", "out of order"},
        {"[\\d-z]", "a range cannot start or end at a set"},
        {std::string(Pattern::kMaxLength + 1, 'a'), "at most 2000 are allowed"},
        {std::string(Pattern::kMaxNesting + 1, '(') + std::string(Pattern::kMaxNesting + 1, ')'),
         "nested more than 50 deep"},
    };
    for (const Row& row : rows)
        EXPECT_THAT(Refusal(row.pattern), HasSubstr(row.why)) << row.pattern;
}

// What overflowed the stack or ran for ever: huge and deeply nested patterns are refused
// before anything is built, and long texts are searched without recursion in linear time.
TEST(PatternTest, HugePatternsAreRefusedAndLongTextsSearched) {
    EXPECT_THAT(Refusal(std::string(100000, 'a')), HasSubstr("100000 bytes long"));
    EXPECT_THAT(Refusal(std::string(100000, '(')), HasSubstr("at most"));
    // Balanced, but at 50000 bytes it is already over the length limit.
    EXPECT_THAT(Refusal(std::string(25000, '(') + std::string(25000, ')')), HasSubstr("at most"));

    std::string url = "tamblin://opengatedurl/https%3A%2F%2F" + std::string(1 << 18, 'a') + "x";
    EXPECT_TRUE(Compiled("^tamblin://(.*)x$").Search(url));
    // A run of 262144 letters splits into a and aa in exponentially many ways; a matcher that
    // tried them one by one would not finish.
    EXPECT_TRUE(Compiled("(a|aa)*x$").Search(url));
    EXPECT_FALSE(Compiled("^tamblin://[^a]*$").Search(url));
    // With no b in the text every split between the two stars has to be ruled out, the worst case
    // for backtracking.
    EXPECT_FALSE(Compiled("(a*)*b").Search(std::string(1 << 16, 'a')));
}
