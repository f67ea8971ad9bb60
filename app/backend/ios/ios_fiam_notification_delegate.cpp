/*
 * Wraps message data from the native side in shared native messages and raises them on four static
 * events. Each entry point feeds exactly one event, so a listener hears only the kind of report it
 * subscribed to. The initialized flag sits in the current world and does not gate the entry
 * points: they raise their events whether or not Initialize has run.
 */
#include "app/backend/ios/ios_fiam_notification_delegate.h"

#include "engine/loop/world.h"

namespace Firebase::Quillmoth::iOS {

namespace {
// Set once per world by Initialize.
struct InitializedFlag {
    explicit InitializedFlag(engine::World&) {}
    bool s_Initialized = false;
};

iOSFIAMNotificationDelegate::NativeMessage Native(const iOSFIAMMessageData& message) {
    return std::make_shared<iOSNativeFIAMMessage>(message);
}
}  // namespace

// A function-local static is built on first use, so a subscriber may come at any time, even during
// static initialization. It outlives every world, so whoever adds a handler must remove it.
iOSFIAMNotificationDelegate::MessageEvent&
iOSFIAMNotificationDelegate::OnMessageClickedWithActionReceived() {
    static MessageEvent event;
    return event;
}
iOSFIAMNotificationDelegate::DismissEvent&
iOSFIAMNotificationDelegate::OnMessageDissmissedReceived() {
    static DismissEvent event;
    return event;
}
iOSFIAMNotificationDelegate::MessageEvent&
iOSFIAMNotificationDelegate::OnImpressionDetectedForMessageReceived() {
    static MessageEvent event;
    return event;
}
iOSFIAMNotificationDelegate::MessageEvent&
iOSFIAMNotificationDelegate::OnDisplayErrorForMessageReceived() {
    static MessageEvent event;
    return event;
}

// Repeated calls are harmless and the result is true each time.
bool iOSFIAMNotificationDelegate::Initialize() {
    engine::World::Current().GetSystem<InitializedFlag>().s_Initialized = true;
    return true;
}

// Reads false in a new world until Initialize runs there, whatever an earlier world had set.
bool iOSFIAMNotificationDelegate::IsInitialized() {
    return engine::World::Current().GetSystem<InitializedFlag>().s_Initialized;
}

void iOSFIAMNotificationDelegate::OnReceivedMessageClickedWithAction(
    const iOSFIAMMessageData& message) {
    OnMessageClickedWithActionReceived().Invoke(Native(message));
}
void iOSFIAMNotificationDelegate::OnReceivedMessageDissmissed(const iOSFIAMMessageData& message,
                                                              FIAMDismissType type) {
    OnMessageDissmissedReceived().Invoke(Native(message), type);
}
void iOSFIAMNotificationDelegate::OnReceivedImpressionDetectedForMessage(
    const iOSFIAMMessageData& message) {
    OnImpressionDetectedForMessageReceived().Invoke(Native(message));
}
void iOSFIAMNotificationDelegate::OnReceivedDisplayErrorForMessage(
    const iOSFIAMMessageData& message) {
    OnDisplayErrorForMessageReceived().Invoke(Native(message));
}

}  // namespace Firebase::Quillmoth::iOS
