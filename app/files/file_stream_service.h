#pragma once
// Lock order: the service's collectionLock may be held while a stream's lock is taken (the last
// release disposes the stream under it); nothing takes collectionLock while holding a stream's.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app/files/i_file_stream_service.h"

namespace Quillmoth::FileUtilities {

class FileStreamService final : public IFileStreamService {
public:
    explicit FileStreamService(std::string rootDirectory);
    ~FileStreamService() override;

    bool TryGetFileStream(const std::string& path, std::shared_ptr<SharedStream>& sharedStream,
                          SharedStreamMode mode = SharedStreamMode::Truncate) override;
    void ReleaseFileStream(const std::shared_ptr<SharedStream>& stream) override;

    const std::string& RootDirectory() const { return rootDirectory; }
    // The absolute, normalised path a relative or absolute path names.
    std::string FullPath(const std::string& path) const;

private:
    std::string rootDirectory;
    std::mutex collectionLock;
    std::map<std::string, std::shared_ptr<SharedStream>> activeFileStreams;
    std::map<const SharedStream*, std::int32_t> activeReferences;
};

}  // namespace Quillmoth::FileUtilities
