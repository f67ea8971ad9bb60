/*
 * Each logger here turns a level and a message into one piece of text and sends it to its target:
 * a file of its own, a shared stream or the console. The two stream loggers build the text in a
 * reused buffer, which is why clearing, filling and writing all happen under one lock.
 */
#include "app/logging/file_logger.h"

#include <filesystem>
#include <iostream>

#include "app/files/file_utilities.h"

namespace Quillmoth::LogUtilities {

namespace fs = std::filesystem;
using FileUtilities::FileAccess;
using FileUtilities::FileMode;
using FileUtilities::FileShare;
using FileUtilities::FileStream;

FileLogger::FileLogger(const std::string& outputPath, const std::optional<std::string>& backupPath,
                       IFrameCountProvider* provider)
    : frameCountProvider(provider) {
    // The rename has to come before the open, because CreateNew refuses a path that still exists.
    // On a first run there is nothing to move and any older backup stays.
    if (backupPath && fs::exists(outputPath)) {
        if (fs::exists(*backupPath)) fs::remove(*backupPath);
        fs::rename(outputPath, *backupPath);
    }
    fileOutputStream = std::make_unique<FileStream>(outputPath, FileMode::CreateNew,
                                                    FileAccess::Write, FileShare::Read);
}

FileLogger::~FileLogger() {
    Dispose();
}

void FileLogger::Log(LogType type, std::string_view message) {
    std::lock_guard lock(logLock);
    // After Dispose the stream is null and further messages are dropped silently.
    if (!fileOutputStream) return;
    outputBuilder.Clear();
    std::optional<int> frame;
    // Without a provider the frame stays empty and the preamble shows only the time.
    if (frameCountProvider) frame = frameCountProvider->GetFrameCount();
    LogUtilities::AppendPreamble(outputBuilder, type, LocalDateTime::Now(), frame, " Frame");
    outputBuilder.AppendLine(message);
    FileUtilities::FileUtilities::WriteToStreamNoAlloc(*fileOutputStream, outputBuilder);
    // Flushed after each line, so a message does not wait in the stream for the next one.
    fileOutputStream->Flush();
}

void FileLogger::Dispose() {
    // Taking the same lock as Log lets a line in progress finish before the file closes. A second
    // call, such as the destructor's, resets a null pointer and does nothing.
    std::lock_guard lock(logLock);
    fileOutputStream.reset();
}

SharedFileStreamLogger::SharedFileStreamLogger(std::shared_ptr<FileUtilities::SharedStream> s,
                                               IFrameCountProvider* provider)
    : stream(std::move(s)), frameCountProvider(provider) {}

// Appends to the shared line buffer, so the caller must hold outputLock and have cleared the
// buffer.
void SharedFileStreamLogger::WritePreamble(LogType type) {
    std::optional<int> frame;
    if (frameCountProvider) frame = frameCountProvider->GetFrameCount();
    LogUtilities::AppendPreamble(outputBuilder, type, LocalDateTime::Now(), frame, " Frame:");
}

void SharedFileStreamLogger::Log(LogType type, std::string_view message) {
    std::lock_guard lock(outputLock);
    outputBuilder.Clear();
    WritePreamble(type);
    outputBuilder.AppendLine(message);
    stream->Write(outputBuilder);
}

void SharedFileStreamLogger::Log(LogType type, const StringBuilder& message) {
    // Passes a view of the caller's builder, which must stay unchanged until the call returns.
    Log(type, message.View());
}

void SystemConsoleLogger::Log(LogType type, std::string_view message) {
    bool toError = type == LogType::Error || type == LogType::Exception || type == LogType::Assert;
    std::ostream& out = toError ? std::cerr : std::cout;
    out << LogUtilities::GetLogTypeWithTrailingWhitespace(type) << message << '\n';
    // The newline character alone does not guarantee a flush.
    out.flush();
}

}  // namespace Quillmoth::LogUtilities
