#pragma once
#include <optional>
#include <string>

#include "app/encryption/aes_encrypted_data.h"

namespace Quillmoth::Core::Encryption {

// Turns short strings into encrypted records and back.
class IAesStringEncryptor {
public:
    virtual ~IAesStringEncryptor() = default;
    virtual AesEncryptedData Encrypt(const std::string& input) = 0;
    // Nothing when the encryptor does not recognise the record and says so in the log; a record
    // that fails to decrypt throws.
    virtual std::optional<std::string> Decrypt(const AesEncryptedData& encryptedInput) = 0;
};

}  // namespace Quillmoth::Core::Encryption
