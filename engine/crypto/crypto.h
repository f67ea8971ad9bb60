#pragma once
// SHA-256 digests, and symmetric encryption for short values kept on the device: AES-256 in CBC
// mode with PKCS#7 padding, PBKDF2 key derivation with HMAC-SHA1, and random bytes for IVs, on
// OpenSSL. Every failure (wrong sizes, a wrong key or damaged data, a library error) is a
// CryptoError whose message says what went wrong; nothing here returns a half-done result.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Aes256Cbc {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t BlockSize = 16;  // also the IV size

    // The key must be KeySize bytes and the IV BlockSize bytes. Any plain text, empty included,
    // gives at least one block.
    static Bytes Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plain);
    // Fails when the data is not a whole, non-zero number of blocks, or when the padding does
    // not check out (wrong key or damaged data). CBC has no integrity check of its own: damage
    // that leaves valid padding decrypts to altered text.
    static Bytes Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> cipher);
};

class Pbkdf2 {
public:
    // RFC 2898 key derivation with HMAC-SHA1. `iterations` and `length` must be positive.
    static Bytes DeriveHmacSha1(std::span<const std::uint8_t> password,
                                std::span<const std::uint8_t> salt, int iterations,
                                std::size_t length);
};

class Sha256 {
public:
    static constexpr std::size_t DigestSize = 32;

    static Bytes Hash(std::span<const std::uint8_t> data);
    // The digest as 64 lower-case hexadecimal digits, two per byte in byte order.
    static std::string HexDigest(std::span<const std::uint8_t> data);
};

class SecureRandom {
public:
    // Bytes from the operating system's cryptographic source.
    static Bytes GetBytes(std::size_t count);
};

// The bytes of a text, as they are (std::string holds UTF-8).
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine
