#include "player/player.h"

#include <fmt/format.h>
#include <semaphore.h>
#include <signal.h>
#include <time.h>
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
#include <mutex>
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
// The resource `--app-config` stands in for.
constexpr std::string_view kAppConfigResource = "Data/Config/AppConfig";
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
// temporary data folder goes with it. A frame that does not end (a hostile input, a blocked
// read) is the watchdog's: a second signal, or the first left unseen for kStopGraceSeconds,
// makes it remove the temporary folder and end the process by that signal. Lock-free atomics
// and a semaphore, so a handler may touch them.
constexpr int kStopGraceSeconds = 3;
std::atomic<int> g_stopSignal{0};
std::atomic<int> g_interrupts{0};
std::atomic<bool> g_stopSeen{false};  // the frame loop has seen the stop: no frame hangs
sem_t g_watchdogWake;
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

// The temporary data folder while there is one, for the watchdog to remove.
std::mutex g_temporaryMutex;
fs::path g_temporaryFolder;

extern "C" void OnStopSignal(int signal) {
    // A closed stdout raises SIGPIPE at every write until the run stops: never a second stop.
    const int count = signal == SIGPIPE ? 0 : g_interrupts++;
    int none = 0;
    g_stopSignal.compare_exchange_strong(none, signal);
    // A third request finds the watchdog itself stuck (a folder that does not go): at once.
    if (count >= 2) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    sem_post(&g_watchdogWake);
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void RemoveTemporaryFolder() {
    std::lock_guard lock(g_temporaryMutex);
    std::error_code ec;
    if (!g_temporaryFolder.empty()) fs::remove_all(g_temporaryFolder, ec);
    g_temporaryFolder.clear();
}

// Catches the stop signals for the player's lifetime; then, if one came, ends the process the
// way that signal would have (once everything is cleaned up).
class StopSignals {
public:
    StopSignals() {
        sem_init(&g_watchdogWake, 0, 0);
        watchdog_ = std::thread([this] { Watch(); });
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        // Calls under way go on: the watchdog, not a failed read or write, ends a hung frame.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
            sigaction(kStopSignals[i], &action, &previous_[i]);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() { EndWatch(); }

    // Restores what was there, and re-raises a signal that came (returning only if the
    // signal was ignored before the player started).
    void Finish() {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
            sigaction(kStopSignals[i], &previous_[i], nullptr);
        EndWatch();
        if (int signal = g_stopSignal) EndBy(signal);
    }

private:
    static std::size_t IndexOf(int signal) {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
            if (kStopSignals[i] == signal) return i;
        return 0;
    }
    void EndBy(int signal) {
        if (previous_[IndexOf(signal)].sa_handler == SIG_IGN) return;
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    void EndWatch() {
        if (!watchdog_.joinable()) return;
        ending_ = true;
        sem_post(&g_watchdogWake);
        watchdog_.join();
    }
    // Waits for a wake; false when the deadline passed first (none: wait as long as it takes).
    static bool Wait(const timespec* deadline) {
        for (;;) {
            int r = deadline ? sem_clockwait(&g_watchdogWake, CLOCK_MONOTONIC, deadline)
                             : sem_wait(&g_watchdogWake);
            if (r == 0) return true;
            if (errno != EINTR) return false;
        }
    }
    // True when the run must be ended now: a second request, or the first unseen by the frame
    // loop for kStopGraceSeconds. False when the watch ends first.
    bool MustForce() {
        if (ending_) return false;
        if (g_interrupts > 1) return true;
        if (g_stopSignal == 0 || g_stopSeen) return false;
        timespec deadline{};
        clock_gettime(CLOCK_MONOTONIC, &deadline);
        deadline.tv_sec += kStopGraceSeconds;
        while (Wait(&deadline)) {
            if (ending_) return false;
            if (g_interrupts > 1) return true;
        }
        return !g_stopSeen && !ending_;
    }
    void Watch() {
        while (!ending_) {
            Wait(nullptr);
            if (!MustForce()) continue;
            const int signal = g_stopSignal;
            fmt::print(stderr,
                       "tamblin-player: stopped by signal {} ({}) in a frame that did not end\n",
                       signal, strsignal(signal));
            RemoveTemporaryFolder();
            if (previous_[IndexOf(signal)].sa_handler != SIG_IGN) {
                std::signal(signal, SIG_DFL);
                std::raise(signal);
            }
            std::_Exit(kExitFailed);
        }
    }

    struct sigaction previous_[std::size(kStopSignals)]{};
    std::atomic<bool> ending_{false};
    std::thread watchdog_;
};

std::optional<std::string> StopRequested() {
    if (int signal = g_stopSignal) {
        g_stopSeen = true;
        return fmt::format("stopped by signal {} ({})", signal, strsignal(signal));
    }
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
        std::lock_guard lock(g_temporaryMutex);
        g_temporaryFolder = path_;
    }
    ~DataFolder() {
        if (temporary_) RemoveTemporaryFolder();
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

// What mounting the content reported. The whole content is validated by the tests, not at each
// boot: a scene's own errors come as it loads.
std::vector<std::string> MountContent(engine::World& world, const fs::path& root,
                                      const std::optional<fs::path>& appConfig) {
    std::vector<std::string> errors;
    try {
        engine::Content::Mount(root);
        if (appConfig) engine::Content::OverrideText(std::string(kAppConfigResource), *appConfig);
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
    if (auto errors = MountContent(world, content, o.appConfig); !errors.empty()) {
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
