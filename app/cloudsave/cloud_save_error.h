#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Quillmoth::CloudSave {

// What a cloud operation reports when it fails; immutable.
class CloudSaveError {
public:
    CloudSaveError(std::int64_t code, std::string description)
        : code_(code), description_(std::move(description)) {}

    std::int64_t Code() const { return code_; }
    const std::string& Description() const { return description_; }

private:
    std::int64_t code_;
    std::string description_;
};

enum class ConflictChoice { Current = 0, Incoming = 1 };

}  // namespace Quillmoth::CloudSave
