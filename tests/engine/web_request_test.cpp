/*
 * Drives WebRequest end to end: each WebRequestTest case scripts replies on a local server, builds
 * a request, sends it and steps world frames until it ends. Checks then look at both sides, the
 * request's result, error and headers, and what the server recorded in received(). Settings must
 * be made before SendWebRequest, because sending fixes them, and the end of a request shows only
 * once frames run or it is aborted or disposed. RawHttpResponder stands in where an answer has to
 * be malformed or lack a length. The last case needs no world and checks percent-encoding by
 * itself.
 */
#include "engine/net/web_request.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/net/uri_escape.h"
#include "engine/net/web_request_system.h"
#include "tests/kit/http_test_server.h"
#include "tests/kit/raw_http_responder.h"
#include "tests/kit/step_until.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Result = WebRequest::Result;
using Reply = testkit::HttpTestServer::Reply;

namespace {

// Adds nothing to its base; it only gives the coroutine test a behaviour to start a routine on.
class Host : public GameBehaviour {};

// Refuses the body once it grows past a limit.
class LimitedHandler : public DownloadHandler {
public:
    explicit LimitedHandler(std::size_t limit) : limit_(limit) {}

protected:
    // The new bytes are counted before the comparison, so a total equal to the limit still passes.
    // With a limit of 10 and a 64-byte body the total must pass 10 at some call, however the body
    // is split. The text given to SetError becomes the request's error().
    bool ReceiveData(std::span<const std::uint8_t> bytes) override {
        size_ += bytes.size();
        if (size_ <= limit_) return true;
        SetError("body too large");
        return false;
    }

private:
    // size_ runs on across calls and is never reset, so one handler object suits one request.
    std::size_t limit_, size_ = 0;
};

}  // namespace

// GoogleTest builds a new fixture for each test, so replies set and requests recorded in one test
// are not seen by the next.
class WebRequestTest : public testkit::WorldTest {
protected:
    testkit::HttpTestServer server;

    // Returns false when the stepping gives up before the operation is done, so callers have to
    // check it.
    bool Await(const std::shared_ptr<WebRequestAsyncOperation>& op) {
        return testkit::StepUntil(world, [&] { return op->isDone(); });
    }
    // Sends and steps frames until the request has ended.
    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> request) {
        // The first check runs before any frame is stepped: a caller always gets the time to add
        // completion handlers. EXPECT is used rather than ASSERT because ASSERT returns without a
        // value, which does not compile in a function that returns the request.
        auto op = request->SendWebRequest();
        EXPECT_FALSE(op->isDone()) << "a request never ends inside SendWebRequest";
        EXPECT_TRUE(Await(op)) << "the request did not end within the frame budget";
        return request;
    }
};

TEST_F(WebRequestTest, GetSendsItsHeadersAndReadsBodyAndHeaders) {
    server.Set("/data",
               Reply{200, {{"ETag", "\"abc\""}, {"X-Part", "one"}}, "hello", "text/plain"});
    auto r = WebRequest::Get(server.Url("/data"));
    r->SetRequestHeader("X-Token", "first");
    r->SetRequestHeader("x-token", "second");  // same header, other case: replaces
    Run(r);

    EXPECT_EQ(r->result(), Result::Success);
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->responseCode(), 200);
    ASSERT_NE(r->downloadHandler(), nullptr);
    EXPECT_EQ(r->downloadHandler()->text(), "hello");
    EXPECT_TRUE(r->downloadHandler()->isDone());
    // Counts body bytes only: "hello" is 5, and headers add nothing.
    EXPECT_EQ(r->downloadedBytes(), 5u);
    EXPECT_EQ(r->downloadProgress(), 1.0f);
    EXPECT_EQ(r->GetResponseHeader("etag"), "\"abc\"");
    EXPECT_EQ(r->GetResponseHeader("ETAG"), "\"abc\"");
    // The server sent "X-Part", so the returned collection has to find a name whatever its case,
    // just as GetResponseHeader does.
    EXPECT_EQ(r->GetResponseHeaders().count("x-part"), 1u);
    EXPECT_EQ(r->GetResponseHeader("X-Missing"), std::nullopt);

    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    // Adding the counts for both spellings shows that the second SetRequestHeader left one header,
    // not one for each spelling.
    EXPECT_EQ(got[0].headers.count("x-token") + got[0].headers.count("X-Token"), 1u);
    EXPECT_EQ(got[0].Header("X-Token"), "second");
}

