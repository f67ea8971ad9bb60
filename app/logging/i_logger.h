#pragma once
#include <exception>
#include <string_view>

#include "app/logging/log_type.h"

namespace Quillmoth::LogUtilities {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(LogType logType, std::string_view message) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

// The short forms as Log with the matching level, the exception as its formatted text: what
// every back end but the null and engine loggers does.
class LoggerBase : public ILogger {
public:
    using ILogger::Log;
    void Log(std::string_view message) override { Log(LogType::Log, message); }
    void LogWarning(std::string_view message) override { Log(LogType::Warning, message); }
    void LogError(std::string_view message) override { Log(LogType::Error, message); }
    void LogException(const std::exception& exception) override;
};

class IFrameCountProvider {
public:
    virtual ~IFrameCountProvider() = default;
    virtual int GetFrameCount() = 0;
};

}  // namespace Quillmoth::LogUtilities
