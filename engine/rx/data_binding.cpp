/*
 * Builds the converters between text and numbers, dates and time spans. Each is a pair of lambdas:
 * the first formats a value as text, the second parses text back. Failed parsing gives zero or the
 * epoch instead of an error, so a binding writes that value unless a filter drops it, and it looks
 * the same as text that really says zero.
 */
#include "engine/rx/data_binding.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/ascii.h"

namespace engine::rx {

namespace {

template <class T>
T ParseOrZero(const std::string& text) {
    std::string_view t = Ascii::Trim(text);
    if constexpr (std::is_integral_v<T>) {
        return Ascii::ParseInt<T>(t, Ascii::Plus::Accepted).value_or(T{0});
    } else {
        // from_chars accepts a leading minus but no plus, so the plus is taken off here.
        if (t.starts_with('+')) t.remove_prefix(1);
        T value{};
        auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
        // The whole text must be used up: 1.5x stops at the x and gives 0, as does a number
        // outside T's range.
        return error == std::errc() && end == t.data() + t.size() ? value : T{0};
    }
}

template <class T>
Converter<std::string, T> Numeric() {
    // For floating point, {} writes the shortest text that parses back to the same value.
    return {[](const T& v) { return fmt::format("{}", v); },
            [](const std::string& s) { return ParseOrZero<T>(s); }};
}

}  // namespace

Converter<std::string, int> TextToInt() {
    return Numeric<int>();
}
Converter<std::string, float> TextToFloat() {
    return Numeric<float>();
}
Converter<std::string, double> TextToDouble() {
    return Numeric<double>();
}

Converter<std::string, DateTime> TextToDate(std::string format) {
    return {[format](const DateTime& t) {
                std::time_t seconds = std::chrono::system_clock::to_time_t(t);
                std::tm utc{};
                char text[256];
                if (!gmtime_r(&seconds, &utc)) return std::string();
                // strftime returns 0 when the result and its terminator do not fit the buffer, so
                // text that is too long comes out empty.
                std::size_t n = std::strftime(text, sizeof text, format.c_str(), &utc);
                return std::string(text, n);
            },
            [format](const std::string& s) {
                std::tm utc{};
                std::istringstream in(s);
                in >> std::get_time(&utc, format.c_str());
                if (in.fail()) return DateTime{};
                // timegm reads the fields as UTC, matching gmtime_r above; mktime would shift the
                // result by the local time zone.
                return std::chrono::system_clock::from_time_t(timegm(&utc));
            }};
}

Converter<std::string, TimeSpan> TextToTimeSpan() {
    return {[](const TimeSpan& span) {
                std::int64_t ticks = span.count();
                std::string sign = ticks < 0 ? "-" : "";
                // The magnitude, so the most negative span cannot overflow.
                auto magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks)
                                           : static_cast<std::uint64_t>(ticks);
                // One second is 10000000 ticks. For 900615000000 ticks the fraction is 5000000 and
                // the seconds are 90061, which prints as 1.01:01:01.5000000.
                std::uint64_t fraction = magnitude % 10000000;
                std::uint64_t seconds = magnitude / 10000000;
                std::uint64_t days = seconds / 86400;
                std::string out = sign + (days ? fmt::format("{}.", days) : std::string()) +
                                  fmt::format("{:02}:{:02}:{:02}", seconds % 86400 / 3600,
                                              seconds % 3600 / 60, seconds % 60);
                if (fraction) out += fmt::format(".{:07}", fraction);
                return out;
            },
            [](const std::string& s) {
                // [-][d.]hh:mm:ss[.fffffff]
                std::string_view t = Ascii::Trim(s);
                bool negative = t.starts_with('-');
                if (negative) t.remove_prefix(1);
                std::int64_t days = 0;
                auto colon = t.find(':');
                auto dot = t.find('.');
                // A dot before the first colon ends the day count; a later one starts the
                // fraction. Without a colon the dot still counts as the day separator, and the
                // loop below rejects the text.
                if (dot != std::string_view::npos && dot < colon) {
                    auto d = Ascii::ParseInt<std::int64_t>(t.substr(0, dot));
                    if (!d || *d >= 10675199) return TimeSpan{};  // keeps the ticks inside 64 bits
                    days = *d;
                    t.remove_prefix(dot + 1);
                }
                std::int64_t parts[3] = {};
                // Cuts hours, minutes and seconds off the front in turn, leaving only the fraction
                // digits in t. The text may end after the seconds but not earlier.
                for (int i = 0; i < 3; ++i) {
                    auto end = t.find(i < 2 ? ':' : '.');
                    auto v = Ascii::ParseInt<std::int64_t>(t.substr(0, end));
                    if (!v || *v < 0 || *v >= (i == 0 ? 24 : 60)) return TimeSpan{};
                    parts[i] = *v;
                    if (i < 2 && end == std::string_view::npos) return TimeSpan{};
                    t = end == std::string_view::npos ? std::string_view() : t.substr(end + 1);
                }
                std::int64_t fraction = 0;
                if (!t.empty()) {
                    if (t.size() > 7) return TimeSpan{};
                    auto f = Ascii::ParseInt<std::int64_t>(t);
                    if (!f || *f < 0) return TimeSpan{};
                    fraction = *f;
                    // Scales the digits to ticks: a fraction of .5 is read as 5 and multiplied by
                    // ten six times, giving 5000000.
                    for (std::size_t i = t.size(); i < 7; ++i) fraction *= 10;
                }
                std::int64_t ticks =
                    ((days * 86400 + parts[0] * 3600 + parts[1] * 60 + parts[2]) * 10000000) +
                    fraction;
                return TimeSpan{negative ? -ticks : ticks};
            }};
}

}  // namespace engine::rx
