#pragma once
// Internal to engine/net: libcurl, loaded the first time a request needs it. With what it brings
// it is more than half of the shared libraries the player would load at start, and most runs
// make no request before their first frame, or none at all.
#include <curl/curl.h>

namespace engine::detail {

// clang-format off
#define ENGINE_CURL_FUNCTIONS(X)                                                                   \
    X(global_init)                                                                                 \
    X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) X(multi_perform)     \
    X(multi_poll) X(multi_info_read)                                                               \
    X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_strerror)                   \
    X(url) X(url_set) X(url_get) X(url_cleanup) X(free)                                            \
    X(mime_init) X(mime_addpart) X(mime_name) X(mime_data) X(mime_filename) X(mime_type)           \
    X(mime_free) X(slist_append) X(slist_free_all)
// clang-format on

// libcurl's functions, each named without its "curl_" prefix.
struct CurlLibrary {
#define ENGINE_CURL_MEMBER(name) decltype(&::curl_##name) name;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_MEMBER)
#undef ENGINE_CURL_MEMBER
};

// Loads libcurl and initialises it on the first call. When it cannot be loaded (logged once),
// every function fails as libcurl would when out of memory: the makers return null, the others
// an error code, so a request ends as "Cannot start the request".
const CurlLibrary& Curl();

}  // namespace engine::detail
