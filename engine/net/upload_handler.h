#pragma once
// The body a web request sends. UploadHandlerRaw sends a byte buffer as it is, with its content
// type (application/octet-stream when none is set).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class UploadHandler {
public:
    virtual ~UploadHandler() = default;
    const std::string& contentType() const { return contentType_; }
    void SetContentType(std::string type) { contentType_ = std::move(type); }
    virtual std::span<const std::uint8_t> data() const = 0;

private:
    std::string contentType_;
};

class UploadHandlerRaw final : public UploadHandler {
public:
    explicit UploadHandlerRaw(std::vector<std::uint8_t> data) : data_(std::move(data)) {}
    explicit UploadHandlerRaw(const std::string& text) : data_(text.begin(), text.end()) {}
    std::span<const std::uint8_t> data() const override { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

}  // namespace engine
