/*
 * Bridges the delegate's static events to this object's own events. Constructing it initializes
 * the delegate and subscribes four member handlers; each handler then wraps a native message as a
 * display message and raises the matching inherited event. Dispose, or the destructor through it,
 * takes the same handlers off again. A static initializer hands Create to FirebaseService as the
 * default factory, so linking this code in is enough to install the bridge.
 */
#include "app/backend/android/android_fiam_notification_platform.h"

#include "app/backend/android/android_fiam_notification.h"
#include "app/backend/android/android_fiam_notification_delegate.h"
#include "app/backend/firebase_service.h"
#include "engine/log/log.h"

namespace Firebase::Quillmoth::Android {

namespace {

using Delegate = AndroidFIAMNotificationDelegate;
using Self = AndroidFIAMNotificationPlatform;

// The wrapper makes this bridge unless a host or test sets another factory for its world.
[[maybe_unused]] const bool kDefaultBridge =
    (FirebaseService::SetDefaultFIAMPlatformFactory(&AndroidFIAMNotificationPlatform::Create),
     true);

}  // namespace

AndroidFIAMNotificationPlatform::AndroidFIAMNotificationPlatform(FirebaseService& firebaseService)
    : firebaseService_(&firebaseService) {
    // The delegate is initialized before the handlers are added, and the flag is set last, once
    // Subscribe has returned.
    engine::Debug::Log("AndroidFIAMNotificationPlatform initializing the Notification Delegate");
    Delegate::Initialize();
    Subscribe(true);
    subscribed_ = true;
}

AndroidFIAMNotificationPlatform::~AndroidFIAMNotificationPlatform() {
    // The static events must never call a bridge that is gone.
    Dispose();
}

void AndroidFIAMNotificationPlatform::Dispose() {
    if (!subscribed_) return;
    // Cleared before unsubscribing, so a second call returns at the test above. Repeats are
    // normal: the wrapper calls Dispose in its OnDestroy, and the destructor calls it again.
    subscribed_ = false;
    Subscribe(false);
}

void AndroidFIAMNotificationPlatform::Subscribe(bool on) {
    // Adding and removing pass the same object and member pointers, since removal builds its
    // handler anew from them.
    SubscribeToDelegate<Delegate>(this, on, &Self::OnMessageClickedWithActionReceived,
                                  &Self::OnImpressionDetectedForMessageReceived,
                                  &Self::OnDisplayErrorForMessageReceived,
                                  &Self::OnMessageDissmissedReceived);
}

std::shared_ptr<IFIAMNotificationPlatform> AndroidFIAMNotificationPlatform::Create(
    FirebaseService& firebaseService) {
    return std::make_shared<AndroidFIAMNotificationPlatform>(firebaseService);
}

void AndroidFIAMNotificationPlatform::OnMessageClickedWithActionReceived(
    const AndroidNativeFIAMMessage& message) {
    RaiseIfSubscribed(onMessageClickedWithAction_,
                      [&] { return AndroidFIAMNotification(message); });
}

void AndroidFIAMNotificationPlatform::OnImpressionDetectedForMessageReceived(
    const AndroidNativeFIAMMessage& message) {
    RaiseIfSubscribed(onImpressionDetectedForMessage_,
                      [&] { return AndroidFIAMNotification(message); });
}

void AndroidFIAMNotificationPlatform::OnDisplayErrorForMessageReceived(
    const AndroidNativeFIAMMessage& message) {
    RaiseIfSubscribed(onDisplayErrorForMessage_, [&] { return AndroidFIAMNotification(message); });
}

void AndroidFIAMNotificationPlatform::OnMessageDissmissedReceived(
    const AndroidNativeFIAMMessage& message, FIAMDismissType type) {
    // The dismiss type travels beside the message as the extra argument, because the display
    // message has no field for it.
    RaiseIfSubscribed(
        onMessageDissmissed_, [&] { return AndroidFIAMNotification(message); }, type);
}

}  // namespace Firebase::Quillmoth::Android
