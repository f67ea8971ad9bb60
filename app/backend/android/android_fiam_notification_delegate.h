#pragma once
// The Android side of in-app messaging: sets up the maker's Java manager once per world, and turns
// the Java messages it reports into native messages on the delegate's static events. Clicks arrive
// on a Java thread and are raised on the main thread by AndroidReceivedFIAMMainThreadDispatcher.
// The events are process-wide, as the native side that raises them is; the bridges that subscribe
// unsubscribe when disposed.
#include <optional>

#include "app/backend/android/android_native_fiam_message.h"
#include "app/backend/android/fiam_bridge_events.h"
#include "engine/android/android_java.h"

namespace Firebase::Quillmoth::Android {

class AndroidFIAMNotificationDelegate {
public:
    using MessageEvent = FIAMStaticEvent<const AndroidNativeFIAMMessage&>;
    using DismissEvent = FIAMStaticEvent<const AndroidNativeFIAMMessage&, FIAMDismissType>;

    static constexpr const char* kManagerClassName =
        "com.quillmoth.firebase.inappmessaging.EngineFIAMManager";

    static MessageEvent& OnMessageClickedWithActionReceived();
    static DismissEvent& OnMessageDissmissedReceived();
    static MessageEvent& OnImpressionDetectedForMessageReceived();
    static MessageEvent& OnDisplayErrorForMessageReceived();

    // Main thread. Runs the set-up once in the current world; a failing step is logged and ends
    // the set-up, and the answer is true either way (clicks then never arrive).
    static bool Initialize();
    static bool IsInitialized();
    static AndroidNativeFIAMMessage ParseNotificationIntent(
        const engine::AndroidJavaObject& message);
    // Main thread: parses the Java message and raises the click event.
    static void ReceivedFIAMNotificationCallback(const engine::AndroidJavaObject& message);

    // The Java objects of the set-up; null before it or after a failed step.
    static const engine::AndroidJavaObject& EngineFIAMManager();
    static const engine::AndroidJavaObject& EngineFIAMManagerContext();
    static const engine::AndroidJavaObject& CurrentActivity();
};

}  // namespace Firebase::Quillmoth::Android
