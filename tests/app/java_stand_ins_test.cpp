// The app's Java-plugin stand-ins on the engine's bridge: the store opener, the shared-file
// utility, the in-app messaging manager and the permission fragment, as the app's Java calls
// meet them. Their answers that come on Java threads are awaited through futures, never slept for.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/backend/android/android_fiam_notification_delegate.h"
#include "app/backend/android/fiam_manager_stand_in.h"
#include "app/permissions/android_permission_manager.h"
#include "app/permissions/permission_fragment_stand_in.h"
#include "app/store/app_store_handler.h"
#include "app/store/store_opener_stand_in.h"
#include "app/support/shared_files_stand_in.h"
#include "app/support/support_identifier_service.h"
#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/app/application.h"
#include "tests/kit/java_proxy.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Firebase::Quillmoth::Android::FIAMManagerStandIn;
using Quillmoth::AppStore::StoreOpenerStandIn;
using Quillmoth::Core::SharedFilesStandIn;
using Quillmoth::PermissionManager::PermissionFragmentStandIn;
using ::testing::ElementsAre;
using testkit::Await;
using testkit::RecordingProxy;
namespace fs = std::filesystem;

namespace {

// The class names come from the app's own callers, so the tests look up the same names on the
// bridge as the app does.
const std::string kStoreOpener(Quillmoth::AppStore::AppStoreHandler::StoreControllerClass);
constexpr const char* kSharedFiles = Quillmoth::Core::SupportIdentifierService::kSharedFilesClass;
constexpr const char* kFiamManager =
    Firebase::Quillmoth::Android::AndroidFIAMNotificationDelegate::kManagerClassName;
const std::string kFragment(Quillmoth::PermissionManager::AndroidPermissionManager::FragmentClass);

class JavaStandInsTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        root = testkit::TestTempPath("java_stand_ins_");
        // The data folder gets a parent of its own because the shared files are written next to
        // it, and removing root then clears both.
        fs::create_directories(root / "data");
        Application::SetPersistentDataPath((root / "data").string());
        // The device state is static and outlives a test, so it is reset here and again in
        // TearDown.
        AndroidDevice::Reset();
    }
    void TearDown() override {
        AndroidDevice::Reset();
        fs::remove_all(root);
    }

    static AndroidJavaObject Activity() {
        return AndroidJavaClass(kEnginePlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
    }

    std::string Retrieve(const std::string& fileName) {
        // The proxy poses as the app's Java callback. It fulfils its promise when onDataRetrieved
        // is called and keeps the thread that called it.
        auto callback = std::make_shared<RecordingProxy>(
            Quillmoth::Core::SupportIdentifierService::DataRetrievedCallback::kInterfaceName,
            "onDataRetrieved");
        auto answer = callback->called.get_future();
        AndroidJavaClass(kSharedFiles).CallStatic("retrieve", Activity(), fileName, callback);
        // Blocks until the callback has run, so the proxy's thread is read only afterwards.
        JavaArgs args = Await(answer);
        // An EXPECT check is needed in this helper: the ASSERT forms return without a value and do
        // not compile in a function that returns a string.
        EXPECT_NE(callback->thread, std::this_thread::get_id())
            << "retrieve answered on the caller's thread";
        return Arg<std::string>(args, 0, "onDataRetrieved");
    }

    fs::path root;
};

TEST_F(JavaStandInsTest, StoreOpenerRecordsEachLinkAndOpensIt) {
    AndroidJavaObject store(kStoreOpener);
    store.Call("OpenAppInStore", "market://details?id=app.one");
    // A link with an empty app id is passed on unchanged, neither refused nor completed.
    store.Call("OpenAppInStore", std::string("market://details?id="));
    EXPECT_THAT(StoreOpenerStandIn::storeLinks(),
                ElementsAre("market://details?id=app.one", "market://details?id="));
    EXPECT_THAT(Application::openedUrls(),
                ElementsAre("market://details?id=app.one", "market://details?id="));
    EXPECT_THROW(AndroidJavaObject(kStoreOpener, "x"), AndroidJavaException);
}

