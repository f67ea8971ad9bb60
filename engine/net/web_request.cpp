/*
 * Drives one HTTP or HTTPS request from setup to its single ending, on top of libcurl. The
 * factories and setters fill a WebRequest until SendWebRequest marks it sent, checks the URL,
 * builds the libcurl transfer and gives the operation to the world's WebRequestSystem. While the
 * system polls, libcurl calls the static Transfer callbacks, which pass data to the Receive
 * methods through the transfer's owner pointer. A Receive method that refuses data leaves the
 * reason on the transfer, and OnTransferDone later turns that reason or libcurl's code into a
 * result. OnTransferDone and Abort both end in Finish, which completes the download handler first
 * and then runs the operation's completed handlers.
 */
#include "engine/net/web_request.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "engine/core/ascii.h"
#include "engine/core/errors.h"
#include "engine/log/run_logged.h"
#include "engine/loop/world.h"
#include "engine/net/web_request_system.h"
#include "engine/net/web_transfer.h"

namespace engine {

namespace {

constexpr const char* kAllowedSchemes = "http,https";
const char* const kAborted = "Request aborted";

// Blanks around a header line or its parts; a line break stands only at the end.
std::string_view TrimHeader(std::string_view s) {
    // The blank line that ends a header block, "\r\n", becomes empty here, and " text/html \r\n"
    // becomes "text/html".
    return Ascii::TrimEnd(Ascii::TrimStart(s, " \t"), " \t\r\n");
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// A method is an HTTP token; anything else could smuggle text into the request line.
bool IsToken(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

std::string BodyLimitText(std::uint64_t limit) {
    return fmt::format("Response body larger than the limit of {} bytes", limit);
}

// The scheme of `location` resolved against `base`, lower case; empty when it cannot be read.
std::string SchemeOf(const std::string& base, const std::string& location) {
    // The handle first takes `base`, then `location`; libcurl resolves a relative second URL
    // against the first, so "/login" on an https base gives "https". CURLU_NON_SUPPORT_SCHEME lets
    // schemes through that this libcurl cannot transfer, so that they can be named too.
    CURLU* u = detail::Curl().url();
    if (!u) return {};
    std::string result;
    char* scheme = nullptr;
    if (detail::Curl().url_set(u, CURLUPART_URL, base.c_str(), CURLU_NON_SUPPORT_SCHEME) ==
            CURLUE_OK &&
        detail::Curl().url_set(u, CURLUPART_URL, location.c_str(), CURLU_NON_SUPPORT_SCHEME) ==
            CURLUE_OK &&
        detail::Curl().url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK)
        result = Ascii::ToLower(scheme);
    // Reached on success and failure alike. `scheme` is still null when a step failed, which
    // curl_free accepts.
    detail::Curl().free(scheme);
    detail::Curl().url_cleanup(u);
    return result;
}

// "10", "10, 10": the one length a Content-Length header names; nothing when its values disagree.
std::optional<std::string> SingleLength(std::string_view value) {
    // Parts are compared as text, not as numbers: "10, 10" gives "10", while "10, 11", "10, 010"
    // and "10," (whose last part is empty) give nothing.
    std::optional<std::string> length;
    while (true) {
        auto comma = value.find(',');
        // Without a comma `comma` is npos, and substr then takes all that is left, so the last
        // part needs no case of its own.
        std::string part(TrimHeader(value.substr(0, comma)));
        if (length && *length != part) return std::nullopt;
        length = std::move(part);
        if (comma == std::string_view::npos) return length;
        value.remove_prefix(comma + 1);
    }
}

}  // namespace

// Names that differ only in letter case are equivalent keys, so "Content-Type" and "content-type"
// share one entry in WebHeaders. The order must stay the same for lookups and insertions, or the
// map would lose entries.
bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return Ascii::ToLower(x) < Ascii::ToLower(y);
    });
}

// --- operation ---------------------------------------------------------------------------------

bool WebRequestAsyncOperation::isDone() const {
    // False, not an error, for an operation that has no request yet.
    return request_ && request_->isDone();
}

float WebRequestAsyncOperation::progress() const {
    return request_ ? request_->downloadProgress() : 0.0f;
}

