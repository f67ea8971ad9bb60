#pragma once
// Copies every engine log message of the main thread into "Log.txt" in the data folder, one
// flushed line each, and deletes the file when the app quits, so each run starts a fresh file.
#include <memory>
#include <string>

#include "app/files/file_stream.h"
#include "core/services/singleton.h"
#include "engine/events/subscription.h"
#include "engine/log/log.h"

namespace Quillmoth::FileSystem {

class FileSystemLog : public Core::Singleton<FileSystemLog> {
    ENGINE_OBJECT(FileSystemLog, Core::Singleton<FileSystemLog>)
public:
    static std::string Path();

    // Closes the file; the next message reopens it for appending.
    void DisposeFileStream();
    bool IsOpen() const { return streamWriter != nullptr; }

    // The level word of a line: "ERROR", "ASSERT", "WARNING", "EXCEPTION", else "INFO".
    static const char* LevelWord(engine::LogType type);

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void OpenFile();
    void OnLogMessage(const engine::LogEntry& entry);
    void OnQuitting();

    std::unique_ptr<FileUtilities::FileStream> streamWriter;
    engine::Subscription logListener;
    engine::Subscription quitting;
};

}  // namespace Quillmoth::FileSystem
