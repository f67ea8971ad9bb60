/*
 * Keeps a text file of the engine's log: a listener formats each entry, opens the file if it is
 * closed, then writes and flushes the line. A failed open or write leaves the stream closed, and
 * the next message tries again.
 */
#include "app/bugreport/file_system_log.h"

#include <fmt/format.h>

#include <ctime>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/events/subscribe.h"
#include "engine/threading/main_thread.h"

namespace Quillmoth::FileSystem {

using FileUtilities::FileAccess;
using FileUtilities::FileMode;
using FileUtilities::FileShare;
using FileUtilities::FileStream;

namespace {

std::string LongTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64];
    // The fallback text is used when the time cannot be converted or its locale form does not fit
    // the buffer.
    if (!::localtime_r(&now, &local) || std::strftime(text, sizeof text, "%X", &local) == 0)
        return "--:--:-- tt";
    return text;
}

}  // namespace

// The upload service reads the log from this same path.
std::string FileSystemLog::Path() {
    return engine::Application::persistentDataPath() + "/Log.txt";
}

const char* FileSystemLog::LevelWord(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return "ERROR";
        case engine::LogType::Assert:
            return "ASSERT";
        case engine::LogType::Warning:
            return "WARNING";
        case engine::LogType::Exception:
            return "EXCEPTION";
        default:
            return "INFO";
    }
}

void FileSystemLog::OnInitialize() {
    // Both lambdas hold this object, so OnDestroy has to reset the two subscriptions.
    logListener = engine::Subscribe(&engine::Debug::AddListener, &engine::Debug::RemoveListener,
                                    [this](const engine::LogEntry& entry) { OnLogMessage(entry); });
    quitting = engine::Subscribe(&engine::Application::AddQuitting,
                                 &engine::Application::RemoveQuitting, [this] { OnQuitting(); });
    OpenFile();
}

void FileSystemLog::OpenFile() {
    if (streamWriter) return;
    try {
        // Append keeps the earlier lines when the file is reopened after DisposeFileStream.
        streamWriter = std::make_unique<FileStream>(Path(), FileMode::Append, FileAccess::Write,
                                                    FileShare::Read);
    } catch (const std::exception&) {
        // No log file this time; the next message tries again. Nothing is logged from here: this
        // runs inside the engine log's own call.
        streamWriter.reset();
    }
}

void FileSystemLog::OnLogMessage(const engine::LogEntry& entry) {
    // The engine's main-thread log event: messages of other threads are not this log's.
    if (!engine::MainThread::IsMainThread()) return;
    OpenFile();
    if (!streamWriter) return;
    try {
        std::string line =
            fmt::format("{0} [{1}] - {2}\n", LongTimeNow(), LevelWord(entry.type), entry.message);
        // Only exceptions get their stack trace, on the lines below the message.
        if (entry.type == engine::LogType::Exception) line += entry.stackTrace + "\n";
        streamWriter->Write(line);
        // Flushed per message, so lines do not wait in the stream's buffer if the app dies.
        streamWriter->Flush();
    } catch (const std::exception&) {
        streamWriter.reset();
    }
}

void FileSystemLog::DisposeFileStream() {
    streamWriter.reset();
}

void FileSystemLog::OnQuitting() {
    // The stream is closed before its file is deleted. The error_code overload keeps a missing
    // file from throwing during quit.
    DisposeFileStream();
    std::error_code ignored;
    std::filesystem::remove(Path(), ignored);
}

void FileSystemLog::OnDestroy() {
    // The listener goes first; a message arriving after the close would open the file again.
    logListener.Reset();
    quitting.Reset();
    DisposeFileStream();
    Singleton::OnDestroy();
}

}  // namespace Quillmoth::FileSystem

ENGINE_REGISTER(Quillmoth::FileSystem::FileSystemLog,
                Quillmoth::Core::Singleton<Quillmoth::FileSystem::FileSystemLog>,
                "Quillmoth.FileSystem.FileSystemLog")
