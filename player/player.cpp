#include "player/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/app/application.h"
#include "engine/app/runtime_initialize.h"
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

// The data folder of the run: the one given, or a fresh temporary one removed at the end.
class DataFolder {
public:
    explicit DataFolder(const std::optional<fs::path>& given) {
        std::error_code ec;
        if (given) {
            path_ = *given;
            fs::create_directories(path_, ec);
            if (ec)
                error_ = fmt::format("cannot create the data folder {}: {}", path_.string(),
                                     ec.message());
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
                   const fs::path& dataDir, const LogRecord& log) {
    SessionResult failed;
    failed.exitCode = kExitMalformed;
    failed.stopped = true;

    engine::World world(engine::WorldSettings{dataDir});
    if (auto errors = MountContent(world, content); !errors.empty()) {
        for (auto& e : errors) failed.messages.push_back(ContentErrorMessage(e));
        return failed;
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

int Run(const Options& o) {
    ParsedSession parsed = SessionToPlay(o);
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
            fmt::print(stderr, "tamblin-player: cannot write the log file {}\n",
                       o.logFile->string());
            return kExitMalformed;
        }
    }

    LogRecord log;
    log.AddOutput(stdout);
    if (logFile) log.AddOutput(logFile.get());
    SessionResult result = Play(o, parsed.session, content, data.path(), log);

    std::FILE* out = result.exitCode == kExitPassed ? stdout : stderr;
    for (auto& m : result.messages) fmt::print(out, "{}\n", m);
    if (result.exitCode == kExitPassed && !result.gameQuit)
        fmt::print("PASSED: {} ({} frames)\n", parsed.session.file, result.frames);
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
        fmt::print("{}", Usage());
        return kExitPassed;
    }
    try {
        return Run(parsed.options);
    } catch (const std::exception& e) {
        fmt::print(stderr, "tamblin-player: {}\n", e.what());
        return kExitMalformed;
    }
}

}  // namespace player
