#pragma once
// A reusable text buffer and the copy of its characters into a stream without building
// intermediate text.
#include <cstddef>
#include <string>
#include <string_view>

#include "app/files/file_stream.h"

namespace Quillmoth::FileUtilities {

// A growable text buffer that keeps its capacity when cleared, so a logger can reuse one for
// every line.
class StringBuilder {
public:
    StringBuilder& Append(std::string_view text) {
        text_.append(text);
        return *this;
    }
    StringBuilder& Append(char c) {
        text_.push_back(c);
        return *this;
    }
    StringBuilder& AppendLine(std::string_view text = {}) {
        text_.append(text);
        text_.push_back('\n');
        return *this;
    }
    void Clear() { text_.clear(); }
    std::size_t Length() const { return text_.size(); }
    // Copies `count` characters from `index` into `destination`.
    void CopyTo(std::size_t index, char* destination, std::size_t count) const {
        text_.copy(destination, count, index);
    }
    std::string_view View() const { return text_; }
    std::string ToString() const { return text_; }

private:
    std::string text_;
};

class FileUtilities {
public:
    static constexpr std::size_t kChunkSize = 1024;

    // Copies the builder's characters into the stream in chunks of at most 1024 through one
    // fixed buffer.
    static void WriteToStreamNoAlloc(FileStream& streamWriter, const StringBuilder& stringBuilder);
};

}  // namespace Quillmoth::FileUtilities
