/*
 * Filters messages by level and writes them to the engine log. The static helpers fix the level
 * and call Log on the logger they are given; a tag decorator prefixes the message and forwards it;
 * EngineLogger, at the end of such a chain, compares the level with its threshold, adds the
 * level's name and picks the engine's error, warning or plain output. Exceptions pass through the
 * decorators without tags.
 */
#include "ui/crosspromo/logging.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Quillmoth::Crosspromo::Logging {

std::string_view LevelName(LoggingLevel level) {
    switch (level) {
        case LoggingLevel::Critical:
            return "Critical";
        case LoggingLevel::Error:
            return "Error";
        case LoggingLevel::Warning:
            return "Warning";
        case LoggingLevel::Info:
            return "Info";
        case LoggingLevel::Debug:
            return "Debug";
        case LoggingLevel::None:
            break;
    }
    return "None";
}

void EngineLogger::Log(LoggingLevel level, const std::string& message,
                       const engine::Object* context) {
    // A higher number is a more talkative level: at threshold Warning (2), an Error (1) is written
    // and an Info (3) is dropped.
    if (level > loggingLevel || level == LoggingLevel::None) return;
    // The message goes in as an argument, not as part of the format string, so braces in it are
    // printed as they are.
    std::string line = fmt::format("[{0}]{1}", LevelName(level), message);
    switch (level) {
        case LoggingLevel::Critical:
        case LoggingLevel::Error:
            engine::Debug::LogError(line, context);
            break;
        case LoggingLevel::Warning:
            engine::Debug::LogWarning(line, context);
            break;
        default:
            engine::Debug::Log(line, context);
            break;
    }
}

void EngineLogger::LogException(const std::exception& exception, const engine::Object* context) {
    // An exception counts as Error here, so a threshold of Critical (0) drops it; the upper bound
    // shuts out None (5).
    if (loggingLevel >= LoggingLevel::Error && loggingLevel <= LoggingLevel::Debug)
        engine::Debug::LogException(exception, context);
}

void EngineLogger::LogCriticalException(const std::exception& exception,
                                        const engine::Object* context) {
    // A threshold of Critical passes here too; only None is silent.
    if (loggingLevel <= LoggingLevel::Debug) engine::Debug::LogException(exception, context);
}

void LoggerTagDecoratorLogger::Log(LoggingLevel level, const std::string& message,
                                   const engine::Object* context) {
    // The outer decorator runs first, so its tag ends up innermost: adding tag "A" and then "B"
    // turns "m" into "[A][B]m".
    decoratee->Log(level, "[" + tag + "]" + message, context);
}

void LoggerTagDecoratorLogger::LogException(const std::exception& exception,
                                            const engine::Object* context) {
    decoratee->LogException(exception, context);
}

void LoggerTagDecoratorLogger::LogCriticalException(const std::exception& exception,
                                                    const engine::Object* context) {
    decoratee->LogCriticalException(exception, context);
}

void ILoggerExtensionsLogger::LogCritical(ILogger& logger, const std::string& message,
                                          const engine::Object* context) {
    logger.Log(LoggingLevel::Critical, message, context);
}
void ILoggerExtensionsLogger::LogError(ILogger& logger, const std::string& message,
                                       const engine::Object* context) {
    logger.Log(LoggingLevel::Error, message, context);
}
void ILoggerExtensionsLogger::LogWarning(ILogger& logger, const std::string& message,
                                         const engine::Object* context) {
    logger.Log(LoggingLevel::Warning, message, context);
}
void ILoggerExtensionsLogger::LogInfo(ILogger& logger, const std::string& message,
                                      const engine::Object* context) {
    logger.Log(LoggingLevel::Info, message, context);
}
void ILoggerExtensionsLogger::LogDebug(ILogger& logger, const std::string& message,
                                       const engine::Object* context) {
    logger.Log(LoggingLevel::Debug, message, context);
}

LoggerPtr ILoggerExtensionsLogger::AddTag(const LoggerPtr& logger, const std::string& tag) {
    // A null logger comes back as null instead of being wrapped, because the decorator uses its
    // decoratee without a check. The level is read once, when the tag is added.
    if (!logger || logger->Level() == LoggingLevel::None) return logger;
    return std::make_shared<LoggerTagDecoratorLogger>(logger, tag);
}

}  // namespace Quillmoth::Crosspromo::Logging
