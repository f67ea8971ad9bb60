/*
 * Wraps text unchanged in a record whose IV field holds a fixed marker, and unwraps only records
 * that carry that marker. Both directions keep the bytes as they are, so text makes the round trip
 * exactly.
 */
#include "app/encryption/debug_string_encryptor.h"

#include <stdexcept>

#include "core/util/utf8.h"
#include "engine/app/application.h"
#include "engine/log/log.h"

namespace Quillmoth::Core::Encryption {

namespace {

std::string AsText(const engine::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The bytes read as UTF-8, each invalid sequence replaced by U+FFFD, so foreign bytes (an AES
// record's IV) cannot break the log's text.
std::string ReadUtf8(const engine::Bytes& bytes) {
    return Quillmoth::Core::Utf8::Sanitize(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

// The warning is logged before the editor check, so the log shows the attempt even when
// construction throws.
DebugStringEncryptor::DebugStringEncryptor() {
    engine::Debug::LogWarning("Debug encryption is in use! Do not use this in production!");
    if (!engine::Application::isEditor())
        throw std::logic_error("Debug encryption is not enabled in build!");
}

AesEncryptedData DebugStringEncryptor::Encrypt(const std::string& input) {
    return AesEncryptedData(engine::Bytes(Marker.begin(), Marker.end()),
                            engine::Bytes(input.begin(), input.end()));
}

std::optional<std::string> DebugStringEncryptor::Decrypt(const AesEncryptedData& encryptedInput) {
    // The marker is 17 bytes long and an AES IV is 16, so a record from the AES encryptor never
    // matches.
    if (AsText(encryptedInput.Iv()) == Marker) return AsText(encryptedInput.Data());
    engine::Debug::LogError("Expected IV:" + std::string(Marker) + " got " +
                            ReadUtf8(encryptedInput.Iv()) + ", with data " +
                            ReadUtf8(encryptedInput.Data()));
    // An empty optional keeps a foreign record distinct from a record of empty text, which gives
    // an empty string.
    return std::nullopt;
}

}  // namespace Quillmoth::Core::Encryption