TEST_F(WebRequestTest, HeadReadsTheETagWithoutABody) {
    // The replies carry bodies on purpose, so the zero byte count below shows that HEAD takes none
    // in.
    server.Set("/cfg.xml", Reply{200, {{"ETag", "\"v7\""}}, "<x/>", "text/xml"});
    server.Set("/plain", Reply{200, {}, "text", "text/plain"});
    auto tagged = Run(WebRequest::Head(server.Url("/cfg.xml")));
    auto plain = Run(WebRequest::Head(server.Url("/plain")));

    EXPECT_EQ(tagged->result(), Result::Success);
    EXPECT_EQ(tagged->GetResponseHeader("ETag"), "\"v7\"");
    // A HEAD request has no download handler at all, so code that takes requests of either kind
    // must test for null before it reads text().
    EXPECT_EQ(tagged->downloadHandler(), nullptr);
    EXPECT_EQ(tagged->downloadedBytes(), 0u);
    // A missing header is nothing, not an empty text.
    EXPECT_EQ(plain->result(), Result::Success);
    EXPECT_EQ(plain->GetResponseHeader("ETag"), std::nullopt);
    auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "HEAD");
}

TEST_F(WebRequestTest, MultipartFormReachesTheServerIntact) {
    server.Set("/filesys/u-1&PROD", Reply{200, {}, "ok", "text/plain"});
    // Holds zero bytes, a line break and two dashes, the characters a multipart delimiter begins
    // with. Code that treats the content as a C string would stop at the first zero, and a
    // careless split would cut it at the dashes.
    std::vector<std::uint8_t> archive = {0x1f, 0x8b, 0x00, 0xff, '\r', '\n', '-', '-', 0x00};
    WWWForm form;
    form.AddField("note", "two words");
    form.AddBinaryData("file", archive, "file-app.zip", "application/zip");
    auto r = Run(WebRequest::Post(server.Url("/filesys/u-1&PROD"), form));

    EXPECT_EQ(r->result(), Result::Success);
    EXPECT_EQ(r->uploadProgress(), 1.0f);
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/filesys/u-1&PROD");
    EXPECT_THAT(got[0].Header("Content-Type"), StartsWith("multipart/form-data; boundary="));
    // Must be an ASSERT: the lines below index parts[1], which is valid only with two parts.
    ASSERT_EQ(got[0].parts.size(), 2u);
    // The order of the parts is left open, so each is picked by name. If no part had the name,
    // parts[1] would be taken and the checks below would fail.
    auto& file = got[0].parts[0].name == "file" ? got[0].parts[0] : got[0].parts[1];
    auto& note = got[0].parts[0].name == "note" ? got[0].parts[0] : got[0].parts[1];
    EXPECT_EQ(file.fileName, "file-app.zip");
    EXPECT_EQ(file.contentType, "application/zip");
    // The string is built from iterators, which keeps the zero bytes; building it from a pointer
    // would end at the first one.
    EXPECT_EQ(file.content, std::string(archive.begin(), archive.end()));
    EXPECT_EQ(note.content, "two words");
    EXPECT_EQ(note.fileName, "");
}

