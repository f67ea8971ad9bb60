/*
 * Connects the Java in-app messaging manager to native events. Initialize makes sure a dispatcher
 * object exists, fetches the Java objects and registers a click callback; that callback only
 * queues the Java message, and ReceivedFIAMNotificationCallback later parses it and raises the
 * click event. The Java objects and the initialized flag belong to the current world, while the
 * events are static and outlive it.
 */
#include "app/backend/android/android_fiam_notification_delegate.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <typeindex>

#include "app/backend/android/android_received_fiam_main_thread_dispatcher.h"
#include "app/backend/android/fiam_notification_callback.h"
#include "core/util/type_name.h"
#include "engine/android/android_device.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace Firebase::Quillmoth::Android {

namespace {

// The set-up of one world. Main thread only, like Initialize.
struct DelegateState {
    explicit DelegateState(engine::World&) {}
    // Optional because the Java class is looked up by name during set-up and not when the state is
    // created.
    std::optional<engine::AndroidJavaClass> s_EngineFIAMManagerClass;
    engine::AndroidJavaObject s_EngineFIAMManager;
    engine::AndroidJavaObject s_EngineFIAMManagerContext;
    engine::AndroidJavaObject s_CurrentActivity;
    bool s_Initialized = false;
};
// Looks up the current world on each call, so a new world starts uninitialized and gets its own
// set-up.
DelegateState& State() {
    return engine::World::Current().GetSystem<DelegateState>();
}

// Each Java step uses results of the ones before it, so the order is fixed. A throw midway keeps
// the members already filled and leaves the later ones null.
void RunSetUp(DelegateState& s) {
    // The dispatcher is in place before Java can report a click, and an existing one is reused so
    // that there are never two from here.
    if (!AndroidReceivedFIAMMainThreadDispatcher::GetInstance()) {
        engine::SceneObject::Create(AndroidReceivedFIAMMainThreadDispatcher::kObjectName)
            ->AddComponent<AndroidReceivedFIAMMainThreadDispatcher>();
    }
    engine::AndroidJavaClass player(engine::kEnginePlayerClass);
    s.s_CurrentActivity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
    auto context = s.s_CurrentActivity.Call<engine::AndroidJavaObject>("getApplicationContext");
    s.s_EngineFIAMManagerClass.emplace(AndroidFIAMNotificationDelegate::kManagerClassName);
    s.s_EngineFIAMManager = s.s_EngineFIAMManagerClass->CallStatic<engine::AndroidJavaObject>(
        "getFIAMManagerImpl", context, s.s_CurrentActivity);
    // The callback shares ownership of the queue, so a click that arrives after the dispatcher is
    // gone still finds a live queue.
    s.s_EngineFIAMManager.Call("setMessageClickWithActionCallback",
                               std::make_shared<FIAMNotificationCallback>(
                                   AndroidReceivedFIAMMainThreadDispatcher::Queue()));
    // Read last, so a failure here costs only this object; the manager is already stored.
    s.s_EngineFIAMManagerContext = s.s_EngineFIAMManager.Get<engine::AndroidJavaObject>("mContext");
}

// Through the reference, typeid yields the exception's actual derived type, so the log names that
// and not std::exception.
void LogSetUpFailure(const std::exception& e) {
    engine::Debug::LogError(fmt::format(
        "AndroidFIAMNotificationDelegate::Validate - An unhandled exception of type '{0}' occured "
        "trying to create FIAM Delegate. Message: '{1}'.",
        ::Quillmoth::Core::TypeNameOf(typeid(e)), e.what()));
    // Only a Java exception carries a stack trace; for others the cast gives null and the trace is
    // logged empty.
    auto* java = dynamic_cast<const engine::AndroidJavaException*>(&e);
    engine::Debug::LogError(
        fmt::format("AndroidFIAMNotificationDelegate::Validate - Stacktrace: {0}",
                    java ? java->StackTrace() : std::string()));
}

}  // namespace