void WebRequestAsyncOperation::AddCompleted(
    std::function<void(WebRequestAsyncOperation&)> handler) {
    if (!handler) return;
    // Tests `raised_` and not isDone(): Finish sets the result before it completes the download
    // handler, and a handler added in that gap must still be queued to run with the others. Once
    // `raised_` is set the list has been taken, so a late handler has to run here.
    if (raised_) {
        detail::RunLogged([&] { handler(*this); }, "a web request's completed handler");
        return;
    }
    completed_.push_back(std::move(handler));
}

// --- making requests ---------------------------------------------------------------------------

WebRequest::WebRequest(Key, std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)) {}

// Defined here and not in the header because unique_ptr<Transfer> needs the complete Transfer type
// to delete it, and the header only declares that type.
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Create(const std::string& url, const std::string& method) {
    // The method text goes to libcurl as it stands for anything but GET, HEAD and POST, so it is
    // checked before an object exists.
    if (!IsToken(method)) throw std::invalid_argument("Invalid HTTP method: " + method);
    // The constructor is public for make_shared, but its Key parameter is a private type, which
    // makes the factories the way in. Shared ownership is required: SendWebRequest, OnTransferDone
    // and Abort call shared_from_this.
    auto r = std::make_shared<WebRequest>(Key{}, url, method);
    if (method != "HEAD") r->download_ = std::make_shared<DownloadHandlerBuffer>();
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return Create(url, "GET");
}

std::shared_ptr<WebRequest> WebRequest::Head(const std::string& url) {
    return Create(url, "HEAD");
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const WWWForm& form) {
    auto r = Create(url, "POST");
    // The form and an upload handler are alternative bodies; StartTransfer looks at the form
    // first.
    r->form_ = form;
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const std::string& body,
                                             const std::string& contentType) {
    auto r = Create(url, "POST");
    auto upload = std::make_shared<UploadHandlerRaw>(body);
    upload->SetContentType(contentType);
    r->upload_ = std::move(upload);
    return r;
}

void WebRequest::RequireUnsent() const {
    // `sent_` is not cleared again, so a request stays locked after it has ended, and another
    // attempt needs a new object.
    if (sent_) throw InvalidOperationException("The web request has already been sent");
}

void WebRequest::SetTimeout(int seconds) {
    RequireUnsent();
    // libcurl reads a time-out of 0 as no time-out at all, so 0 and negative values become 1
    // second.
    timeout_ = std::max(1, seconds);
}

void WebRequest::SetMaxBodySize(std::uint64_t bytes) {
    RequireUnsent();
    // 0 is a real limit here: ReceiveBody then refuses the first body byte, although libcurl's own
    // size option treats 0 as unlimited.
    maxBodySize_ = bytes;
}

void WebRequest::SetRedirectLimit(int limit) {
    RequireUnsent();
    // A negative count would mean unlimited redirects to libcurl. With 0, StartTransfer does not
    // turn following on, and the 3xx answer itself is the result.
    redirectLimit_ = std::max(0, limit);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    RequireUnsent();
    // A ':' in the name would move the split between name and value, and a line break would start
    // another header line.
    if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) ||
        HasLineBreak(value))
        throw std::invalid_argument("Invalid request header: " + name);
    for (auto& [n, v] : requestHeaders_)
        if (Ascii::EqualsIgnoreCase(n, name)) {
            // The new value takes the place of the old one under the spelling first used for the
            // name, so one name gives one header line.
            v = value;
            return;
        }
    requestHeaders_.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(const std::string& name) const {
    // Finds what the caller set, not the lines StartTransfer adds itself, such as a default
    // Content-Type.
    for (auto& [n, v] : requestHeaders_)
        if (Ascii::EqualsIgnoreCase(n, name)) return v;
    return std::nullopt;
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    RequireUnsent();
    download_ = std::move(handler);
}

void WebRequest::SetUploadHandler(std::shared_ptr<UploadHandler> handler) {
    RequireUnsent();
    upload_ = std::move(handler);
    // A request has one body. A form left in place would win over the new handler in
    // StartTransfer. Passing null therefore leaves the request with no body at all.
    form_.reset();
}

