// Base64 and encrypted records as the preferences keep them ("Base64(IV):Base64(data)"): bad
// text is a CryptoError, never a crash; any bytes survive Base64 and encryption round trips.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "app/encryption/aes_encrypted_data.h"
#include "app/encryption/aes_string_encryptor.h"
#include "engine/crypto/base64.h"

using namespace Quillmoth::Core::Encryption;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::span<const std::uint8_t> bytes(data, size);

    if (engine::Base64::Decode(engine::Base64::Encode(bytes)) !=
        engine::Bytes(bytes.begin(), bytes.end()))
        std::abort();
    try {
        engine::Bytes decoded = engine::Base64::Decode(text);
        if (engine::Base64::Decode(engine::Base64::Encode(decoded)) != decoded) std::abort();
    } catch (const engine::CryptoError&) {
    }

    static AesStringEncryptor encryptor("fuzz-key-seed");  // the key derivation is slow: once
    try {
        AesEncryptedData record;
        if (AesEncryptedData::TryGetFromString(text, record)) {
            encryptor.Decrypt(record);
            AesEncryptedData again;
            if (!AesEncryptedData::TryGetFromString(record.ToString(), again) || !(again == record))
                std::abort();
        }
    } catch (const engine::CryptoError&) {
    }
    std::string plain(text);
    if (encryptor.Decrypt(encryptor.Encrypt(plain)) != plain) std::abort();
    return 0;
}
