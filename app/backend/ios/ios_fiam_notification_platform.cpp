/*
 * Relays the delegate's static events to this object's own events, turning each native message
 * into a display message on the way. The constructor subscribes the four handlers, and Dispose or
 * the destructor takes them off.
 */
#include "app/backend/ios/ios_fiam_notification_platform.h"

#include "app/backend/firebase_service.h"
#include "engine/log/log.h"

namespace Firebase::Quillmoth::iOS {

namespace {
using Delegate = iOSFIAMNotificationDelegate;
using Self = iOSFIAMNotificationPlatform;
}  // namespace

iOSFIAMNotificationPlatform::iOSFIAMNotificationPlatform(FirebaseService& firebaseService)
    : firebaseService_(&firebaseService) {
    Delegate::Initialize();
    Subscribe(true);
    subscribed_ = true;
}

iOSFIAMNotificationPlatform::~iOSFIAMNotificationPlatform() {
    // The delegate's events outlive this object, so its handlers must be gone before it is.
    Dispose();
}

void iOSFIAMNotificationPlatform::Dispose() {
    if (!subscribed_) return;
    // Cleared before unsubscribing, so a second or nested Dispose returns at once.
    subscribed_ = false;
    Subscribe(false);
}

void iOSFIAMNotificationPlatform::Subscribe(bool on) {
    // One handler list serves both adding and removing. The first three handlers share a
    // signature, so swapping them would still compile but would send reports to the wrong event.
    SubscribeToDelegate<Delegate>(
        this, on, &Self::IOSFIAMNotificationDelegate_OnMessageClickedWithActionReceived,
        &Self::IOSFIAMNotificationDelegate_OnImpressionDetectedForMessageReceived,
        &Self::IOSFIAMNotificationDelegate_OnDisplayErrorForMessageReceived,
        &Self::IOSFIAMNotificationDelegate_OnMessageDissmissedReceived);
}

void iOSFIAMNotificationPlatform::IOSFIAMNotificationDelegate_OnMessageClickedWithActionReceived(
    const NativeMessage& message) {
    engine::Debug::Log(
        "iOSFIAMNotificationPlatform "
        "IOSFIAMNotificationDelegate_OnMessageClickedWithActionReceived");
    // The lambda defers the conversion: no display message is built until RaiseIfSubscribed calls
    // it.
    RaiseIfSubscribed(onMessageClickedWithAction_, [&] { return iOSFIAMDisplayMessage(message); });
}

void iOSFIAMNotificationPlatform::
    IOSFIAMNotificationDelegate_OnImpressionDetectedForMessageReceived(
        const NativeMessage& message) {
    RaiseIfSubscribed(onImpressionDetectedForMessage_,
                      [&] { return iOSFIAMDisplayMessage(message); });
}

void iOSFIAMNotificationPlatform::IOSFIAMNotificationDelegate_OnDisplayErrorForMessageReceived(
    const NativeMessage& message) {
    RaiseIfSubscribed(onDisplayErrorForMessage_, [&] { return iOSFIAMDisplayMessage(message); });
}

void iOSFIAMNotificationPlatform::IOSFIAMNotificationDelegate_OnMessageDissmissedReceived(
    const NativeMessage& message, FIAMDismissType type) {
    RaiseIfSubscribed(
        onMessageDissmissed_, [&] { return iOSFIAMDisplayMessage(message); }, type);
}

}  // namespace Firebase::Quillmoth::iOS
