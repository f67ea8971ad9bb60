// The crypto wrapper against published test vectors, and its refusals: every bad input is a
// CryptoError, never a crash or a half result.
#include "engine/crypto/crypto.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/crypto/base64.h"

using namespace engine;

namespace {

// Turns each pair of hex digits into one byte, so "0a1" gives the single byte 0x0a: the bound i +
// 1 < size drops an odd last digit, and empty text gives no bytes. std::stoi throws when a pair
// does not start with a number, and for the constants below that would happen before any test
// runs.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Writes two lower-case digits per byte and keeps leading zeros, so 0x0a becomes "0a". The results
// are compared as text, which is why the expected values must be in lower case.
std::string ToHex(const Bytes& bytes) {
    std::string out;
    for (auto b : bytes) out += fmt::format("{:02x}", b);
    return out;
}

// 64 digits make the 32 bytes of an AES-256 key. The AES tests share this key and the IV, so a
// test that needs a damaged one changes a copy.
const Bytes kKey = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = Hex("000102030405060708090a0b0c0d0e0f");

}  // namespace

TEST(CryptoTest, AesCbcMatchesTheStandardVectorAndPadsAWholeBlock) {
    // The first block of the AES-256 CBC example of the block-cipher modes standard.
    const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    Bytes cipher = Aes256Cbc::Encrypt(kKey, kIv, plain);
    ASSERT_EQ(cipher.size(), 32u);  // PKCS#7 adds a full block to whole-block text
    // Only the first 16 bytes are compared with the vector, because the second block holds nothing
    // but encrypted padding, which the vector does not include.
    EXPECT_EQ(ToHex(Bytes(cipher.begin(), cipher.begin() + 16)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(Aes256Cbc::Decrypt(kKey, kIv, cipher), plain);

    // The lengths are 0, 1, 15, 16 and 33, on both sides of a block boundary.
    for (std::string text :
         {"", "a", "fifteen bytes!!", "sixteen bytes!!!", "a longer text over several blocks"}) {
        Bytes c = Aes256Cbc::Encrypt(kKey, kIv, AsBytes(text));
        // Padding adds at least one byte, so the size is the next multiple of 16 above the text:
        // 15 bytes give 16, 16 give 32 and 33 give 48.
        EXPECT_EQ(c.size(), (text.size() / 16 + 1) * 16) << text;
        Bytes back = Aes256Cbc::Decrypt(kKey, kIv, c);
        EXPECT_EQ(std::string(back.begin(), back.end()), text);
    }
}

TEST(CryptoTest, AesRefusesBadSizesAndDamagedData) {
    // Six bytes of text are padded with ten bytes of value 10, so the ciphertext is one block.
    const Bytes cipher = Aes256Cbc::Encrypt(kKey, kIv, AsBytes("secret"));
    Bytes wrongKey = kKey;
    // A wrong key decrypts to noise, which could end in valid padding by chance, about once in 256
    // keys. The inputs here are fixed, so the outcome is the same on each run; a new key or text
    // needs checking again.
    wrongKey[0] ^= 1;
    Bytes tamperedIv = kIv;
    // CBC XORs the IV into the first decrypted block, so the last byte 10 becomes 10 ^ 0xFF = 245,
    // more than a block can hold as padding.
    tamperedIv[15] ^= 0xFF;  // flips the padding byte of the only block: never valid
    const Bytes shortKey(31, 1);
    const Bytes shortIv(15, 1);
    const Bytes partial(cipher.begin(), cipher.begin() + 15);
    // The key and IV are references, so the objects they name must outlive the table. The data is
    // held by value, which lets the last row pass an empty buffer.
    struct Case {
        const char* name;
        const Bytes& key;
        const Bytes& iv;
        Bytes data;
    };
    const std::vector<Case> cases = {
        {"wrong key", wrongKey, kIv, cipher},  {"tampered iv", kKey, tamperedIv, cipher},
        {"short key", shortKey, kIv, cipher},  {"short iv", kKey, shortIv, cipher},
        {"partial block", kKey, kIv, partial}, {"no data", kKey, kIv, {}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Aes256Cbc::Decrypt(c.key, c.iv, c.data), CryptoError) << c.name;
    EXPECT_THROW(Aes256Cbc::Encrypt(shortKey, kIv, AsBytes("x")), CryptoError);
    EXPECT_THROW(Aes256Cbc::Encrypt(kKey, shortIv, AsBytes("x")), CryptoError);
    // The table above already requires this input to throw; this block pins the exact message.
    try {
        Aes256Cbc::Decrypt(kKey, tamperedIv, cipher);
    } catch (const CryptoError& e) {
        EXPECT_STREQ(e.what(), "AES decryption failed: bad padding (wrong key or damaged data)");
    }
}

TEST(CryptoTest, Pbkdf2HmacSha1MatchesThePublishedVectors) {
    struct Case {
        // Password and salt are std::string rather than char pointers because the last row has
        // zero bytes inside both; the explicit lengths 9 and 5 keep what follows the zero.
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* key;
    };
    // HMAC-SHA1 yields 20 bytes per block. The 25-byte row therefore needs a second block cut to 5
    // bytes, and the 16-byte row cuts the first one short.
    const std::vector<Case> cases = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(Pbkdf2::DeriveHmacSha1(AsBytes(c.password), AsBytes(c.salt), c.iterations,
                                               c.length)),
                  c.key)
            << c.password << " / " << c.iterations;
    }
    // An empty password is a valid one.
    EXPECT_EQ(Pbkdf2::DeriveHmacSha1({}, AsBytes("salt"), 1, 32).size(), 32u);
    // Zero iterations and a zero output length are both errors, unlike the empty password above.
    EXPECT_THROW(Pbkdf2::DeriveHmacSha1(AsBytes("p"), AsBytes("s"), 0, 32), CryptoError);
    EXPECT_THROW(Pbkdf2::DeriveHmacSha1(AsBytes("p"), AsBytes("s"), 1, 0), CryptoError);
}

TEST(CryptoTest, Sha256MatchesThePublishedVectors) {
    EXPECT_EQ(Sha256::HexDigest(AsBytes("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::HexDigest(AsBytes("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This 56-byte message is one byte too long to share its block with the padding. It also goes
    // through Hash and ToHex, so the raw digest is checked as well as HexDigest.
    EXPECT_EQ(
        ToHex(Sha256::Hash(AsBytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"))),
        "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes are exactly 15625 blocks of 64, so the padding fills a block of its own.
    EXPECT_EQ(Sha256::HexDigest(AsBytes(std::string(1000000, 'a'))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(CryptoTest, Sha256PadsEveryLengthAroundABlock) {
    // The length field fits after the data up to 55 bytes of a block; from 56 it takes another.
    struct Case {
        std::size_t length;
        const char* digest;
    };
    for (const Case& c : {
             // A block must hold the data, one marker byte and the 8-byte length: 55 + 1 + 8 = 64
             // just fits, while 56 spills over. 119 and 120 are the same edge one block later.
             Case{55, "e7313d333c272e639f790978283f9eb392e843d0f29b7016828bb1daa4aac70b"},
             Case{56, "4324d65f3c103567f5589c710bc08f8523f929a9272e3af36fc968e52abc6c27"},
             Case{63, "81c80242132f230c3bd41b3e63bbcff16107339549214a99614ff26664625055"},
             Case{64, "39e3d7b6b5d075d37d053ad89b24b41bef4f3c29760c84447cab3f3be1882241"},
             Case{65, "aacca6ff74fdbb296d165a45cecfa04e5127bc008770fbbdd48006f2d2fae95e"},
             Case{119, "9ce7368e4daf32341631b492e80359dc9f594b48453cd0dd5bf0b19279cc177e"},
             Case{120, "7836b787757e95e58b3ca5aec90b1b004e8deba1e50e9675af9cabf1a13a04b5"},
             Case{1000, "1e9bc38cbf860b9ec31918b065f9b52476c549a782e0e7990bed8ce3868d2371"},
         }) {
        Bytes data(c.length);
        // The bytes run 3, 10, 17 and so on, wrapping at 256. The pattern repeats only after 256
        // bytes, so neighbouring blocks differ and swapping them would change the digest.
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<std::uint8_t>(i * 7 + 3);
        EXPECT_EQ(Sha256::HexDigest(data), c.digest) << c.length;
    }
}

TEST(CryptoTest, RandomBytesDifferBetweenDraws) {
    Bytes a = SecureRandom::GetBytes(16);
    Bytes b = SecureRandom::GetBytes(16);
    EXPECT_EQ(a.size(), 16u);
    // Two sound 16-byte draws match with a chance of 1 in 2^128, so equality means the generator
    // repeats itself.
    EXPECT_NE(a, b);
    // Asking for no bytes is allowed and gives an empty result.
    EXPECT_TRUE(SecureRandom::GetBytes(0).empty());
}

TEST(CryptoTest, Base64MatchesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    // Each pair is checked in both directions. The last row needs its explicit length because it
    // starts with a zero byte, and its bits split into 0, 15, 63 and 62, which reach the two
    // symbols '/' and '+'.
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
        Bytes back = Base64::Decode(text);
        EXPECT_EQ(std::string(back.begin(), back.end()), plain) << text;
    }
    // Line breaks inside the text and a trailing space are skipped when decoding, as in wrapped
    // Base64.
    Bytes wrapped = Base64::Decode("Zm9v\r\nYmFy ");
    EXPECT_EQ(std::string(wrapped.begin(), wrapped.end()), "foobar");
}

TEST(CryptoTest, Base64RefusesMalformedText) {
    // The rows cover lengths that are not a multiple of four, too much padding, padding at the
    // front or followed by more text, characters outside the alphabet, and the URL-safe '-' and
    // '_', which this decoder does not accept.
    for (const char* text : {"Zg=", "Zm9", "Z===", "====", "=Zg=", "Zg=a",
                             "Zg==Zg==", "Zm9v!A==", "Zm9v\xc3\xa9==", "-_-_"}) {
        EXPECT_THROW(Base64::Decode(text), CryptoError) << text;
    }
}
