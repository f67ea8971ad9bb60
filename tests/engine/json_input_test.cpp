// JSON from outside: bounded nesting, one error type, and excerpts that cost no more than their
// length whatever the value.
#include "engine/core/json_input.h"

#include <gmock/gmock.h>

#include <string>

#include "engine/core/excerpt.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

// Smallest valid text of a given depth: Arrays(3) is [[[]]].
std::string Arrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonInputTest, MalformedTextIsOneErrorSayingWhatIsWrong) {
    // The limit itself is still accepted; the first case below is one level more.
    EXPECT_NO_THROW(ParseJsonInput(Arrays(kMaxJsonDepth)));
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // The second case is deep enough that a reader recursing once per level could run out of
    // stack; it must end in the same error as one level too many.
    const Case cases[] = {
        {"one level too deep", Arrays(kMaxJsonDepth + 1), "nest deeper than 256 levels"},
        {"far too deep", "{\"a\": " + Arrays(100000) + "}", "nest deeper than 256 levels"},
        {"number out of range", R"({"n": 1e400})", "number overflow parsing '1e400'"},
        {"bad syntax", R"({"a": 1,, })", "parse error at line 1"},
        {"comment where none is allowed", "// note\n{}", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)ParseJsonInput(c.text);
            ADD_FAILURE() << "no exception";
        } catch (const JsonInputError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
            // The JSON library's own prefix must not show in the message.
            EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("[json.exception")));
        }
    }
    EXPECT_EQ(ParseJsonInput("// note\n{\"a\": 1}", /*ignoreComments=*/true)["a"], 1);
    // The ordered form keeps the keys as written; a sorted object would begin with "a".
    EXPECT_EQ(ParseOrderedJsonInput(R"({"b": 1, "a": 2})").begin().key(), "b");
    EXPECT_THROW((void)ParseOrderedJsonInput(Arrays(kMaxJsonDepth + 1)), JsonInputError);
}

TEST(JsonInputTest, DepthCountsOnlyBracketsOutsideStringsAndComments) {
    const std::string atLimit = Arrays(kMaxJsonDepth);
    // One level short, so that wrapping it in one more pair of brackets in the first case lands
    // exactly on the limit. Counting a single bracket of the string would push it over.
    const std::string inner = Arrays(kMaxJsonDepth - 1);
    struct Case {
        const char* name;
        std::string text;
        bool comments;
    };
    // In the second case the real depth is 1: the 256 brackets sit in the third string. Misreading
    // the escaped quote or the escaped backslash would shift where the strings end and count them.
    const Case cases[] = {
        {"brackets in a string", "[" + inner.substr(0, 10) + "\"[[[{{{\"," + inner.substr(10) + "]",
         false},
        {"an escaped quote does not end the string", R"(["\"[[[[", "\\", ")" + atLimit + "\"]",
         false},
        {"brackets in a line comment", "// [[[[{{{{\n" + atLimit, true},
        {"brackets in a block comment", "/* [[[[ {{{{ */" + atLimit + "/* ]]]] */", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW((void)ParseJsonInput(c.text, c.comments));
    }
    // A line comment ends where the reader ends it; what follows is read as nesting.
    for (const std::string& end : {std::string("\n"), std::string("\r"), std::string(1, '\0')}) {
        // Traced as a number because these line ends do not print. The zero byte is built by
        // length, since a "\0" literal would give an empty string.
        SCOPED_TRACE(static_cast<int>(end[0]));
        EXPECT_THROW((void)ParseJsonInput("// note" + end + Arrays(kMaxJsonDepth + 1), true),
                     JsonInputError);
    }
    EXPECT_THROW((void)ParseOrderedJsonInput("/* x */" + Arrays(kMaxJsonDepth + 1), true),
                 JsonInputError);
}

TEST(JsonInputTest, AContainerOfManyObjectsReadsAsAPlainParseDoes) {
    // Each object ending used to make the reader walk its whole container again: this many took
    // minutes.
    constexpr int kObjects = 300000;
    std::string text = "{\"list\": [";
    for (int i = 0; i < kObjects; ++i) text += i ? ",{}" : "{}";
    text += "], \"deep\": [{\"a\": {}}]}";
    // The plain parse is the reference. The nested member after the long list shows that the depth
    // count comes back down after each closing bracket.
    const nlohmann::json value = ParseJsonInput(text);
    EXPECT_EQ(value, nlohmann::json::parse(text));
    EXPECT_EQ(value["list"].size(), static_cast<std::size_t>(kObjects));
}

TEST(JsonInputTest, ExcerptsAreCutAndNeverWalkTheWholeValue) {
    EXPECT_EQ(JsonExcerpt(nlohmann::json::parse(R"({"a": [1, true, null], "b": "x"})"), 40),
              R"({"a":[1,true,null],"b":"x"})");
    EXPECT_EQ(JsonExcerpt(nlohmann::json::array(), 40), "[]");
    // The limit includes the dots: one quote, six letters and three dots make 10.
    EXPECT_EQ(JsonExcerpt(std::string(1000, 'x'), 10), "\"xxxxxx...");

    // Built in code, so deeper than any parse allows: the excerpt still takes no stack.
    nlohmann::json deep = nlohmann::json::array();
    // Moves the value built so far into a new outer array, so no pass copies the nesting.
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
    EXPECT_EQ(JsonExcerpt(deep, 8), "[[[[[...");

    nlohmann::json wide = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    // Nine characters, "[0,1,2,3,", plus three dots.
    EXPECT_EQ(JsonExcerpt(wide, 12), "[0,1,2,3,...");

    EXPECT_EQ(Excerpt("short", 40), "short");
    // Three dots leave 9 of 12 characters: 4 from the start and 5 from the end.
    EXPECT_EQ(ExcerptEnds("start-middle-end", 12), "star...e-end");
    // The limit counts bytes and each letter here takes two. Five bytes leave room for one letter
    // beside the dots; four leave a single byte, so no letter fits.
    EXPECT_EQ(Excerpt("\xC3\xA9\xC3\xA9\xC3\xA9", 5), "\xC3\xA9...");
    EXPECT_EQ(Excerpt("\xC3\xA9\xC3\xA9\xC3\xA9", 4), "...") << "no cut inside a character";
}

}  // namespace