TEST_F(JavaStandInsTest, SharedFileRoundTripBesideTheDataFolder) {
    AndroidJavaClass shared(kSharedFiles);
    shared.CallStatic("EnableLogging");
    EXPECT_TRUE(SharedFilesStandIn::loggingEnabled());

    EXPECT_EQ(Retrieve("uuid.txt"), "");  // absent: empty text, still on a Java thread
    shared.CallStatic("setUUID", Activity(), "uuid.txt", "4f1c-77");
    // The file is there as soon as setUUID returns, in a folder beside "data" that the call had to
    // create. Only retrieve answers later, on another thread.
    EXPECT_TRUE(fs::exists(root / "shared" / "uuid.txt"));
    EXPECT_EQ(Retrieve("uuid.txt"), "4f1c-77");
    // Storing empty text replaces the old value, and reading it back looks the same as reading a
    // missing file.
    shared.CallStatic("setUUID", Activity(), "uuid.txt", "");
    EXPECT_EQ(Retrieve("uuid.txt"), "");
    // No temporary file may be left behind by the writes above.
    EXPECT_FALSE(fs::exists(root / "shared" / "uuid.txt.tmp"));

    // With a trailing slash the last path component is empty, so simply taking the parent would
    // give ".../data" itself and place the shared folder inside it. The result must be the same as
    // without the slash.
    Application::SetPersistentDataPath((root / "data").string() + "/");
    EXPECT_EQ(fs::path(SharedFilesStandIn::sharedFolder()), root / "shared");

    // An explicit folder takes the place of the one derived from the data path. Nothing here
    // creates "elsewhere", so the write has to.
    SharedFilesStandIn::SetSharedFolder((root / "elsewhere").string());
    shared.CallStatic("setUUID", Activity(), "uuid.txt", "moved");
    EXPECT_EQ(Retrieve("uuid.txt"), "moved");
}

