/*
 * Fetches a support identifier from a shared file through Java and keeps it in memory for the run.
 * Start asks for the file; the answer comes in on a Java thread, is queued to the main thread, and
 * there goes through SetUUID, which updates the memory, the label controller and the file. Until
 * then GetUUID gives empty text, unless SetUUID was called earlier.
 */
#include "app/support/support_identifier_service.h"

#include <fmt/format.h>

#include "app/logging/log_mask.h"
#include "app/support/key_chain_service_handler.h"
#include "app/support/support_identifier_controller.h"
#include "engine/android/android_device.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/net/uri_escape.h"
#include "engine/threading/main_thread_queue.h"

namespace Quillmoth::Core {

ENGINE_REGISTER(SupportIdentifierService, Singleton<SupportIdentifierService>,
                "Quillmoth.Core.SupportIdentifierService")

namespace {

engine::AndroidJavaObject CurrentActivity() {
    return engine::AndroidJavaClass(engine::kEnginePlayerClass)
        .GetStatic<engine::AndroidJavaObject>("currentActivity");
}

// The id as this run knows it.
struct StoredIdentifier {
    explicit StoredIdentifier(engine::World&) {}
    std::string mUUID;
};

std::string& StoredUUID() {
    return engine::World::Current().GetSystem<StoredIdentifier>().mUUID;
}

}  // namespace

SupportIdentifierService::DataRetrievedCallback::DataRetrievedCallback(
    std::shared_ptr<engine::MainThreadQueue> mainThread)
    : engine::AndroidJavaProxy(kInterfaceName), mainThread_(std::move(mainThread)) {
    Handle("onDataRetrieved", [this](const engine::JavaArgs& args) {
        onDataRetrieved(engine::Arg<std::string>(args, 0, "onDataRetrieved"));
    });
}

void SupportIdentifierService::DataRetrievedCallback::onDataRetrieved(const std::string& data) {
    // Empty text means the file held no id, so an id already set in this run is kept and nothing
    // is written back.
    if (data.empty() || !mainThread_) return;
    // This runs on a Java thread: storing here would race the main thread's readers, and the
    // write-back is a Java call of its own, so both wait for the next frame.
    mainThread_->Enqueue([data] { SetUUID(data); });
}

// The reference is to the live value: a later SetUUID changes what its holder sees, so copy it to
// keep the old id.
const std::string& SupportIdentifierService::GetUUID() {
    return StoredUUID();
}

// The copies in memory change before the Java call, so if the write throws, this run still uses
// the new id. The log gets the masked form only.
void SupportIdentifierService::SetUUID(const std::string& uuid) {
    StoredUUID() = uuid;
    SupportIdentifierController::SetUUID(uuid);
    engine::Debug::Log(
        fmt::format("[SupportIdentifierService::SetUUID] Saving new Support Identifier {0}.",
                    LogUtilities::MaskedIdentifier(uuid)));
    auto activity = CurrentActivity();
    engine::Debug::Log("[SupportIdentifierService::SetUUID] Calling SharedFile service: setUUID");
    engine::AndroidJavaClass(kSharedFilesClass).CallStatic("setUUID", activity, kFileName, uuid);
    engine::Debug::Log(
        "[SupportIdentifierService::SetUUID] Calling SharedFile service: setUUID operation done");
}

void SupportIdentifierService::ClearUUID() {
    KeyChainServiceHandler::DeleteUserSession(KEY_NAME, GROUP_NAME, SERVICE_NAME);
    // The shared file is overwritten with empty text, not deleted. The next Start reads that back,
    // and onDataRetrieved ignores it, so the id stays cleared.
    SetUUID("");
}

std::optional<std::string> SupportIdentifierService::GetUUIDForUrl() {
    const std::string& uuid = StoredUUID();
    // No id at all also fails this test, so the caller gets nullopt and not an empty value to put
    // in a link.
    if (!engine::Ascii::IsUuid(uuid)) return std::nullopt;
    return engine::Uri::EscapeDataString(uuid);
}

void SupportIdentifierService::Start() {
    auto activity = CurrentActivity();
    engine::AndroidJavaClass sharedFiles(kSharedFilesClass);
    sharedFiles.CallStatic("EnableLogging");
    // The queue is taken here, on the thread that runs Start, because the callback is later
    // invoked from a Java thread. Start returns without waiting for the answer.
    sharedFiles.CallStatic(
        "retrieve", activity, kFileName,
        std::make_shared<DataRetrievedCallback>(engine::MainThreadQueue::Current()));
}

}  // namespace Quillmoth::Core
