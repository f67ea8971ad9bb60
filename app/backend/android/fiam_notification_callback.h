#pragma once
// The Java manager's click callback: called on a Java thread, it only queues the message for
// the main thread.
#include "engine/android/android_java.h"

namespace Firebase::Quillmoth::Android {

class FIAMNotificationCallback : public engine::AndroidJavaProxy {
public:
    static constexpr const char* kInterfaceName =
        "com.quillmoth.firebase.inappmessaging.FIAMNotificationCallback";

    FIAMNotificationCallback();

    void onMessageClickedWithActionCallback(engine::JavaObjectRef message);
};

}  // namespace Firebase::Quillmoth::Android
