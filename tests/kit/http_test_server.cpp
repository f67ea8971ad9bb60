#include "tests/kit/http_test_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace testkit {

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A server certificate for 127.0.0.1 signed by its own key; `pem` receives it.
std::unique_ptr<httplib::Server> MakeTlsServer(std::string& pem) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) throw std::runtime_error("test server: cannot make a certificate");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    // Host names are checked against the alternative names, so the address goes there.
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
    if (!san) throw std::runtime_error("test server: cannot name the address");
    X509_add_ext(cert.get(), san, -1);
    X509_EXTENSION_free(san);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("test server: cannot sign the certificate");
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    if (!out || PEM_write_bio_X509(out.get(), cert.get()) != 1)
        throw std::runtime_error("test server: cannot write the certificate");
    char* data = nullptr;
    long size = BIO_get_mem_data(out.get(), &data);
    pem.assign(data, static_cast<std::size_t>(size));
    // The server's context takes its own references.
    auto server = std::make_unique<httplib::SSLServer>(cert.get(), key.get());
    if (!server->is_valid()) throw std::runtime_error("test server: TLS set-up failed");
    return server;
}

}  // namespace

struct HttpTestServer::Impl {
    std::string certificate;
    std::unique_ptr<httplib::Server> owned;
    httplib::Server& server;
    explicit Impl(bool tls)
        : owned(tls ? MakeTlsServer(certificate) : std::make_unique<httplib::Server>()),
          server(*owned) {}
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, std::function<void(httplib::Response&)>> routes;
    std::vector<Received> received;

    void Handle(const httplib::Request& req, httplib::Response& res) {
        Received r{req.method, req.path, req.body, {}, {}};
        for (auto& [name, value] : req.headers) r.headers.emplace(name, value);
        for (auto& [name, file] : req.files)
            r.parts.push_back({file.name, file.filename, file.content_type, file.content});
        std::function<void(httplib::Response&)> route;
        {
            std::lock_guard lock(mutex);
            received.push_back(std::move(r));
            auto it = routes.find(req.path);
            if (it != routes.end()) route = it->second;
        }
        if (route)
            route(res);
        else {
            res.status = 404;
            res.set_content("no reply set", "text/plain");
        }
    }
};

std::string HttpTestServer::Received::Header(const std::string& name) const {
    for (auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    return {};
}

HttpTestServer::HttpTestServer(bool selfSignedTls)
    : impl_(std::make_unique<Impl>(selfSignedTls)), tls_(selfSignedTls) {
    auto& s = impl_->server;
    s.set_keep_alive_max_count(1);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        impl_->Handle(req, res);
    };
    s.Get(".*", handler);  // HEAD is answered by the GET handler, without the body
    s.Post(".*", handler);
    s.Put(".*", handler);
    s.Delete(".*", handler);
    port_ = s.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server: cannot bind a port");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // A stop before the accept loop has begun would be missed and the loop would never end.
    while (!s.is_running()) std::this_thread::yield();
}

HttpTestServer::~HttpTestServer() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

const std::string& HttpTestServer::certificatePem() const {
    return impl_->certificate;
}

std::string HttpTestServer::Url(const std::string& path) const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

void HttpTestServer::Set(const std::string& path, Reply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = [reply](httplib::Response& res) {
        res.status = reply.status;
        for (auto& [name, value] : reply.headers) res.set_header(name, value);
        res.set_content(reply.body, reply.contentType);
    };
}

void HttpTestServer::SetTruncated(const std::string& path, std::string body,
                                  std::size_t declaredLength) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = [body, declaredLength](httplib::Response& res) {
        res.set_content_provider(declaredLength, "text/plain",
                                 [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body.data(), body.size());
                                     return false;  // stop here: the server closes the connection
                                 });
    };
}

void HttpTestServer::SetSlow(const std::string& path, double seconds) {
    std::lock_guard lock(impl_->mutex);
    Impl* impl = impl_.get();
    impl_->routes[path] = [impl, seconds](httplib::Response& res) {
        std::unique_lock wait(impl->mutex);
        impl->stopping.wait_for(wait, std::chrono::duration<double>(seconds),
                                [impl] { return impl->stopped; });
        res.set_content("late", "text/plain");
    };
}

std::vector<HttpTestServer::Received> HttpTestServer::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

int HttpTestServer::ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("test server: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    if (port == 0) throw std::runtime_error("test server: cannot find a free port");
    return port;
}

}  // namespace testkit