TEST_F(WebRequestTest, RawPostSendsBodyAndContentType) {
    server.Set("/api", Reply{201, {}, "made", "text/plain"});
    auto r = Run(WebRequest::Post(server.Url("/api"), "{\"a\":1}", "application/json"));

    EXPECT_EQ(r->result(), Result::Success);
    EXPECT_EQ(r->responseCode(), 201);
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, "{\"a\":1}");
    EXPECT_EQ(got[0].Header("Content-Type"), "application/json");
    // No Expect header may go out. libcurl can add "Expect: 100-continue" to a POST and then hold
    // the body back while it waits for the server's go-ahead.
    EXPECT_EQ(got[0].Header("Expect"), "");
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    struct Case {
        int status;
        const char* body;
        const char* error;
    };
    // The expected error is the whole status line: 404 gives "HTTP/1.1 404 Not Found". Both rounds
    // use the path /e, with the second Set taking the place of the first reply.
    for (auto c : {Case{404, "missing", "HTTP/1.1 404 Not Found"},
                   Case{500, "broken", "HTTP/1.1 500 Internal Server Error"}}) {
        SCOPED_TRACE(c.status);
        server.Set("/e", Reply{c.status, {{"ETag", "\"e\""}}, c.body, "text/plain"});
        auto r = Run(WebRequest::Get(server.Url("/e")));
        EXPECT_EQ(r->result(), Result::ProtocolError);
        EXPECT_EQ(r->responseCode(), c.status);
        EXPECT_EQ(r->error(), c.error);
        // A protocol error still leaves body and headers readable, so a caller can show what the
        // server said.
        EXPECT_EQ(r->downloadHandler()->text(), c.body);
        EXPECT_EQ(r->GetResponseHeader("ETag"), "\"e\"");
    }
}

TEST_F(WebRequestTest, GetFollowsRedirectsAndReportsTheFinalAnswerOnly) {
    // X-Hop is sent by the first answer only, so finding it at the end would mean that headers of
    // a followed hop had leaked into the final set.
    server.Set("/old", Reply{302, {{"Location", "/new"}, {"X-Hop", "old"}}, "moved", "text/plain"});
    server.Set("/new", Reply{200, {{"ETag", "\"n\""}}, "fresh", "text/plain"});
    auto r = Run(WebRequest::Get(server.Url("/old")));

    EXPECT_EQ(r->result(), Result::Success);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->downloadHandler()->text(), "fresh");
    EXPECT_EQ(r->GetResponseHeader("ETag"), "\"n\"");
    EXPECT_EQ(r->GetResponseHeader("X-Hop"), std::nullopt);
}

