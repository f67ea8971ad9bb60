#pragma once
// Carries clicked in-app messages from the Java thread that reports them to the main thread: the
// Java side queues, and the dispatcher drains the queue once per frame. Queue and dispatcher
// belong to a world; the Java side holds the queue's handle, taken on the main thread.
#include <deque>
#include <memory>
#include <mutex>

#include "engine/android/java_value.h"
#include "engine/scene/component.h"

namespace Firebase::Quillmoth::Android {

class AndroidReceivedFIAMMainThreadDispatcher : public engine::GameBehaviour {
    ENGINE_OBJECT(AndroidReceivedFIAMMainThreadDispatcher, engine::GameBehaviour)
    struct WorldState;  // the world system: the queue and the live dispatcher
    static WorldState& State();

public:
    static constexpr const char* kObjectName = "AndroidReceivedFIAMMainThreadDispatcher";

    // The clicked messages of one world, for the Java threads.
    class ReceivedQueue {
    public:
        // Any thread. A message waits until the next frame of a live dispatcher; one queued
        // after its world has ended is dropped.
        void EnqueueReceivedFIAMNotification(engine::JavaObjectRef message);

    private:
        friend class AndroidReceivedFIAMMainThreadDispatcher;
        friend struct WorldState;
        std::deque<engine::JavaObjectRef> TakeAll();
        void Close();

        std::mutex mutex;
        std::deque<engine::JavaObjectRef> messages;
        bool closed = false;
    };

    // Main thread: the current world's queue.
    static std::shared_ptr<ReceivedQueue> Queue();
    static AndroidReceivedFIAMMainThreadDispatcher* GetInstance();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Firebase::Quillmoth::Android
