// String encryption: records round-trip in binary and text form, records written earlier still
// read (the key derivation is pinned by stored records), and damaged or foreign records fail
// with a clear error.
#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/encryption/aes_encrypted_data.h"
#include "app/encryption/aes_string_encryptor.h"
#include "app/encryption/debug_string_encryptor.h"
#include "engine/app/application.h"
#include "engine/crypto/crypto.h"
#include "tests/kit/world_test.h"

using namespace Quillmoth::Core::Encryption;
using engine::Bytes;
using engine::CryptoError;

namespace {

// Copies the characters one for one with no terminator; a plain literal ends at its first NUL,
// since it arrives as a string_view.
Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A text without exactly one separator only marks the test failed here and an empty record is
// still returned, while bad base64 throws CryptoError out of the helper.
AesEncryptedData FromText(std::string_view text) {
    AesEncryptedData record;
    EXPECT_TRUE(AesEncryptedData::TryGetFromString(text, record)) << text;
    return record;
}

// Written by an earlier build; if these stop reading, stored player data is lost.
constexpr const char* kSeed = "tamblin-seed";
constexpr const char* kStoredLong =
    "cRy76KlFb6zsnvt6nzSNmg==:TtQRCqHTAuxZlmC99mGCHbkaI5GehSn8Aj+3mPAkMoE=";
// DamagedRecordsFailClearly also uses this record and needs it to hold a single cipher block, so a
// replacement must come from a text under 16 bytes.
constexpr const char* kStoredShort = "yCq6alEbR3QcAZ/YBjTLXA==:kz9ve1KnOcp8Fwl9OTvmjQ==";
constexpr const char* kStoredEmptySeed = "XSewHdJ1UA7+5EQUmJotNg==:EEopBdSZmOh2rDPO30foAQ==";

}  // namespace

TEST(AesStringEncryptorTest, RoundTripsInBinaryAndTextForm) {
    AesStringEncryptor encryptor(kSeed);
    // The lengths matter: 16 bytes fill a block exactly, so padding has to add a whole further
    // block, and 1000 bytes span many blocks. The explicit length 10 keeps the NUL and the text
    // after it; without it the string would end at "nul".
    for (const std::string& text :
         std::vector<std::string>{"", "x", "sixteen bytes!!!", "Hello, Pibbo! \xc3\xa9\xe2\x82\xac",
                                  std::string("nul\0inside", 10), std::string(1000, 'z')}) {
        AesEncryptedData record = encryptor.Encrypt(text);
        EXPECT_EQ(record.Iv().size(), 16u);
        EXPECT_EQ(encryptor.Decrypt(record), text);

        // The text form must lose nothing, so the parsed copy is compared as a record and then
        // decrypted as well.
        AesEncryptedData parsed;
        ASSERT_TRUE(AesEncryptedData::TryGetFromString(record.ToString(), parsed));
        EXPECT_EQ(parsed, record);
        EXPECT_EQ(encryptor.Decrypt(parsed), text);
    }
}

TEST(AesStringEncryptorTest, EachRecordHasItsOwnIvAndTheSameSeedReadsIt) {
    AesStringEncryptor writer(kSeed);
    // A second object shows that reading depends on the seed and the record alone, not on anything
    // the writer remembers.
    AesStringEncryptor reader(kSeed);
    AesEncryptedData a = writer.Encrypt("same text");
    AesEncryptedData b = writer.Encrypt("same text");
    EXPECT_NE(a.Iv(), b.Iv());
    // The IV is mixed into the first block, so equal texts under the same key still give different
    // data.
    EXPECT_NE(a.Data(), b.Data());
    EXPECT_EQ(reader.Decrypt(a), "same text");
    EXPECT_EQ(reader.Decrypt(b), "same text");
}

