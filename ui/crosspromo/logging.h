#pragma once
// The library's own small logger: a level threshold, square-bracketed tags, and the engine log
// underneath. Every class of the library writes to one of these, never to the engine directly,
// so a host can silence the whole library with one setting.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Quillmoth::Crosspromo::Logging {

enum class LoggingLevel { Critical = 0, Error = 1, Warning = 2, Info = 3, Debug = 4, None = 5 };

// "Critical" ... "Debug"; "None" for None.
std::string_view LevelName(LoggingLevel level);

class ILogger {
public:
    virtual ~ILogger() = default;
    // `context` is the engine object the engine log links the line to, if any.
    virtual void Log(LoggingLevel level, const std::string& message,
                     const engine::Object* context = nullptr) = 0;
    virtual void LogException(const std::exception& exception,
                              const engine::Object* context = nullptr) = 0;
    virtual void LogCriticalException(const std::exception& exception,
                                      const engine::Object* context = nullptr) = 0;
    virtual LoggingLevel Level() const = 0;
};

using LoggerPtr = std::shared_ptr<ILogger>;

// Writes "[Level]message": Critical and Error as engine errors, Warning as a warning, Info and
// Debug as information lines; nothing above its level.
class EngineLogger final : public ILogger {
public:
    explicit EngineLogger(LoggingLevel level) : loggingLevel(level) {}
    void Log(LoggingLevel level, const std::string& message,
             const engine::Object* context = nullptr) override;
    void LogException(const std::exception& exception,
                      const engine::Object* context = nullptr) override;
    void LogCriticalException(const std::exception& exception,
                              const engine::Object* context = nullptr) override;
    LoggingLevel Level() const override { return loggingLevel; }

private:
    LoggingLevel loggingLevel;
};

class NullLogger final : public ILogger {
public:
    void Log(LoggingLevel, const std::string&, const engine::Object* = nullptr) override {}
    void LogException(const std::exception&, const engine::Object* = nullptr) override {}
    void LogCriticalException(const std::exception&, const engine::Object* = nullptr) override {}
    LoggingLevel Level() const override { return LoggingLevel::None; }
};

// Puts "[tag]" before each message and hands it on.
class LoggerTagDecoratorLogger final : public ILogger {
public:
    LoggerTagDecoratorLogger(LoggerPtr decoratee, std::string tag)
        : decoratee(std::move(decoratee)), tag(std::move(tag)) {}
    void Log(LoggingLevel level, const std::string& message,
             const engine::Object* context = nullptr) override;
    void LogException(const std::exception& exception,
                      const engine::Object* context = nullptr) override;
    void LogCriticalException(const std::exception& exception,
                              const engine::Object* context = nullptr) override;
    LoggingLevel Level() const override { return decoratee->Level(); }

private:
    LoggerPtr decoratee;
    std::string tag;
};

struct ILoggerExtensionsLogger {
    static void LogCritical(ILogger& logger, const std::string& message,
                            const engine::Object* context = nullptr);
    static void LogError(ILogger& logger, const std::string& message,
                         const engine::Object* context = nullptr);
    static void LogWarning(ILogger& logger, const std::string& message,
                           const engine::Object* context = nullptr);
    static void LogInfo(ILogger& logger, const std::string& message,
                        const engine::Object* context = nullptr);
    static void LogDebug(ILogger& logger, const std::string& message,
                         const engine::Object* context = nullptr);
    // The logger itself when it is silent (level None), else a tag decorator around it.
    static LoggerPtr AddTag(const LoggerPtr& logger, const std::string& tag);
};

}  // namespace Quillmoth::Crosspromo::Logging
