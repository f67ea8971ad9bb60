#pragma once
// A local HTTP server for tests: listens on 127.0.0.1 on a port the OS picks and answers from its
// own threads with the replies a test sets per path (any method). It records every request that
// reached it. Each response closes its connection, so nothing is left waiting when it stops.
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class HttpTestServer {
public:
    struct Reply {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::string contentType = "text/plain";
    };
    struct FilePart {
        std::string name, fileName, contentType, content;
    };
    struct Received {
        std::string method, path, body;
        std::multimap<std::string, std::string> headers;    // names as sent
        std::vector<FilePart> parts;                        // a multipart body's parts, in order
        std::string Header(const std::string& name) const;  // first value of that name, any case
    };

    // `selfSignedTls`: HTTPS with a certificate made on the spot that no trust store knows.
    explicit HttpTestServer(bool selfSignedTls = false);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    // The TLS server's certificate (PEM), for a test that trusts it
    // (WebRequestSystem::SetTestCertificates); empty without TLS.
    const std::string& certificatePem() const;
    std::string Url(const std::string& path) const;

    // The answer for `path`; paths without one get 404 "no reply set".
    void Set(const std::string& path, Reply reply);
    // Declares `declaredLength` bytes, sends `body` (shorter) and closes the connection.
    void SetTruncated(const std::string& path, std::string body, std::size_t declaredLength);
    // Answers 200 "late" after `seconds` (or at once when the server stops).
    void SetSlow(const std::string& path, double seconds);

    std::vector<Received> received() const;

    // A port on 127.0.0.1 nothing listens on (bound and released at once).
    static int ClosedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    bool tls_ = false;
};

}  // namespace testkit
