#include "app/encryption/aes_encrypted_data.h"

#include "engine/crypto/base64.h"

namespace Quillmoth::Core::Encryption {

std::string AesEncryptedData::ToString() const {
    return engine::Base64::Encode(iv_) + ":" + engine::Base64::Encode(data_);
}

bool AesEncryptedData::TryGetFromString(std::string_view input, AesEncryptedData& record) {
    const auto separator = input.find(':');
    if (separator == std::string_view::npos ||
        input.find(':', separator + 1) != std::string_view::npos) {
        record = AesEncryptedData();
        return false;
    }
    // Decode both before touching the record, so a format error leaves it as it was.
    engine::Bytes iv = engine::Base64::Decode(input.substr(0, separator));
    engine::Bytes data = engine::Base64::Decode(input.substr(separator + 1));
    record = AesEncryptedData(std::move(iv), std::move(data));
    return true;
}

}  // namespace Quillmoth::Core::Encryption
