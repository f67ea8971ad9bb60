/*
 * Wraps OpenSSL's ciphers, key derivation, random source and SHA-256 so that a failure surfaces as
 * a CryptoError. Encryption and decryption share one routine, which checks sizes, feeds the whole
 * input through a cipher context and trims the output to what was written. Sizes for the int-based
 * calls pass through a range check first. Failures reported by the library go through one helper
 * that adds the library's reason to the message.
 */
#include "engine/crypto/crypto.h"

// The direct digest functions are deprecated for the digest interface but kept by the library.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <climits>
#include <memory>
#include <string>

namespace engine {

namespace {

// The library's own reason for the last failure, when it left one.
std::string LibraryReason() {
    unsigned long code = ERR_get_error();
    // The error queue outlives the call, so entries left behind would be attached to some later,
    // unrelated failure.
    ERR_clear_error();
    if (code == 0) return {};
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return std::string(" (") + text + ")";
}

// Meant for failures of a library call. Checks made here throw CryptoError directly, since the
// queue holds no reason for them.
[[noreturn]] void Fail(const std::string& what) {
    throw CryptoError(what + LibraryReason());
}

int ToInt(std::size_t size, const char* what) {
    // One block is held back from INT_MAX because padding can make the output up to 16 bytes
    // longer than the input, and that total must still fit an int.
    if (size > static_cast<std::size_t>(INT_MAX - static_cast<int>(Aes256Cbc::BlockSize)))
        throw CryptoError(std::string(what) + " is too large");
    return static_cast<int>(size);
}

// The cipher setup takes bare pointers and reads a fixed 32 and 16 bytes, so a shorter span would
// be read past its end.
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
    // The smart pointer frees the context on every way out, including the throws below.
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) Fail("Could not create a cipher context");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1)
        Fail("Could not set up AES-256-CBC");
    // Room for the input plus one block covers the padding. Encrypting 20 bytes reserves 36 and
    // uses 32: 16 from the update and 16 from the final step.
    Bytes out(input.size() + Aes256Cbc::BlockSize);
    int written = 0;
    // An empty plain text skips the update, leaving written at 0; the final step then produces one
    // whole block of padding.
    if (inputSize > 0 &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), inputSize) != 1)
        Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
    int last = 0;
    // The final block goes right behind what the update wrote. When decrypting, this step also
    // checks and removes the padding, so its failure has its own message.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        if (encrypt) Fail("AES encryption failed");
        // The message below is fixed, so the library's entry is dropped here instead of being
        // picked up by the next failure.
        ERR_clear_error();
        throw CryptoError("AES decryption failed: bad padding (wrong key or damaged data)");
    }
    // Decrypting those 32 bytes returns 20, so the unused tail has to go in both directions.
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
    // Repeated in the shared routine, but done first here so that a wrong key or IV size is
    // reported ahead of a wrong data size.
    CheckKeyAndIv(key, iv);
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        throw CryptoError("AES decryption failed: the data is " + std::to_string(cipher.size()) +
                          " bytes, not a whole number of 16-byte blocks");
    return Run(false, key, iv, cipher);
}

// The same password, salt, iteration count and length give the same key, so a caller must keep the
// last three unchanged to derive it again.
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
    // Asking for nothing succeeds without touching the random source.
    if (count == 0) return out;
    if (RAND_bytes(out.data(), ToInt(count, "The random byte count")) != 1)
        Fail("The random source gave no bytes");
    return out;
}

Bytes Sha256::Hash(std::span<const std::uint8_t> data) {
    // The direct digest functions, not the digest interface: that interface's first use starts
    // the library's whole provider machinery (a few MiB of its pages), and the start-up hashes
    // a short text with nothing else of the library running.
    SHA256_CTX context;
    Bytes digest(DigestSize);
    // The steps must run in this order; the || stops at the first one that fails, so the digest is
    // returned only after all three succeeded.
    if (SHA256_Init(&context) != 1 || SHA256_Update(&context, data.data(), data.size()) != 1 ||
        SHA256_Final(digest.data(), &context) != 1)
        Fail("SHA-256 failed");
    return digest;
}

std::string Sha256::HexDigest(std::span<const std::uint8_t> data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(DigestSize * 2);
    for (std::uint8_t byte : Hash(data)) {
        // High half first: the byte 0xA7 becomes "a7".
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0f]);
    }
    return hex;
}

}  // namespace engine
