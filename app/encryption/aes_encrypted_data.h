#pragma once
// An encrypted record: the IV and the encrypted bytes, with a one-line text form for stores that
// keep text (the player preferences): Base64(Iv) + ":" + Base64(Data).
#include <string>
#include <string_view>
#include <utility>

#include "engine/crypto/crypto.h"

namespace Quillmoth::Core::Encryption {

class AesEncryptedData {
public:
    // No bytes in either field: what TryGetFromString leaves when it answers false.
    AesEncryptedData() = default;
    AesEncryptedData(engine::Bytes iv, engine::Bytes data)
        : iv_(std::move(iv)), data_(std::move(data)) {}

    const engine::Bytes& Iv() const { return iv_; }
    const engine::Bytes& Data() const { return data_; }

    std::string ToString() const;

    // True when the text has exactly one ':' (either side may be empty, so ":" gives two empty
    // fields); then both sides are Base64-decoded, and text that is not Base64 throws
    // engine::CryptoError. No separator or more than one: false, and `record` is emptied.
    static bool TryGetFromString(std::string_view input, AesEncryptedData& record);

    friend bool operator==(const AesEncryptedData&, const AesEncryptedData&) = default;

private:
    engine::Bytes iv_;
    engine::Bytes data_;
};

}  // namespace Quillmoth::Core::Encryption
