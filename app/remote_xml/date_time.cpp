/*
 * Converts between date-time values and their text, refusing input that breaks the pattern or
 * names an impossible date.
 */
#include "app/remote_xml/date_time.h"

#include <fmt/format.h>

#include <chrono>

namespace Quillmoth::Configuration::Remote {

namespace {

// The two digits at `at`, or -1.
int TwoDigits(std::string_view text, std::size_t at) {
    // The caller must make sure that at + 1 is inside the text; ParseExact does so with its length
    // check.
    char tens = text[at], ones = text[at + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
    return (tens - '0') * 10 + (ones - '0');
}

}  // namespace

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", year, month, day, hour, minute);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text) {
    static constexpr std::string_view pattern = "HH:mm;yy:MM:dd";
    // Must come first, since the fixed positions read below rely on the full 14 characters.
    if (text.size() != pattern.size()) return std::nullopt;
    for (std::size_t separator : {2u, 5u, 8u, 11u})
        if (text[separator] != pattern[separator]) return std::nullopt;
    int hour = TwoDigits(text, 0), minute = TwoDigits(text, 3), year = TwoDigits(text, 6),
        month = TwoDigits(text, 9), day = TwoDigits(text, 12);
    if (hour < 0 || minute < 0 || year < 0 || month < 0 || day < 0) return std::nullopt;
    if (hour > 23 || minute > 59) return std::nullopt;
    // So 7 becomes 2007 and 73 becomes 1973.
    year += year <= 49 ? 2000 : 1900;
    std::chrono::year_month_day date{std::chrono::year{year},
                                     std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}};
    // Refuses month 0 or 13 and days past the month's end: "08:00;24:02:29" passes, but the same
    // day in year 23 does not.
    if (!date.ok()) return std::nullopt;
    return DateTime{year, month, day, hour, minute};
}

}  // namespace Quillmoth::Configuration::Remote