// --- sending -----------------------------------------------------------------------------------

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (disposed_) throw ObjectDisposedException::ForObject("WebRequest");
    RequireUnsent();
    // Set before anything can fail, so a request that fails its URL check is used up as well.
    sent_ = true;
    auto op = std::make_shared<WebRequestAsyncOperation>();
    // The operation owns the request, while the request holds the operation only weakly; two
    // strong references would form a cycle and keep both alive.
    op->request_ = shared_from_this();
    operation_ = op;
    auto& system = World::Current().GetSystem<WebRequestSystem>();
    // Must be set before StartTransfer, which reads the system's certificates through it.
    system_ = &system;
    std::string failure = CheckUrl();
    if (failure.empty()) {
        // A setup error becomes a failed request instead of an exception to the caller, so there
        // is one way to learn of failures: the operation.
        try {
            StartTransfer();
        } catch (const std::exception& e) {
            transfer_.reset();
            failure = e.what();
        }
    }
    if (failure.empty())
        system.Add(op);
    else
        system.AddFailed(op, std::move(failure));
    return op;
}

// Only http and https get as far as libcurl; the protocol options below hold the same line.
std::string WebRequest::CheckUrl() const {
    CURLU* parsed = detail::Curl().url();
    if (!parsed) return "Cannot start the request";
    std::string failure;
    char* scheme = nullptr;
    // Accepting unknown schemes at this step separates the two errors: "ftp" parses and is refused
    // by name below, while text without a scheme is reported as malformed. An empty return means
    // the URL may be sent.
    if (detail::Curl().url_set(parsed, CURLUPART_URL, url_.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
            CURLUE_OK ||
        detail::Curl().url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        failure = "Malformed URL";
    } else {
        const std::string s = Ascii::ToLower(scheme);
        if (s != "http" && s != "https")
            failure =
                fmt::format("Unsupported URL scheme \"{}\": only http and https are allowed", s);
    }
    detail::Curl().free(scheme);
    detail::Curl().url_cleanup(parsed);
    return failure;
}

// Builds everything on a local Transfer and throws when a required step fails; SendWebRequest
// catches that and uses the text as the request's error.
void WebRequest::StartTransfer() {
    auto t = std::make_unique<Transfer>();
    // A plain back pointer for the callbacks. ReleaseTransfer clears it when the request lets go
    // of the transfer.
    t->owner = this;
    t->easy = detail::Curl().easy_init();
    if (!t->easy) throw std::runtime_error("Cannot start the request");
    CURL* e = t->easy;
    // Throws on the first option libcurl refuses, with its number in the message, so the transfer
    // does not run without, say, its scheme limits.
    auto set = [&](CURLoption option, auto value) {
        if (detail::Curl().easy_setopt(e, option, value) != CURLE_OK)
            throw std::runtime_error(
                fmt::format("Cannot start the request (option {})", static_cast<int>(option)));
    };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
    // libcurl checks every hop: once on https, a redirect must stay there.
    set(CURLOPT_REDIR_PROTOCOLS_STR,
        Ascii::StartsWithIgnoreCase(url_, "https:") ? "https" : kAllowedSchemes);
    // CURL_BLOB_COPY makes libcurl keep its own copy, so `trusted` may end with this block. With
    // an empty list libcurl's default trust settings stay in force.
    if (system_ && !system_->testCertificates_.empty()) {
        curl_blob trusted{system_->testCertificates_.data(), system_->testCertificates_.size(),
                          CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &trusted);
    }
    set(CURLOPT_ERRORBUFFER, t->errorBuffer);
    set(CURLOPT_PRIVATE, static_cast<void*>(t.get()));
    set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
    set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(t.get()));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(t.get()));
    set(CURLOPT_TIMEOUT, static_cast<long>(timeout_));
    // A declared length above the limit fails before any body arrives; ReceiveBody counts the
    // rest (no length, or a server sending more than it declared).
    if (method_ != "HEAD")
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::uint64_t>(
                                           maxBodySize_, static_cast<std::uint64_t>(INT64_MAX))));

    // Selects how libcurl frames the request. A "DELETE" without a body only changes the verb,
    // while a "PUT" with an upload handler takes the POST route so that its body is sent.
    bool hasBody = form_ || upload_;
    if (method_ == "GET") {
        set(CURLOPT_HTTPGET, 1L);
    } else if (method_ == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (method_ == "POST" || hasBody) {
        set(CURLOPT_POST, 1L);
        // CURLOPT_POST brings the body handling but also the verb "POST"; the custom request
        // replaces the verb alone.
        if (method_ != "POST") set(CURLOPT_CUSTOMREQUEST, method_.c_str());
    } else {
        set(CURLOPT_CUSTOMREQUEST, method_.c_str());
    }
    // A redirected POST would turn into a GET and lose its body: only reads follow.
    if ((method_ == "GET" || method_ == "HEAD") && redirectLimit_ > 0) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(redirectLimit_));
    }

    // Remembers whether a Content-Type is already taken care of, so the default further down does
    // not add a second one.
    bool userContentType = GetRequestHeader("Content-Type").has_value();
    if (form_) {
        // Stored on the transfer at once, as libcurl reads the parts while sending, long after
        // this method has returned.
        t->mime = detail::Curl().mime_init(e);
        if (!t->mime) throw std::runtime_error("Cannot start the request");
        for (const auto& p : form_->parts()) {
            curl_mimepart* part = detail::Curl().mime_addpart(t->mime);
            if (!part) throw std::runtime_error("Cannot start the request");
            detail::Curl().mime_name(part, p.name.c_str());
            // The size is passed explicitly, so contents with zero bytes go out whole;
            // curl_mime_data makes its own copy.
            detail::Curl().mime_data(part, reinterpret_cast<const char*>(p.contents.data()),
                                     p.contents.size());
            // A file name is what marks a part as a file to the server; other parts stay plain
            // form fields.
            if (p.binary) {
                detail::Curl().mime_filename(part, p.fileName.c_str());
                detail::Curl().mime_type(part, p.mimeType.c_str());
            }
        }
        set(CURLOPT_MIMEPOST, t->mime);
        userContentType = true;  // libcurl writes the multipart type with its boundary
    } else if (method_ == "POST" || upload_) {
        // The size option must come before CURLOPT_COPYPOSTFIELDS: libcurl copies that many bytes,
        // and without it would stop at the first zero byte. An empty body passes "" because a null
        // pointer would tell libcurl to fetch the body from a read callback.
        auto bytes = upload_ ? upload_->data() : std::span<const std::uint8_t>{};
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
        set(CURLOPT_COPYPOSTFIELDS,
            bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data()));
        // Known from the start for a raw body. A form's total, with its multipart framing, comes
        // later through ReceiveProgress.
        uploadTotal_ = bytes.size();
    }

    auto addHeader = [&](const std::string& line) {
        // curl_slist_append returns null on failure and leaves the old list as it was, so
        // `t->headers` is replaced only after the check; assigning directly would lose the list.
        curl_slist* next = detail::Curl().slist_append(t->headers, line.c_str());
        if (!next) throw std::runtime_error("Cannot start the request");
        t->headers = next;
    };
    // No "Expect: 100-continue" round trip before a body.
    addHeader("Expect:");
    // The upload handler's type is used when it has one, otherwise "application/octet-stream".
    // Left alone, libcurl would label a POST body as a URL-encoded form.
    if (hasBody && !userContentType) {
        std::string type = upload_ && !upload_->contentType().empty() ? upload_->contentType()
                                                                      : "application/octet-stream";
        addHeader("Content-Type: " + type);
    }
    // "Name;" is libcurl's form for a header sent with an empty value.
    for (const auto& [n, v] : requestHeaders_) addHeader(v.empty() ? n + ";" : n + ": " + v);
    set(CURLOPT_HTTPHEADER, t->headers);

    // The last step, so `transfer_` holds only a fully configured transfer. Moving the unique_ptr
    // does not move the Transfer, so the pointers given to libcurl above stay valid.
    transfer_ = std::move(t);
}

