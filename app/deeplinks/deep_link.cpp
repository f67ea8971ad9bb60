#include "app/deeplinks/deep_link.h"

#include <fmt/format.h>

#include <cstdint>

#include "app/store/i_app_store_handler.h"
#include "core/service_container.h"
#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/net/uri_escape.h"
#include "ui/i_age_gate_service.h"

namespace Quillmoth::Linking {

namespace {

using Quillmoth::Core::ServiceContainer;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Well-formed UTF-8: no stray continuation bytes, no truncated, overlong or surrogate sequences.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
        std::uint32_t code = length == 1 ? byte : byte & (0x7Fu >> length);
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next >> 6) != 0x2) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        static constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace

void DeepLink::PassGateThen(std::string_view who, std::function<void()> onSuccess) {
    auto* gate = ServiceContainer::GetService<Quillmoth::AgeGate::IAgeGateService>();
    if (!gate) {
        engine::Debug::LogError(
            fmt::format("{0}: No parental gate service, the link is ignored", who));
        return;
    }
    // The callback holds the command, so it outlives its caller until the gate answers.
    gate->ShowAgeGate(
        [self = shared_from_this(), onSuccess = std::move(onSuccess)](const std::string& answer) {
            if (EqualsIgnoreCase(answer, "success")) onSuccess();
        });
}

void DeepLinkAppstore::Execute() {
    engine::Debug::Log("DeepLinkAppstore: DeepLinkAppstore Execute()");
    PassGateThen("DeepLinkAppstore", [this] {
        auto* store = ServiceContainer::GetService<Quillmoth::AppStore::IAppStoreHandler>();
        if (!store) {
            engine::Debug::LogError("DeepLinkAppstore: No store handler, the link is ignored");
            return;
        }
        store->OnOpenAppInStore(_params.Base, true);
    });
}

std::string DeepLinkOpenUrl::UnescapeURL(std::string_view text) {
    return engine::Uri::UnescapeDataString(text);
}

bool DeepLinkOpenUrl::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoreCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithIgnoreCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return false;  // no host
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return IsValidUtf8(url);
}

void DeepLinkOpenUrl::Execute() {
    engine::Debug::Log("DeepLinkOpenUrl: DeepLinkOpenUrl Execute()");
    // Checked before the gate: a parent is not asked about a link that will not open.
    std::string url = UnescapeURL(_params.Base.value_or(std::string()));
    if (!IsOpenableUrl(url)) {
        engine::Debug::LogError(fmt::format(
            "DeepLinkOpenUrl: Refused to open [{0}]: only http and https addresses are opened",
            _params.Base.value_or(std::string())));
        return;
    }
    PassGateThen("DeepLinkOpenUrl", [url] { engine::Application::OpenURL(url); });
}

void InvalidDeepLink::Execute() {
    engine::Debug::LogError("Invalid Deep Link - check logs for more details");
}

}  // namespace Quillmoth::Linking
