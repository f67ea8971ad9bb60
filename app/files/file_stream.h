#pragma once
// A file opened as a byte stream, with the open modes and share rules the shared streams rest on.
// Share rules hold between openers that use this class: a writer takes an exclusive advisory
// lock on the file, so a second writer is refused while readers stay free.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace Quillmoth::FileUtilities {

// A file that could not be opened, read or written.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FileMode {
    CreateNew,     // fails when the file exists
    Create,        // creates or truncates
    OpenOrCreate,  // keeps what is there
    Open,          // fails when the file is missing
    Truncate,      // fails when the file is missing; empties it
    Append,        // opens or creates, positioned at the end
};
enum class FileAccess { Read, Write, ReadWrite };
// What others may do with the file while this stream holds it. Readers are never kept out (the
// lock is advisory), so None acts as Read; ReadWrite lets other writers in too.
enum class FileShare { None, Read, ReadWrite };

class FileStream {
public:
    // Throws IOException when the file cannot be opened (missing, exists for CreateNew, in use
    // by another writer, no permission).
    FileStream(const std::string& path, FileMode mode, FileAccess access,
               FileShare share = FileShare::Read);
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    bool CanRead() const { return open_ && access_ != FileAccess::Write; }
    bool CanWrite() const { return open_ && access_ != FileAccess::Read; }
    bool CanSeek() const { return open_; }
    const std::string& Name() const { return path_; }

    std::int64_t Length() const;
    std::int64_t Position() const { return position_; }
    void Seek(std::int64_t position);

    // Up to `buffer.size()` bytes from the position; 0 at the end.
    std::size_t Read(std::span<std::uint8_t> buffer);
    // All of `bytes` at the position. The bytes reach the file at once (no buffering here).
    void Write(std::span<const std::uint8_t> bytes);
    void Write(std::string_view text);
    // Pushes the file's data to the device.
    void Flush();
    void Close();

private:
    void RequireOpen() const;

    std::string path_;
    FileAccess access_;
    int fd_ = -1;
    bool open_ = false;
    std::int64_t position_ = 0;
};

}  // namespace Quillmoth::FileUtilities
