#pragma once
#include <memory>
#include <string>

#include "app/files/shared_stream.h"

namespace Quillmoth::FileUtilities {

// How a file that is not open yet is opened; a stream that is already open is shared as it is.
enum class SharedStreamMode {
    Truncate,  // start the file empty, so no old content survives past the new end
    Append,    // keep the content and write after it
};

// Hands out one reference-counted SharedStream per file. Thread-safe.
class IFileStreamService {
public:
    virtual ~IFileStreamService() = default;
    // True with the stream for `path` (relative to the service's root, or absolute). Throws
    // IOException when the file cannot be opened or created.
    virtual bool TryGetFileStream(const std::string& path,
                                  std::shared_ptr<SharedStream>& sharedStream,
                                  SharedStreamMode mode = SharedStreamMode::Truncate) = 0;
    // Drops one reference; the last one closes the file. Throws std::invalid_argument for a
    // stream the service does not hold.
    virtual void ReleaseFileStream(const std::shared_ptr<SharedStream>& stream) = 0;
};

}  // namespace Quillmoth::FileUtilities
