#include "player/player.h"

#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/app/application.h"
#include "engine/app/runtime_initialize.h"
#include "engine/app/screen.h"
#include "engine/backend/mobile_backend.h"
#include "engine/content/content_library.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_manager.h"
#include "player/log_record.h"
#include "player/session.h"

namespace player {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstScene = "SCN_00_Bootstrap";
// A load completes on the next frame; this only guards against one that never does.
constexpr int kBootFrameLimit = 600;

fs::path DefaultContentDir() {
#ifdef TAMBLIN_CONTENT_DIR
    fs::path baked = TAMBLIN_CONTENT_DIR;
    std::error_code ec;
    if (fs::is_directory(baked, ec)) return baked;
#endif
    return "content";
}

// The signal that asked the run to stop, 0 while none has. The handler does nothing else; the
// frame loop sees it after the frame, so the run winds down as after any stop and the
// temporary data folder goes with it. Lock-free atomics, so a handler may touch them.
std::atomic<int> g_stopSignal{0};
std::atomic<int> g_interrupts{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnStopSignal(int signal) {
    // A second interrupt or termination request ends the player at once. A closed stdout
    // raises SIGPIPE at every write until the run stops, so it never does that.
    if (signal != SIGPIPE && g_interrupts++ > 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    int none = 0;
    g_stopSignal.compare_exchange_strong(none, signal);
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Catches the stop signals for the player's lifetime; then, if one came, ends the process the
// way that signal would have (once everything is cleaned up).
class StopSignals {
public:
    StopSignals() {
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
            sigaction(kStopSignals[i], &action, &previous_[i]);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Restores what was there, and re-raises a signal that came (returning only if the
    // signal was ignored before the player started).
    void Finish() {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
            sigaction(kStopSignals[i], &previous_[i], nullptr);
        if (int signal = g_stopSignal) {
            if (previous_[IndexOf(signal)].sa_handler != SIG_IGN) {
                std::signal(signal, SIG_DFL);
                std::raise(signal);
            }
        }
    }

private:
    static std::size_t IndexOf(int signal) {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
            if (kStopSignals[i] == signal) return i;
        return 0;
    }
    struct sigaction previous_[std::size(kStopSignals)]{};
};

std::optional<std::string> StopRequested() {
    if (int signal = g_stopSignal)
        return fmt::format("stopped by signal {} ({})", signal, strsignal(signal));
    return std::nullopt;
}

// The data folder of the run: the one given, or a fresh temporary one removed at the end.
class DataFolder {
public:
    explicit DataFolder(const std::optional<fs::path>& given) {
        std::error_code ec;
        if (given) {
            path_ = *given;
            fs::create_directories(path_, ec);
            if (ec) {
                error_ = fmt::format("cannot create the data folder {}: {}", path_.string(),
                                     ec.message());
            } else if (std::string why = WriteProbe(path_); !why.empty()) {
                error_ = fmt::format("cannot write in the data folder {}: {}", path_.string(), why);
            }
            return;
        }
        std::string pattern = (fs::temp_directory_path(ec) / "tamblin-player-XXXXXX").string();
        if (ec || !mkdtemp(pattern.data())) {
            error_ = fmt::format("cannot create a temporary data folder in {}", pattern);
            return;
        }
        path_ = pattern;
        temporary_ = true;
    }
    ~DataFolder() {
        std::error_code ec;
        if (temporary_) fs::remove_all(path_, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const fs::path& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    // Creates and removes a file in the folder: what the run does there must be possible.
    static std::string WriteProbe(const fs::path& folder) {
        std::string probe = (folder / ".tamblin-player-probe-XXXXXX").string();
        int fd = mkstemp(probe.data());
        if (fd < 0) return std::generic_category().message(errno);
        ::close(fd);
        ::unlink(probe.c_str());
        return {};
    }

    fs::path path_;
    bool temporary_ = false;
    std::string error_;
};

// Paces frames against the clock at the app's target frame rate (the platform default, 60, when
// it is -1). Falling behind does not make later frames rush: the next one is due a period after
// now.
class RealtimePacer {
public:
    void operator()(engine::World& world) {
        using Clock = std::chrono::steady_clock;
        int fps = engine::Application::targetFrameRate();
        if (fps <= 0) fps = 60;
        auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        auto now = Clock::now();
        if (!started_) {
            last_ = next_ = now;
            started_ = true;
        }
        next_ = std::max(next_ + period, now);
        std::this_thread::sleep_until(next_);
        now = Clock::now();
        float delta = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        world.Step(delta);
    }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_, next_;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

ParsedSession SessionToPlay(const Options& o) {
    if (o.session) return LoadSession(*o.session);
    if (o.seconds) return ParseSession(fmt::format("wait {}", *o.seconds), "--seconds");
    return ParseSession(kTourSession, std::string(kTourFile));
}

// Everything wrong with the mounted content: what validation finds and what mounting reported.
std::vector<std::string> MountContent(engine::World& world, const fs::path& root) {
    std::vector<std::string> errors;
    try {
        engine::Content::Mount(root);
        errors = engine::Content::Validate();
    } catch (const std::exception& e) {
        errors.push_back(e.what());
    }
    for (auto& e : world.contentErrors())
        if (std::find(errors.begin(), errors.end(), e) == errors.end()) errors.push_back(e);
    return errors;
}

// The backend's remote-configuration source: the option's, else the content's file, else none
// (a fetch then fails and the defaults stay).
std::string RemoteConfigSource(const Options& o, const fs::path& content) {
    if (o.remoteConfig) return *o.remoteConfig;
    std::error_code ec;
    fs::path file = content / "Backend" / "remote_config.json";
    return fs::is_regular_file(file, ec) ? file.string() : std::string();
}

// Boots and plays; the world lives exactly as long as this call, so its shut-down log comes
// before the verdict.
SessionResult Play(const Options& o, const Session& session, const fs::path& content,
                   const fs::path& dataDir, LogRecord& log) {
    SessionResult failed;
    failed.exitCode = kExitMalformed;
    failed.stopped = true;

    engine::World world(engine::WorldSettings{dataDir});
    if (auto errors = MountContent(world, content); !errors.empty()) {
        for (auto& e : errors) failed.messages.push_back(ContentErrorMessage(e));
        return failed;
    }
    // The display, as the device reports it before the app starts.
    if (o.screen) engine::Screen::SetResolution((*o.screen)[0], (*o.screen)[1], true);
    if (o.dpi) engine::Screen::SetDpi(*o.dpi);
    if (o.safeArea) {
        const auto& a = *o.safeArea;
        engine::Screen::SetSafeArea(engine::Rect(a[0], a[1], a[2], a[3]));
    }
    // The launch link is there before start-up, as the device hands it to the app.
    if (o.deepLink) engine::Application::SetAbsoluteURL(*o.deepLink);
    engine::MobileBackend::RemoteConfig().SetFetchUrl(RemoteConfigSource(o, content));
    // Game start-up code sees the content but no scene yet.
    engine::RuntimeInitialize::Run(engine::RuntimeInitialize::When::BeforeSceneLoad);
    std::string first =
        world.buildScenes().empty() ? std::string(kFirstScene) : world.buildScenes().front();
    auto load = world.LoadSceneAsync(first, engine::LoadSceneMode::Single);
    if (!load) {
        failed.messages.push_back(
            ContentErrorMessage(fmt::format("no scene '{}' in {}", first, content.string())));
        return failed;
    }

    SessionRunner runner(world, log, o.realtime ? FrameStep(RealtimePacer()) : FrameStep());
    runner.SetStopCheck(StopRequested, kExitFailed);
    for (int i = 0; i < kBootFrameLimit && !load->isDone(); ++i)
        if (!runner.Frame()) return runner.result();
    if (!load->isDone() || !load->succeeded()) {
        failed.messages.push_back(
            ContentErrorMessage(fmt::format("scene '{}' did not load", first)));
        return failed;
    }
    engine::RuntimeInitialize::Run(engine::RuntimeInitialize::When::AfterSceneLoad);
    return runner.Run(session);
}

}  // namespace

// Writes all of `text` and flushes; false when the stream refused it.
bool Print(std::FILE* out, std::string_view text) {
    errno = 0;
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    if (!ok) std::clearerr(out);
    return ok;
}

int Run(const Options& o) {
    ParsedSession parsed = SessionToPlay(o);
    if (!parsed.readError.empty()) {
        fmt::print(stderr, "tamblin-player: {}\n", parsed.readError);
        return kExitMalformed;
    }
    if (!parsed.ok()) {
        for (auto& e : parsed.errors) fmt::print(stderr, "{}\n", e);
        fmt::print(stderr, "the session is malformed; nothing ran\n");
        return kExitMalformed;
    }
    fs::path content = o.contentDir.value_or(DefaultContentDir());
    std::error_code ec;
    if (!fs::is_directory(content, ec)) {
        fmt::print(stderr, "tamblin-player: no content folder at {}\n", content.string());
        return kExitMalformed;
    }
    DataFolder data(o.dataDir);
    if (!data.error().empty()) {
        fmt::print(stderr, "tamblin-player: {}\n", data.error());
        return kExitMalformed;
    }
    std::unique_ptr<std::FILE, FileCloser> logFile;
    if (o.logFile) {
        logFile.reset(std::fopen(o.logFile->c_str(), "w"));
        if (!logFile) {
            fmt::print(stderr, "tamblin-player: cannot write the log file {}: {}\n",
                       o.logFile->string(), std::generic_category().message(errno));
            return kExitMalformed;
        }
    }

    LogRecord log;
    log.AddOutput(stdout, "stdout");
    if (logFile) log.AddOutput(logFile.get(), o.logFile->string());
    SessionResult result = Play(o, parsed.session, content, data.path(), log);

    std::FILE* out = result.exitCode == kExitPassed ? stdout : stderr;
    bool written = true;
    for (auto& m : result.messages) written = Print(out, m + "\n") && written;
    if (result.exitCode == kExitPassed) {
        std::string quit = result.gameQuit
                               ? fmt::format("; the game quit with code 0 at {}",
                                             result.quitAt.empty() ? "start-up" : result.quitAt)
                               : std::string();
        written = Print(stdout, fmt::format("PASSED: {} ({} frames{})\n", parsed.session.file,
                                            result.frames, quit)) &&
                  written;
    }
    std::vector<std::string> writeErrors = log.WriteErrors();
    if (logFile && std::fclose(logFile.release()) != 0)
        writeErrors.push_back(fmt::format("cannot write the log to {}: {}", o.logFile->string(),
                                          std::generic_category().message(errno)));
    if (!written && writeErrors.empty())
        writeErrors.push_back(fmt::format("cannot write the verdict: {}",
                                          std::generic_category().message(errno ? errno : EIO)));
    for (auto& e : writeErrors) fmt::print(stderr, "tamblin-player: {}\n", e);
    if (!writeErrors.empty() && result.exitCode == kExitPassed) return kExitMalformed;
    return result.exitCode;
}

int Main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ParsedOptions parsed = ParseOptions(args);
    if (!parsed.ok()) {
        fmt::print(stderr, "tamblin-player: {}\nRun 'tamblin-player --help' for the options.\n",
                   parsed.error);
        return kExitMalformed;
    }
    if (parsed.options.help) {
        if (!Print(stdout, Usage())) {
            fmt::print(stderr, "tamblin-player: cannot write the help: {}\n",
                       std::generic_category().message(errno ? errno : EIO));
            return kExitMalformed;
        }
        return kExitPassed;
    }
    StopSignals signals;
    int code = kExitMalformed;
    try {
        code = Run(parsed.options);
    } catch (const std::exception& e) {
        fmt::print(stderr, "tamblin-player: {}\n", e.what());
    }
    signals.Finish();
    return code;
}

}  // namespace player
