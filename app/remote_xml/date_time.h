#pragma once
// The date-time values of the remote configuration: a calendar date and a time of day to the
// minute, with no time zone (the file states wall-clock times, read as they are written).
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmoth::Configuration::Remote {

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;

    auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-dd HH:mm".
    std::string ToString() const;

    // Exactly "HH:mm;yy:MM:dd": two digits each, 24-hour clock, no blanks. Two-digit years 00-49
    // are 2000-2049 and 50-99 are 1950-1999. Nothing for any other text or an impossible date.
    static std::optional<DateTime> ParseExact(std::string_view text);
};

}  // namespace Quillmoth::Configuration::Remote
