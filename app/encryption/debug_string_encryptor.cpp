#include "app/encryption/debug_string_encryptor.h"

#include <stdexcept>

#include "engine/app/application.h"
#include "engine/log/log.h"

namespace Quillmoth::Core::Encryption {

namespace {

std::string AsText(const engine::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The bytes read as UTF-8, each invalid sequence replaced by U+FFFD, so foreign bytes (an AES
// record's IV) cannot break the log's text.
std::string ReadUtf8(const engine::Bytes& bytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const std::uint8_t b = bytes[i];
        // Sequence length by lead byte, and the least code point that needs it (no overlongs).
        std::size_t length = 0;
        std::uint32_t min = 0;
        if (b < 0x80) {
            length = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            min = 0x10000;
        }
        bool valid = length > 0 && i + length <= n;
        std::uint32_t code = length == 1 ? b : b & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            code = code << 6 | (bytes[i + k] & 0x3Fu);
        }
        valid = valid && code >= min && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (valid) {
            out.append(reinterpret_cast<const char*>(&bytes[i]), length);
            i += length;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

}  // namespace

DebugStringEncryptor::DebugStringEncryptor() {
    engine::Debug::LogWarning("Debug encryption is in use! Do not use this in production!");
    if (!engine::Application::isEditor()) throw std::logic_error("Debug encryption is not enabled in build!");
}

AesEncryptedData DebugStringEncryptor::Encrypt(const std::string& input) {
    return AesEncryptedData(engine::Bytes(Marker.begin(), Marker.end()), engine::Bytes(input.begin(), input.end()));
}

std::optional<std::string> DebugStringEncryptor::Decrypt(const AesEncryptedData& encryptedInput) {
    if (AsText(encryptedInput.Iv()) == Marker) return AsText(encryptedInput.Data());
    engine::Debug::LogError("Expected IV:" + std::string(Marker) + " got " + ReadUtf8(encryptedInput.Iv()) +
                            ", with data " + ReadUtf8(encryptedInput.Data()));
    return std::nullopt;
}

}  // namespace Quillmoth::Core::Encryption
