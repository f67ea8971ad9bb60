/*
 * Fetches the remote configuration when the component starts and, on success, has the service
 * display its default data and keys.
 */
#include "app/backend/remote_config_test.h"

namespace Firebase::Quillmoth {

ENGINE_REGISTER(RemoteConfigTest, engine::MonoBehaviour, "Firebase.Quillmoth.RemoteConfigTest")

void RemoteConfigTest::Start() {
    service_ = FirebaseService::Instance();
    if (!service_) return;  // quitting
    // Added before the fetch, so a result that arrives at once is not missed.
    service_->AddOnRemoteConfigData(
        IFirebaseCoreService::RemoteConfigHandler(this, &RemoteConfigTest::OnRemoteConfigData));
    if (service_->IsRemoteConfigEnabled()) service_->FetchRemoteData();
}

void RemoteConfigTest::OnDestroy() {
    if (service_) {
        // Names the same object and method as in Start, to match the handler added there.
        service_->RemoveOnRemoteConfigData(
            IFirebaseCoreService::RemoteConfigHandler(this, &RemoteConfigTest::OnRemoteConfigData));
    }
}

void RemoteConfigTest::OnRemoteConfigData(bool success, const std::string& /*error*/) {
    if (!success || !service_) return;
    service_->DisplayDefaultData();
    service_->DisplayAllKeys();
}

}  // namespace Firebase::Quillmoth
