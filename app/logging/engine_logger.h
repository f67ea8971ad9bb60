#pragma once
// The logging library's engine layer: loggers that write to the engine log, and the level
// conversion between the library and the engine.
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <typeindex>

#include "app/files/i_file_stream_service.h"
#include "app/logging/i_logger.h"
#include "core/util/type_name.h"
#include "engine/log/log.h"

namespace Quillmoth::LogUtilities {

class IEngineLogFileWriter;

class EngineLogUtilities {
public:
    // By name; any other value gives Error.
    static LogType GetQuillmothLogType(engine::LogType type);
    static engine::LogType GetEngineLogType(LogType type);

    template <class T>
    static std::unique_ptr<class EngineServiceLogger> CreateServiceLogger(
        std::shared_ptr<FileUtilities::IFileStreamService> fileStreamService);

    // The engine log-file writer's factory: a null writer (see EngineLogFileWriter::Init).
    static std::unique_ptr<IEngineLogFileWriter> InitEngineLogFileWriter(
        std::shared_ptr<FileUtilities::IFileStreamService> fileStreamService);
};

// The message unchanged at the engine level of the same name; an exception goes to the engine's
// exception entry itself.
class EngineLogger final : public LoggerBase {
public:
    using LoggerBase::Log;
    void Log(LogType type, std::string_view message) override;
    void LogException(const std::exception& exception) override;
};

// Engine log lines prefixed "[name] ". No file is attached to it.
class EngineServiceLogger final : public LoggerBase {
public:
    EngineServiceLogger(const std::string& name,
                        std::shared_ptr<FileUtilities::IFileStreamService> fileStreamService);

    using LoggerBase::Log;
    void Log(LogType type, std::string_view message) override;
    std::string FormatMessage(std::string_view message) const;
    void Dispose() {}

private:
    std::string logPrefix;
    EngineLogger engineLogger;
};

class IEngineServiceLoggerBuilder {
public:
    virtual ~IEngineServiceLoggerBuilder() = default;
    template <class T>
    std::unique_ptr<EngineServiceLogger> Build() {
        return BuildLogger(typeid(T), std::string(Core::SimpleTypeName(Core::TypeName<T>())));
    }

protected:
    virtual std::unique_ptr<EngineServiceLogger> BuildLogger(std::type_index type,
                                                             const std::string& name) = 0;
};

// One logger per type: a second Build for a type throws engine::InvalidOperationException
// "EngineServiceLogger already created for <name>!".
class EngineServiceLoggerBuilder final : public IEngineServiceLoggerBuilder {
public:
    explicit EngineServiceLoggerBuilder(
        std::shared_ptr<FileUtilities::IFileStreamService> fileStreamService);

protected:
    std::unique_ptr<EngineServiceLogger> BuildLogger(std::type_index type,
                                                     const std::string& name) override;

private:
    std::mutex buildLock;
    std::set<std::type_index> activeLoggers;
    std::shared_ptr<FileUtilities::IFileStreamService> persistentDataFileStreamService;
};

template <class T>
std::unique_ptr<EngineServiceLogger> EngineLogUtilities::CreateServiceLogger(
    std::shared_ptr<FileUtilities::IFileStreamService> fileStreamService) {
    return std::make_unique<EngineServiceLogger>(
        std::string(Core::SimpleTypeName(Core::TypeName<T>())), std::move(fileStreamService));
}

}  // namespace Quillmoth::LogUtilities
