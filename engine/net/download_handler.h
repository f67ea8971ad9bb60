#pragma once
// Where a web request's response body goes. Every call comes on the main thread, from the web
// request system's poll at the start of a frame. DownloadHandlerBuffer keeps the whole body in
// memory; other handlers derive from DownloadHandler.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // True once the request ended (successfully or not).
    bool isDone() const { return done_; }
    // Why the handler refused data; empty when it did not.
    const std::string& error() const { return error_; }
    // The body received so far; handlers that do not keep it answer empty.
    virtual std::span<const std::uint8_t> data() const { return {}; }
    // The body bytes as text, unconverted (the body is expected to be UTF-8).
    std::string text() const;

protected:
    // One piece of the body. Returning false stops the transfer with a data processing error;
    // SetError says why.
    virtual bool ReceiveData(std::span<const std::uint8_t> bytes) = 0;
    // The response's Content-Length, when it has one.
    virtual void ReceiveContentLength(std::uint64_t length) { (void)length; }
    // The request ended; no more data comes.
    virtual void CompleteContent() {}
    void SetError(std::string message) { error_ = std::move(message); }

private:
    friend class WebRequest;
    bool done_ = false;
    std::string error_;
};

class DownloadHandlerBuffer final : public DownloadHandler {
public:
    std::span<const std::uint8_t> data() const override { return buffer_; }

protected:
    bool ReceiveData(std::span<const std::uint8_t> bytes) override;
    void ReceiveContentLength(std::uint64_t length) override;

private:
    std::vector<std::uint8_t> buffer_;
};

}  // namespace engine
