/*
 * Log calls end in engine::Debug here, with the level translated on the way. A service logger puts
 * its prefix before the text and passes it to an EngineLogger of its own, which converts the level
 * and writes. The builder hands out service loggers and remembers the types it has served.
 */
#include "app/logging/engine_logger.h"

#include "app/logging/engine_log_file_writer.h"
#include "engine/core/errors.h"

namespace Quillmoth::LogUtilities {

LogType EngineLogUtilities::GetQuillmothLogType(engine::LogType type) {
    switch (type) {
        case engine::LogType::Log:
            return LogType::Log;
        case engine::LogType::Warning:
            return LogType::Warning;
        case engine::LogType::Error:
            return LogType::Error;
        case engine::LogType::Exception:
            return LogType::Exception;
        case engine::LogType::Assert:
            return LogType::Assert;
    }
    // Reached only by a value that is none of the enumerators above, so an unknown level shows up
    // as an error instead of being lost.
    return LogType::Error;
}

engine::LogType EngineLogUtilities::GetEngineLogType(LogType type) {
    switch (type) {
        case LogType::Log:
            return engine::LogType::Log;
        case LogType::Warning:
            return engine::LogType::Warning;
        case LogType::Error:
            return engine::LogType::Error;
        case LogType::Exception:
            return engine::LogType::Exception;
        case LogType::Assert:
            return engine::LogType::Assert;
    }
    return engine::LogType::Error;
}

std::unique_ptr<IEngineLogFileWriter> EngineLogUtilities::InitEngineLogFileWriter(
    std::shared_ptr<FileUtilities::IFileStreamService> fileStreamService) {
    return EngineLogFileWriter::Init(std::move(fileStreamService));
}

void EngineLogger::Log(LogType type, std::string_view message) {
    engine::Debug::Write(EngineLogUtilities::GetEngineLogType(type), message);
}

// Skips Log and the text formatting of LoggerBase; the engine receives the exception object.
void EngineLogger::LogException(const std::exception& exception) {
    engine::Debug::LogException(exception);
}

EngineServiceLogger::EngineServiceLogger(
    const std::string& name,
    std::shared_ptr<FileUtilities::IFileStreamService> /*fileStreamService*/)
    : logPrefix("[" + name + "] ") {}

// LogException is not overridden in this class, so exceptions also arrive here, already formatted
// as text, and get the prefix too. With the name "Audio", "ready" becomes "[Audio] ready".
void EngineServiceLogger::Log(LogType type, std::string_view message) {
    engineLogger.Log(type, FormatMessage(message));
}

std::string EngineServiceLogger::FormatMessage(std::string_view message) const {
    return logPrefix + std::string(message);
}

EngineServiceLoggerBuilder::EngineServiceLoggerBuilder(
    std::shared_ptr<FileUtilities::IFileStreamService> fileStreamService)
    : persistentDataFileStreamService(std::move(fileStreamService)) {}

std::unique_ptr<EngineServiceLogger> EngineServiceLoggerBuilder::BuildLogger(
    std::type_index type, const std::string& name) {
    std::lock_guard lock(buildLock);
    // Test and registration are one insert under the lock, so two threads asking for the same type
    // cannot both succeed. Entries are not removed: destroying a logger does not free its type for
    // another. The name serves only the prefix and the error text.
    if (!activeLoggers.insert(type).second)
        throw engine::InvalidOperationException("EngineServiceLogger already created for " + name +
                                                "!");
    return std::make_unique<EngineServiceLogger>(name, persistentDataFileStreamService);
}

}  // namespace Quillmoth::LogUtilities
