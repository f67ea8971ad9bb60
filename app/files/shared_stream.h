#pragma once
// One open file shared by several writers on several threads. Every write goes to the stream's
// own write position, whatever a read in between did to the file position, and every operation
// runs under one re-entrant lock, so writes never interleave and reads see only whole writes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "app/files/file_stream.h"
#include "app/files/file_utilities.h"

namespace Quillmoth::FileUtilities {

class SharedStream {
public:
    // Throws std::invalid_argument "Stream must support, reading writing and seeking." when the
    // stream cannot do all three. Writing starts at the stream's current position.
    explicit SharedStream(std::unique_ptr<FileStream> stream);
    ~SharedStream();
    SharedStream(const SharedStream&) = delete;
    SharedStream& operator=(const SharedStream&) = delete;

    void Write(std::string_view line);
    void Write(const StringBuilder& stringBuilder);
    void WriteLine(std::string_view line);
    void Write(const std::vector<std::uint8_t>& buffer);

    // The bytes from startIndex to the current end. Throws std::overflow_error when that count
    // is negative or does not fit 32 bits, IOException "Could not read full stream!" when the
    // file delivers fewer bytes.
    std::vector<std::uint8_t> ReadAllBytes(std::int64_t startIndex);
    std::vector<std::uint8_t> GetContents();
    std::vector<std::uint8_t> GetContents(std::int64_t& endIndex);
    // startIndex is clamped to 0 .. endIndex.
    std::vector<std::uint8_t> GetContents(std::int64_t startIndex, std::int64_t& endIndex);

    std::int64_t writePosition() const;
    bool IsDisposed() const;
    // Closes the file; later operations throw ObjectDisposedException.
    void Dispose();

private:
    template <class F>
    void WriteLocked(F&& write);

    std::int64_t writePosition_ = 0;
    mutable std::recursive_mutex streamLock;
    std::unique_ptr<FileStream> stream;
};

}  // namespace Quillmoth::FileUtilities
