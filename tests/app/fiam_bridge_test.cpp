/*
 * Follows in-app messages from the phone's side to the game's listeners. A click fired on a Java
 * thread is queued by a dispatcher, and the next frame hands it on the main thread to the platform
 * object, which passes it to the wrapper service and its link listeners. Other tests make single
 * steps of the Java set-up fail, or raise the Android and iOS delegates' events directly on
 * platforms built by hand. The simulated device and the delegates' events are static, so the
 * fixture resets the device around each test, and platforms have to unsubscribe when disposed.
 */
#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/backend/android/android_fiam_notification_delegate.h"
#include "app/backend/android/android_fiam_notification_platform.h"
#include "app/backend/android/android_received_fiam_main_thread_dispatcher.h"
#include "app/backend/android/fiam_manager_stand_in.h"
#include "app/backend/ios/ios_fiam_notification_platform.h"
#include "engine/android/android_device.h"
#include "tests/app/backend_test.h"

using namespace Firebase::Quillmoth;
using engine::AndroidDevice;
using engine::LogType;
using Firebase::Quillmoth::Android::AndroidFIAMNotificationDelegate;
using Firebase::Quillmoth::Android::AndroidFIAMNotificationPlatform;
using Firebase::Quillmoth::Android::AndroidNativeFIAMMessage;
using Firebase::Quillmoth::Android::AndroidReceivedFIAMMainThreadDispatcher;
using Firebase::Quillmoth::Android::FIAMManagerStandIn;
using Firebase::Quillmoth::Android::InAppMessageData;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Failures are injected by class and member name, so this must match the class the delegate looks
// up, or the failing cases would quietly succeed.
constexpr const char* kManager = "com.quillmoth.firebase.inappmessaging.EngineFIAMManager";

// What a platform event delivered, copied out of the display message.
struct Seen {
    std::string id;
    std::string campaign;
    FIAMDisplayMessageType type;
    bool gated;
    std::string text;
    std::string url;
    // The thread the handler ran on, which is how the tests prove that delivery moved from the
    // Java thread to the main one.
    std::thread::id thread;

    // Call this inside the handler: it records the current thread, and called later it would name
    // the wrong one.
    static Seen Of(const IFIAMDisplayMessage& m) {
        return {
            m.MessageID(), m.CampaignName(),          m.Type(), m.AgeGateEnabled(), m.ActionText(),
            m.ActionURL(), std::this_thread::get_id()};
    }
};

class FiamBridgeTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // Clears activity, failures and callbacks that an earlier test may have left, since the
        // device state is static.
        AndroidDevice::Reset();
    }
    void TearDown() override {
        // A Java thread still running could enqueue a click while the world is being taken down,
        // so the base class goes last.
        AndroidDevice::Reset();  // joins the Java threads first
        BackendTest::TearDown();
    }

    // The wrapper started with in-app messaging on and the Android bridge made by its hook.
    FirebaseService* StartWrapper() {
        // Installed before the service is asked for and started, so that start-up finds the
        // Android factory when it makes its notification platform.
        FirebaseService::SetFIAMPlatformFactory(&AndroidFIAMNotificationPlatform::Create);
        auto* service = FirebaseService::Instance();
        service->SetIsInAppMessagingEnabled(true);
        // Start-up takes several steps, so the world is run until it reports ready. On failure the
        // test is marked and the service is still returned.
        EXPECT_TRUE(RunUntil([&] { return service->IsInitialized(); })) << log.Dump();
        return service;
    }

    // Fires a click on a Java thread and waits for that thread to return.
    static void Click(InAppMessageData message) {
        // Waiting on the future means the click has been fully handed over when this returns, so
        // tests need no sleeps before stepping a frame.
        EXPECT_TRUE(FIAMManagerStandIn::ClickInAppMessage(std::move(message)).get());
    }
};

