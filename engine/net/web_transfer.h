#pragma once
// Internal to engine/net: one libcurl transfer. Its callbacks reach the request through `owner`,
// which is cleared when the request lets go, so a transfer detached inside a libcurl callback can
// live on safely until the multi handle has finished with it.
#include <curl/curl.h>

#include <string>

#include "engine/net/curl_library.h"
#include "engine/net/web_request.h"

namespace engine {

struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    WebRequest* owner = nullptr;
    bool dataRefused = false;  // by the download handler
    std::string refusal;       // why the request itself stopped the transfer; empty when it did not
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                          curl_off_t ulNow);

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The mime parts and header list must outlive the easy handle.
        if (easy) detail::Curl().easy_cleanup(easy);
        if (mime) detail::Curl().mime_free(mime);
        if (headers) detail::Curl().slist_free_all(headers);
    }
};

}  // namespace engine
