#include "app/backend/android/android_received_fiam_main_thread_dispatcher.h"

#include <deque>
#include <exception>
#include <mutex>
#include <vector>

#include "app/backend/android/android_fiam_notification_delegate.h"
#include "engine/android/android_java.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"

namespace Firebase::Quillmoth::Android {

ENGINE_REGISTER(AndroidReceivedFIAMMainThreadDispatcher, engine::MonoBehaviour,
                "Firebase.Quillmoth.Android.AndroidReceivedFIAMMainThreadDispatcher")

namespace {

engine::Ref<AndroidReceivedFIAMMainThreadDispatcher>& Instance() {
    static engine::Ref<AndroidReceivedFIAMMainThreadDispatcher> instance;
    return instance;
}

// The only state the Java threads touch.
struct ReceivedQueue {
    std::mutex mutex;
    std::deque<engine::JavaObjectRef> messages;
};
ReceivedQueue& Queue() {
    static ReceivedQueue queue;
    return queue;
}

}  // namespace

void AndroidReceivedFIAMMainThreadDispatcher::EnqueueReceivedFIAMNotification(
    engine::JavaObjectRef message) {
    if (!message) return;  // nothing to parse
    auto& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.messages.push_back(std::move(message));
}

AndroidReceivedFIAMMainThreadDispatcher* AndroidReceivedFIAMMainThreadDispatcher::GetInstance() {
    return Instance().get();
}

void AndroidReceivedFIAMMainThreadDispatcher::ClearQueue() {
    auto& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.messages.clear();
}

void AndroidReceivedFIAMMainThreadDispatcher::Awake() {
    if (!Instance()) Instance() = engine::Ref<AndroidReceivedFIAMMainThreadDispatcher>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AndroidReceivedFIAMMainThreadDispatcher::Update() {
    std::vector<engine::JavaObjectRef> received;
    {
        auto& queue = Queue();
        std::lock_guard lock(queue.mutex);
        received.assign(queue.messages.begin(), queue.messages.end());
        queue.messages.clear();
    }
    // Outside the lock: the handlers are game code and may take their time.
    for (auto& message : received) {
        try {
            AndroidFIAMNotificationDelegate::ReceivedFIAMNotificationCallback(
                engine::AndroidJavaObject::FromInstance(message));
        } catch (const std::exception& e) {
            // One bad message must not hold back the others of the frame.
            engine::Debug::LogException(e);
        }
    }
}

void AndroidReceivedFIAMMainThreadDispatcher::OnDestroy() {
    if (Instance().get() == this) Instance() = nullptr;
}

}  // namespace Firebase::Quillmoth::Android