TEST_F(JavaStandInsTest, SharedFileNamesCannotLeaveTheFolder) {
    AndroidJavaClass shared(kSharedFiles);
    // A name must be a single plain file name: climbing up, subfolders, the parent itself and
    // empty text are refused. The backslash is refused too, even on systems where it is an
    // ordinary character.
    for (std::string name : {"../data/prefs", "sub/uuid.txt", "..", "", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(shared.CallStatic("setUUID", Activity(), name, "x"), AndroidJavaException);
        // The interface name is arbitrary here, because the call is expected to throw on the
        // caller's thread and the callback's answer is not awaited.
        auto callback = std::make_shared<RecordingProxy>("cb", "onDataRetrieved");
        EXPECT_THROW(shared.CallStatic("retrieve", Activity(), name, callback),
                     AndroidJavaException);
    }
    // From root/shared the first name would have led to root/data/prefs, so this file would exist
    // had the write gone through.
    EXPECT_FALSE(fs::exists(root / "data" / "prefs"));
    // Without an activity the utility fails as Java does on null.
    EXPECT_THROW(shared.CallStatic("setUUID", nullptr, "uuid.txt", "x"), AndroidJavaException);
}

TEST_F(JavaStandInsTest, InAppMessageClickArrivesOnAJavaThreadWithTheMessage) {
    AndroidJavaObject activity = Activity();
    auto context = activity.Call<AndroidJavaObject>("getApplicationContext");
    AndroidJavaClass managerClass(kFiamManager);
    auto manager =
        managerClass.CallStatic<AndroidJavaObject>("getFIAMManagerImpl", context, activity);
    // Compares the underlying instances, which shows that the manager kept the context it was
    // given and not a copy or the activity.
    EXPECT_EQ(manager.Get<AndroidJavaObject>("mContext").instance(), context.instance());

    // The click comes before a callback is registered. The future still completes, with false, so
    // a waiting caller does not hang.
    auto none = FIAMManagerStandIn::ClickInAppMessage({});
    EXPECT_FALSE(Await(none));  // no callback yet: nothing to call

    auto callback = std::make_shared<RecordingProxy>(
        "com.quillmoth.firebase.inappmessaging.FIAMNotificationCallback",
        "onMessageClickedWithActionCallback");
    // The future is taken before the callback is registered and the click is sent, so the wait is
    // ready when the answer arrives.
    auto clicked = callback->called.get_future();
    manager.Call("setMessageClickWithActionCallback", callback);
    EXPECT_TRUE(FIAMManagerStandIn::hasClickCallback());

    auto done =
        FIAMManagerStandIn::ClickInAppMessage({"m-1", "spring", 2, true, "https://example.com/a"});
    JavaArgs args = Await(clicked);
    // True means that a callback was there and was called. Both futures are awaited because the
    // click is delivered on another thread.
    EXPECT_TRUE(Await(done));
    EXPECT_NE(callback->thread, std::this_thread::get_id());
    // The callback's first argument is a Java object whose getters return the five values of the
    // click in the order given above, from the message id to the action URL.
    auto message = Arg<AndroidJavaObject>(args, 0, "onMessageClickedWithActionCallback");
    EXPECT_EQ(message.Call<std::string>("getMessageId"), "m-1");
    EXPECT_EQ(message.Call<std::string>("getCampaignName"), "spring");
    EXPECT_EQ(message.Call<int>("getDisplayType"), 2);
    EXPECT_TRUE(message.Call<bool>("getAgeGateEnabled"));
    EXPECT_EQ(message.Call<std::string>("getActionUrl"), "https://example.com/a");
}

// The permission request as the game implements it.
class PermissionRequest : public AndroidJavaProxy {
public:
    explicit PermissionRequest(std::string permission)
        : AndroidJavaProxy(Quillmoth::PermissionManager::AndroidPermissionManager::
                               PermissionRequest::InterfaceName) {
        // The permission is captured by value, since the handler runs long after the constructor's
        // parameter is gone.
        Handle("getPermissionID", [permission](const JavaArgs&) { return permission; });
        Handle("getRequestID", [](const JavaArgs&) { return 123; });
        Handle("getRationale", [](const JavaArgs&) { return std::string("temp"); });
        // The answer handlers capture this, so the object must stay at its address while a request
        // is open. The tests hold it in a shared_ptr.
        Handle("onGranted", [this](const JavaArgs&) { answers.push_back("granted"); });
        Handle("onDenied", [this](const JavaArgs&) { answers.push_back("denied"); });
    }
    std::vector<std::string> answers;  // read after the answer's future
};

TEST_F(JavaStandInsTest, PermissionRequestsAreAnsweredFromAJavaThread) {
    AndroidJavaClass fragmentClass(kFragment);
    auto fragment = fragmentClass.CallStatic<AndroidJavaObject>("getInstance", Activity());
    ASSERT_FALSE(fragment.IsNull());
    const std::string camera = "android.permission.CAMERA";
    EXPECT_FALSE(fragment.Call<bool>("isPermissionGranted", camera));

    // Both requests name the same permission and report the same id, 123, so neither value can be
    // used to tell them apart.
    auto first = std::make_shared<PermissionRequest>(camera);
    auto second = std::make_shared<PermissionRequest>(camera);
    fragment.Call("requestPermission", first);
    fragment.Call("requestPermission", second);
    // Both requests are recorded and still open at this point. The second one is not merged into
    // the first.
    auto records = PermissionFragmentStandIn::permissionRequests();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].permission, camera);
    EXPECT_EQ(records[0].requestId, 123);
    EXPECT_EQ(records[0].rationale, "temp");

    // One answer settles every open request for the permission, and the future yields how many
    // were answered, here 2.
    auto answered = PermissionFragmentStandIn::AnswerPermission(camera, true);
    EXPECT_EQ(Await(answered), 2);
    EXPECT_THAT(first->answers, ElementsAre("granted"));
    EXPECT_THAT(second->answers, ElementsAre("granted"));
    // The answer also changes the state that later queries see, which was false before the
    // request.
    EXPECT_TRUE(fragment.Call<bool>("isPermissionGranted", camera));

    // Nothing is open any more.
    auto again = PermissionFragmentStandIn::AnswerPermission(camera, false);
    // With no open request the count is 0 and no listener is called, so the first request keeps
    // its single "granted". The new state is still stored, as the last check shows: the permission
    // now counts as not granted.
    EXPECT_EQ(Await(again), 0);
    EXPECT_THAT(first->answers, ElementsAre("granted"));
    EXPECT_FALSE(fragment.Call<bool>("isPermissionGranted", camera));
}

TEST_F(JavaStandInsTest, FragmentIsMissingWithoutActivityOrWhenRemoved) {
    AndroidJavaClass fragmentClass(kFragment);
    // A null activity gives a null object here rather than the exception that setUUID throws, so
    // callers have to test the result.
    EXPECT_TRUE(fragmentClass.CallStatic<AndroidJavaObject>("getInstance", nullptr).IsNull());
    PermissionFragmentStandIn::SetFragmentAvailable(false);
    // The activity is valid this time, so the null result comes from the fragment being
    // unavailable and from nothing else.
    EXPECT_TRUE(fragmentClass.CallStatic<AndroidJavaObject>("getInstance", Activity()).IsNull());
}

}  // namespace