TEST(AesStringEncryptorTest, RecordsStoredEarlierStillRead) {
    AesStringEncryptor encryptor(kSeed);
    // The text is 19 bytes long (14 ASCII, then a two-byte and a three-byte character), so it
    // needs two blocks and also covers the chaining between them.
    EXPECT_EQ(encryptor.Decrypt(FromText(kStoredLong)), "Hello, Pibbo! \xc3\xa9\xe2\x82\xac");
    EXPECT_EQ(encryptor.Decrypt(FromText(kStoredShort)), "short");
    EXPECT_EQ(AesStringEncryptor("").Decrypt(FromText(kStoredEmptySeed)), "empty seed");
    // Another seed gives another key: the stored record fails its padding check.
    EXPECT_THROW(AesStringEncryptor("another-seed").Decrypt(FromText(kStoredShort)), CryptoError);
    // A wrong key can by chance leave valid padding, roughly once in 256 tries, and would then
    // give garbage instead of throwing. The seeds and the record are constants, so the result here
    // is fixed; after changing any of them, check that it still throws.
    EXPECT_THROW(AesStringEncryptor("").Decrypt(FromText(kStoredShort)), CryptoError);
}

TEST(AesStringEncryptorTest, TheSaltComesFromTheFirstFourSeedBytesZeroFilled) {
    // "ab" fills up to a, b, 0, 0, which are also the first four bytes of the longer seed, so
    // "rest" has no effect. The length 8 is needed to carry the zeros past the end of a C string.
    EXPECT_EQ(AesStringEncryptor::SaltFor("ab"),
              AesStringEncryptor::SaltFor(std::string("ab\0\0rest", 8)));
    EXPECT_EQ(AesStringEncryptor::SaltFor(""), AesStringEncryptor::SaltFor(std::string(4, '\0')));
    // Seeds that share their first four bytes share a salt, here "tamb" and "tamblin-seed".
    EXPECT_EQ(AesStringEncryptor::SaltFor("tamb"), AesStringEncryptor::SaltFor(kSeed));
    EXPECT_NE(AesStringEncryptor::SaltFor("ab"), AesStringEncryptor::SaltFor("ac"));
    // The generator seeded with 0 (the empty seed): pinned, since stored records depend on it.
    const std::array<std::uint8_t, 8> emptySeedSalt{172, 47, 117, 192, 67, 251, 195, 103};
    EXPECT_EQ(AesStringEncryptor::SaltFor(""), emptySeedSalt);
}

// Each case must end in CryptoError, whether the shape of the record is wrong or only its padding.
TEST(AesStringEncryptorTest, DamagedRecordsFailClearly) {
    AesStringEncryptor encryptor(kSeed);
    const AesEncryptedData stored = FromText(kStoredShort);  // one block
    Bytes iv = stored.Iv();
    // In a one-block record the last plain byte is the decrypted byte XOR the last IV byte.
    // "short" is 5 bytes, so its padding byte is 11 (0x0B); the flip makes it 0xF4, or 244, far
    // above the largest valid value of 16. With more blocks the IV would not reach the padding.
    iv.back() ^= 0xFF;  // turns the padding byte into one that can never be valid
    const Bytes& data = stored.Data();
    // Truncating leaves 15 data bytes, which is not a whole block, and the short IV also has 15.
    // The debug marker is 17 bytes long, so a record from the debug encryptor is refused for its
    // IV size too.
    const std::vector<std::pair<const char*, AesEncryptedData>> damaged = {
        {"tampered iv", AesEncryptedData(iv, data)},
        {"truncated data", AesEncryptedData(stored.Iv(), Bytes(data.begin(), data.end() - 1))},
        {"short iv", AesEncryptedData(Bytes(stored.Iv().begin(), stored.Iv().end() - 1), data)},
        {"empty record", AesEncryptedData()},
        {"debug record", AesEncryptedData(B("[Debug Encrypted]"), B("plain"))},
    };
    for (const auto& [name, record] : damaged)
        EXPECT_THROW(encryptor.Decrypt(record), CryptoError) << name;
}

