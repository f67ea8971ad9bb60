#pragma once
// The Android in-app messaging bridge the wrapper holds: it sets up the delegate and turns the
// delegate's native messages into display messages on its own events. It is the wrapper's
// default bridge (FirebaseService::SetFIAMPlatformFactory replaces it in a world).
#include <memory>

#include "app/backend/android/android_native_fiam_message.h"
#include "app/backend/android/fiam_bridge_events.h"
#include "engine/core/object.h"

namespace Firebase::Quillmoth {
class FirebaseService;
}

namespace Firebase::Quillmoth::Android {

class AndroidFIAMNotificationPlatform : public FIAMNotificationPlatformEvents {
public:
    explicit AndroidFIAMNotificationPlatform(FirebaseService& firebaseService);
    ~AndroidFIAMNotificationPlatform() override;
    AndroidFIAMNotificationPlatform(const AndroidFIAMNotificationPlatform&) = delete;
    AndroidFIAMNotificationPlatform& operator=(const AndroidFIAMNotificationPlatform&) = delete;

    // Ends the delegate's callbacks; later calls do nothing.
    void Dispose() override;

    // The wrapper's factory for this bridge.
    static std::shared_ptr<IFIAMNotificationPlatform> Create(FirebaseService& firebaseService);

private:
    void Subscribe(bool on);
    void OnMessageClickedWithActionReceived(const AndroidNativeFIAMMessage& message);
    void OnImpressionDetectedForMessageReceived(const AndroidNativeFIAMMessage& message);
    void OnDisplayErrorForMessageReceived(const AndroidNativeFIAMMessage& message);
    void OnMessageDissmissedReceived(const AndroidNativeFIAMMessage& message, FIAMDismissType type);

    engine::Ref<FirebaseService> firebaseService_;
    bool subscribed_ = false;
};

}  // namespace Firebase::Quillmoth::Android
