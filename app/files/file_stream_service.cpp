#include "app/files/file_stream_service.h"

#include <filesystem>
#include <stdexcept>

namespace Quillmoth::FileUtilities {

namespace fs = std::filesystem;

FileStreamService::FileStreamService(std::string root) : rootDirectory(std::move(root)) {}

// Streams still handed out are closed with the service.
FileStreamService::~FileStreamService() {
    std::lock_guard lock(collectionLock);
    for (auto& [path, stream] : activeFileStreams) stream->Dispose();
}

std::string FileStreamService::FullPath(const std::string& path) const {
    return fs::absolute(fs::path(rootDirectory) / path).lexically_normal().string();
}

bool FileStreamService::TryGetFileStream(const std::string& path,
                                         std::shared_ptr<SharedStream>& sharedStream,
                                         SharedStreamMode mode) {
    std::lock_guard lock(collectionLock);
    const std::string full = FullPath(path);
    if (auto it = activeFileStreams.find(full); it != activeFileStreams.end()) {
        sharedStream = it->second;
        ++activeReferences[it->second.get()];
        return true;
    }
    std::error_code error;
    fs::path parent = fs::path(full).parent_path();
    if (!parent.empty()) fs::create_directories(parent, error);
    if (error)
        throw IOException("Could not create the folder '" + parent.string() +
                          "': " + error.message());
    FileMode fileMode = mode == SharedStreamMode::Append ? FileMode::Append : FileMode::Create;
    auto file =
        std::make_unique<FileStream>(full, fileMode, FileAccess::ReadWrite, FileShare::Read);
    auto stream = std::make_shared<SharedStream>(std::move(file));
    activeFileStreams.emplace(full, stream);
    activeReferences[stream.get()] = 1;
    sharedStream = std::move(stream);
    return true;
}

void FileStreamService::ReleaseFileStream(const std::shared_ptr<SharedStream>& stream) {
    std::lock_guard lock(collectionLock);
    auto count = activeReferences.find(stream.get());
    if (!stream || count == activeReferences.end())
        throw std::invalid_argument("The stream is not held by this file stream service.");
    if (--count->second >= 1) return;
    activeReferences.erase(count);
    for (auto it = activeFileStreams.begin(); it != activeFileStreams.end(); ++it) {
        if (it->second == stream) {
            activeFileStreams.erase(it);
            break;
        }
    }
    stream->Dispose();
}

}  // namespace Quillmoth::FileUtilities
