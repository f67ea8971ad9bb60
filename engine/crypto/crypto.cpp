#include "engine/crypto/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

namespace engine {

namespace {

// The library's own reason for the last failure, when it left one.
std::string LibraryReason() {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return {};
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return std::string(" (") + text + ")";
}

[[noreturn]] void Fail(const std::string& what) {
    throw CryptoError(what + LibraryReason());
}

int ToInt(std::size_t size, const char* what) {
    if (size > static_cast<std::size_t>(INT_MAX - static_cast<int>(Aes256Cbc::BlockSize)))
        throw CryptoError(std::string(what) + " is too large");
    return static_cast<int>(size);
}

void CheckKeyAndIv(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Aes256Cbc::KeySize)
        throw CryptoError("AES-256 needs a 32-byte key, got " + std::to_string(key.size()) +
                          " bytes");
    if (iv.size() != Aes256Cbc::BlockSize)
        throw CryptoError("AES-CBC needs a 16-byte IV, got " + std::to_string(iv.size()) +
                          " bytes");
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes Run(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
          std::span<const std::uint8_t> input) {
    CheckKeyAndIv(key, iv);
    const int inputSize = ToInt(input.size(), encrypt ? "The plain text" : "The encrypted data");
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) Fail("Could not create a cipher context");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1)
        Fail("Could not set up AES-256-CBC");
    Bytes out(input.size() + Aes256Cbc::BlockSize);
    int written = 0;
    if (inputSize > 0 &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), inputSize) != 1)
        Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        if (encrypt) Fail("AES encryption failed");
        ERR_clear_error();
        throw CryptoError("AES decryption failed: bad padding (wrong key or damaged data)");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

Bytes Aes256Cbc::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plain) {
    return Run(true, key, iv, plain);
}

Bytes Aes256Cbc::Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> cipher) {
    CheckKeyAndIv(key, iv);
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        throw CryptoError("AES decryption failed: the data is " + std::to_string(cipher.size()) +
                          " bytes, not a whole number of 16-byte blocks");
    return Run(false, key, iv, cipher);
}

Bytes Pbkdf2::DeriveHmacSha1(std::span<const std::uint8_t> password,
                             std::span<const std::uint8_t> salt, int iterations,
                             std::size_t length) {
    if (iterations <= 0) throw CryptoError("PBKDF2 needs at least one iteration");
    if (length == 0) throw CryptoError("PBKDF2 needs a positive output length");
    const int passwordSize = ToInt(password.size(), "The password");
    const int saltSize = ToInt(salt.size(), "The salt");
    const int outSize = ToInt(length, "The key length");
    Bytes key(length);
    // OpenSSL reads no byte of an empty password, but wants a valid pointer.
    static const char kEmpty = 0;
    const char* pass = password.empty() ? &kEmpty : reinterpret_cast<const char*>(password.data());
    if (PKCS5_PBKDF2_HMAC(pass, passwordSize, salt.data(), saltSize, iterations, EVP_sha1(),
                          outSize, key.data()) != 1)
        Fail("PBKDF2 key derivation failed");
    return key;
}

Bytes SecureRandom::GetBytes(std::size_t count) {
    Bytes out(count);
    if (count == 0) return out;
    if (RAND_bytes(out.data(), ToInt(count, "The random byte count")) != 1)
        Fail("The random source gave no bytes");
    return out;
}

namespace {

// FIPS 180-4. The digest is computed here rather than through the library's digest interface:
// its first use starts the library's whole provider machinery, hundreds of functions and a few
// MiB of pages, which a start-up that only hashes a short text does not need.
constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t Rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

void Compress(std::uint32_t (&state)[8], const std::uint8_t* block) {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = static_cast<std::uint32_t>(block[4 * i]) << 24 |
               static_cast<std::uint32_t>(block[4 * i + 1]) << 16 |
               static_cast<std::uint32_t>(block[4 * i + 2]) << 8 |
               static_cast<std::uint32_t>(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                           kRoundConstants[i] + w[i];
        std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

}  // namespace

Bytes Sha256::Hash(std::span<const std::uint8_t> data) {
    std::uint32_t state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::size_t whole = data.size() - data.size() % 64;
    for (std::size_t at = 0; at < whole; at += 64) Compress(state, data.data() + at);
    // The rest, the 0x80 marker and the length in bits, in one block or two.
    std::uint8_t tail[128] = {};
    std::size_t rest = data.size() - whole;
    std::copy(data.begin() + static_cast<std::ptrdiff_t>(whole), data.end(), tail);
    tail[rest] = 0x80;
    std::size_t tailSize = rest < 56 ? 64 : 128;
    std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t at = 0; at < tailSize; at += 64) Compress(state, tail + at);
    Bytes digest(DigestSize);
    for (std::size_t i = 0; i < DigestSize; ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

std::string Sha256::HexDigest(std::span<const std::uint8_t> data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(DigestSize * 2);
    for (std::uint8_t byte : Hash(data)) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0f]);
    }
    return hex;
}

}  // namespace engine
