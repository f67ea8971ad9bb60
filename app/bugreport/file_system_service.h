#pragma once
// Compresses "Log.txt" into a GZip stream named "file-<bundle id>.zip" and posts it to the
// bug-report service, enabled by the remote configuration. The service's host is deployment
// data: the configuration key "Support.BugReport.Host" (and "Support.BugReport.Sandbox"), or
// SetbaseUri. One upload runs at a time; logs above 2 MiB are refused.
#include <cstdint>
#include <string>

#include "app/bugreport/file_system_log.h"
#include "app/bugreport/i_file_system_service.h"
#include "core/services/singleton.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"

namespace Quillmoth::Configuration::Remote {
class IRemoteConfig;
}

namespace Quillmoth::FileSystem {

class FileSystemService : public Core::Singleton<FileSystemService>, public IFileSystemService {
    ENGINE_OBJECT(FileSystemService, Core::Singleton<FileSystemService>)
public:
    static constexpr const char* EnabledKey = "Common.Support.FileSystemLog.Enabled";
    static constexpr const char* HostSetting = "Support.BugReport.Host";
    static constexpr const char* SandboxSetting = "Support.BugReport.Sandbox";
    static constexpr std::int64_t MaxLogSize = 2 * 1024 * 1024;
    // A stalled server fails the upload after this long.
    static constexpr int DefaultUploadTimeoutSeconds = 120;

    std::string Uuid() override;
    bool IsEnabled() const override { return mEnabled; }
    void SetIsEnabled(bool enabled) override { mEnabled = enabled; }
    bool IsSandbox() const override { return mIsSandbox; }
    void SetIsSandbox(bool sandbox) override { mIsSandbox = sandbox; }
    std::string baseUri() const override { return mBaseUri; }
    void SetbaseUri(std::string uri) override { mBaseUri = std::move(uri); }
    engine::rx::ObservablePtr<bool> UploadBugReport() override;

    // "512B", "3KB", "2MB": rounded down, no space before the unit.
    static std::string GetFileSize(std::int64_t bytes);
    // The address the report goes to, for an identifier already fit for a URL.
    std::string UploadAddress(const std::string& uuidForUrl) const;
    int UploadTimeout() const { return uploadTimeout; }
    void SetUploadTimeout(int seconds) { uploadTimeout = seconds; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRemoteConfigUpdated();
    void SetUp();
    engine::Routine UploadRoutine(engine::rx::ObserverPtr<bool> subscriber);

    std::string mUUID;
    bool mIsSandbox = false;
    bool mEnabled = false;
    std::string mBaseUri;
    std::string savepath;
    std::string destpath;
    std::string filename;
    bool remoteConfigReady = false;
    int uploadTimeout = DefaultUploadTimeoutSeconds;
    engine::rx::ObserverPtr<bool> fileObserver;
    engine::Ref<FileSystemLog> fileSystemLog;

    Configuration::Remote::IRemoteConfig* remoteConfig = nullptr;
    engine::EventHandle remoteConfigHandle{};
};

}  // namespace Quillmoth::FileSystem
