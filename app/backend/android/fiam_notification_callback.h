#pragma once
// The Java manager's click callback: called on a Java thread, it only queues the message for
// the main thread, in the queue of the world that made it.
#include <memory>

#include "app/backend/android/android_received_fiam_main_thread_dispatcher.h"
#include "engine/android/android_java.h"

namespace Firebase::Quillmoth::Android {

class FIAMNotificationCallback : public engine::AndroidJavaProxy {
public:
    static constexpr const char* kInterfaceName =
        "com.quillmoth.firebase.inappmessaging.FIAMNotificationCallback";

    explicit FIAMNotificationCallback(
        std::shared_ptr<AndroidReceivedFIAMMainThreadDispatcher::ReceivedQueue> queue);

    void onMessageClickedWithActionCallback(engine::JavaObjectRef message);

private:
    std::shared_ptr<AndroidReceivedFIAMMainThreadDispatcher::ReceivedQueue> queue_;
};

}  // namespace Firebase::Quillmoth::Android
