/*
 * Starts a remote configuration fetch and, when it succeeds, has the service display its default
 * data and keys. A subscription object holds the handler from Start until OnDestroy.
 */
#include "app/backend/remote_config_tester.h"

#include "engine/events/subscribe.h"

namespace Firebase::Quillmoth {

ENGINE_REGISTER(RemoteConfigTest, engine::GameBehaviour, "Firebase.Quillmoth.RemoteConfigTest")

void RemoteConfigTest::Start() {
    service_ = FirebaseService::Instance();
    if (!service_) return;  // quitting
    remoteConfigData_ = engine::Subscribe(
        service_.get(), &FirebaseService::AddOnRemoteConfigData,
        &FirebaseService::RemoveOnRemoteConfigData,
        IFirebaseCoreService::RemoteConfigHandler(this, &RemoteConfigTest::OnRemoteConfigData));
    // Comes after subscribing, so even an immediate result reaches the handler.
    if (service_->IsRemoteConfigEnabled()) service_->FetchRemoteData();
}

void RemoteConfigTest::OnDestroy() {
    // The handler points at this component and must not outlive it.
    remoteConfigData_.Reset();
}

void RemoteConfigTest::OnRemoteConfigData(bool success, const std::string& /*error*/) {
    if (!success || !service_) return;
    service_->DisplayDefaultData();
    service_->DisplayAllKeys();
}

}  // namespace Firebase::Quillmoth
