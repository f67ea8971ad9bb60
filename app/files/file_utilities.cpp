#include "app/files/file_utilities.h"

#include <algorithm>
#include <array>

namespace Quillmoth::FileUtilities {

void FileUtilities::WriteToStreamNoAlloc(FileStream& streamWriter,
                                         const StringBuilder& stringBuilder) {
    std::array<char, kChunkSize> buffer;
    const std::size_t length = stringBuilder.Length();
    const std::size_t chunk = std::min(length, kChunkSize);
    for (std::size_t at = 0; at < length; at += chunk) {
        std::size_t count = std::min(chunk, length - at);
        stringBuilder.CopyTo(at, buffer.data(), count);
        streamWriter.Write(std::string_view(buffer.data(), count));
    }
}

}  // namespace Quillmoth::FileUtilities
