/*
 * Runs the inherited refresh and, beside it, a routine that polls the local copy's write time. The
 * watcher idles until values are ready, takes the current time as baseline, then parses the copy
 * again through ReadLocalRemoteConfig when a later time turns up.
 */
#include "app/remote_xml/s3_remote_config_editor.h"

#include <memory>
#include <system_error>

#include "core/services/thread_wrapper.h"
#include "engine/app/application.h"
#include "engine/log/log.h"

namespace Quillmoth::Configuration::Remote {

namespace fs = std::filesystem;

namespace {

std::optional<fs::file_time_type> LastWriteTime(const std::string& path) {
    std::error_code error;
    fs::file_time_type time = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return time;
}

}  // namespace

void S3RemoteConfigEditor::Awake() {
    remoteConfigPath =
        (fs::path(engine::Application::persistentDataPath()) / remoteConfigFileName).string();
    S3RemoteConfig::Awake();
    StartCoroutine(WatchLocalRemoteConfig());
}

engine::Routine S3RemoteConfigEditor::WatchLocalRemoteConfig() {
    while (!IsReady()) co_await engine::NextFrame{};
    lastModifiedTime = LastWriteTime(remoteConfigPath);
    while (true) {
        co_await fileCheckWait;
        // The worker gets a shared result and a copied path, so it touches no member even if the
        // routine ends first.
        auto time = std::make_shared<std::optional<fs::file_time_type>>();
        auto worker = Utils::ThreadWrapper::CreateThread(
            [time, path = remoteConfigPath] { *time = LastWriteTime(path); });
        co_await *worker;
        // A missing file or an unchanged time is skipped; without a baseline, the first time found
        // counts as a change.
        if (!*time || (lastModifiedTime && **time <= *lastModifiedTime)) continue;
        // Stored before the read, so a later write during it shows at the next check.
        lastModifiedTime = *time;
        engine::Debug::LogError("RemoteConfig: Local remote config file changed, reloading...");
        co_await ReadLocalRemoteConfig();
    }
}

}  // namespace Quillmoth::Configuration::Remote

ENGINE_REGISTER(Quillmoth::Configuration::Remote::S3RemoteConfigEditor,
                Quillmoth::Configuration::Remote::S3RemoteConfig,
                "Quillmoth.Configuration.Remote.S3RemoteConfigEditor")
