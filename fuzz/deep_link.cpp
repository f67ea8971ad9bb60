// Deep links: percent-decoding, the UTF-8 and address checks before a link may be opened, and
// the parse into command, base and parameters. Escaping is undone exactly, for any bytes.
#include "app/deeplinks/deep_link.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/deeplinks/deep_link_system.h"
#include "engine/net/uri_escape.h"
#include "fuzz/fuzz_world.h"

using namespace Quillmoth::Linking;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World();
    std::string text(reinterpret_cast<const char*>(data), size);

    std::string decoded = DeepLinkOpenUrl::UnescapeURL(text);
    DeepLinkOpenUrl::IsOpenableUrl(text);
    DeepLinkOpenUrl::IsOpenableUrl(decoded);
    engine::Uri::UnescapeDataString(text);
    if (engine::Uri::UnescapeDataString(engine::Uri::EscapeDataString(text)) != text) std::abort();

    if (auto link = DeepLinkSystem::Instance()->Parse(text)) {
        const auto& p = link->Parameters();
        for (const auto& [key, value] : p) DeepLinkOpenUrl::UnescapeURL(key + value);
        if (p.Base) DeepLinkOpenUrl::IsOpenableUrl(DeepLinkOpenUrl::UnescapeURL(*p.Base));
    }
    return 0;
}
