#pragma once
#include <string>
#include <string_view>

class StringExtensions {
public:
    // The first e-mail address in the text, or "" when there is none.
    static std::string ExtractEmail(std::string_view text);
};
