#pragma once
// A scene component that fetches the remote configuration and logs the test values and keys
// after a successful fetch.
#include <string>

#include "app/backend/firebase_service.h"
#include "engine/events/subscription.h"

namespace Firebase::Quillmoth {

class RemoteConfigTest : public engine::GameBehaviour {
    ENGINE_OBJECT(RemoteConfigTest, engine::GameBehaviour)
protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override {}

private:
    void OnRemoteConfigData(bool success, const std::string& error);

    engine::Ref<FirebaseService> service_;
    engine::Subscription remoteConfigData_;
};

}  // namespace Firebase::Quillmoth
