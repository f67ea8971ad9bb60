#pragma once
// The player's command line.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

struct Options {
    std::optional<std::filesystem::path> session;  // none: the built-in tour (or --seconds)
    std::optional<std::filesystem::path> dataDir;  // none: a fresh temporary folder
    std::optional<std::filesystem::path> logFile;
    std::optional<std::filesystem::path> contentDir;  // none: the project's content folder
    bool realtime = false;
    std::optional<double> seconds;        // run this long with no session
    std::optional<std::string> deepLink;  // the link the app is launched with
    // Where the backend's remote configuration is fetched from (a file or an http(s) URL);
    // none: the content's Backend/remote_config.json when there is one.
    std::optional<std::string> remoteConfig;
    // A developer build's local configuration, read in place of the content's.
    std::optional<std::filesystem::path> appConfig;
    // The display the host reports: size in pixels, dots per inch, safe area (x, y, width,
    // height in pixels from the lower-left corner); none: the engine's defaults.
    std::optional<std::array<int, 2>> screen;
    std::optional<float> dpi;
    std::optional<std::array<float, 4>> safeArea;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was good
    bool ok() const { return error.empty(); }
};

// `args` without the program name. Accepts `--name value` and `--name=value`.
ParsedOptions ParseOptions(const std::vector<std::string_view>& args);

std::string Usage();

}  // namespace player
