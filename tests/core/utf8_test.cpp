/*
 * Runs one table of byte strings through the UTF-8 validity check and the sanitizer, covering
 * well-formed text and each kind of malformed sequence listed.
 */
#include "core/util/utf8.h"

#include <gtest/gtest.h>

namespace Utf8 = Quillmoth::Core::Utf8;

// Well-formed sequences pass whole; every byte that starts none becomes U+FFFD.
TEST(Utf8Test, ValidityAndSanitizing) {
    struct Case {
        const char* text;
        bool valid;
        const char* sanitized;
    };
    // Replacement is per byte: the surrogate ED A0 80 yields three U+FFFD, not one. In "a\xC3" the
    // valid "a" survives.
    const Case cases[] = {
        {"plain", true, "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true,
         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\x80", false, "\xEF\xBF\xBD"},                                  // stray continuation byte
        {"a\xC3", false, "a\xEF\xBF\xBD"},                                // truncated
        {"\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xED\xA0\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF4\x90\x80\x80", false,
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // > U+10FFFF
        {"\xFF", false, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
        EXPECT_EQ(Utf8::Sanitize(c.text), c.sanitized) << c.text;
    }
}