TEST(AesEncryptedDataTest, TextFormNeedsExactlyOneSeparator) {
    struct Case {
        const char* text;
        bool parsed;
    };
    // Only the number of separators decides: none or two is refused, while exactly one is enough
    // even when one half or both are empty.
    const std::vector<Case> cases = {
        {"", false},   {"Zm9v", false}, {"Zm9v:Zm9v:Zm9v", false},
        {"::", false}, {":", true},     {"Zm9v:", true},
    };
    for (const auto& c : cases) {
        // The record starts filled, so the check below proves that a refused text clears it
        // instead of leaving old contents behind.
        AesEncryptedData record(B("old"), B("old"));
        EXPECT_EQ(AesEncryptedData::TryGetFromString(c.text, record), c.parsed) << c.text;
        if (!c.parsed) {
            EXPECT_EQ(record, AesEncryptedData()) << c.text;
        }
    }
    AesEncryptedData lone;
    ASSERT_TRUE(AesEncryptedData::TryGetFromString(":", lone));
    EXPECT_TRUE(lone.Iv().empty());
    EXPECT_TRUE(lone.Data().empty());
    // Three bytes become four base64 characters, so "foo" gives Zm9v and "foobar" gives Zm9vYmFy,
    // with no padding signs.
    EXPECT_EQ(AesEncryptedData(B("foo"), B("foobar")).ToString(), "Zm9v:Zm9vYmFy");
}

TEST(AesEncryptedDataTest, GarbageTextIsAFormatErrorAndLeavesTheRecord) {
    // The cases are illegal characters in the first half, illegal characters in the second, and a
    // first half of three characters where base64 needs groups of four.
    for (const char* text : {"not base64!:Zm9v", "Zm9v:@@@@", "Zm9:Zm9v"}) {
        // Unlike a wrong separator count, a decoding error must not touch the record. "Zm9v:@@@@"
        // is the telling case: its first half is good, so storing the IV before decoding the data
        // would show up here.
        AesEncryptedData record(B("kept"), B("kept"));
        EXPECT_THROW(AesEncryptedData::TryGetFromString(text, record), CryptoError) << text;
        EXPECT_EQ(record, AesEncryptedData(B("kept"), B("kept"))) << text;
    }
}

class DebugStringEncryptorTest : public testkit::WorldTest {};

TEST_F(DebugStringEncryptorTest, InTheEditorPassesTextThroughWithItsMarker) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    DebugStringEncryptor encryptor;
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "Debug encryption is in use! Do not use this in production!"));

    AesEncryptedData record = encryptor.Encrypt("visible");
    EXPECT_EQ(record.Iv(), B("[Debug Encrypted]"));
    EXPECT_EQ(record.Data(), B("visible"));
    EXPECT_EQ(encryptor.Decrypt(record), "visible");

    // A foreign marker gives no value and an error in the log, where the AES encryptor would
    // throw.
    EXPECT_EQ(encryptor.Decrypt(AesEncryptedData(B("other"), B("bytes"))), std::nullopt);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Expected IV:[Debug Encrypted] got other, with data bytes"))
        << log.Dump();
    // Foreign bytes reach the log as valid text.
    EXPECT_EQ(encryptor.Decrypt(AesEncryptedData(Bytes{0xFF, 'a', 0xC3}, Bytes{0xE2, 0x82, 0xAC})),
              std::nullopt);
    // 0xFF and the unfinished 0xC3 each become the replacement character EF BF BD, while 'a' and
    // the complete sequence E2 82 AC pass unchanged. The literal is split before "a" because that
    // letter would otherwise be read as part of the hex escape.
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Expected IV:[Debug Encrypted] got \xEF\xBF\xBD"
                        "a\xEF\xBF\xBD, with data \xE2\x82\xAC"))
        << log.Dump();
}

TEST_F(DebugStringEncryptorTest, CannotBeMadeOutsideTheEditor) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // Caught by hand instead of with EXPECT_THROW so that the message can be compared as well.
    try {
        DebugStringEncryptor encryptor;
        FAIL() << "made outside the editor";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Debug encryption is not enabled in build!");
    }
    // The warning is logged even though construction fails, so it has to come before the platform
    // check throws.
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "Debug encryption is in use! Do not use this in production!"));
}