std::size_t WebRequest::Transfer::OnBody(char* data, std::size_t size, std::size_t count,
                                         void* self) {
    // `self` is the pointer set as CURLOPT_WRITEDATA. Without an owner, or once the request has
    // ended, the error return makes libcurl stop the transfer; on success the full byte count must
    // be returned, as any other number counts as a failure.
    auto* t = static_cast<Transfer*>(self);
    std::size_t n = size * count;
    if (!t->owner || t->owner->isDone()) return CURL_WRITEFUNC_ERROR;
    return t->owner->ReceiveBody(*t, {reinterpret_cast<const std::uint8_t*>(data), n})
               ? n
               : CURL_WRITEFUNC_ERROR;
}

std::size_t WebRequest::Transfer::OnHeader(char* data, std::size_t size, std::size_t count,
                                           void* self) {
    auto* t = static_cast<Transfer*>(self);
    std::size_t n = size * count;
    // Same rule as for the body: `n` goes on, anything else stops the transfer.
    if (!t->owner || t->owner->isDone()) return CURL_WRITEFUNC_ERROR;
    return t->owner->ReceiveHeader(*t, std::string_view(data, n)) ? n : CURL_WRITEFUNC_ERROR;
}

int WebRequest::Transfer::OnProgress(void* self, curl_off_t dlTotal, curl_off_t, curl_off_t ulTotal,
                                     curl_off_t ulNow) {
    auto* t = static_cast<Transfer*>(self);
    // A non-zero return tells libcurl to abort, which stops a transfer that is no longer wanted
    // even when no data arrives.
    if (!t->owner || t->owner->isDone()) return 1;
    auto positive = [](curl_off_t v) {
        return static_cast<std::uint64_t>(std::max<curl_off_t>(0, v));
    };
    // The count of downloaded bytes is left out, because ReceiveBody keeps its own. Negative
    // values are passed on as 0.
    t->owner->ReceiveProgress(positive(dlTotal), positive(ulTotal), positive(ulNow));
    return 0;
}

