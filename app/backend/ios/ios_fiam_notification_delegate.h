#pragma once
// The iOS side of in-app messaging: the native side calls the entry points, which raise the
// delegate's static events with a native message. Nothing calls them on Android. The events are
// process-wide, as the native side is; Initialize and IsInitialized are per world (main thread).
#include <memory>

#include "app/backend/android/fiam_bridge_events.h"
#include "app/backend/ios/ios_fiam_message.h"

namespace Firebase::Quillmoth::iOS {

class iOSFIAMNotificationDelegate {
public:
    using NativeMessage = std::shared_ptr<iOSNativeFIAMMessage>;
    using MessageEvent = FIAMStaticEvent<const NativeMessage&>;
    using DismissEvent = FIAMStaticEvent<const NativeMessage&, FIAMDismissType>;

    static MessageEvent& OnMessageClickedWithActionReceived();
    static DismissEvent& OnMessageDissmissedReceived();
    static MessageEvent& OnImpressionDetectedForMessageReceived();
    static MessageEvent& OnDisplayErrorForMessageReceived();

    static bool Initialize();
    static bool IsInitialized();

    static void OnReceivedMessageClickedWithAction(const iOSFIAMMessageData& message);
    static void OnReceivedMessageDissmissed(const iOSFIAMMessageData& message,
                                            FIAMDismissType type);
    static void OnReceivedImpressionDetectedForMessage(const iOSFIAMMessageData& message);
    static void OnReceivedDisplayErrorForMessage(const iOSFIAMMessageData& message);
};

}  // namespace Firebase::Quillmoth::iOS
