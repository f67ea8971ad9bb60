#pragma once
// GZip streams (RFC 1952) for whole buffers and files. A single compressed member is written;
// reading accepts concatenated members, as gunzip does. Failures throw CompressionError.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class CompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GZip {
public:
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    // Throws CompressionError for data that is not a whole, intact GZip stream.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data);

    // Reads `source` and writes its GZip stream to `destination`, truncating an existing file.
    // The file is streamed in blocks, so its size does not bound memory.
    static void CompressFile(const std::string& source, const std::string& destination);
    static void DecompressFile(const std::string& source, const std::string& destination);
};

}  // namespace engine
