/*
 * Turns bytes into Base64 text and back around OpenSSL's block functions, which take int lengths
 * and work in whole groups. Encoding sizes the buffer first and trims it afterwards. Decoding
 * strips blanks, checks length and alphabet itself so that the error can name the fault, and only
 * then calls the decoder and cuts off the padding's bytes.
 */
#include "engine/crypto/base64.h"

#include <openssl/evp.h>

#include <climits>
#include <string>

namespace engine {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

[[noreturn]] void Invalid(const std::string& why) {
    throw CryptoError("The text is not valid Base64: " + why);
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    // Four characters come out for every three bytes, so this bound keeps the encoded length,
    // which OpenSSL returns as an int, within INT_MAX.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3))
        throw CryptoError("Too many bytes for Base64 text");
    // Rounds up to whole groups: 4 bytes give 4 * (6 / 3) + 1 = 9, of which 8 are text.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // and the terminating zero
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    // The returned count leaves out the terminating zero, so this drops it.
    out.resize(static_cast<std::size_t>(written));
    return out;
}

Bytes Base64::Decode(std::string_view text) {
    // Later checks see only this stripped copy, so the length and character positions in error
    // messages don't count blanks.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) clean += c;
    if (clean.empty()) return {};
    if (clean.size() % 4 != 0)
        Invalid("its length (" + std::to_string(clean.size()) + ") is not a multiple of 4");
    if (clean.size() > static_cast<std::size_t>(INT_MAX)) Invalid("it is too long");

    std::size_t padding = 0;
    // The text has at least four characters by now, so looking at the last but one is in range.
    if (clean.back() == '=') padding = clean[clean.size() - 2] == '=' ? 2 : 1;
    // At most two trailing '=' are exempt from the check. In "A===" the padding is 2, so the '='
    // at index 1 is reported as padding before the end.
    for (std::size_t i = 0; i < clean.size() - padding; ++i) {
        if (!IsAlphabet(clean[i])) {
            Invalid(clean[i] == '='
                        ? "padding before the end"
                        : "character " + std::to_string(i + 1) + " is outside the alphabet");
        }
    }

    Bytes out(clean.size() / 4 * 3);
    // "TQ==" decodes to 3 bytes here; taking off its padding of 2 leaves the single real byte.
    int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (written < 0) Invalid("the decoder refused it");
    // The decoder counts the padding as zero bytes.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

}  // namespace engine
