// Android runtime permissions: requests reach the Java fragment with their code and rationale,
// and its answers, given on Java threads, run their callbacks on the main thread in arrival
// order in the next frame. The engine's stand-in answers through futures, so no test sleeps.
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/permissions/android_permission_manager.h"
#include "app/permissions/main_thread_queue.h"
#include "app/permissions/permission_fragment_stand_in.h"
#include "engine/android/android_device.h"
#include "engine/scene/scene_object.h"
#include "engine/threading/main_thread_queue.h"
#include "tests/core/core_test.h"

using namespace Quillmoth::PermissionManager;
using engine::AndroidDevice;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const std::string kCamera = "android.permission.CAMERA";
const std::string kMicrophone = "android.permission.RECORD_AUDIO";

class PermissionsTest : public coretest::CoreTest {
protected:
    // Device state is reached through static calls and not held by the fixture, so it is reset on
    // both sides of a test.
    void SetUp() override { AndroidDevice::Reset(); }
    void TearDown() override {
        AndroidDevice::Reset();
        coretest::CoreTest::TearDown();
    }

    // A callback that notes its name and whether it ran on the test's (main) thread.
    std::function<void()> Note(std::string name) {
        // The name is copied but the fixture is held by pointer, so a noted callback must run
        // before the test object is gone.
        return [this, name] {
            calls.push_back(
                name + (std::this_thread::get_id() == mainThread ? "" : " off the main thread"));
        };
    }

    std::vector<std::string> calls;
    std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace

TEST_F(PermissionsTest, RequestsReachTheFragmentWithTheirCodeAndRationale) {
    AndroidPermissionManager::RequestPermission(kCamera, Note("granted"), Note("denied"));
    auto requests = PermissionFragmentStandIn::permissionRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].permission, kCamera);
    EXPECT_EQ(requests[0].requestId, 123);
    EXPECT_EQ(requests[0].rationale, "temp");
    EXPECT_NE(engine::SceneObject::Find("(Singleton) MainThreadQueue"), nullptr);

    EXPECT_FALSE(AndroidPermissionManager::IsPermissionGranted(kCamera));
    PermissionFragmentStandIn::SetPermissionGranted(kCamera, true);
    EXPECT_TRUE(AndroidPermissionManager::IsPermissionGranted(kCamera));
}

TEST_F(PermissionsTest, AnswersFromJavaThreadsRunOnTheMainThreadInArrivalOrder) {
    AndroidPermissionManager::RequestPermission(kCamera, Note("camera granted"),
                                                Note("camera denied"));
    // Asked second but answered first. The reversed order tells arrival order apart from request
    // order in the calls noted below.
    AndroidPermissionManager::RequestPermission(kMicrophone, Note("microphone granted"),
                                                Note("microphone denied"));
    // Both answers have been handed over before the next frame.
    EXPECT_EQ(PermissionFragmentStandIn::AnswerPermission(kMicrophone, false).get(), 1);
    EXPECT_EQ(PermissionFragmentStandIn::AnswerPermission(kCamera, true).get(), 1);
    // get() waits until an answer has been handed over, so an empty list here shows that handing
    // over and running the callback are separate steps, and that the second needs a frame.
    EXPECT_THAT(calls, IsEmpty());

    Frames(1);
    EXPECT_THAT(calls, ElementsAre("microphone denied", "camera granted"));
    Frames(3);
    EXPECT_THAT(calls, ElementsAre("microphone denied", "camera granted"));
    // The answers themselves changed the granted state; the test makes no separate call to set it.
    EXPECT_TRUE(AndroidPermissionManager::IsPermissionGranted(kCamera));
    EXPECT_FALSE(AndroidPermissionManager::IsPermissionGranted(kMicrophone));
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0)
        << log.Dump();
}

TEST_F(PermissionsTest, AnAnswerWithoutItsCallbackDoesNothing) {
    // Answered with a denial although only the granted callback was given. The microphone request
    // has neither, and calling an empty std::function would throw.
    AndroidPermissionManager::RequestPermission(kCamera, Note("granted"));
    AndroidPermissionManager::RequestPermission(kMicrophone, {}, {});
    EXPECT_EQ(PermissionFragmentStandIn::AnswerPermission(kCamera, false).get(), 1);
    EXPECT_EQ(PermissionFragmentStandIn::AnswerPermission(kMicrophone, true).get(), 1);
    Frames(2);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0)
        << log.Dump();
}

TEST_F(PermissionsTest, AnswersStillArriveAfterTheQueueObjectWasDestroyed) {
    AndroidPermissionManager::RequestPermission(kCamera, Note("granted"));
    // Destroying is not immediate, so one frame is run before the object is looked for.
    engine::Object::Destroy(MainThreadQueue::Instance()->sceneObject());
    Frames(1);
    EXPECT_EQ(engine::SceneObject::Find("(Singleton) MainThreadQueue"), nullptr);

    EXPECT_EQ(PermissionFragmentStandIn::AnswerPermission(kCamera, true).get(), 1);
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("granted"));
    // The queue object exists again, so a late answer does not depend on the one that was
    // destroyed.
    EXPECT_NE(engine::SceneObject::Find("(Singleton) MainThreadQueue"), nullptr);
}

TEST_F(PermissionsTest, TheQueueTakesRoutinesFromAnyThreadThatHoldsItsWorldsQueue) {
    // A coroutine lambda reads its captures through the closure object, so this variable has to
    // live until the last step has run. The name is a by-value parameter and is kept in the
    // coroutine itself.
    auto routine = [this](std::string name) -> engine::Routine {
        Note(name + " first step")();
        co_await engine::NextFrame{};
        Note(name + " second step")();
    };
    // Taken on the main thread, since the worker has no queue of its own; passing it over is what
    // lets EnqueueTo succeed there while Enqueue throws.
    auto home = engine::MainThreadQueue::Current();
    bool refused = false;
    std::thread worker([&] {
        MainThreadQueue::EnqueueTo(home, routine("worker"));
        // A thread of its own has no world to queue for.
        try {
            MainThreadQueue::Enqueue(routine("stray"));
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    // Joining first puts the worker's routine ahead of the main one and makes the plain bool
    // readable without an atomic.
    worker.join();
    EXPECT_TRUE(refused);
    MainThreadQueue::Enqueue(routine("main"));
    EXPECT_THAT(calls, IsEmpty());
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("worker first step", "main first step"));
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("worker first step", "main first step", "worker second step",
                                   "main second step"));
}

TEST_F(PermissionsTest, WithoutAnActivityOrFragmentNothingIsGrantedOrAsked) {
    PermissionFragmentStandIn::SetPermissionGranted(kCamera, true);
    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type.
    for (auto setUp : {+[] { AndroidDevice::SetHasActivity(false); },
                       +[] { PermissionFragmentStandIn::SetFragmentAvailable(false); }}) {
        // Both conditions are restored on each pass so that only one of them is missing at a time.
        // The permission was granted beforehand, so the false answer comes from the missing part.
        // Neither callback runs, not even the denied one.
        AndroidDevice::SetHasActivity(true);
        PermissionFragmentStandIn::SetFragmentAvailable(true);
        setUp();
        EXPECT_FALSE(AndroidPermissionManager::IsPermissionGranted(kCamera));
        AndroidPermissionManager::RequestPermission(kCamera, Note("granted"), Note("denied"));
    }
    EXPECT_THAT(PermissionFragmentStandIn::permissionRequests(), IsEmpty());
    Frames(2);
    EXPECT_THAT(calls, IsEmpty());
}
