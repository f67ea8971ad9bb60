#pragma once
// Back ends of the logging library that use no engine facility. FileLogger and
// SharedFileStreamLogger may be called from any thread: each serialises its lines under its own
// lock and reuses one line buffer.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/files/file_stream.h"
#include "app/files/shared_stream.h"
#include "app/logging/i_logger.h"
#include "app/logging/log_utilities.h"

namespace Quillmoth::LogUtilities {

// Lines "Error     [09:05:07:042 Frame12] message" in a file of its own.
class FileLogger final : public LoggerBase {
public:
    // With a backup path, an existing output file first becomes the backup (replacing an older
    // one). The output file is then created new; when it still exists that fails with
    // FileUtilities::IOException.
    FileLogger(const std::string& outputPath,
               const std::optional<std::string>& backupPath = std::nullopt,
               IFrameCountProvider* frameCountProvider = nullptr);
    ~FileLogger() override;

    using LoggerBase::Log;
    void Log(LogType type, std::string_view message) override;
    void Dispose();

private:
    IFrameCountProvider* frameCountProvider;
    std::mutex logLock;
    std::unique_ptr<FileUtilities::FileStream> fileOutputStream;
    StringBuilder outputBuilder;
};

// The same lines, with " Frame:" before the number, on a shared stream.
class SharedFileStreamLogger final : public LoggerBase {
public:
    SharedFileStreamLogger(std::shared_ptr<FileUtilities::SharedStream> stream,
                           IFrameCountProvider* frameCountProvider = nullptr);

    using LoggerBase::Log;
    void Log(LogType type, std::string_view message) override;
    void Log(LogType type, const StringBuilder& message);

private:
    void WritePreamble(LogType type);

    std::shared_ptr<FileUtilities::SharedStream> stream;
    IFrameCountProvider* frameCountProvider;
    StringBuilder outputBuilder;
    std::mutex outputLock;
};

// Level text and message, one line: Log and Warning on standard output, the rest on standard
// error.
class SystemConsoleLogger final : public LoggerBase {
public:
    using LoggerBase::Log;
    void Log(LogType type, std::string_view message) override;
};

class NullLogger final : public ILogger {
public:
    void Log(LogType, std::string_view) override {}
    void Log(std::string_view) override {}
    void LogWarning(std::string_view) override {}
    void LogError(std::string_view) override {}
    void LogException(const std::exception&) override {}
};

}  // namespace Quillmoth::LogUtilities
