#include "engine/net/download_handler.h"

#include <algorithm>

namespace engine {

namespace {
// A declared length is the server's word: reserve no more than this ahead of the data.
constexpr std::uint64_t kMaxReserve = 16u << 20;
}  // namespace

std::string DownloadHandler::text() const {
    auto bytes = data();
    return std::string(bytes.begin(), bytes.end());
}

bool DownloadHandlerBuffer::ReceiveData(std::span<const std::uint8_t> bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    return true;
}

void DownloadHandlerBuffer::ReceiveContentLength(std::uint64_t length) {
    buffer_.reserve(static_cast<std::size_t>(std::min(length, kMaxReserve)));
}

}  // namespace engine
