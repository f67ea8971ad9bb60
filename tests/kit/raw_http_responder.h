#pragma once
// A bare TCP responder on 127.0.0.1 for answers no well-behaved server gives (a garbage status
// line, conflicting headers, an endless header or body): every connection gets the set bytes
// as they are, once the request's head has arrived, and is closed. For what HttpTestServer
// cannot be made to send.
#include <memory>
#include <string>

namespace testkit {

class RawHttpResponder {
public:
    explicit RawHttpResponder(std::string response);
    ~RawHttpResponder();
    RawHttpResponder(const RawHttpResponder&) = delete;
    RawHttpResponder& operator=(const RawHttpResponder&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path = "/") const;
    // Connections answered so far.
    int connections() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace testkit
