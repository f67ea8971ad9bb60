/*
 * Turns the command line into Options, driven by the table kOptions. ParseOptions splits an
 * argument into name and value, looks the name up with FindOption and lets the row's `apply` check
 * and store the value. Checks that involve two options run after the loop, when the order of the
 * arguments no longer matters. The first failure ends the parse with a message. Usage prints the
 * same table, so the help and the accepted names stay in step.
 */
#include "player/options.h"

#include <fmt/format.h>

#include "player/session.h"  // kMaxSeconds, the session commands
#include "player/text.h"

namespace player {

namespace {

// One row of the option table. An empty `value` does double duty: it is left out of the help and
// tells ParseOptions that the option takes no value. `apply` is a plain function pointer, so the
// lambdas in the table cannot capture anything.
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

// Numbers separated by 'x' or ',' ("1920x1080", "90,60,1740,1020"), `count` of them.
std::optional<std::vector<double>> ParseNumbers(std::string_view value, std::size_t count) {
    std::vector<double> out;
    while (true) {
        // "1920x1080" cuts at 4, giving 1920, then finds no separator in "1080" and takes the rest
        // as the last number. Either separator is accepted in either place, so "1920,1080" reads
        // the same.
        auto cut = value.find_first_of("x,");
        auto n = ParseNumber(value.substr(0, cut));
        if (!n) return std::nullopt;
        out.push_back(*n);
        if (cut == std::string_view::npos) break;
        value = value.substr(cut + 1);
    }
    // The count is checked only after the whole text is read, so too many numbers are refused just
    // as too few are.
    if (out.size() != count) return std::nullopt;
    return out;
}

// Rows appear in the usage text in this order, and a '\n' inside a help text starts a new line in
// the help column.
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
         // A lambda's return statements must agree on one type, so success is spelled
         // std::string() here and literals are wrapped elsewhere in the table.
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
    {"--app-config", "FILE",
     "read FILE as the app's local configuration in place of the\n"
     "content's Resources/Data/Config/AppConfig.xml (a developer\n"
     "build's), checked as that file is",
     [](Options& o, std::string_view v) { return SetPath(o.appConfig, v); }},
    {"--screen", "WxH", "report a screen of W x H pixels (default 1920x1080)",
     [](Options& o, std::string_view v) {
         auto n = ParseNumbers(v, 2);
         // The range tests come before the casts because converting a double that does not fit an
         // int is undefined. The casts then catch fractions: 100.5 becomes 100, which differs, so
         // it is refused.
         if (!n || (*n)[0] < 1 || (*n)[1] < 1 || (*n)[0] > 16384 || (*n)[1] > 16384 ||
             (*n)[0] != static_cast<int>((*n)[0]) || (*n)[1] != static_cast<int>((*n)[1]))
             return fmt::format("needs whole pixels from 1 to 16384 as WxH, not '{}'", v);
         o.screen = std::array<int, 2>{static_cast<int>((*n)[0]), static_cast<int>((*n)[1])};
         return std::string();
     }},
    {"--dpi", "N", "report N dots per inch (default 320; 0 for unknown)",
     [](Options& o, std::string_view v) {
         auto n = ParseNumber(v);
         if (!n || *n < 0 || *n > 10000)
             return fmt::format("needs dots per inch from 0 to 10000, not '{}'", v);
         o.dpi = static_cast<float>(*n);
         return std::string();
     }},
    {"--safe-area", "X,Y,W,H",
     "report the safe area: pixels from the lower-left corner and\n"
     "its size (default: the whole screen)",
     [](Options& o, std::string_view v) {
         auto n = ParseNumbers(v, 4);
         // Only the signs are checked here. Whether the area fits the screen is left to
         // ParseOptions, since --screen may come later on the command line.
         if (!n || (*n)[0] < 0 || (*n)[1] < 0 || (*n)[2] < 0 || (*n)[3] < 0)
             return fmt::format("needs four numbers of pixels, 0 or more, as X,Y,W,H, not '{}'", v);
         o.safeArea =
             std::array<float, 4>{static_cast<float>((*n)[0]), static_cast<float>((*n)[1]),
                                  static_cast<float>((*n)[2]), static_cast<float>((*n)[3])};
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

// `head` in a column of its own, its help beside it at least two blanks away; a head too wide
// for the column stands on a line of its own above its help.
void AppendColumns(std::string& s, std::string head, std::string_view help) {
    constexpr std::size_t kColumn = 18;
    // The two extra characters are the blanks promised between head and help. "--session FILE" has
    // 14 characters and fits (16 of 18); "--safe-area X,Y,W,H" has 19 and gets its own line.
    if (head.size() + 2 > kColumn) {
        s += fmt::format("  {}\n", head);
        head.clear();
    }
    while (!help.empty()) {
        auto nl = help.find('\n');
        std::string_view line = help.substr(0, nl);
        s += fmt::format("  {:<{}}{}\n", head, kColumn, line);
        // The head belongs to the first line only; the next lines are padded with blanks to the
        // same column.
        head.clear();
        help = nl == std::string_view::npos ? std::string_view() : help.substr(nl + 1);
    }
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
        // Only the first '=' splits, so "--log=a=b.txt" gives the name "--log" and the value
        // "a=b.txt".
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
            // The optional tells "--realtime=" from "--realtime": an empty inline value is still a
            // value, so a flag refuses it.
            if (inlineValue) return fail(fmt::format("{} takes no value", def->name));
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Taking the next argument also steps `i` past it, so it is not parsed as an option.
            // It is taken even when it starts with '-', which lets "--dpi -5" reach the range
            // check of --dpi.
            value = args[++i];
        } else {
            return fail(fmt::format("{} needs a value: {} {}", def->name, def->name, def->value));
        }
        // `apply` assigns its field, so when an option is repeated the last value wins. Its
        // message continues the option's name, as in "--log needs a non-empty path".
        if (std::string why = def->apply(result.options, value); !why.empty())
            return fail(fmt::format("{} {}", def->name, why));
    }
    // Without --screen the area is measured against 1920x1080. Touching the edge is allowed:
    // 90,60,1740,1020 reaches 1830 across and 1080 up, which passes.
    if (const auto& o = result.options; o.safeArea) {
        auto [w, h] = o.screen.value_or(std::array<int, 2>{1920, 1080});
        const auto& a = *o.safeArea;
        if (a[0] + a[2] > static_cast<float>(w) || a[1] + a[3] > static_cast<float>(h))
            return fail(fmt::format("--safe-area must lie inside the {}x{} screen", w, h));
    }
    if (result.options.session && result.options.seconds)
        return fail("--seconds runs without a session; drop one of --session and --seconds");
    return result;
}

std::string Usage() {
    std::string s =
        "usage: tamblin-player [--session FILE] [--data-dir DIR] [--log FILE]\n"
        "                      [--content DIR] [--realtime] [--seconds N]\n"
        "                      [--deep-link URL] [--remote-config SOURCE]\n"
        "                      [--screen WxH] [--dpi N] [--safe-area X,Y,W,H] [--help]\n\n"
        "Boots the app headless on a content folder, plays a scripted session (or the\n"
        "built-in tour) and prints the engine log.\n\n";
    // Flags print their bare name, the others the name and its placeholder.
    for (auto& def : kOptions)
        AppendColumns(
            s,
            def.value.empty() ? std::string(def.name) : fmt::format("{} {}", def.name, def.value),
            def.help);
    s += "\nSession commands (one a line; '#' starts a comment line; docs/player.md):\n";
    for (const CommandHelp& command : SessionCommandsHelp())
        AppendColumns(s, std::string(command.usage), command.help);
    s += "\nExit codes: 0 the session ran and every expectation held; 1 an expectation\n"
         "failed; 2 bad options, an unreadable or malformed session, malformed content,\n"
         "or a log that could not be written; the game's own code when it quits.\n";
    return s;
}

}  // namespace player