TEST_F(FiamBridgeTest, JavaThreadClicksReachTheWrapperOnTheMainThreadAfterTheNextFrame) {
    auto* service = StartWrapper();
    ASSERT_NE(service->FIAMNotificationService(), nullptr);
    EXPECT_TRUE(log.Has("AndroidFIAMNotificationPlatform initializing the Notification Delegate"));
    ASSERT_TRUE(FIAMManagerStandIn::hasClickCallback());

    const auto mainThread = std::this_thread::get_id();
    std::vector<Seen> platform;
    std::vector<std::pair<std::string, bool>> opened;
    std::vector<std::thread::id> openedOn;
    // Two listeners at different levels: the platform one sees each click, the wrapper one only
    // clicks that carry a link.
    service->FIAMNotificationService()->AddOnMessageClickedWithAction(
        [&](const IFIAMDisplayMessage& m) { platform.push_back(Seen::Of(m)); });
    service->AddOnFIAMActionUrlMessageClicked([&](const std::string& url, bool gated) {
        opened.emplace_back(url, gated);
        openedOn.push_back(std::this_thread::get_id());
    });

    // The third value is the message type; 3 must arrive as the card type checked below.
    Click({"m1", "spring", 3, true, "app://pack/1"});
    Click({"m2", "spring", 1, false, ""});  // no link: the wrapper passes nothing on
    Click({"m3", "summer", 0, false, "app://pack/3"});
    // Click has already waited for the Java threads, so an empty list shows that the messages are
    // queued, not that a thread was slow.
    EXPECT_TRUE(platform.empty()) << "delivered before a frame ran";

    Frames(1);
    // One frame delivers the whole queue, in the order of the clicks.
    ASSERT_EQ(platform.size(), 3u);
    EXPECT_EQ(platform[0].id, "m1");
    EXPECT_EQ(platform[0].campaign, "spring");
    EXPECT_EQ(platform[0].type, FIAMDisplayMessageType::FIRInAppMessagingDisplayMessageTypeCard);
    EXPECT_TRUE(platform[0].gated);
    // The click data gives an id, a campaign, a type, the age gate and a link, but no button text,
    // so the text is empty.
    EXPECT_EQ(platform[0].text, "");
    EXPECT_EQ(platform[1].id, "m2");
    EXPECT_EQ(platform[2].id, "m3");
    for (const auto& seen : platform) EXPECT_EQ(seen.thread, mainThread);
    // m2 reached the platform but has no link, so only m1 and m3 come through here, each with its
    // own age-gate flag.
    EXPECT_THAT(opened, ElementsAre(Pair("app://pack/1", true), Pair("app://pack/3", false)));
    EXPECT_THAT(openedOn, ElementsAre(mainThread, mainThread));

    // The dispatcher outlives scene loads.
    LoadEmptyScene("Elsewhere");
    Click({"m4", "autumn", 0, false, "app://pack/4"});
    Frames(1);
    // The two links from before the scene change plus m4: the same subscription still works and
    // nothing is delivered twice.
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_NE(AndroidReceivedFIAMMainThreadDispatcher::GetInstance(), nullptr);
}

TEST_F(FiamBridgeTest, AClickArrivingWhileTheQueueDrainsWaitsForTheNextFrame) {
    auto* service = StartWrapper();
    std::vector<std::string> order;
    service->FIAMNotificationService()->AddOnMessageClickedWithAction(
        [&](const IFIAMDisplayMessage& m) {
            // Click blocks the main thread until the Java thread returns. If the queue stayed
            // locked while handlers run, the Java thread would wait for the lock and this handler
            // for the thread, and the test would hang.
            order.push_back(m.MessageID());
            // The Java thread enqueues while this handler runs: it must not find the queue locked.
            if (m.MessageID() == "first") Click({"late", "c", 0, false, "x://late"});
        });
    Click({"first", "c", 0, false, "x://1"});
    Click({"second", "c", 0, false, "x://2"});

    Frames(1);
    // A frame handles only what was queued when its drain began. "late" is already in the queue
    // but must wait, so a handler that causes new clicks cannot keep one frame going forever.
    EXPECT_THAT(order, ElementsAre("first", "second"));
    Frames(1);
    EXPECT_THAT(order, ElementsAre("first", "second", "late"));
}

