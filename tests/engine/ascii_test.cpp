/*
 * Checks the ASCII text helpers against tables of inputs and expected results: trimming by a given
 * set of blanks, reading a whole text as an integer, and folding case. The helpers are expected to
 * work on single bytes, so UTF-8 sequences for a no-break space, a foreign digit or an accented
 * letter count as ordinary bytes that match nothing. Each row's text is printed on failure to tell
 * which one broke.
 */
#include "engine/core/ascii.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

using namespace engine;

namespace {

TEST(AsciiTest, TrimTakesOnlyTheBlanksNamed) {
    struct Case {
        // The last three fields are the results of TrimStart, TrimEnd and Trim. In the row whose
        // only blank is a space, the tab after x stays: "  x\t " trims to "x\t".
        std::string_view text, blanks, start, end, both;
    } cases[] = {
        {" \t a b \r\n", Ascii::kBlanks, "a b \r\n", " \t a b", "a b"},
        {"\v\fx\v\f", Ascii::kBlanks, "x\v\f", "\v\fx", "x"},
        {"  x\t ", " ", "x\t ", "  x\t", "x\t"},
        {" \t ", Ascii::kBlanks, "", "", ""},
        {"", Ascii::kBlanks, "", "", ""},
        {"\xC2\xA0x", Ascii::kBlanks, "\xC2\xA0x", "\xC2\xA0x",
         "\xC2\xA0x"},  // no-break space stays
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ascii::TrimStart(c.text, c.blanks), c.start) << c.text;
        EXPECT_EQ(Ascii::TrimEnd(c.text, c.blanks), c.end) << c.text;
        EXPECT_EQ(Ascii::Trim(c.text, c.blanks), c.both) << c.text;
    }
}

TEST(AsciiTest, ParseIntReadsTheWholeTextOrNothing) {
    using P = Ascii::Plus;
    struct Case {
        std::string_view text;
        P plus;
        // No value means the whole text was refused; a readable start such as the 5 in "5x" is
        // never returned on its own.
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", P::Rejected, 0},
        {"007", P::Rejected, 7},
        {"-42", P::Rejected, -42},
        {"2147483647", P::Rejected, 2147483647},
        {"-2147483648", P::Rejected, INT32_MIN},
        {"2147483648", P::Rejected, std::nullopt},  // overflow, not a wrapped value
        {"-2147483649", P::Rejected, std::nullopt},
        {"99999999999999999999", P::Rejected, std::nullopt},
        {"+5", P::Rejected, std::nullopt},
        {"+5", P::Accepted, 5},
        {"+-5", P::Accepted, std::nullopt},
        {"-+5", P::Accepted, std::nullopt},
        {"--5", P::Rejected, std::nullopt},
        {"+", P::Accepted, std::nullopt},
        {"-", P::Rejected, std::nullopt},
        {"", P::Accepted, std::nullopt},
        {" 5", P::Rejected, std::nullopt},  // blanks are the caller's to trim
        {"5 ", P::Rejected, std::nullopt},
        {"5x", P::Rejected, std::nullopt},
        {"1.0", P::Rejected, std::nullopt},
        {"0x10", P::Rejected, std::nullopt},
        {"\xD9\xA1", P::Rejected, std::nullopt},  // a non-ASCII digit
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ascii::ParseInt<std::int32_t>(c.text, c.plus), c.value) << c.text;

    // The target type sets the range: 255 is the largest value of eight unsigned bits, so 256 is
    // refused.
    EXPECT_EQ(Ascii::ParseInt<std::uint8_t>("255"), 255);
    EXPECT_EQ(Ascii::ParseInt<std::uint8_t>("256"), std::nullopt);
    // An unsigned target refuses the minus sign itself, even where the value, zero, would fit.
    EXPECT_EQ(Ascii::ParseInt<unsigned>("-0"), std::nullopt);
    // The smallest value has a magnitude one above the largest, so reading the digits as a
    // positive number and negating it afterwards would overflow.
    EXPECT_EQ(Ascii::ParseInt<std::int64_t>("-9223372036854775808"), INT64_MIN);
    // A view that ends before the text does: only the view is read.
    EXPECT_EQ(Ascii::ParseInt<int>(std::string_view("123456").substr(0, 3)), 123);
}

TEST(AsciiTest, CaseFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(Ascii::EqualsIgnoreCase("Success", "sUCCESS"));
    EXPECT_FALSE(Ascii::EqualsIgnoreCase("success", "successes"));
    EXPECT_FALSE(
        Ascii::EqualsIgnoreCase("\xC3\x89", "\xC3\xA9"));  // É and é are other letters here
    // These two differ by 0x20, just as a letter's two cases do, so folding that bit without
    // checking for a letter would make them equal.
    EXPECT_FALSE(Ascii::EqualsIgnoreCase("[", "{"));
    // The characters @, [ and ` sit directly beside the letter ranges, which catches a range check
    // that is off by one.
    EXPECT_EQ(Ascii::ToLower("ABC-xyz@[`"), "abc-xyz@[`");
    EXPECT_EQ(Ascii::ToUpper('f'), 'F');
    EXPECT_EQ(Ascii::ToUpper('{'), '{');
}

}  // namespace