bool WebRequest::ReceiveBody(Transfer& t, std::span<const std::uint8_t> bytes) {
    // Compares with the room left instead of adding, so the sum cannot overflow, and the min keeps
    // the subtraction from wrapping below 0. With a limit of 100 and 90 bytes taken, a chunk of 10
    // passes and one of 11 is refused whole.
    if (bytes.size() > maxBodySize_ - std::min(downloaded_, maxBodySize_)) {
        t.refusal = BodyLimitText(maxBodySize_);
        return false;
    }
    // Without a handler the bytes are dropped but still counted, so the limit and the progress
    // work the same.
    if (!download_) {
        downloaded_ += bytes.size();
        return true;
    }
    // `downloaded_` is 0 until a chunk has been accepted, so the handler hears the declared length
    // before its first data. libcurl gives -1 when the length is unknown, and the handler is then
    // not told.
    if (downloaded_ == 0) {
        curl_off_t length = -1;
        if (detail::Curl().easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
                CURLE_OK &&
            length >= 0)
            download_->ReceiveContentLength(static_cast<std::uint64_t>(length));
    }
    bool accepted = false;
    // This runs inside a libcurl callback, and a C++ exception must not pass through C code. It is
    // kept as the handler's error, and `accepted` stays false.
    try {
        accepted = download_->ReceiveData(bytes);
    } catch (const std::exception& e) {
        download_->SetError(e.what());
    } catch (...) {
        download_->SetError("The download handler failed");
    }
    if (!accepted) {
        // libcurl will report just a write error; this flag lets OnTransferDone call it a
        // DataProcessingError and not a connection failure.
        t.dataRefused = true;
        return false;
    }
    downloaded_ += bytes.size();
    return true;
}

bool WebRequest::ReceiveHeader(Transfer& t, std::string_view raw) {
    std::string_view line = TrimHeader(raw);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim answer): only the last one counts.
        statusLine_ = std::string(line);
        // The count and the length start again with the headers, so a redirect's Content-Length is
        // not compared with that of the final answer.
        responseHeaders_.clear();
        headerBytes_ = 0;
        contentLength_.reset();
    }
    // Counts the raw line with its line break, after the reset above, so the status line counts
    // towards its own response. Exactly kMaxHeaderBytes still passes.
    headerBytes_ += raw.size();
    if (headerBytes_ > kMaxHeaderBytes) {
        t.refusal = "Response headers too large";
        return false;
    }
    if (line.starts_with("HTTP/")) return true;
    auto colon = line.find(':');
    // Skips the blank line at the end of the headers and any line without a name; neither is an
    // error.
    if (colon == std::string_view::npos || colon == 0) return true;
    std::string name(TrimHeader(line.substr(0, colon)));
    std::string value(TrimHeader(line.substr(colon + 1)));
    // Two lengths leave the body's end open to whichever reader guesses: refuse the answer.
    if (Ascii::EqualsIgnoreCase(name, "Content-Length")) {
        std::optional<std::string> length = SingleLength(value);
        // Covers both forms of disagreement: within one header ("10, 11") and between two header
        // lines. Two lines that both say "10" pass, and the stored header then reads "10, 10".
        if (!length || (contentLength_ && *contentLength_ != *length)) {
            t.refusal = "Conflicting Content-Length headers in the response";
            return false;
        }
        contentLength_ = std::move(length);
    }
    // The first spelling of a name is kept. Two lines with "a" and "b" end up as "a, b", in order
    // of arrival.
    auto [it, added] = responseHeaders_.try_emplace(name, value);
    if (!added) it->second += ", " + value;
    return true;
}

