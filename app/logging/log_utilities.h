#pragma once
// The line layout the loggers and the engine log-file writer share:
//     "Warning   [09:05:07:042 Frame:12] message"
#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "app/files/file_utilities.h"
#include "app/logging/log_type.h"

namespace Quillmoth::LogUtilities {

using FileUtilities::StringBuilder;

// A local wall-clock time of day.
struct LocalDateTime {
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static LocalDateTime Now();
    static LocalDateTime From(std::chrono::system_clock::time_point time);
};

class LogUtilities {
public:
    // The level's name left-aligned in 9 characters and one space: always 10 characters. An
    // unknown value reads as Error.
    static std::string_view GetLogTypeWithTrailingWhitespace(LogType type);
    // "{0} - {1}": the exception's full type name and its message.
    static std::string FormatException(const std::exception& exception);
    // HH:MM:SS:mmm, 24-hour clock.
    static void AppendDateTime(StringBuilder& builder, const LocalDateTime& time);
    static void AppendDateTimeNow(StringBuilder& builder);

    // Level text, "[", the time, then (with a frame number) `frameTag` and the number, then "] ".
    static void AppendPreamble(StringBuilder& builder, LogType type, const LocalDateTime& time,
                               std::optional<int> frame, std::string_view frameTag);
};

}  // namespace Quillmoth::LogUtilities
