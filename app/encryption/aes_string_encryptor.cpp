/*
 * Derives one key from the seed at construction and uses it for every record. Each record carries
 * its own IV, so a new instance built from the same seed can decrypt what an earlier one
 * encrypted.
 */
#include "app/encryption/aes_string_encryptor.h"

#include <algorithm>
#include <random>

namespace Quillmoth::Core::Encryption {

std::array<std::uint8_t, AesStringEncryptor::SaltSize> AesStringEncryptor::SaltFor(
    std::string_view keySeed) {
    // Zero-filled so that short seeds work: "ab" gives the bytes 61 62 00 00 in hex, hence n =
    // 0x6261 = 25185.
    std::array<std::uint8_t, 4> head{};
    std::copy_n(keySeed.begin(), std::min<std::size_t>(head.size(), keySeed.size()), head.begin());
    const std::uint32_t n =
        static_cast<std::uint32_t>(head[0]) | static_cast<std::uint32_t>(head[1]) << 8 |
        static_cast<std::uint32_t>(head[2]) << 16 | static_cast<std::uint32_t>(head[3]) << 24;
    // mt19937's output is fixed by the standard, so every build derives the same salt.
    std::mt19937 generator(n);
    std::array<std::uint8_t, SaltSize> salt{};
    for (auto& b : salt) b = static_cast<std::uint8_t>(generator() & 0xFFu);
    return salt;
}

// The 1000 iterations run here, so reusing an instance is cheaper than building one for each
// string.
AesStringEncryptor::AesStringEncryptor(std::string_view keySeed)
    : key_(engine::Pbkdf2::DeriveHmacSha1(engine::AsBytes(keySeed), SaltFor(keySeed),
                                          KeyDerivationIterations, engine::Aes256Cbc::KeySize)) {}

AesEncryptedData AesStringEncryptor::Encrypt(const std::string& input) {
    // A new IV for each call makes equal texts give different records.
    engine::Bytes iv = engine::SecureRandom::GetBytes(engine::Aes256Cbc::BlockSize);
    engine::Bytes data = engine::Aes256Cbc::Encrypt(key_, iv, engine::AsBytes(input));
    return AesEncryptedData(std::move(iv), std::move(data));
}

// The result always holds a value here, since failures leave as exceptions; the optional comes
// from the interface.
std::optional<std::string> AesStringEncryptor::Decrypt(const AesEncryptedData& encryptedInput) {
    engine::Bytes plain =
        engine::Aes256Cbc::Decrypt(key_, encryptedInput.Iv(), encryptedInput.Data());
    return std::string(plain.begin(), plain.end());
}

}  // namespace Quillmoth::Core::Encryption
