#pragma once
// The iOS in-app messaging bridge: the delegate's native messages as display messages on its own
// events. Built for the iOS player; nothing constructs it on Android.
#include "app/backend/android/fiam_bridge_events.h"
#include "app/backend/ios/ios_fiam_notification_delegate.h"
#include "engine/core/object.h"

namespace Firebase::Quillmoth {
class FirebaseService;
}

namespace Firebase::Quillmoth::iOS {

class iOSFIAMNotificationPlatform : public FIAMNotificationPlatformEvents {
public:
    explicit iOSFIAMNotificationPlatform(FirebaseService& firebaseService);
    ~iOSFIAMNotificationPlatform() override;
    iOSFIAMNotificationPlatform(const iOSFIAMNotificationPlatform&) = delete;
    iOSFIAMNotificationPlatform& operator=(const iOSFIAMNotificationPlatform&) = delete;

    void Dispose() override;

private:
    void Subscribe(bool on);
    using NativeMessage = iOSFIAMNotificationDelegate::NativeMessage;

    void IOSFIAMNotificationDelegate_OnMessageClickedWithActionReceived(
        const NativeMessage& message);
    void IOSFIAMNotificationDelegate_OnImpressionDetectedForMessageReceived(
        const NativeMessage& message);
    void IOSFIAMNotificationDelegate_OnDisplayErrorForMessageReceived(const NativeMessage& message);
    void IOSFIAMNotificationDelegate_OnMessageDissmissedReceived(const NativeMessage& message,
                                                                 FIAMDismissType type);

    engine::Ref<FirebaseService> firebaseService_;
    bool subscribed_ = false;
};

}  // namespace Firebase::Quillmoth::iOS
