/*
 * Wraps a POSIX file descriptor and keeps its own position, which pread and pwrite take
 * explicitly, so the kernel's file offset plays no part. Opening goes in a fixed order: open,
 * lock, empty, mark as open, then find the end for Append. Other operations check the open mark
 * first, and closing clears it and releases the lock with the descriptor.
 */
#include "app/files/file_stream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/errors.h"

namespace Quillmoth::FileUtilities {
namespace {

// Access gives exactly one of the three open modes and FileMode adds creation bits: Create with
// Write gives O_WRONLY, O_CREAT and O_TRUNC. O_CLOEXEC keeps the descriptor, and the lock tied to
// it, out of programs started with exec.
int OpenFlags(FileMode mode, FileAccess access) {
    int flags = O_CLOEXEC;
    switch (access) {
        case FileAccess::Read:
            flags |= O_RDONLY;
            break;
        case FileAccess::Write:
            flags |= O_WRONLY;
            break;
        case FileAccess::ReadWrite:
            flags |= O_RDWR;
            break;
    }
    switch (mode) {
        case FileMode::CreateNew:
            flags |= O_CREAT | O_EXCL;
            break;
        case FileMode::Create:
            flags |= O_CREAT | O_TRUNC;
            break;
        case FileMode::OpenOrCreate:
            flags |= O_CREAT;
            break;
        case FileMode::Open:
            break;
        case FileMode::Truncate:
            flags |= O_TRUNC;
            break;
        // O_APPEND is left out because on Linux it makes pwrite ignore the given offset, which
        // would defeat Seek. The constructor sets the starting position instead.
        case FileMode::Append:
            flags |= O_CREAT;
            break;
    }
    return flags;
}

}  // namespace

FileStream::FileStream(const std::string& path, FileMode mode, FileAccess access, FileShare share)
    : path_(path), access_(access) {
    bool writes = access != FileAccess::Read;
    // With read access only Open and OpenOrCreate are accepted.
    if (mode != FileMode::Open && mode != FileMode::OpenOrCreate && !writes)
        throw std::invalid_argument("Creating or emptying a file needs write access: " + path);
    // Emptying happens only once the lock is ours, so a file in use keeps its content.
    bool truncate = mode == FileMode::Create || mode == FileMode::Truncate;
    int flags = OpenFlags(mode, access) & ~O_TRUNC;
    fd_ = ::open(path.c_str(), flags, 0644);
    if (fd_ < 0) throw IOException("Could not open file '" + path + "': " + std::strerror(errno));
    // LOCK_NB makes a busy file fail at once instead of waiting. The lock is advisory: it stops
    // only others that also take it, so readers, which skip this step, can still open the file.
    if (writes && share != FileShare::ReadWrite && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
        throw IOException("The file '" + path + "' is in use by another writer.");
    }
    if (truncate && ::ftruncate(fd_, 0) != 0) {
        // Saved first, since close may overwrite errno.
        int error = errno;
        ::close(fd_);
        fd_ = -1;
        throw IOException("Could not empty file '" + path + "': " + std::strerror(error));
    }
    // Set last, because a throwing constructor runs no destructor; that is why the failures above
    // close the descriptor themselves.
    open_ = true;
    // Must follow the open mark, which Length checks. A file of 120 bytes starts at position 120.
    if (mode == FileMode::Append) position_ = Length();
}

FileStream::~FileStream() {
    Close();
}

void FileStream::RequireOpen() const {
    if (!open_) throw engine::ObjectDisposedException::ForObject(path_);
}

std::int64_t FileStream::Length() const {
    RequireOpen();
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw IOException("Could not read the size of '" + path_ + "'");
    return st.st_size;
}

void FileStream::Seek(std::int64_t position) {
    RequireOpen();
    if (position < 0)
        throw IOException(
            "An attempt was made to move the position before the beginning of the stream.");
    // A position past the end is accepted; a later write there leaves a gap that reads as zeros.
    position_ = position;
}

std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
    RequireOpen();
    if (!CanRead()) throw engine::InvalidOperationException("Stream does not support reading.");
    for (;;) {
        ssize_t n = ::pread(fd_, buffer.data(), buffer.size(), position_);
        // A read may return fewer bytes than asked, and zero at the end of the file, so callers
        // must use the returned count.
        if (n >= 0) {
            position_ += n;
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR)
            throw IOException("Could not read '" + path_ + "': " + std::strerror(errno));
    }
}

void FileStream::Write(std::span<const std::uint8_t> bytes) {
    RequireOpen();
    if (!CanWrite()) throw engine::InvalidOperationException("Stream does not support writing.");
    std::size_t done = 0;
    // One pwrite may take only part of the data: if 4 of 10 bytes go out, the next round sends the
    // other 6 from offset 4. After an error the position stands just behind the bytes already
    // written.
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, position_);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw IOException("Could not write '" + path_ + "': " + std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
        position_ += n;
    }
}

void FileStream::Write(std::string_view text) {
    Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                        text.size()));
}

void FileStream::Flush() {
    RequireOpen();
    // Writes go straight to the file; nothing is held back in this process.
}

void FileStream::Close() {
    // Makes repeated calls harmless, such as the destructor's after an explicit Close.
    if (!open_) return;
    open_ = false;
    ::close(fd_);  // drops the writer's lock too
    fd_ = -1;
}

}  // namespace Quillmoth::FileUtilities