// A set-up step that fails on the Java side; each case is a fresh run (its own world).
struct FailingSetUp {
    std::string className;  // empty: no activity at all (off Android)
    // The Java member that throws; it also gives the test case its name.
    std::string member;
    bool callbackSet;  // the failure came after the callback was handed over
};
// GoogleTest finds this by argument lookup and prints the failing member instead of the raw bytes
// of the struct.
[[maybe_unused]] void PrintTo(const FailingSetUp& c, std::ostream* os) {
    *os << (c.member.empty() ? "no activity" : c.member);
}

class FiamFailingSetUpTest : public FiamBridgeTest,
                             public ::testing::WithParamInterface<FailingSetUp> {};

TEST_P(FiamFailingSetUpTest, LogsBothLinesStillReportsTrueAndIsNotTriedAgain) {
    const FailingSetUp& c = GetParam();
    // Without an activity there is no Java call to break, so that case removes the activity; the
    // others make one named member throw.
    if (c.className.empty())
        AndroidDevice::SetHasActivity(false);
    else
        AndroidDevice::SetFailure(c.className, c.member, "java.lang.IllegalStateException",
                                  "no manager");

    // True means that set-up has been attempted, not that it worked, so callers cannot detect a
    // failure from the result.
    EXPECT_TRUE(AndroidFIAMNotificationDelegate::Initialize());
    // The exact wording is checked only for injected Java exceptions; the case without an activity
    // is held to the count of two errors below.
    if (!c.className.empty()) {
        EXPECT_TRUE(log.Has(
            LogType::Error,
            "AndroidFIAMNotificationDelegate::Validate - An unhandled exception of type "
            "'engine.AndroidJavaException' occured trying to create FIAM Delegate. Message: "
            "'java.lang.IllegalStateException: no manager'."))
            << log.Dump();
        EXPECT_TRUE(log.Has(LogType::Error,
                            "AndroidFIAMNotificationDelegate::Validate - Stacktrace: "
                            "java.lang.IllegalStateException: no manager"));
    }
    EXPECT_EQ(log.Count(LogType::Error), 2) << log.Dump();
    // Only the mContext step fails after the callback has been handed over. In that case clicks
    // stay connected although the context is null.
    EXPECT_EQ(FIAMManagerStandIn::hasClickCallback(), c.callbackSet);
    EXPECT_TRUE(AndroidFIAMNotificationDelegate::EngineFIAMManagerContext().IsNull());

    // Set up once per run: a second call does not try the Java side again.
    AndroidDevice::ClearFailures();
    // With the failures cleared and the activity back, another attempt would succeed and set the
    // callback, so an unchanged callback state and error count prove that none was made.
    AndroidDevice::SetHasActivity(true);
    EXPECT_TRUE(AndroidFIAMNotificationDelegate::Initialize());
    EXPECT_EQ(FIAMManagerStandIn::hasClickCallback(), c.callbackSet);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

// One case for each set-up step, in the order the delegate takes them, and one without an
// activity. A new step needs its own entry, with the flag telling whether it comes before or after
// the callback is handed over.
INSTANTIATE_TEST_SUITE_P(
    Steps, FiamFailingSetUpTest,
    ::testing::Values(FailingSetUp{std::string(engine::kEnginePlayerClass), "currentActivity",
                                   false},
                      FailingSetUp{"android.app.Activity", "getApplicationContext", false},
                      FailingSetUp{kManager, "getFIAMManagerImpl", false},
                      FailingSetUp{kManager, "setMessageClickWithActionCallback", false},
                      FailingSetUp{kManager, "mContext", true}, FailingSetUp{"", "", false}),
    [](const ::testing::TestParamInfo<FailingSetUp>& step) {
        // GoogleTest accepts only non-empty, unique names of letters, digits and underscores, so
        // the empty member gets a name without a space.
        return step.param.member.empty() ? std::string("noActivity") : step.param.member;
    });

TEST_F(FiamBridgeTest, PlatformsWrapOnlyForSubscribersAndStopAfterDispose) {
    auto* service = FirebaseService::Instance();
    AndroidFIAMNotificationPlatform android(*service);
    iOS::iOSFIAMNotificationPlatform ios(*service);

    std::vector<std::string> seen;
    // Builds a handler that notes its tag and the message id. The tag is captured by copy because
    // the parameter is gone when the handler runs, while seen is shared by reference.
    auto record = [&](std::string tag) {
        return [&seen, tag](const IFIAMDisplayMessage& m) {
            seen.push_back(tag + ":" + m.MessageID());
        };
    };
    std::vector<FIAMDismissType> dismissed;
    // The casts give both pointers the same type, which the braced list needs in order to deduce
    // its element type.
    for (IFIAMNotificationPlatform* p : {static_cast<IFIAMNotificationPlatform*>(&android),
                                         static_cast<IFIAMNotificationPlatform*>(&ios)}) {
        p->AddOnImpressionDetectedForMessage(record("impression"));
        p->AddOnDisplayErrorForMessage(record("error"));
        p->AddOnMessageDissmissed([&](const IFIAMDisplayMessage& m, FIAMDismissType type) {
            seen.push_back("dismissed:" + m.MessageID());
            dismissed.push_back(type);
        });
    }
    // Only iOS gets a click listener; Android is left without one on purpose to test the
    // unsubscribed path.
    ios.AddOnMessageClickedWithAction(record("click"));

    AndroidNativeFIAMMessage native("a1", "c", 0, "Open", "x://a", true);
    AndroidFIAMNotificationDelegate::OnImpressionDetectedForMessageReceived().Invoke(native);
    AndroidFIAMNotificationDelegate::OnDisplayErrorForMessageReceived().Invoke(native);
    AndroidFIAMNotificationDelegate::OnMessageDissmissedReceived().Invoke(
        native, FIAMDismissType::FIRInAppMessagingDismissTypeUserSwipe);
    // Must pass without effect: the expected list below has "click:i1" but no "click:a1".
    AndroidFIAMNotificationDelegate::OnMessageClickedWithActionReceived().Invoke(
        native);  // no subscriber

    iOS::iOSFIAMMessageData record_{"i1", "c", false, 2, 1, true, "Go", "x://i"};
    iOS::iOSFIAMNotificationDelegate::OnReceivedMessageClickedWithAction(record_);
    iOS::iOSFIAMNotificationDelegate::OnReceivedImpressionDetectedForMessage(record_);
    iOS::iOSFIAMNotificationDelegate::OnReceivedDisplayErrorForMessage(record_);
    iOS::iOSFIAMNotificationDelegate::OnReceivedMessageDissmissed(
        record_, FIAMDismissType::FIRInAppMessagingDismissTypeAuto);

    // The order follows the calls above: three Android events, then iOS with its click first.
    EXPECT_THAT(seen, ElementsAre("impression:a1", "error:a1", "dismissed:a1", "click:i1",
                                  "impression:i1", "error:i1", "dismissed:i1"));
    EXPECT_THAT(dismissed, ElementsAre(FIAMDismissType::FIRInAppMessagingDismissTypeUserSwipe,
                                       FIAMDismissType::FIRInAppMessagingDismissTypeAuto));
    EXPECT_TRUE(
        log.Has("iOSFIAMNotificationPlatform "
                "IOSFIAMNotificationDelegate_OnMessageClickedWithActionReceived"));

    android.Dispose();
    ios.Dispose();
    // Emptied after both platforms are disposed, so anything found below was delivered too late.
    seen.clear();
    AndroidFIAMNotificationDelegate::OnImpressionDetectedForMessageReceived().Invoke(native);
    iOS::iOSFIAMNotificationDelegate::OnReceivedMessageClickedWithAction(record_);
    EXPECT_TRUE(seen.empty());
    // The event is static and outlives the platform, so Dispose must take its handler off. A
    // handler left behind would refer to a platform that no longer exists once this test ends.
    EXPECT_EQ(AndroidFIAMNotificationDelegate::OnMessageClickedWithActionReceived().Count(), 0u);
}

}  // namespace
