/*
 * Compresses and decompresses gzip data through zlib, one block at a time. Deflate and Inflate
 * know nothing of where bytes come from: they pull from a source until it returns 0 and push to a
 * sink. The buffer calls plug in a span and a vector, and the file calls plug in two streams
 * through ConvertFile. Errors leave as exceptions, with guards releasing zlib's state on the way
 * out.
 */
#include "engine/compression/gzip.h"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

namespace engine {
namespace {

constexpr int kGzipWindowBits = 15 + 16;        // zlib's way of asking for a gzip wrapper
constexpr int kAutoDetectWindowBits = 15 + 32;  // accepts the gzip wrapper when reading
constexpr std::size_t kBlock = 64 * 1024;

using Sink = std::function<void(const std::uint8_t*, std::size_t)>;
using Source = std::function<std::size_t(std::uint8_t*, std::size_t)>;  // 0 at the end

std::string ZlibMessage(const z_stream& z, int code) {
    // zlib may leave msg null, so the numeric code stands in for it.
    return z.msg ? std::string(z.msg) : fmt::format("zlib error {0}", code);
}

void Deflate(const Source& read, const Sink& write) {
    z_stream z{};
    int code =
        deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK)
        throw CompressionError("Could not start the GZip compressor: " + ZlibMessage(z, code));
    // Created after the init check, so deflateEnd runs just for a stream that was set up,
    // including when read or write throws.
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&z, deflateEnd);
    std::array<std::uint8_t, kBlock> in{}, out{};
    int flush = Z_NO_FLUSH;
    do {
        std::size_t n = read(in.data(), in.size());
        // The end of input is learned from an empty read, which takes one extra pass. Empty input
        // goes straight to Z_FINISH and still yields a complete member with no content.
        flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(n);
        // A full output block may mean more is pending, so deflate runs again until it leaves
        // room. If the data ended exactly at the block's edge, that extra call can return
        // Z_BUF_ERROR, which is harmless; hence the test for Z_STREAM_ERROR alone.
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            code = deflate(&z, flush);
            if (code == Z_STREAM_ERROR)
                throw CompressionError("GZip compression failed: " + ZlibMessage(z, code));
            write(out.data(), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
}

void Inflate(const Source& read, const Sink& write) {
    z_stream z{};
    int code = inflateInit2(&z, kAutoDetectWindowBits);
    if (code != Z_OK)
        throw CompressionError("Could not start the GZip decompressor: " + ZlibMessage(z, code));
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&z, inflateEnd);
    std::array<std::uint8_t, kBlock> in{}, out{};
    bool ended = false;  // the last member ended with nothing after it
    bool started = false;
    for (;;) {
        if (z.avail_in == 0) {
            // Fetched only once the last block is used up, since bytes left after a member's end
            // belong to the next one. Reading before the ended test lets input that stops right
            // after a member leave ended true.
            std::size_t n = read(in.data(), in.size());
            if (n == 0) break;
            z.next_in = in.data();
            z.avail_in = static_cast<uInt>(n);
        }
        if (ended) {
            // Another member follows the one that ended.
            inflateReset(&z);
            ended = false;
        }
        started = true;
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        code = inflate(&z, Z_NO_FLUSH);
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR)
            throw CompressionError("Invalid GZip data: " + ZlibMessage(z, code));
        write(out.data(), out.size() - z.avail_out);
        // Z_BUF_ERROR means no progress was possible. With the input used up, the next block can
        // cure it; with input left and a fresh output block, nothing would change, so it throws.
        if (code == Z_STREAM_END)
            ended = true;
        else if (code == Z_BUF_ERROR && z.avail_in != 0)
            throw CompressionError("Invalid GZip data: " + ZlibMessage(z, code));
    }
    // Empty input fails here too, as neither flag was ever set.
    if (!started || !ended) throw CompressionError("Invalid GZip data: the stream is cut short");
}

Source SpanSource(std::span<const std::uint8_t> data) {
    // The closure keeps a view and a read position, so the data must outlive it and one source
    // serves a single pass.
    return [data, at = std::size_t{0}](std::uint8_t* buffer, std::size_t size) mutable {
        std::size_t n = std::min(size, data.size() - at);
        std::copy_n(data.data() + at, n, buffer);
        at += n;
        return n;
    };
}

Sink VectorSink(std::vector<std::uint8_t>& out) {
    return [&out](const std::uint8_t* p, std::size_t n) { out.insert(out.end(), p, p + n); };
}

void ConvertFile(const std::string& source, const std::string& destination,
                 void (*convert)(const Source&, const Sink&)) {
    // Opened before the destination, so a missing source throws without truncating an existing
    // file.
    std::ifstream in(source, std::ios::binary);
    if (!in) throw CompressionError("Cannot open file for reading: " + source);
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    if (!out) throw CompressionError("Cannot open file for writing: " + destination);
    convert(
        [&in](std::uint8_t* buffer, std::size_t size) {
            in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(size));
            // The last block is usually short and sets the stream's fail state, but gcount still
            // gives the bytes read; the call after that gives 0.
            return static_cast<std::size_t>(in.gcount());
        },
        [&out](const std::uint8_t* p, std::size_t n) {
            out.write(reinterpret_cast<const char*>(p), static_cast<std::streamsize>(n));
        });
    // To the converter a read error looks like the end of input, so it has to be told apart here.
    if (in.bad()) throw CompressionError("Cannot read file: " + source);
    out.flush();
    // Stream errors stick, so one test after the flush covers every earlier write.
    if (!out) throw CompressionError("Cannot write file: " + destination);
}

}  // namespace

std::vector<std::uint8_t> GZip::Compress(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out;
    Deflate(SpanSource(data), VectorSink(out));
    return out;
}

std::vector<std::uint8_t> GZip::Decompress(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out;
    Inflate(SpanSource(data), VectorSink(out));
    return out;
}

void GZip::CompressFile(const std::string& source, const std::string& destination) {
    ConvertFile(source, destination, &Deflate);
}

void GZip::DecompressFile(const std::string& source, const std::string& destination) {
    ConvertFile(source, destination, &Inflate);
}

}  // namespace engine
