#include "player/options.h"

#include <fmt/format.h>

#include "player/session.h"  // kMaxSeconds
#include "player/text.h"

namespace player {

namespace {

struct OptionDef {
    std::string_view name;
    std::string_view value;  // placeholder in the usage text; empty for a flag
    std::string_view help;
    // Stores the value; returns an error message, empty when it was good.
    std::string (*apply)(Options& o, std::string_view value);
};

std::string SetPath(std::optional<std::filesystem::path>& slot, std::string_view value) {
    if (value.empty()) return "needs a non-empty path";
    slot = std::filesystem::path(value);
    return {};
}

const OptionDef kOptions[] = {
    {"--session", "FILE", "play the session in FILE (default: the built-in tour)",
     [](Options& o, std::string_view v) { return SetPath(o.session, v); }},
    {"--data-dir", "DIR",
     "keep preferences, saved files and the analytics log in DIR\n"
     "(default: a fresh temporary folder, removed at exit)",
     [](Options& o, std::string_view v) { return SetPath(o.dataDir, v); }},
    {"--log", "FILE", "also write the engine log to FILE, one line per entry",
     [](Options& o, std::string_view v) { return SetPath(o.logFile, v); }},
    {"--content", "DIR", "boot on the content folder DIR (default: the project's\ncontent/)",
     [](Options& o, std::string_view v) { return SetPath(o.contentDir, v); }},
    {"--realtime", "",
     "pace frames in real time at the app's target frame rate\n"
     "(60 by default); otherwise frames run as fast as possible,\n"
     "1/60 s of simulated time each",
     [](Options& o, std::string_view) {
         o.realtime = true;
         return std::string();
     }},
    {"--seconds", "N", "with no session: run N simulated seconds (at most 3600),\nthen exit 0",
     [](Options& o, std::string_view v) {
         auto n = ParseNumber(v);
         if (!n || *n < 0 || *n > kMaxSeconds)
             return fmt::format("needs a number of seconds from 0 to {}, not '{}'", kMaxSeconds, v);
         o.seconds = *n;
         return std::string();
     }},
    {"--deep-link", "URL", "launch the app with the deep link URL (the app's start-up\nhandles it)",
     [](Options& o, std::string_view v) {
         if (v.empty()) return std::string("needs a non-empty URL");
         o.deepLink = std::string(v);
         return std::string();
     }},
    {"--remote-config", "SOURCE",
     "fetch the backend's remote configuration from SOURCE, a JSON\n"
     "file or an http(s) URL (default: the content's\n"
     "Backend/remote_config.json)",
     [](Options& o, std::string_view v) {
         if (v.empty()) return std::string("needs a non-empty file or URL");
         o.remoteConfig = std::string(v);
         return std::string();
     }},
    {"--help", "", "print this help and exit",
     [](Options& o, std::string_view) {
         o.help = true;
         return std::string();
     }},
};

const OptionDef* FindOption(std::string_view name) {
    for (auto& def : kOptions)
        if (def.name == name) return &def;
    return nullptr;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string_view>& args) {
    ParsedOptions result;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionDef* def = FindOption(name);
        if (!def) {
            if (!arg.starts_with("-")) return fail(fmt::format("unexpected argument '{}'", arg));
            return fail(fmt::format("unknown option '{}'", name));
        }
        std::string_view value;
        if (def->value.empty()) {
            if (inlineValue) return fail(fmt::format("{} takes no value", def->name));
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return fail(fmt::format("{} needs a value: {} {}", def->name, def->name, def->value));
        }
        if (std::string why = def->apply(result.options, value); !why.empty())
            return fail(fmt::format("{} {}", def->name, why));
    }
    if (result.options.session && result.options.seconds)
        return fail("--seconds runs without a session; drop one of --session and --seconds");
    return result;
}

std::string Usage() {
    std::string s =
        "usage: tamblin-player [--session FILE] [--data-dir DIR] [--log FILE]\n"
        "                      [--content DIR] [--realtime] [--seconds N]\n"
        "                      [--deep-link URL] [--remote-config SOURCE] [--help]\n\n"
        "Boots the app headless on a content folder, plays a scripted session (or the\n"
        "built-in tour) and prints the engine log.\n\n";
    // The option in a column of its own, its help beside it at least two blanks away; an
    // option too wide for the column stands on a line of its own above its help.
    constexpr std::size_t kColumn = 18;
    for (auto& def : kOptions) {
        std::string head =
            def.value.empty() ? std::string(def.name) : fmt::format("{} {}", def.name, def.value);
        if (head.size() + 2 > kColumn) {
            s += fmt::format("  {}\n", head);
            head.clear();
        }
        std::string_view help = def.help;
        while (!help.empty()) {
            auto nl = help.find('\n');
            std::string_view line = help.substr(0, nl);
            s += fmt::format("  {:<{}}{}\n", head, kColumn, line);
            head.clear();
            help = nl == std::string_view::npos ? std::string_view() : help.substr(nl + 1);
        }
    }
    s += "\nExit codes: 0 the session ran and every expectation held; 1 an expectation\n"
         "failed; 2 bad options, an unreadable or malformed session, malformed content,\n"
         "or a log that could not be written; the game's own code when it quits.\n";
    return s;
}

}  // namespace player
