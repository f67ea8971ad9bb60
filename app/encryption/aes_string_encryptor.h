#pragma once
// AES-256-CBC with PKCS#7 padding and a fresh random IV per record, under a key derived from the
// caller's key seed:
//   1. the seed's first four UTF-8 bytes (zero-filled when shorter), read as a little-endian
//      signed 32-bit integer n;
//   2. salt = 8 bytes drawn from std::mt19937 seeded with n (as an unsigned 32-bit value), each
//      byte the low 8 bits of one draw. The salt is rebuilt from the seed and never stored;
//   3. key = PBKDF2-HMAC-SHA1 (1000 iterations) of the seed's UTF-8 bytes with that salt, 32 bytes.
// Records already stored depend on every step, the generator included: none may change.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/encryption/i_aes_string_encryptor.h"
#include "engine/crypto/crypto.h"

namespace Quillmoth::Core::Encryption {

class AesStringEncryptor final : public IAesStringEncryptor {
public:
    static constexpr int KeyDerivationIterations = 1000;
    static constexpr std::size_t SaltSize = 8;

    // Any seed, the empty one included; the same seed always gives the same key.
    explicit AesStringEncryptor(std::string_view keySeed);

    AesEncryptedData Encrypt(const std::string& input) override;
    // The text as it was encrypted. A wrong key or damaged record throws engine::CryptoError
    // (bad padding, an IV that is not 16 bytes, data that is not whole blocks). The cipher has
    // no integrity check: rarely, a wrong key or altered data passes the padding check and
    // gives altered text.
    std::optional<std::string> Decrypt(const AesEncryptedData& encryptedInput) override;

    // The salt of step 2, for a key seed.
    static std::array<std::uint8_t, SaltSize> SaltFor(std::string_view keySeed);

private:
    engine::Bytes key_;
};

}  // namespace Quillmoth::Core::Encryption
