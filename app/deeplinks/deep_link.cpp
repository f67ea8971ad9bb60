/*
 * Carries out the commands that a deep link names. A command that leaves the app hands its real
 * work to PassGateThen, which runs it only once the parental gate has reported success. Execute
 * may therefore return before anything has opened. Parameters must be set before Execute, since
 * the commands take their target from Base.
 */
#include "app/deeplinks/deep_link.h"

#include <fmt/format.h>

#include <cstdint>

#include "app/gates/i_age_gate_service.h"
#include "app/store/i_app_store_handler.h"
#include "core/services/service_container.h"
#include "core/util/utf8.h"
#include "engine/app/application.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"
#include "engine/net/uri_escape.h"

namespace Quillmoth::Linking {

namespace {

using Quillmoth::Core::ServiceContainer;

}  // namespace

// The command must be owned by a shared_ptr, or shared_from_this throws. An answer other than
// "success" ends the command without a log entry.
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
            if (engine::Ascii::EqualsIgnoreCase(answer, "success")) onSuccess();
        });
}

void DeepLinkAppstore::Execute() {
    engine::Debug::Log("DeepLinkAppstore: DeepLinkAppstore Execute()");
    // Capturing the bare this is enough, because the gate's callback holds a shared pointer to the
    // command. The store handler is looked up only after the gate has answered.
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
    if (engine::Ascii::StartsWithIgnoreCase(url, "https://"))
        rest = url.substr(8);
    else if (engine::Ascii::StartsWithIgnoreCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // The rest is what follows the scheme's two slashes. A bare scheme leaves it empty, and a
    // third slash leaves it starting with '/'.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return false;  // no host
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters, so UTF-8 text would be refused without the cast.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return Quillmoth::Core::Utf8::IsValid(url);
}

void DeepLinkOpenUrl::Execute() {
    engine::Debug::Log("DeepLinkOpenUrl: DeepLinkOpenUrl Execute()");
    // Checked before the gate: a parent is not asked about a link that will not open.
    std::string url = UnescapeURL(_params.Base.value_or(std::string()));
    // The test sees the decoded text, the same that is opened later: a "%20" in Base is a blank by
    // now and is refused. An absent Base becomes "" and fails as well.
    if (!IsOpenableUrl(url)) {
        engine::Debug::LogError(fmt::format(
            "DeepLinkOpenUrl: Refused to open [{0}]: only http and https addresses are opened",
            _params.Base.value_or(std::string())));
        return;
    }
    // The address is captured by value, so what opens is exactly what was checked.
    PassGateThen("DeepLinkOpenUrl", [url] { engine::Application::OpenURL(url); });
}

void InvalidDeepLink::Execute() {
    engine::Debug::LogError("Invalid Deep Link - check logs for more details");
}

}  // namespace Quillmoth::Linking
