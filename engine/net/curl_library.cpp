/*
 * Opens libcurl at run time and hands out a table of its functions. Load fills two tables from the
 * one ENGINE_CURL_FUNCTIONS list, failing stubs and resolved symbols, and returns the resolved one
 * only if every symbol is found and global_init succeeds. Either way the entries are callable, so
 * callers need no null checks.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <mutex>
#include <string>
#include <type_traits>

#include "engine/log/log.h"

namespace engine::detail {

namespace {

// The library's stable name (its soname), not the development link.
constexpr const char* kLibraryName = "libcurl.so.4";

// The branches match exact types, so a listed function with another return type stops the build at
// the static_assert, whose condition depends on R to fire only when instantiated.
template <class R>
R Failed() {
    if constexpr (std::is_void_v<R>)
        return;
    else if constexpr (std::is_same_v<R, const char*>)
        return "libcurl is not available";
    else if constexpr (std::is_pointer_v<R>)
        return nullptr;
    else if constexpr (std::is_same_v<R, CURLcode>)
        return CURLE_FAILED_INIT;
    else if constexpr (std::is_same_v<R, CURLMcode>)
        return CURLM_OUT_OF_MEMORY;
    else if constexpr (std::is_same_v<R, CURLUcode>)
        return CURLUE_OUT_OF_MEMORY;
    else
        static_assert(!sizeof(R), "no failure value for this return type");
}

template <class F>
struct Stub;
template <class R, class... A>
struct Stub<R (*)(A...)> {
    static R Call(A...) { return Failed<R>(); }
};
// Takes the C variadic functions, such as curl_easy_setopt.
template <class R, class... A>
struct Stub<R (*)(A..., ...)> {
    static R Call(A..., ...) { return Failed<R>(); }
};

CurlLibrary Load() {
    CurlLibrary stubs{};
#define ENGINE_CURL_STUB(name) stubs.name = &Stub<decltype(stubs.name)>::Call;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_STUB)
#undef ENGINE_CURL_STUB

    // Kept for the life of the process, like libcurl's global state.
    void* handle = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    CurlLibrary loaded{};
    std::string missing;
    if (handle) {
#define ENGINE_CURL_RESOLVE(name)                                                          \
    loaded.name = reinterpret_cast<decltype(loaded.name)>(::dlsym(handle, "curl_" #name)); \
    if (!loaded.name && missing.empty()) missing = "curl_" #name;
        ENGINE_CURL_FUNCTIONS(ENGINE_CURL_RESOLVE)
#undef ENGINE_CURL_RESOLVE
    }
    std::string error;
    // The order matters: global_init is called through the table, so its pointer must have been
    // resolved first.
    if (!handle) {
        error = ::dlerror();
    } else if (!missing.empty()) {
        error = fmt::format("it has no {}", missing);
        ::dlclose(handle);
    } else if (loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "it did not initialise";
    }
    if (error.empty()) return loaded;
    Debug::LogError(fmt::format("Cannot load {} ({}); web requests fail", kLibraryName, error));
    return stubs;
}

}  // namespace

const CurlLibrary& Curl() {
    // Threads racing on the first call wait until Load has finished. A failed load is kept too and
    // not tried again.
    static std::once_flag once;
    static CurlLibrary library;
    std::call_once(once, [] { library = Load(); });
    return library;
}

}  // namespace engine::detail
