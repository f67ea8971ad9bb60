/*
 * Builds the text parts that log lines share: padded level, time of day, optional frame number and
 * exception text. AppendPreamble joins the first three in a caller's builder, formatting the
 * numbers in small stack arrays.
 */
#include "app/logging/log_utilities.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <typeinfo>

#include "app/logging/i_logger.h"
#include "core/util/type_name.h"

namespace Quillmoth::LogUtilities {

LocalDateTime LocalDateTime::From(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    // localtime_r fills this local struct, so concurrent callers do not share a result.
    std::tm local{};
    ::localtime_r(&seconds, &local);
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() %
        1000;
    // The remainder is negative for times before the epoch: -1 ms becomes 999.
    if (ms < 0) ms += 1000;
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms)};
}

LocalDateTime LocalDateTime::Now() {
    return From(std::chrono::system_clock::now());
}

std::string_view LogUtilities::GetLogTypeWithTrailingWhitespace(LogType type) {
    // Built once, read only afterwards.
    static const std::array<std::string, 5> table = [] {
        constexpr std::array<std::string_view, 5> names = {"Log", "Warning", "Error", "Exception",
                                                           "Assert"};
        // The longest name, "Exception", sets the width to 9; with the trailing space each entry
        // has 10 characters, so the brackets line up.
        std::size_t width = 0;
        for (auto n : names) width = std::max(width, n.size());
        std::array<std::string, 5> t;
        for (std::size_t i = 0; i < names.size(); ++i)
            t[i] = fmt::format("{0:<{1}} ", names[i], width);
        return t;
    }();
    auto index = static_cast<std::size_t>(type);
    // The returned view points into the static table and stays valid. An out-of-range level reads
    // as Error; a negative one turns into a huge index and is caught by the same test.
    return index < table.size() ? table[index] : table[static_cast<std::size_t>(LogType::Error)];
}

std::string LogUtilities::FormatException(const std::exception& exception) {
    return fmt::format("{0} - {1}", Core::TypeNameOf(typeid(exception)), exception.what());
}

void LogUtilities::AppendDateTime(StringBuilder& builder, const LocalDateTime& time) {
    // "09:05:07:042" takes 12 of the 16 characters. The size returned by format_to_n is the
    // untruncated length, so the array must be large enough for the view below.
    std::array<char, 16> text;
    auto end = fmt::format_to_n(text.data(), text.size(), "{:02}:{:02}:{:02}:{:03}", time.hour,
                                time.minute, time.second, time.millisecond);
    builder.Append(std::string_view(text.data(), end.size));
}

void LogUtilities::AppendDateTimeNow(StringBuilder& builder) {
    AppendDateTime(builder, LocalDateTime::Now());
}

// Without a frame the result is like "Log       [09:05:07:042] "; the tag is written only together
// with a number.
void LogUtilities::AppendPreamble(StringBuilder& builder, LogType type, const LocalDateTime& time,
                                  std::optional<int> frame, std::string_view frameTag) {
    builder.Append(GetLogTypeWithTrailingWhitespace(type)).Append('[');
    AppendDateTime(builder, time);
    if (frame) {
        // The longest int, -2147483648, needs 11 characters.
        std::array<char, 16> digits;
        auto end = fmt::format_to_n(digits.data(), digits.size(), "{}", *frame);
        builder.Append(frameTag).Append(std::string_view(digits.data(), end.size));
    }
    builder.Append("] ");
}

void LoggerBase::LogException(const std::exception& exception) {
    // Log is virtual, so the text reaches the derived logger's own output.
    Log(LogType::Exception, LogUtilities::FormatException(exception));
}

}  // namespace Quillmoth::LogUtilities
