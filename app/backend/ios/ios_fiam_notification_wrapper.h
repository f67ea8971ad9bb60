#pragma once
// The component the iOS native side registers its callbacks through. On Android the native
// registration and the receivers have no body.
#include "app/backend/ios/ios_fiam_message.h"
#include "engine/scene/component.h"

namespace Firebase::Quillmoth::iOS {

class iOSFIAMNotificationWrapper : public engine::GameBehaviour {
    ENGINE_OBJECT(iOSFIAMNotificationWrapper, engine::GameBehaviour)
public:
    using MessageCallback = void (*)(iOSFIAMMessageData* message);
    using DismissCallback = void (*)(iOSFIAMMessageData* message, int dismissType);

    static inline MessageCallback s_MessageClickedWithActionCallback = nullptr;
    static inline DismissCallback s_MessageDissmissedCallback = nullptr;
    static inline MessageCallback s_ImpressionDetectedForMessageCallback = nullptr;
    static inline MessageCallback s_DisplayErrorForMessageCallback = nullptr;

    static void RegisterFIAMCallback() {}
    static void OnMessageClickedWithActionCallbackReceived(iOSFIAMMessageData* /*message*/) {}
    static void OnMessageDissmissedCallbackReceived(iOSFIAMMessageData* /*message*/,
                                                    int /*dismissType*/) {}
    static void OnImpressionDetectedForMessageCallbackReceived(iOSFIAMMessageData* /*message*/) {}
    static void OnDisplayErrorForMessageCallbackReceived(iOSFIAMMessageData* /*message*/) {}
};

}  // namespace Firebase::Quillmoth::iOS
