/*
 * Simulates the Java manager and its messages on the engine's Java bridge. Two class definitions
 * are registered; the manager's methods store the one manager and the click callback in state kept
 * with the simulated device. ClickInAppMessage then plays the Java side: it reads the stored
 * callback, wraps the data as a Java message and invokes the callback on a Java thread. Without a
 * stored callback a click reports false.
 */
#include "app/backend/android/fiam_manager_stand_in.h"

#include <mutex>

#include "app/backend/android/android_fiam_notification_delegate.h"
#include "engine/android/android_device.h"
#include "engine/android/android_java.h"

namespace Firebase::Quillmoth::Android {

namespace {

using engine::Arg;
using engine::JavaArgs;
using engine::JavaNonNull;
using engine::JavaObjectRef;
using engine::JavaProxyRef;

// The mutex guards both references, since they are reached from Java threads as well as from the
// app's calls.
struct Device {
    std::mutex mutex;
    JavaObjectRef manager;
    JavaProxyRef clickCallback;
};

// Callers keep the returned pointer in a local while they hold the lock, so the mutex outlives its
// guard.
std::shared_ptr<Device> TheDevice() {
    return engine::AndroidDevice::StandInState<Device>();
}

struct FiamManager : engine::JavaInstance {
    explicit FiamManager(JavaObjectRef ctx)
        : engine::JavaInstance(AndroidFIAMNotificationDelegate::kManagerClassName),
          context(std::move(ctx)) {}
    const JavaObjectRef context;
};

struct FiamMessage : engine::JavaInstance {
    explicit FiamMessage(InAppMessageData d)
        : engine::JavaInstance(FIAMManagerStandIn::kMessageClass), data(std::move(d)) {}
    // Const, so the getters can read it from whichever thread holds the message without a lock.
    const InAppMessageData data;
};

engine::JavaClassDef FiamManagerClass() {
    engine::JavaClassDef def(AndroidFIAMNotificationDelegate::kManagerClassName);
    def.StaticMethodOf("getFIAMManagerImpl", [](const JavaArgs& args) {
        JavaObjectRef context =
            JavaNonNull(Arg<JavaObjectRef>(args, 0, "getFIAMManagerImpl"), "context");
        // The activity must not be null but is not kept; only the context goes into the manager.
        // Both checks run before the lock is taken.
        JavaNonNull(Arg<JavaObjectRef>(args, 1, "getFIAMManagerImpl"), "activity");
        auto device = TheDevice();
        std::lock_guard lock(device->mutex);
        // Made once: a second call with another context returns the first manager, and "mContext"
        // still gives the first context.
        if (!device->manager) device->manager = std::make_shared<FiamManager>(context);
        return device->manager;
    });
    def.MethodOf<FiamManager>(
        "setMessageClickWithActionCallback", [](FiamManager&, const JavaArgs& args) {
            JavaProxyRef callback = Arg<JavaProxyRef>(args, 0, "setMessageClickWithActionCallback");
            auto device = TheDevice();
            std::lock_guard lock(device->mutex);
            // One callback is kept at a time; a later call replaces the earlier one.
            device->clickCallback = std::move(callback);
        });
    def.FieldOf<FiamManager>("mContext", [](FiamManager& self) { return self.context; });
    return def;
}

engine::JavaClassDef FiamMessageClass() {
    engine::JavaClassDef def(FIAMManagerStandIn::kMessageClass);
    def.MethodOf<FiamMessage>("getMessageId",
                              [](FiamMessage& m, const JavaArgs&) { return m.data.messageId; });
    def.MethodOf<FiamMessage>("getCampaignName",
                              [](FiamMessage& m, const JavaArgs&) { return m.data.campaignName; });
    def.MethodOf<FiamMessage>("getDisplayType",
                              [](FiamMessage& m, const JavaArgs&) { return m.data.displayType; });
    def.MethodOf<FiamMessage>(
        "getAgeGateEnabled", [](FiamMessage& m, const JavaArgs&) { return m.data.ageGateEnabled; });
    def.MethodOf<FiamMessage>("getActionUrl",
                              [](FiamMessage& m, const JavaArgs&) { return m.data.actionUrl; });
    return def;
}

ENGINE_JAVA_CLASS(FiamManagerClass)
ENGINE_JAVA_CLASS(FiamMessageClass)

}  // namespace

bool FIAMManagerStandIn::hasClickCallback() {
    auto device = TheDevice();
    std::lock_guard lock(device->mutex);
    return device->clickCallback != nullptr;
}

std::future<bool> FIAMManagerStandIn::ClickInAppMessage(InAppMessageData message) {
    JavaProxyRef callback;
    {
        // The callback is copied under the lock and invoked outside it. The mutex is not
        // recursive, so a callback that set a new callback while the lock was held would deadlock.
        auto device = TheDevice();
        std::lock_guard lock(device->mutex);
        callback = device->clickCallback;
    }
    // No thread is started here: the caller gets a future that is already ready with false.
    if (!callback) {
        std::promise<bool> none;
        none.set_value(false);
        return none.get_future();
    }
    // The lambda owns its copies of the callback and the data, so it depends neither on this
    // call's locals nor on the stored callback staying the same.
    return engine::AndroidDevice::RunOnJavaThread([callback, message = std::move(message)] {
        JavaObjectRef javaMessage = std::make_shared<FiamMessage>(message);
        callback->Invoke("onMessageClickedWithActionCallback",
                         JavaArgs{engine::JavaValue(javaMessage)});
        return true;
    });
}

}  // namespace Firebase::Quillmoth::Android
