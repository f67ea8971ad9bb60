#include "app/files/shared_stream.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/errors.h"

namespace Quillmoth::FileUtilities {

SharedStream::SharedStream(std::unique_ptr<FileStream> fileStream) {
    if (!fileStream || !fileStream->CanRead() || !fileStream->CanWrite() || !fileStream->CanSeek())
        throw std::invalid_argument("Stream must support, reading writing and seeking.");
    stream = std::move(fileStream);
    writePosition_ = stream->Position();
}

SharedStream::~SharedStream() {
    Dispose();
}

template <class F>
void SharedStream::WriteLocked(F&& write) {
    std::lock_guard lock(streamLock);
    if (!stream) throw engine::ObjectDisposedException::ForObject("SharedStream");
    stream->Seek(writePosition_);
    write(*stream);
    stream->Flush();
    writePosition_ = stream->Position();
}

void SharedStream::Write(std::string_view line) {
    WriteLocked([&](FileStream& s) { s.Write(line); });
}

void SharedStream::Write(const StringBuilder& stringBuilder) {
    WriteLocked([&](FileStream& s) { FileUtilities::WriteToStreamNoAlloc(s, stringBuilder); });
}

void SharedStream::WriteLine(std::string_view line) {
    WriteLocked([&](FileStream& s) {
        s.Write(line);
        s.Write(std::string_view("\n"));
    });
}

void SharedStream::Write(const std::vector<std::uint8_t>& buffer) {
    WriteLocked([&](FileStream& s) { s.Write(std::span<const std::uint8_t>(buffer)); });
}

std::vector<std::uint8_t> SharedStream::ReadAllBytes(std::int64_t startIndex) {
    std::lock_guard lock(streamLock);
    if (!stream) throw engine::ObjectDisposedException::ForObject("SharedStream");
    std::int64_t n = stream->Length() - startIndex;
    if (n < 0 || n > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(n));
    stream->Seek(startIndex);
    std::size_t filled = 0;
    for (int calls = 0; calls < 5 && filled < buffer.size(); ++calls) {
        std::size_t got = stream->Read(std::span<std::uint8_t>(buffer).subspan(filled));
        if (got == 0) break;
        filled += got;
    }
    if (filled < buffer.size()) throw IOException("Could not read full stream!");
    return buffer;
}

std::vector<std::uint8_t> SharedStream::GetContents() {
    std::lock_guard lock(streamLock);
    return ReadAllBytes(0);
}

std::vector<std::uint8_t> SharedStream::GetContents(std::int64_t& endIndex) {
    std::lock_guard lock(streamLock);
    if (!stream) throw engine::ObjectDisposedException::ForObject("SharedStream");
    endIndex = stream->Length();
    return ReadAllBytes(0);
}

std::vector<std::uint8_t> SharedStream::GetContents(std::int64_t startIndex,
                                                    std::int64_t& endIndex) {
    std::lock_guard lock(streamLock);
    if (!stream) throw engine::ObjectDisposedException::ForObject("SharedStream");
    endIndex = stream->Length();
    return ReadAllBytes(std::clamp<std::int64_t>(startIndex, 0, endIndex));
}

std::int64_t SharedStream::writePosition() const {
    std::lock_guard lock(streamLock);
    return writePosition_;
}

bool SharedStream::IsDisposed() const {
    std::lock_guard lock(streamLock);
    return stream == nullptr;
}

void SharedStream::Dispose() {
    std::lock_guard lock(streamLock);
    if (stream) stream->Close();
    stream.reset();
}

}  // namespace Quillmoth::FileUtilities
