// Sessions and their log patterns: any text parses to commands or to line errors, every pattern
// a session accepts searches every line of it, and the first line taken as a pattern searches
// the rest. Nothing may recurse without bound or run for long, whatever the text.
#include "player/session.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "player/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = player::ParseSession(text, "fuzz.session");
    for (const player::Command& c : parsed.session.commands) {
        if (!c.pattern) continue;
        for (std::size_t start = 0; start <= text.size();) {
            auto nl = text.find('\n', start);
            c.pattern->Search(text.substr(start, nl - start));
            if (nl == std::string_view::npos) break;
            start = nl + 1;
        }
    }
    std::string error;
    auto nl = text.find('\n');
    if (auto pattern = player::Pattern::Compile(text.substr(0, nl), error))
        pattern->Search(nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1));
    return 0;
}
