#pragma once
// The game code's one logging facade. Every call reaches the engine log unchanged: no prefix,
// filter, buffer or timestamp is added here (callers put "[Class::Method]" in front themselves).
// `message` is text, an exception (logged as "type: message", as exception entries read), or any
// value fmt can format (logged as its text form).
#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/log/log.h"

namespace Core::Util::GDebug {

template <class M>
concept Loggable = std::is_convertible_v<const M&, std::string_view> ||
    std::is_base_of_v<std::exception, M> || fmt::is_formattable<M>::value;

class GDebug {
public:
    // Names of the build switches; `Log` is the one that depends on ENABLE_LOG. The shipped
    // build defines it, and so does this one: `Log` writes.
    static constexpr std::string_view DEBUG_SYMBOL = "DEBUG";
    static constexpr std::string_view LOGGER_SYMBOL = "ENABLE_LOG";

    template <Loggable M>
    static void LogInfo(const M& message, const engine::Object* context = nullptr) {
        engine::Debug::Log(Text(message), context);
    }
    template <Loggable M>
    static void Log(const M& message, const engine::Object* context = nullptr) {
        engine::Debug::Log(Text(message), context);
    }
    template <Loggable M>
    static void LogWarning(const M& message, const engine::Object* context = nullptr) {
        engine::Debug::LogWarning(Text(message), context);
    }
    template <Loggable M>
    static void LogError(const M& message, const engine::Object* context = nullptr) {
        engine::Debug::LogError(Text(message), context);
    }
    // Logged with the exception's type and message.
    static void LogException(const std::exception& exception,
                             const engine::Object* context = nullptr) {
        engine::Debug::LogException(exception, context);
    }

private:
    template <class M>
    static std::string Text(const M& message) {
        if constexpr (std::is_convertible_v<const M&, std::string_view>)
            return std::string(std::string_view(message));
        else if constexpr (std::is_base_of_v<std::exception, M>)
            return engine::DescribeException(message);
        else
            return fmt::format("{}", message);
    }
};

}  // namespace Core::Util::GDebug
