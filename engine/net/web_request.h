#pragma once
// Web requests over HTTP and HTTPS.
//
// How they run: SendWebRequest hands the transfer to the world's WebRequestSystem, which drives
// every transfer of the world with one non-blocking poll at the start of each frame (input
// phase). Nothing blocks a frame and nothing runs on another thread: body and progress callbacks,
// the result and the operation's completed handlers all come on the main thread, inside that poll.
// A request never completes inside SendWebRequest, even one that fails before touching the
// network (unsupported scheme, malformed URL): it completes at the next poll. A routine waits with
// `co_await request->SendWebRequest();` and resumes in the routine pass of the frame that saw the
// end.
//
// Results: Success for any answer below 400; ProtocolError for a status of 400 or more (the body
// is kept and `error` is the status line, "HTTP/1.1 404 Not Found"); ConnectionError when no whole
// answer arrived (no connection, time-out, a body shorter than its Content-Length or longer than
// the request's limit, a refused certificate or redirect, too many redirects, an unsupported URL,
// an answer that is not well-formed HTTP, Abort); DataProcessingError when the download handler
// refused the data (`error` is the handler's reason). Connection errors say what happened:
// "Cannot connect to host (...)", "Request timed out after N s (...)", "Response body shorter than
// its declared length (...)", "Response body larger than the limit of N bytes",
// "Response headers too large", "Conflicting Content-Length headers in the response",
// "Malformed response from server (...)", "Redirect from https to http refused (...)",
// "Redirect to an unsupported URL scheme refused (...)", "Request aborted", "Malformed URL",
// "Unsupported URL scheme \"ftp\": only http and https are allowed" and the like; the part in
// brackets is libcurl's detail. `error` is empty on success. `responseCode` is the last status
// seen, 0 when none arrived.
//
// Supported: http and https URLs only (a URL of another scheme fails without any transfer, a
// redirect to one fails as a ConnectionError); methods GET, HEAD, POST and any other token, with
// an optional raw body; request headers (a name or value with a line break is refused); a
// whole-request time-out in seconds, which every request has (60 s unless set); a limit on the
// response body (32 MiB unless set; a larger declared length fails before the body is read);
// redirects followed for GET and HEAD only, at most `redirectLimit` (5) times, never from https
// to anything but https; multipart form posts (WWWForm); response headers by case-insensitive
// name (repeated headers joined with ", "; at most 256 KiB of them), those of the final response
// only. A response whose Content-Length headers disagree is refused. Certificates and host names
// are always verified against the system's trust store; there is no way to turn that off. Bodies
// are taken as they come (no Content-Encoding is asked for).
//
// Not supported: other schemes (file://, ftp:// ...), streaming uploads, cookies, proxies set
// here (libcurl's environment variables still apply), resuming, charset conversion of `text`.
//
// The host's reachability setting (Application::internetReachability) is not consulted: callers
// that care ask it themselves.
//
// Lifetime: a request in flight is kept alive by its world's system; when the world ends first,
// its transfers stop and their requests read as aborted, without completed handlers. Dispose
// aborts a request in flight and releases its handlers; a disposed request cannot be sent.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/net/download_handler.h"
#include "engine/net/upload_handler.h"
#include "engine/net/www_form.h"
#include "engine/routines/routine.h"

namespace engine {

class WebRequest;
class WebRequestSystem;

// Orders header names without regard to letter case.
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};
using WebHeaders = std::map<std::string, std::string, HeaderNameLess>;

// What SendWebRequest returns: done once the request ended, however it ended.
class WebRequestAsyncOperation {
public:
    bool isDone() const;
    // The download's progress, 0 to 1.
    float progress() const;
    const std::shared_ptr<WebRequest>& webRequest() const { return request_; }
    // Called once the request has ended; at once when it already has. An exception from a
    // handler is logged and the other handlers still run.
    void AddCompleted(std::function<void(WebRequestAsyncOperation&)> handler);

private:
    friend class WebRequest;
    std::shared_ptr<WebRequest> request_;
    std::vector<std::function<void(WebRequestAsyncOperation&)>> completed_;
    bool raised_ = false;
};

// In a routine: `co_await op;` waits until the request has ended.
inline WaitUntil operator co_await(const std::shared_ptr<WebRequestAsyncOperation>& op) {
    return WaitUntil([op] { return !op || op->isDone(); });
}

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Key {};

