#pragma once
// Copies every engine log message, from any thread, into two files below the data folder: a
// compact file with one line per message and a full file that adds each stack trace; the
// previous run's files are kept as "_previous" backups. Logging costs one locked append; the
// files are written once per frame from a worker thread through shared streams.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/files/i_file_stream_service.h"
#include "app/logging/log_type.h"
#include "app/logging/log_utilities.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

namespace Quillmoth::LogUtilities {

class IEngineLogFileWriter {
public:
    virtual ~IEngineLogFileWriter() = default;
    virtual std::string OutputDirectory() const = 0;
    virtual std::shared_ptr<FileUtilities::SharedStream> FullLogsStream() const = 0;
    virtual std::shared_ptr<FileUtilities::SharedStream> CompactLogsStream() const = 0;
};

class NullFileLogger final : public IEngineLogFileWriter {
public:
    std::string OutputDirectory() const override { return {}; }
    std::shared_ptr<FileUtilities::SharedStream> FullLogsStream() const override { return nullptr; }
    std::shared_ptr<FileUtilities::SharedStream> CompactLogsStream() const override {
        return nullptr;
    }
};

struct LogMessage {
    std::string Message;
    std::string StackTrace;
    ::Quillmoth::LogUtilities::LogType LogType = ::Quillmoth::LogUtilities::LogType::Log;
    LocalDateTime Time;
};

class EngineLogFileWriter final : public engine::GameBehaviour, public IEngineLogFileWriter {
    ENGINE_OBJECT(EngineLogFileWriter, engine::GameBehaviour)
public:
    static constexpr const char* OutputRoot = "Quillmoth/Logs";
    static constexpr const char* FullLogsPath = "Quillmoth/Logs/LogsFull.txt";
    static constexpr const char* FullLogsBackupPath = "Quillmoth/Logs/LogsFull_previous.txt";
    static constexpr const char* CompactLogsPath = "Quillmoth/Logs/LogsCompact.txt";
    static constexpr const char* CompactLogsBackupPath = "Quillmoth/Logs/LogsCompact_previous.txt";

    // Subscribes the collector to the engine log (every thread). Once; later calls do nothing.
    static void EarlyInit();
    static void LogMessageReceived(const std::string& message, const std::string& stackTrace,
                                   engine::LogType type);
    // Messages collected and not yet written, oldest first (a copy).
    static std::vector<LogMessage> BufferedMessages();
    // A null writer: nothing in the app starts a real one.
    static std::unique_ptr<IEngineLogFileWriter> Init(
        std::shared_ptr<FileUtilities::IFileStreamService> fileStreamService);

    // The service Begin takes the streams from; without one it uses the persistent-data service.
    void SetFileStreamService(std::shared_ptr<FileUtilities::IFileStreamService> service);
    // Moves the old files to the backups, opens both streams, writes the header and starts the
    // per-frame writing.
    void Begin();

    std::string OutputDirectory() const override { return OutputRoot; }
    std::shared_ptr<FileUtilities::SharedStream> FullLogsStream() const override;
    std::shared_ptr<FileUtilities::SharedStream> CompactLogsStream() const override;

    // The header both files start with.
    static std::string Header();

protected:
    void OnDestroy() override;

private:
    // What the writing routine shares with the component, so the routine can finish its pass
    // and release the streams after the component is gone.
    struct State;

    static engine::Task<> UpdateRoutine(std::shared_ptr<State> state);
    static std::mutex& LogLock();
    static std::vector<LogMessage>& MessageBuffer();

    std::shared_ptr<State> state_;
    std::shared_ptr<FileUtilities::IFileStreamService> fileStreamService;
};

}  // namespace Quillmoth::LogUtilities
