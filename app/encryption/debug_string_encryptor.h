#pragma once
// A pass-through stand-in for the AES encryptor, for the editor only: records carry the text in
// the clear, marked by the IV "[Debug Encrypted]".
#include <optional>
#include <string>
#include <string_view>

#include "app/encryption/i_aes_string_encryptor.h"

namespace Quillmoth::Core::Encryption {

class DebugStringEncryptor final : public IAesStringEncryptor {
public:
    static constexpr std::string_view Marker = "[Debug Encrypted]";

    // Logs a warning; outside the editor it then throws std::logic_error
    // ("Debug encryption is not enabled in build!"), so clear text never reaches a device.
    DebugStringEncryptor();

    AesEncryptedData Encrypt(const std::string& input) override;
    // Nothing, with an error logged, for a record this encryptor did not make.
    std::optional<std::string> Decrypt(const AesEncryptedData& encryptedInput) override;
};

}  // namespace Quillmoth::Core::Encryption