public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static constexpr int kDefaultRedirectLimit = 5;
    static constexpr int kDefaultTimeoutSeconds = 60;
    static constexpr std::uint64_t kDefaultMaxBodyBytes = 32u << 20;  // 32 MiB
    // All header lines of one response together; a server sending more is refused.
    static constexpr std::size_t kMaxHeaderBytes = 256u << 10;

    // A request with a buffer download handler and no body; give it one with SetUploadHandler.
    static std::shared_ptr<WebRequest> Create(const std::string& url, const std::string& method);
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    // No download handler: there is no body.
    static std::shared_ptr<WebRequest> Head(const std::string& url);
    static std::shared_ptr<WebRequest> Post(const std::string& url, const WWWForm& form);
    static std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body,
                                            const std::string& contentType);

    WebRequest(Key, std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

    // --- set before sending (afterwards they throw InvalidOperationException) ---
    // Seconds for the whole request. Every request has a time-out: below 1 counts as 1.
    int timeout() const { return timeout_; }
    void SetTimeout(int seconds);
    // The most response body bytes taken; past it the request fails as a ConnectionError.
    std::uint64_t maxBodySize() const { return maxBodySize_; }
    void SetMaxBodySize(std::uint64_t bytes);
    int redirectLimit() const { return redirectLimit_; }
    void SetRedirectLimit(int limit);
    // Replaces an earlier value of the same name (any letter case). Throws std::invalid_argument
    // for an empty name, a name with ':' or a line break in either.
    void SetRequestHeader(const std::string& name, const std::string& value);
    std::optional<std::string> GetRequestHeader(const std::string& name) const;
    DownloadHandler* downloadHandler() const { return download_.get(); }
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    UploadHandler* uploadHandler() const { return upload_.get(); }
    void SetUploadHandler(std::shared_ptr<UploadHandler> handler);

    // Starts the request on the current world. Once only; throws ObjectDisposedException after
    // Dispose and InvalidOperationException when already sent.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

    // --- the answer ---
    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    const WebHeaders& GetResponseHeaders() const { return responseHeaders_; }
    float downloadProgress() const;
    float uploadProgress() const;
    std::uint64_t downloadedBytes() const { return downloaded_; }
    std::uint64_t uploadedBytes() const { return uploaded_; }

    // Stops a request in flight: it ends at once as a ConnectionError "Request aborted" and its
    // completed handlers run inside the call. Nothing for a request not in flight.
    void Abort();
    // Aborts a request in flight and releases the handlers and the transfer.
    void Dispose();
    bool disposed() const { return disposed_; }

private:
    friend class WebRequestSystem;
    struct Transfer;

    void RequireUnsent() const;
    std::string CheckUrl() const;
    void StartTransfer();
    // From the system: the transfer ended with libcurl code `code`.
    void OnTransferDone(int code);
    void Finish(Result result, std::string error);
    void ReleaseTransfer();
    // From the transfer's callbacks, inside the system's poll.
    bool ReceiveBody(Transfer& t, std::span<const std::uint8_t> bytes);
    // False refuses the response; the transfer's `refusal` says why.
    bool ReceiveHeader(Transfer& t, std::string_view line);
    std::string DescribeFailure(int code, const std::string& detail) const;
    std::string DescribeCode(int code) const;
    void ReceiveProgress(std::uint64_t downloadTotal, std::uint64_t uploadTotal,
                         std::uint64_t uploaded);

    std::string url_;
    std::string method_;
    int timeout_ = kDefaultTimeoutSeconds;
    std::uint64_t maxBodySize_ = kDefaultMaxBodyBytes;
    int redirectLimit_ = kDefaultRedirectLimit;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::shared_ptr<DownloadHandler> download_;
    std::shared_ptr<UploadHandler> upload_;
    std::optional<WWWForm> form_;

    bool sent_ = false;
    bool disposed_ = false;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string statusLine_;
    WebHeaders responseHeaders_;
    std::size_t headerBytes_ = 0;               // of the current response
    std::optional<std::string> contentLength_;  // of the current response
    std::uint64_t downloaded_ = 0, uploaded_ = 0;
    std::uint64_t downloadTotal_ = 0, uploadTotal_ = 0;

    std::weak_ptr<WebRequestAsyncOperation> operation_;
    WebRequestSystem* system_ = nullptr;  // while in flight
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