void WebRequest::ReceiveProgress(std::uint64_t downloadTotal, std::uint64_t uploadTotal,
                                 std::uint64_t uploaded) {
    // A total of 0 means libcurl does not know it yet; keeping the old value preserves the upload
    // total StartTransfer set.
    if (downloadTotal > 0) downloadTotal_ = downloadTotal;
    if (uploadTotal > 0) uploadTotal_ = uploadTotal;
    uploaded_ = uploaded;
}

// --- ending ------------------------------------------------------------------------------------

void WebRequest::OnTransferDone(int code) {
    auto self = shared_from_this();  // a completed handler may drop the last outside reference
    auto result = static_cast<CURLcode>(code);
    long status = 0;
    // Everything needed from the transfer is read before ReleaseTransfer below, since the handle
    // and the error buffer belong to it.
    detail::Curl().easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t sent = 0;
    // The last progress callback may have come before the final bytes, so the closing count is
    // taken from libcurl.
    if (detail::Curl().easy_getinfo(transfer_->easy, CURLINFO_SIZE_UPLOAD_T, &sent) == CURLE_OK &&
        sent >= 0)
        uploaded_ = static_cast<std::uint64_t>(sent);
    // Must be stored before DescribeFailure runs: DescribeCode reads it to recognise a redirect.
    responseCode_ = status;
    std::string detail = transfer_->errorBuffer;
    bool refused = transfer_->dataRefused;
    std::string refusal = std::move(transfer_->refusal);
    // Released before Finish, so completed handlers already find the request without a transfer.
    ReleaseTransfer();

    // Tested first because libcurl knows only that a callback failed, while `refusal` holds the
    // actual reason.
    if (!refusal.empty()) {
        Finish(Result::ConnectionError, std::move(refusal));
    } else if (result == CURLE_OK) {
        // A redirect that was not followed counts as Success: a POST answered with 302 ends with
        // responseCode 302, and the caller can read Location itself.
        if (status >= 400)
            Finish(Result::ProtocolError,
                   statusLine_.empty() ? fmt::format("HTTP error {}", status) : statusLine_);
        else
            Finish(Result::Success, {});
    } else if (refused) {
        // The handler's own error, if it set one or threw, is preferred to the general text.
        std::string why = download_ && !download_->error().empty()
                              ? download_->error()
                              : "The download handler refused the data";
        Finish(Result::DataProcessingError, why);
    } else {
        Finish(Result::ConnectionError, DescribeFailure(result, detail));
    }
}

// What libcurl's code means here, with libcurl's detail in brackets.
std::string WebRequest::DescribeFailure(int code, const std::string& detail) const {
    auto curlCode = static_cast<CURLcode>(code);
    // libcurl reports a header line past its own limit as running out of memory, without detail.
    if (curlCode == CURLE_OUT_OF_MEMORY && detail.empty() && downloaded_ == 0)
        return "Response headers too large";
    // The transfer's error buffer is more specific than the code; libcurl's standard text for the
    // code fills the brackets when the buffer is empty.
    return fmt::format("{} ({})", DescribeCode(code),
                       detail.empty() ? detail::Curl().easy_strerror(curlCode) : detail);
}

// The URL was checked before the transfer, so some codes can only come from the server's answer.
std::string WebRequest::DescribeCode(int code) const {
    switch (static_cast<CURLcode>(code)) {
        case CURLE_OPERATION_TIMEDOUT:
            return fmt::format("Request timed out after {} s", timeout_);
        case CURLE_COULDNT_RESOLVE_HOST:
            return "Cannot resolve host";
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Cannot resolve proxy";
        case CURLE_COULDNT_CONNECT:
            return "Cannot connect to host";
        case CURLE_PARTIAL_FILE:
            return "Response body shorter than its declared length";
        case CURLE_FILESIZE_EXCEEDED:
            // Reached when libcurl itself stops on the size, and then carries a detail in
            // brackets. When ReceiveBody does the counting, the same text arrives as a refusal
            // without one.
            return BodyLimitText(maxBodySize_);
        case CURLE_TOO_MANY_REDIRECTS:
            return "Too many redirects";
        case CURLE_UNSUPPORTED_PROTOCOL: {
            // Either a redirect to a scheme not allowed from here, or an answer without an HTTP
            // status line (libcurl takes it for HTTP/0.9, which it refuses).
            auto location = GetResponseHeader("Location");
            // A redirect needs both a 3xx status and a Location; without them the code is read as
            // a malformed answer.
            if (responseCode_ >= 300 && responseCode_ < 400 && location) {
                std::string to = SchemeOf(url_, *location);
                // Only the step down from https to http gets its own message. A Location that
                // cannot be read gives an empty scheme and falls to the general text below.
                if (to == "http" && Ascii::StartsWithIgnoreCase(url_, "https:"))
                    return "Redirect from https to http refused";
                return "Redirect to an unsupported URL scheme refused";
            }
            return "Malformed response from server";
        }
        case CURLE_WEIRD_SERVER_REPLY:
            return "Malformed response from server";
        case CURLE_OUT_OF_MEMORY:
            return "Out of memory";
        case CURLE_URL_MALFORMAT:
            return "Malformed URL";
        case CURLE_GOT_NOTHING:
            return "Empty reply from server";
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return "Connection lost";
        // The TLS failures share one text; the detail added by DescribeFailure tells them apart.
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return "Secure connection failed";
        default:
            // Codes not listed still show their meaning, through the detail in brackets.
            return "Network error";
    }
}

