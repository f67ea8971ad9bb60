/*
 * Compresses the log file and posts it to the configured host as a bug report. Start reads the
 * host settings and listens for the remote configuration, whose update runs SetUp to read the
 * enabled switch and the UUID. UploadBugReport returns an observable; its coroutine checks the
 * preconditions, zips the log, posts the archive and reports success or an error. fileObserver
 * marks a running upload, and a request made while it is set is refused.
 */
#include "app/bugreport/file_system_service.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/config/configuration_service.h"
#include "app/files/archiver.h"
#include "app/logging/log_mask.h"
#include "app/remote_xml/i_remote_config.h"
#include "app/support/support_identifier_service.h"
#include "core/services/service_container.h"
#include "core/util/type_name.h"
#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/net/web_request.h"
#include "engine/rx/time.h"

namespace Quillmoth::FileSystem {

namespace fs = std::filesystem;
using Configuration::Remote::IRemoteConfig;
using Core::ServiceContainer;

namespace {

void Fail(const engine::rx::ObserverPtr<bool>& subscriber, const std::string& message) {
    subscriber->OnError(std::make_exception_ptr(std::runtime_error(message)));
}

// The word "unknown" counts as having no UUID, just like empty text.
bool IsUnknownUuid(const std::string& uuid) {
    return uuid.empty() || uuid == "unknown";
}

// A host given with plain http is taken as is only on this machine (local test rigs); every
// other address is https, so a log never leaves the device in the clear.
bool IsLoopbackHttp(const std::string& base) {
    for (const char* prefix : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        std::string p = prefix;
        // The prefix must be followed by the end, a port or a path: "localhost:8080" matches, but
        // a longer host name that merely begins with "localhost" does not.
        if (base.compare(0, p.size(), p) == 0 &&
            (base.size() == p.size() || base[p.size()] == ':' || base[p.size()] == '/'))
            return true;
    }
    return false;
}

}  // namespace

std::string FileSystemService::Uuid() {
    // Only a non-empty UUID is kept; after an empty answer the next call asks again.
    if (!mUUID.empty()) return mUUID;
    mUUID = Core::SupportIdentifierService::GetUUID();
    return mUUID;
}

// Integer division rounds down: 1023 gives "1023B", 1536 gives "1KB" and 2621440 (2.5 MB) gives
// "2MB".
std::string FileSystemService::GetFileSize(std::int64_t bytes) {
    if (bytes < 1024) return fmt::format("{0}B", bytes);
    if (bytes < 1048576) return fmt::format("{0}KB", bytes / 1024);
    return fmt::format("{0}MB", bytes / 1048576);
}

std::string FileSystemService::UploadAddress(const std::string& uuidForUrl) const {
    std::string base = IsLoopbackHttp(mBaseUri) ? mBaseUri : "https://" + mBaseUri;
    return base + "/filesys/" + uuidForUrl + (mIsSandbox ? "&Sandbox" : "&PROD");
}

void FileSystemService::Start() {
    fileSystemLog = FileSystemLog::Instance();
    // A host that is already set wins, and the sandbox setting is then not read either.
    if (mBaseUri.empty()) {
        if (auto* config =
                ServiceContainer::GetService<Configuration::Local::IConfigurationService>()) {
            std::string value;
            if (config->TryGetValue(HostSetting, value)) mBaseUri = value;
            // Exactly "true" or "True" turns the sandbox on; other text turns it off.
            if (config->TryGetValue(SandboxSetting, value))
                mIsSandbox = value == "true" || value == "True";
        }
    }
    remoteConfig = ServiceContainer::GetService<IRemoteConfig>();
    if (remoteConfig)
        remoteConfigHandle = remoteConfig->AddRemoteConfigUpdatedEvent(
            [this](IRemoteConfig&) { OnRemoteConfigUpdated(); });
    // While remoteConfigReady is false this only logs the warning; OnRemoteConfigUpdated runs
    // SetUp again.
    SetUp();
}

void FileSystemService::OnRemoteConfigUpdated() {
    remoteConfigReady = true;
    SetUp();
}

void FileSystemService::SetUp() {
    if (!remoteConfigReady) {
        engine::Debug::LogWarning(
            "Unable to read FileSystemService config. Invalid Remote service.");
        return;
    }
    // Reset on each update, so the service counts as enabled when the key is absent.
    mEnabled = true;
    bool enabled = true;
    if (remoteConfig && remoteConfig->TryGetValue<bool>(EnabledKey, enabled)) mEnabled = enabled;
    // Returns before the UUID is read; an upload that finds mUUID empty ends in "Invalid UUID".
    if (!mEnabled) return;
    mUUID = Uuid();
    if (!IsUnknownUuid(mUUID))
        engine::Debug::Log(
            fmt::format("FileSystemService::OnInitialize - initializing with UUID: {0}.",
                        LogUtilities::MaskedIdentifier(mUUID)));
}

void FileSystemService::OnDestroy() {
    if (remoteConfig) {
        // The stored pointer is used only if the container still returns the same service.
        // Otherwise the service may be gone already, and the pointer is just dropped.
        if (ServiceContainer::GetService<IRemoteConfig>() == remoteConfig)
            remoteConfig->RemoveRemoteConfigUpdatedEvent(remoteConfigHandle);
        remoteConfig = nullptr;
    }
    Singleton::OnDestroy();
}

engine::rx::ObservablePtr<bool> FileSystemService::UploadBugReport() {
    // The coroutine starts when someone subscribes, perhaps long after this call, so the lambda
    // holds a Ref it can test instead of a bare this.
    engine::Ref<FileSystemService> self(this);
    return engine::rx::Observable::FromCoroutine<bool>(
        std::function<engine::Routine(engine::rx::ObserverPtr<bool>)>(
            [self](engine::rx::ObserverPtr<bool> subscriber) {
                if (!self) {
                    // A Routine is owed even when the service is gone. The subscriber goes in as a
                    // parameter because parameters live in the coroutine's frame, while captures
                    // would die with the lambda.
                    return [](engine::rx::ObserverPtr<bool> s) -> engine::Routine {
                        Fail(s, "Service destroyed");
                        co_return;
                    }(std::move(subscriber));
                }
                return self->UploadRoutine(std::move(subscriber));
            }));
}

// Nothing is changed before the guard below exists, so the first exits only report their error.
// After each co_await the service may have been destroyed: test ownership.service before touching
// a member.
engine::Routine FileSystemService::UploadRoutine(engine::rx::ObserverPtr<bool> subscriber) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        Fail(subscriber, "Internet Error");
        co_return;
    }
    if (mBaseUri.empty()) {
        Fail(subscriber, "Invalid URL");
        co_return;
    }
    const auto uuidForUrl = Core::SupportIdentifierService::GetUUIDForUrl();
    if (IsUnknownUuid(mUUID) || !uuidForUrl) {
        Fail(subscriber, "Invalid UUID");
        co_return;
    }
    // The running upload owns the file fields until its post has ended.
    if (fileObserver) {
        Fail(subscriber, "Upload already in progress");
        co_return;
    }
    // Ends whatever the upload still holds, however the routine ends: stopped by a disposed
    // subscription, or this service destroyed while it waited.
    struct Ownership {
        // Tells the destructor whether the service still lives. The other fields are the guard's
        // own, so it can clean up without the service.
        engine::Ref<FileSystemService> service;
        engine::rx::ObserverPtr<bool> subscriber;
        std::shared_ptr<engine::WebRequest> request;
        std::string archive;
        bool finished = false;
        // The request ends before its archive is deleted. If the service is gone, a subscriber
        // that has not had its result yet gets "Upload cancelled"; if it lives, fileObserver is
        // cleared so that a new upload can start.
        ~Ownership() {
            if (request) request->Dispose();
            std::error_code ignored;
            if (!archive.empty()) fs::remove(archive, ignored);
            if (!service) {
                try {
                    if (!finished) Fail(subscriber, "Upload cancelled");
                } catch (...) {
                    // A subscriber's own failure cannot leave a destructor.
                }
                return;
            }
            service->fileObserver = nullptr;
        }
    } ownership{this, subscriber, nullptr, {}};
    // Set only once the guard exists, so no exit can leave it set.
    fileObserver = subscriber;

    savepath = FileSystemLog::Path();
    std::error_code error;
    // A missing log counts as 0 bytes and passes the size check below.
    const auto size =
        static_cast<std::int64_t>(fs::exists(savepath, error) ? fs::file_size(savepath, error) : 0);
    engine::Debug::Log("FileSystemService::PrepareFile - GetFile from location " + savepath +
                       " and Size " + GetFileSize(size));
    if (size > MaxLogSize) {
        // Set before reporting, so the guard does not send a second error if the subscriber's
        // handler destroys the service.
        ownership.finished = true;
        Fail(subscriber, "File Size too big");
        co_return;
    }
    // Checks once per frame with no time limit; the wait also ends when the service is destroyed.
    while (!remoteConfigReady) {
        co_await engine::NextFrame{};
        if (!ownership.service) co_return;
    }

    filename = "file-" + engine::Application::identifier() + ".zip";
    destpath = engine::Application::persistentDataPath() + "/" + filename;
    // Closes the log's stream before the file is read for compression; the next message reopens it
    // for appending.
    if (fileSystemLog) fileSystemLog->DisposeFileStream();
    // Recorded before compressing, so a partly written archive is deleted too if Compress throws.
    ownership.archive = destpath;
    try {
        Archiver::Archiver::Compress(savepath, destpath, true);
    } catch (const std::exception& e) {
        engine::Debug::LogError(
            fmt::format("FileSystemService::PrepareFile - An unhandled exception of type '{0}' "
                        "occured trying to compress log "
                        "file. Message: '{1}'.",
                        Core::TypeNameOf(typeid(e)), e.what()));
        engine::Debug::LogError(
            fmt::format("FileSystemService::PrepareFile - Stacktrace: {0}", ""));
        // The subscriber hears of it too, instead of waiting for ever.
        ownership.finished = true;
        Fail(subscriber, "File Compression Error");
        co_return;
    }
    engine::Debug::Log("FileSystemService::PrepareFile - Saved Compress File to location " +
                       destpath);

    const std::string address = UploadAddress(*uuidForUrl);
    // Logs the address with a masked identifier; the full one is used only for the post.
    engine::Debug::Log("FileSystemService::PrepareFile sending verify data to " +
                       UploadAddress(LogUtilities::MaskedIdentifier(*uuidForUrl)));
    co_await engine::NextFrame{};
    // The guard then deletes the archive and tells the subscriber the upload was cancelled.
    if (!ownership.service) co_return;
    engine::Debug::Log("Loaded file successfully");
    std::ifstream in(destpath, std::ios::binary);
    // Reads the whole archive into memory. The extra parentheses around the first iterator keep
    // this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    engine::WWWForm form;
    form.AddBinaryData("file", std::move(bytes), filename, "application/zip");
    // Held by the guard, so a routine stopped while sending still disposes the request.
    ownership.request = engine::WebRequest::Post(address, form);
    ownership.request->SetTimeout(uploadTimeout);
    co_await ownership.request->SendWebRequest();
    if (!ownership.service) co_return;

    // The result is about to be reported, so from here the guard must not add a cancellation
    // error.
    ownership.finished = true;
    const auto result = ownership.request->result();
    auto observer = std::exchange(fileObserver, nullptr);
    // Both failures reach the subscriber as "Internet Error", with the request's own error text
    // going only to the log. Other results count as success.
    if (result == engine::WebRequest::Result::ConnectionError ||
        result == engine::WebRequest::Result::ProtocolError) {
        engine::Debug::Log("FileSystemService::PrepareFile Network Error - " +
                           ownership.request->error());
        if (observer) Fail(observer, "Internet Error");
    } else {
        engine::Debug::Log("FileSystemService::PrepareFile - Uploaded log file Successfully");
        if (observer) {
            observer->OnNext(true);
            observer->OnCompleted();
        }
    }
    // The guard deletes the archive.
}

}  // namespace Quillmoth::FileSystem

ENGINE_REGISTER(Quillmoth::FileSystem::FileSystemService,
                Quillmoth::Core::Singleton<Quillmoth::FileSystem::FileSystemService>,
                "Quillmoth.FileSystem.FileSystemService")