TEST_F(WebRequestTest, PostIsNotRedirected) {
    server.Set("/old", Reply{302, {{"Location", "/new"}}, "moved", "text/plain"});
    auto r = Run(WebRequest::Post(server.Url("/old"), "x", "text/plain"));

    // A redirect that is not followed counts as Success, so a caller that posts has to look at
    // responseCode() to notice the 302.
    EXPECT_EQ(r->result(), Result::Success);
    EXPECT_EQ(r->responseCode(), 302);
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(WebRequestTest, RedirectLoopStopsAtTheLimit) {
    server.Set("/loop", Reply{302, {{"Location", "/loop"}}, "", "text/plain"});
    auto r = Run(WebRequest::Get(server.Url("/loop")));

    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_THAT(r->error(), StartsWith("Too many redirects"));
    // The first request is not a redirect, hence the one extra: a limit of 3 would give 4
    // requests, with the redirect in the fourth answer refused.
    EXPECT_EQ(server.received().size(),
              static_cast<std::size_t>(WebRequest::kDefaultRedirectLimit) + 1);
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
    auto r = Run(WebRequest::Get(
        "http://127.0.0.1:" + std::to_string(testkit::HttpTestServer::ClosedPort()) + "/"));

    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_THAT(r->error(), StartsWith("Cannot connect to host"));
    // Zero stands for no answer at all, as no status line ever came.
    EXPECT_EQ(r->responseCode(), 0);
}

TEST_F(WebRequestTest, TimeoutIsAConnectionError) {
    server.SetSlow("/slow", 30);
    auto r = WebRequest::Get(server.Url("/slow"));
    // Far shorter than the server's delay, so the timeout ends the request and not the reply. The
    // frame budget of Await has to outlast this second.
    r->SetTimeout(1);
    Run(r);

    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_THAT(r->error(), StartsWith("Request timed out after 1 s"));
}

TEST_F(WebRequestTest, TruncatedBodyFails) {
    // Sends 5 bytes but declares 100, then ends, so the shortfall can be noticed only when the
    // connection closes.
    server.SetTruncated("/cut", "12345", 100);
    auto r = Run(WebRequest::Get(server.Url("/cut")));

    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_THAT(r->error(), StartsWith("Response body shorter than its declared length"));
    // The status line did arrive, so the code reads 200 although the request failed; result() has
    // to be checked first.
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_NE(r->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsLeaveTheMachine) {
    // The refused URLs name the test server's own port, so a listener is there and the empty
    // received() at the end is not merely due to a dead address.
    std::string port = std::to_string(server.port());
    struct Case {
        std::string url, error;
    };
    for (const auto& c :
         {Case{"ftp://127.0.0.1:" + port + "/x",
               "Unsupported URL scheme \"ftp\": only http and https are allowed"},
          Case{"file:///etc/hostname",
               "Unsupported URL scheme \"file\": only http and https are allowed"},
          Case{"FTP://127.0.0.1:" + port + "/",
               "Unsupported URL scheme \"ftp\": only http and https are allowed"},
          Case{"127.0.0.1:" + port + "/no-scheme", "Malformed URL"}, Case{"", "Malformed URL"}}) {
        SCOPED_TRACE(c.url);
        auto r = WebRequest::Get(c.url);
        auto op = r->SendWebRequest();
        EXPECT_FALSE(op->isDone());
        // One frame is enough, since the URL is turned down without waiting for a network. Even so
        // the failure is not reported inside SendWebRequest, so bad URLs and slow servers look
        // alike to the caller.
        Frames(1);
        ASSERT_TRUE(op->isDone());
        EXPECT_EQ(r->result(), Result::ConnectionError);
        // The scheme is put in lower case before it is checked and quoted: "FTP" is reported as
        // "ftp".
        EXPECT_EQ(r->error(), c.error);
    }
    EXPECT_TRUE(server.received().empty());
}

// The scheme rule holds for each hop, not only for the URL the caller gave; the error text differs
// so that the two can be told apart.
TEST_F(WebRequestTest, RedirectToAnotherSchemeIsRefused) {
    server.Set("/away",
               Reply{302,
                     {{"Location", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/"}},
                     "",
                     "text/plain"});
    auto r = Run(WebRequest::Get(server.Url("/away")));

    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_THAT(r->error(), StartsWith("Redirect to an unsupported URL scheme refused"));
}

// Once on https a request stays there: a redirect to plain http is refused before it is sent.
TEST_F(WebRequestTest, HttpsRedirectsNeverDowngrade) {
    testkit::HttpTestServer tls(true);
    // Makes the world's requests accept this server's certificate. Without it both https requests
    // would end in "Secure connection failed" before any redirect was seen.
    world.GetSystem<WebRequestSystem>().SetTestCertificates(tls.certificatePem());
    server.Set("/plain", Reply{200, {}, "in the clear", "text/plain"});
    tls.Set("/down", Reply{302, {{"Location", server.Url("/plain")}}, "", "text/plain"});
    // A Location without a scheme is resolved against the current URL, so "/final" stays on https
    // and is allowed.
    tls.Set("/across", Reply{302, {{"Location", "/final"}}, "", "text/plain"});
    tls.Set("/final", Reply{200, {}, "secret", "text/plain"});

    auto across = Run(WebRequest::Get(tls.Url("/across")));
    EXPECT_EQ(across->result(), Result::Success) << across->error();
    EXPECT_EQ(across->downloadHandler()->text(), "secret");

    auto down = Run(WebRequest::Get(tls.Url("/down")));
    EXPECT_EQ(down->result(), Result::ConnectionError);
    EXPECT_THAT(down->error(), StartsWith("Redirect from https to http refused"));
    // Has to come before the /hop request below, which does reach the plain server and would fill
    // this list.
    EXPECT_TRUE(server.received().empty());

    // Plain http may still be redirected to plain http.
    server.Set("/hop", Reply{302, {{"Location", "/plain"}}, "", "text/plain"});
    EXPECT_EQ(Run(WebRequest::Get(server.Url("/hop")))->result(), Result::Success);
}

TEST_F(WebRequestTest, UntrustedCertificateIsRefused) {
    // The certificate is deliberately not handed to SetTestCertificates here, so nothing vouches
    // for it.
    testkit::HttpTestServer tls(true);
    tls.Set("/secret", Reply{200, {}, "not for strangers", "text/plain"});
    auto r = Run(WebRequest::Get(tls.Url("/secret")));

    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_THAT(r->error(), StartsWith("Secure connection failed"));
    EXPECT_THAT(r->error(), HasSubstr("certificate"));
    // The handshake fails before any HTTP is sent, so neither the path nor the headers of the
    // request reach the server.
    EXPECT_TRUE(tls.received().empty());
}

TEST_F(WebRequestTest, EveryRequestHasATimeoutAndABodyLimit) {
    auto r = WebRequest::Get(server.Url("/x"));
    EXPECT_EQ(r->timeout(), WebRequest::kDefaultTimeoutSeconds);
    // 32u << 20 is 33,554,432 bytes, or 32 MiB.
    EXPECT_EQ(r->maxBodySize(), 32u << 20);
    r->SetTimeout(0);
    // Zero is raised to 1 second and does not mean "no timeout".
    EXPECT_EQ(r->timeout(), 1) << "no request waits for ever";
}

// Past the limit the body is not taken in, whether the server declared its length or not.
TEST_F(WebRequestTest, ABodyPastItsLimitFails) {
    const std::string body(4096, 'b');
    server.Set("/declared", Reply{200, {}, body, "text/plain"});
    server.Set("/fits", Reply{200, {}, std::string(1024, 'f'), "text/plain"});
    // With no Content-Length the body simply ends when the connection closes, so its size can be
    // known only by counting the bytes as they arrive.
    testkit::RawHttpResponder undeclared("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
                                         std::string(256 * 1024, 'u'));
    // Chunk sizes are written in hex: "10000" announces 65,536 bytes, which matches the 0x10000
    // characters that follow. The chunk of size 0 ends the body.
    testkit::RawHttpResponder chunked(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000\r\n" +
        std::string(0x10000, 'c') + "\r\n0\r\n\r\n");
    for (const std::string& url : {server.Url("/declared"), undeclared.Url(), chunked.Url()}) {
        SCOPED_TRACE(url);
        auto r = WebRequest::Get(url);
        r->SetMaxBodySize(1024);
        Run(r);
        EXPECT_EQ(r->result(), Result::ConnectionError);
        EXPECT_THAT(r->error(), StartsWith("Response body larger than the limit of 1024 bytes"));
        // Bytes that would go past the limit are not counted as downloaded, so this never shows
        // more than 1024.
        EXPECT_LE(r->downloadedBytes(), 1024u);
    }
    // The limit is inclusive: a body of exactly 1024 bytes passes.
    auto fits = WebRequest::Get(server.Url("/fits"));
    fits->SetMaxBodySize(1024);
    Run(fits);
    EXPECT_EQ(fits->result(), Result::Success) << fits->error();
}

// Answers no well-formed server gives are refused, each with a text that says what it was.
TEST_F(WebRequestTest, BrokenAnswersAreReportedForWhatTheyAre) {
    struct Case {
        const char* name;
        std::string response;
        const char* error;
    };
    std::string manyHeaders = "HTTP/1.1 200 OK\r\n";
    // Each line is under 100 bytes, but 4000 of them make about 387,000 bytes, so only a limit on
    // the headers as a whole can catch this. The "one huge header" case covers the other way, a
    // single line of over 200 KiB.
    for (int i = 0; i < 4000; ++i)
        manyHeaders += "X-Filler-" + std::to_string(i) + ": " + std::string(80, 'f') + "\r\n";
    const Case cases[] = {
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 3\r\n\r\nhello",
         "Conflicting Content-Length headers in the response"},
        {"two lengths in one header", "HTTP/1.1 200 OK\r\nContent-Length: 5, 3\r\n\r\nhello",
         "Conflicting Content-Length headers in the response"},
        {"no status line", "SSH-2.0-OpenSSH_9.2\r\n\r\n", "Malformed response from server"},
        {"status without a code", "HTTP/1.1 OK\r\nContent-Length: 0\r\n\r\n",
         "Malformed response from server"},
        {"one huge header",  // past libcurl's limit of a line
         "HTTP/1.1 200 OK\r\nX-Big: " + std::string(200 * 1024, 'h') + "\r\n\r\n",
         "Response headers too large"},
        {"endless headers", manyHeaders + "\r\n", "Response headers too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::RawHttpResponder raw(c.response);
        auto r = Run(WebRequest::Get(raw.Url()));
        EXPECT_EQ(r->result(), Result::ConnectionError);
        EXPECT_THAT(r->error(), StartsWith(c.error));
        // The fault lies in the answer, so the text must not send the reader looking for a memory
        // shortage.
        EXPECT_THAT(r->error(), ::testing::Not(HasSubstr("memory")));
    }
    // Repeating the same length is no conflict; only lengths that differ are refused.
    testkit::RawHttpResponder agreeing(
        "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello");
    auto same = Run(WebRequest::Get(agreeing.Url()));
    EXPECT_EQ(same->result(), Result::Success) << same->error();
    EXPECT_EQ(same->downloadHandler()->text(), "hello");
}

TEST_F(WebRequestTest, RefusedDataIsADataProcessingError) {
    server.Set("/big", Reply{200, {}, std::string(64, 'x'), "text/plain"});
    auto r = WebRequest::Get(server.Url("/big"));
    r->SetDownloadHandler(std::make_shared<LimitedHandler>(10));
    Run(r);

    // A refusal by the handler has its own result, unlike a body past SetMaxBodySize, which is a
    // ConnectionError. The error is the handler's text, unchanged.
    EXPECT_EQ(r->result(), Result::DataProcessingError);
    EXPECT_EQ(r->error(), "body too large");
}

TEST_F(WebRequestTest, RoutineAwaitsTheRequestAndHandlersRunOnce) {
    server.Set("/r", Reply{200, {}, "routine body", "text/plain"});
    std::vector<std::string> trace;
    auto request = WebRequest::Get(server.Url("/r"));
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named variable that outlives it. Starting a temporary lambda would leave the resumed routine
    // with dangling captures.
    auto routine = [&]() -> Routine {
        auto op = request->SendWebRequest();
        // Added first on purpose: its exception is logged, and neither the next handler nor the
        // waiting routine may be lost because of it.
        op->AddCompleted(
            [&](WebRequestAsyncOperation&) { throw std::runtime_error("handler failed"); });
        op->AddCompleted([&](WebRequestAsyncOperation& o) {
            trace.push_back("completed " + o.webRequest()->downloadHandler()->text());
        });
        trace.push_back("sent");
        co_await op;
        trace.push_back("resumed " + request->downloadHandler()->text());
        // The operation is already done here, and a handler added this late still runs.
        op->AddCompleted([&](WebRequestAsyncOperation&) { trace.push_back("late handler"); });
    };
    Spawn<Host>()->StartCoroutine(routine());
    // Waits for all four entries, then steps 3 more frames, so that a handler running twice would
    // show up as a fifth entry.
    ASSERT_TRUE(testkit::StepUntil(world, [&] { return trace.size() >= 4; }));
    Frames(3);

    // Completion comes at the start of the frame, so the routine resumes in that same frame.
    EXPECT_THAT(trace, ElementsAre("sent", "completed routine body", "resumed routine body",
                                   "late handler"));
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: handler failed")) << log.Dump();
}

TEST_F(WebRequestTest, AbortEndsAtOnceAndNothingFollows) {
    server.SetSlow("/slow", 30);
    auto r = WebRequest::Get(server.Url("/slow"));
    auto op = r->SendWebRequest();
    int completed = 0;
    op->AddCompleted([&](WebRequestAsyncOperation&) { ++completed; });
    // Waits until the server has the request, so that Abort meets a transfer in flight and not one
    // still to be started.
    ASSERT_TRUE(testkit::StepUntil(world, [&] { return !server.received().empty(); }));

    r->Abort();
    // No frame is stepped after Abort: the call itself ends the request and runs the completion
    // handler before it returns.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_EQ(r->error(), "Request aborted");
    EXPECT_EQ(completed, 1);
    Frames(5);
    // A second Abort on an ended request does nothing, so the handler count stays at 1.
    r->Abort();
    EXPECT_EQ(completed, 1);
}

// Aborting from inside a libcurl callback must not free the transfer libcurl is still using.
TEST_F(WebRequestTest, AbortFromInsideTheBodyCallback) {
    struct AbortingHandler : DownloadHandler {
        // Weak because the request holds its handler by shared_ptr; a shared_ptr back would form a
        // cycle, and neither would ever be freed.
        std::weak_ptr<WebRequest> request;
        bool ReceiveData(std::span<const std::uint8_t>) override {
            if (auto r = request.lock()) r->Abort();
            // Returns true so that the end can come only from Abort. Returning false would refuse
            // the data as well and blur which of the two set the error.
            return true;
        }
    };
    server.Set("/body", Reply{200, {}, std::string(100000, 'b'), "text/plain"});
    auto handler = std::make_shared<AbortingHandler>();
    auto r = WebRequest::Get(server.Url("/body"));
    handler->request = r;
    r->SetDownloadHandler(handler);
    auto op = r->SendWebRequest();
    int completed = 0;
    op->AddCompleted([&](WebRequestAsyncOperation&) { ++completed; });
    ASSERT_TRUE(Await(op));
    Frames(3);

    EXPECT_EQ(r->error(), "Request aborted");
    EXPECT_EQ(completed, 1);
}

TEST_F(WebRequestTest, EndOfTheWorldStopsRequestsInFlightWithoutHandlers) {
    server.SetSlow("/slow", 30);
    // Declared outside the block, so the request object outlives its world and can still be asked
    // how it ended.
    std::shared_ptr<WebRequest> r;
    int completed = 0;
    {
        World inner;
        r = WebRequest::Get(server.Url("/slow"));
        r->SendWebRequest()->AddCompleted([&](WebRequestAsyncOperation&) { ++completed; });
        // Stepping inner is what brings the request to the server, so it is in flight there when
        // the block ends and inner is destroyed.
        ASSERT_TRUE(testkit::StepUntil(inner, [&] { return !server.received().empty(); }));
    }
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_EQ(r->error(), "Request aborted");
    // Unlike Abort, which runs the handlers, the end of a world runs none: they could reach
    // objects that are already being torn down.
    EXPECT_EQ(completed, 0);
}

TEST_F(WebRequestTest, SettingsAreFixedOnceSentAndDisposedRequestsCannotBeSent) {
    auto r = WebRequest::Get(server.Url("/x"));
    // A line break in a value would end the header and let the rest go out as a header of its own,
    // here "Injected: yes". Names and the method are written into the same text, so they are
    // checked too, and all three throw when set, not when sent.
    EXPECT_THROW(r->SetRequestHeader("X-Bad", "a\r\nInjected: yes"), std::invalid_argument);
    EXPECT_THROW(r->SetRequestHeader("X-Bad\n", "a"), std::invalid_argument);
    EXPECT_THROW(WebRequest::Create(server.Url("/x"), "GET /evil HTTP/1.1\r\n"),
                 std::invalid_argument);
    r->SendWebRequest();
    EXPECT_THROW(r->SetTimeout(3), InvalidOperationException);
    EXPECT_THROW(r->SetRequestHeader("X-Late", "1"), InvalidOperationException);
    EXPECT_THROW(r->SendWebRequest(), InvalidOperationException);
    r->Dispose();
    // Dispose ends a request in flight at once, with no frame needed.
    EXPECT_TRUE(r->isDone());

    auto disposed = WebRequest::Get(server.Url("/x"));
    disposed->Dispose();
    EXPECT_THROW(disposed->SendWebRequest(), ObjectDisposedException);
}

// Percent-encoding keeps only the unreserved characters; decoding takes each well-formed %XX.
TEST(UriEscapeTest, EscapeAndUnescapeDataStrings) {
    // Text is escaped byte by byte, so the two UTF-8 bytes C3 A9 of one letter become "%C3%A9".
    EXPECT_EQ(engine::Uri::EscapeDataString("a-Z_0.~ /?&=%\xC3\xA9"),
              "a-Z_0.~%20%2F%3F%26%3D%25%C3%A9");
    struct Case {
        const char* in;
        const char* out;
    };
    // "%41%62" gives bytes 0x41 and 0x62, "Ab". A percent sign without two hex digits after it is
    // kept as it stands, and "+" is not turned into a space, as form decoding would do.
    for (const Case& c : {Case{"%41%62", "Ab"}, Case{"%4", "%4"}, Case{"%zz1", "%zz1"},
                          Case{"a+b", "a+b"}, Case{"100%", "100%"}, Case{"%C3%A9", "\xC3\xA9"}})
        EXPECT_EQ(engine::Uri::UnescapeDataString(c.in), c.out) << c.in;
}