void WebRequest::ReleaseTransfer() {
    // Cleared before the transfer is destroyed, so a callback that libcurl makes during the
    // teardown stops at its owner check. Calling this without a transfer does nothing.
    if (transfer_) transfer_->owner = nullptr;
    transfer_.reset();
}

void WebRequest::Finish(Result result, std::string error) {
    // The first ending wins; a later call changes neither the result nor the error and runs no
    // handler twice.
    if (isDone()) return;
    system_ = nullptr;
    result_ = result;
    error_ = std::move(error);
    if (download_) {
        // Runs for failures too, not just for a complete body. An exception from CompleteContent
        // is logged and leaves the result as set above.
        download_->done_ = true;
        detail::RunLogged([&] { download_->CompleteContent(); }, "a download handler");
    }
    auto op = operation_.lock();
    // The completed handlers live in the operation, so if nobody holds it any more there is
    // nothing to run.
    if (!op) return;
    op->raised_ = true;
    // The list is moved out before the loop. A handler that adds another finds `raised_` set and
    // runs it at once, so the vector being walked does not change.
    auto handlers = std::move(op->completed_);
    op->completed_.clear();
    for (auto& h : handlers)
        detail::RunLogged([&] { h(*op); }, "a web request's completed handler");
}

void WebRequest::Abort() {
    // Also covers a request that failed before its transfer and still waits for the next poll: it
    // is sent but not done, so it ends as aborted.
    if (!sent_ || isDone()) return;
    // Detaching drops the system's references to the operation and to this request.
    auto self = shared_from_this();
    // Locked before Detach: `operation_` is weak, and if the system held the last reference,
    // Finish would find no operation and skip its completed handlers.
    auto op = operation_.lock();
    if (system_) system_->Detach(*this);
    ReleaseTransfer();
    Finish(Result::ConnectionError, kAborted);
}

void WebRequest::Dispose() {
    // Comes first because it runs the completed handlers, which may still want to read the
    // download handler released below. The result, error and response headers remain readable
    // after disposal.
    Abort();
    ReleaseTransfer();
    download_.reset();
    upload_.reset();
    form_.reset();
    disposed_ = true;
}

float WebRequest::downloadProgress() const {
    // A whole answer counts as 1 even if its length was unknown or its body empty. A failed
    // request keeps the fraction it had reached.
    if (result_ == Result::Success || result_ == Result::ProtocolError) return 1.0f;
    if (downloadTotal_ == 0) return 0.0f;
    // 50 of 200 bytes gives 0.25. The division is done in double because a float cannot hold every
    // byte count above 16,777,216; the min covers more bytes than the total announced.
    return std::min(1.0f, static_cast<float>(static_cast<double>(downloaded_) /
                                             static_cast<double>(downloadTotal_)));
}

float WebRequest::uploadProgress() const {
    if (result_ == Result::Success || result_ == Result::ProtocolError) return 1.0f;
    // A request without a body has no total and reads 0 until it ends.
    if (uploadTotal_ == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(uploaded_) /
                                             static_cast<double>(uploadTotal_)));
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    // The map's comparison ignores letter case. Before any answer has arrived the map is empty,
    // and the result is nullopt, which differs from a header sent with an empty value.
    auto it = responseHeaders_.find(name);
    if (it == responseHeaders_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