FIAMNotificationCallback::FIAMNotificationCallback(
    std::shared_ptr<AndroidReceivedFIAMMainThreadDispatcher::ReceivedQueue> queue)
    : engine::AndroidJavaProxy(kInterfaceName), queue_(std::move(queue)) {
    // Java calls are routed by method name, so this string has to match the method of the Java
    // interface.
    Handle("onMessageClickedWithActionCallback", [this](const engine::JavaArgs& args) {
        onMessageClickedWithActionCallback(
            engine::Arg<engine::JavaObjectRef>(args, 0, "onMessageClickedWithActionCallback"));
    });
}

// Runs on the Java thread that reports the click, so it only queues; raising the event here would
// run the subscribers off the main thread.
void FIAMNotificationCallback::onMessageClickedWithActionCallback(engine::JavaObjectRef message) {
    queue_->EnqueueReceivedFIAMNotification(std::move(message));
}

// Each event is a function-local static, created on first use and returned by reference, so
// subscribers and the raising code share one object. The other three events work the same way.
AndroidFIAMNotificationDelegate::MessageEvent&
AndroidFIAMNotificationDelegate::OnMessageClickedWithActionReceived() {
    static MessageEvent event;
    return event;
}
AndroidFIAMNotificationDelegate::DismissEvent&
AndroidFIAMNotificationDelegate::OnMessageDissmissedReceived() {
    static DismissEvent event;
    return event;
}
AndroidFIAMNotificationDelegate::MessageEvent&
AndroidFIAMNotificationDelegate::OnImpressionDetectedForMessageReceived() {
    static MessageEvent event;
    return event;
}
AndroidFIAMNotificationDelegate::MessageEvent&
AndroidFIAMNotificationDelegate::OnDisplayErrorForMessageReceived() {
    static MessageEvent event;
    return event;
}

bool AndroidFIAMNotificationDelegate::Initialize() {
    auto& s = State();
    if (s.s_Initialized) return true;
    try {
        RunSetUp(s);
    } catch (const std::exception& e) {
        LogSetUpFailure(e);
    }
    // Set after a caught failure as well, so a failed set-up is not tried again in this world and
    // its error is logged once.
    s.s_Initialized = true;
    return true;
}

// True also after a failed set-up: it tells that the set-up was attempted, not that the Java
// manager exists.
bool AndroidFIAMNotificationDelegate::IsInitialized() {
    return State().s_Initialized;
}

// Copies the values out through Java getters, looked up by name and return type, so the result no
// longer depends on the Java object.
AndroidNativeFIAMMessage AndroidFIAMNotificationDelegate::ParseNotificationIntent(
    const engine::AndroidJavaObject& message) {
    AndroidNativeFIAMMessage parsed;
    parsed.SetMessageID(message.Call<std::string>("getMessageId"));
    parsed.SetCampaignName(message.Call<std::string>("getCampaignName"));
    parsed.SetType(message.Call<int>("getDisplayType"));
    parsed.SetAgeGate(message.Call<bool>("getAgeGateEnabled"));
    parsed.SetActionURL(message.Call<std::string>("getActionUrl"));
    // The Java side sends no action text, test flag or trigger: they keep their defaults.
    return parsed;
}

void AndroidFIAMNotificationDelegate::ReceivedFIAMNotificationCallback(
    const engine::AndroidJavaObject& message) {
    // The parsed message is a temporary that lives until Invoke returns; a subscriber that needs
    // it later has to copy it.
    OnMessageClickedWithActionReceived().Invoke(ParseNotificationIntent(message));
}

// The reference points into the current world's state, so it should be fetched again after a
// change of world and not kept.
const engine::AndroidJavaObject& AndroidFIAMNotificationDelegate::EngineFIAMManager() {
    return State().s_EngineFIAMManager;
}
const engine::AndroidJavaObject& AndroidFIAMNotificationDelegate::EngineFIAMManagerContext() {
    return State().s_EngineFIAMManagerContext;
}
const engine::AndroidJavaObject& AndroidFIAMNotificationDelegate::CurrentActivity() {
    return State().s_CurrentActivity;
}

}  // namespace Firebase::Quillmoth::Android
