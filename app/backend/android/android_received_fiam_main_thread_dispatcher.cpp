/*
 * Moves Java message references from any thread to the frame loop. Producers append to a locked
 * queue; Update swaps the whole queue out and passes each message to the delegate's callback.
 * Queue and live dispatcher sit in a per-world state object, whose destruction closes the queue.
 */
#include "app/backend/android/android_received_fiam_main_thread_dispatcher.h"

#include <exception>

#include "app/backend/android/android_fiam_notification_delegate.h"
#include "engine/android/android_java.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace Firebase::Quillmoth::Android {

ENGINE_REGISTER(AndroidReceivedFIAMMainThreadDispatcher, engine::GameBehaviour,
                "Firebase.Quillmoth.Android.AndroidReceivedFIAMMainThreadDispatcher")

// The world's queue (closed with the world, so a Java thread's late click is dropped) and its
// live dispatcher.
struct AndroidReceivedFIAMMainThreadDispatcher::WorldState {
    explicit WorldState(engine::World&) {}
    // Producers may still hold the shared queue after this state is gone, so it has to be marked
    // closed and not merely released.
    ~WorldState() { queue->Close(); }
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;
    std::shared_ptr<ReceivedQueue> queue = std::make_shared<ReceivedQueue>();
    engine::Ref<AndroidReceivedFIAMMainThreadDispatcher> instance;
};

AndroidReceivedFIAMMainThreadDispatcher::WorldState&
AndroidReceivedFIAMMainThreadDispatcher::State() {
    // Resolves through the current world, so the same call made under another world gives another
    // queue and dispatcher.
    return engine::World::Current().GetSystem<WorldState>();
}

void AndroidReceivedFIAMMainThreadDispatcher::ReceivedQueue::EnqueueReceivedFIAMNotification(
    engine::JavaObjectRef message) {
    if (!message) return;  // nothing to parse
    std::unique_lock lock(mutex);
    if (closed) {
        lock.unlock();
        return;  // the message is released here, outside the lock
    }
    messages.push_back(std::move(message));
}

std::deque<engine::JavaObjectRef>
AndroidReceivedFIAMMainThreadDispatcher::ReceivedQueue::TakeAll() {
    std::deque<engine::JavaObjectRef> taken;
    std::lock_guard lock(mutex);
    // Swapping keeps the lock short however many messages wait. One that arrives during the
    // handlers goes into the emptied queue and is taken by a later call.
    taken.swap(messages);
    return taken;
}

void AndroidReceivedFIAMMainThreadDispatcher::ReceivedQueue::Close() {
    // Declared before the lock and so destroyed after it: the Java references are released once
    // the mutex is free again.
    std::deque<engine::JavaObjectRef> dropped;
    std::lock_guard lock(mutex);
    closed = true;
    dropped.swap(messages);
}

std::shared_ptr<AndroidReceivedFIAMMainThreadDispatcher::ReceivedQueue>
AndroidReceivedFIAMMainThreadDispatcher::Queue() {
    return State().queue;
}

AndroidReceivedFIAMMainThreadDispatcher* AndroidReceivedFIAMMainThreadDispatcher::GetInstance() {
    return State().instance.get();
}

void AndroidReceivedFIAMMainThreadDispatcher::Awake() {
    auto& state = State();
    // The first dispatcher to awake stays registered; a second one does not replace it.
    if (!state.instance)
        state.instance = engine::Ref<AndroidReceivedFIAMMainThreadDispatcher>(this);
    engine::Object::DontDestroyOnLoad(sceneObject());
}

void AndroidReceivedFIAMMainThreadDispatcher::Update() {
    // Outside the lock: the handlers are game code and may take their time.
    for (auto& message : State().queue->TakeAll()) {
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
    auto& state = State();
    // Only the registered dispatcher clears the entry, so destroying a duplicate leaves the live
    // one in place.
    if (state.instance.get() == this) state.instance = nullptr;
}

}  // namespace Firebase::Quillmoth::Android
