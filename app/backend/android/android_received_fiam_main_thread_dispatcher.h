#pragma once
// Carries clicked in-app messages from the Java thread that reports them to the main thread: the
// Java side queues, and the dispatcher drains the queue once per frame.
#include "engine/android/java_value.h"
#include "engine/scene/component.h"

namespace Firebase::Quillmoth::Android {

class AndroidReceivedFIAMMainThreadDispatcher : public engine::MonoBehaviour {
    ENGINE_OBJECT(AndroidReceivedFIAMMainThreadDispatcher, engine::MonoBehaviour)
public:
    static constexpr const char* kObjectName = "AndroidReceivedFIAMMainThreadDispatcher";

    // Any thread. A message waits until the next frame of a live dispatcher.
    static void EnqueueReceivedFIAMNotification(engine::JavaObjectRef message);
    static AndroidReceivedFIAMMainThreadDispatcher* GetInstance();
    // Drops queued messages (a fresh run).
    static void ClearQueue();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Firebase::Quillmoth::Android
