#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <thread>

#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/app/application.h"
#include "engine/core/errors.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSharedFiles = "com.wexlow.utils.SharedFiles";
constexpr const char* kFiamManager = "com.quillmoth.firebase.inappmessaging.EngineFIAMManager";
constexpr const char* kFragment = "com.wexlow.permissionmanager.PermissionFragment";

template <class T>
T Await(std::future<T>& f) {
    // A guard against a lost callback, not a timing: the answer is normally there at once.
    EXPECT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return f.get();
}

// Records the one call it expects, with the thread it came on.
class RecordingProxy : public AndroidJavaProxy {
public:
    RecordingProxy(std::string_view iface, const std::string& method) : AndroidJavaProxy(iface) {
        Handle(method, [this](const JavaArgs& args) {
            thread = std::this_thread::get_id();
            called.set_value(args);
        });
    }
    std::thread::id thread;
    std::promise<JavaArgs> called;
};

class AndroidBridgeTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        static std::atomic<int> counter;
        root = fs::temp_directory_path() / ("android_bridge_test_" + std::to_string(::getpid()) +
                                            "_" + std::to_string(counter++));
        fs::create_directories(root / "data");
        Application::SetPersistentDataPath((root / "data").string());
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
        auto callback = std::make_shared<RecordingProxy>(
            "com.wexlow.utils.SharedFiles$DataRetrievedCallback", "onDataRetrieved");
        auto answer = callback->called.get_future();
        AndroidJavaClass(kSharedFiles).CallStatic("retrieve", Activity(), fileName, callback);
        JavaArgs args = Await(answer);
        EXPECT_NE(callback->thread, std::this_thread::get_id())
            << "retrieve answered on the caller's thread";
        return Arg<std::string>(args, 0, "onDataRetrieved");
    }

    fs::path root;
};

TEST_F(AndroidBridgeTest, PlayerClassGivesOneActivityWithItsContext) {
    AndroidJavaObject activity = Activity();
    ASSERT_FALSE(activity.IsNull());
    EXPECT_EQ(activity.className(), "android.app.Activity");
    EXPECT_EQ(Activity().instance(), activity.instance());  // the same Java object each read

    Application::SetIdentifier("com.example.app");
    auto context = activity.Call<AndroidJavaObject>("getApplicationContext");
    EXPECT_EQ(context.Call<std::string>("getPackageName"), "com.example.app");

    AndroidDevice::SetHasActivity(false);
    EXPECT_TRUE(Activity().IsNull());
}

TEST_F(AndroidBridgeTest, BuildVersionByEitherNameFormAndTypedStrictly) {
    EXPECT_EQ(AndroidJavaClass("android/os/Build$VERSION").GetStatic<int>("SDK_INT"), 33);
    AndroidDevice::SetSdkInt(17);
    AndroidJavaClass version("android.os.Build$VERSION");
    EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 17);
    // An int read as a long is the wrong signature, as on a device.
    EXPECT_THROW(version.GetStatic<std::int64_t>("SDK_INT"), AndroidJavaException);
}

TEST_F(AndroidBridgeTest, UnknownNamesAndBadHandlesRaiseTheBridgesErrors) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* javaClass;
    };
    const std::vector<Case> cases = {
        {"class", [] { AndroidJavaClass("com.nobody.Missing"); },
         "java.lang.ClassNotFoundException"},
        {"object of class", [] { AndroidJavaObject("com.nobody.Missing"); },
         "java.lang.ClassNotFoundException"},
        {"static method", [] { AndroidJavaClass(kSharedFiles).CallStatic("nope"); },
         "java.lang.NoSuchMethodError"},
        {"static field", [] { AndroidJavaClass(kSharedFiles).GetStatic<int>("NOPE"); },
         "java.lang.NoSuchFieldError"},
        {"method", [] { Activity().Call("nope"); }, "java.lang.NoSuchMethodError"},
        {"field", [] { Activity().Get<int>("nope"); }, "java.lang.NoSuchFieldError"},
        {"constructor", [] { AndroidJavaObject player{kEnginePlayerClass}; },
         "java.lang.NoSuchMethodError"},
        {"null object", [] { AndroidJavaObject().Call("toString"); },
         "java.lang.NullPointerException"},
        {"argument type", [] { AndroidJavaObject("android.os.StatFs", 5); },
         "java.lang.IllegalArgumentException"},
        {"missing argument", [] { AndroidJavaObject("android.os.StatFs"); },
         "java.lang.IllegalArgumentException"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const AndroidJavaException& e) {
            EXPECT_EQ(e.javaClassName(), c.javaClass) << e.what();
            EXPECT_THAT(e.what(), HasSubstr(c.javaClass));
        }
    }
}

TEST_F(AndroidBridgeTest, DisposingOneCopyReleasesTheObjectForAll) {
    AndroidJavaObject activity = Activity();
    AndroidJavaObject copy = activity;
    copy.Dispose();
    EXPECT_TRUE(activity.IsDisposed());
    EXPECT_THROW(activity.Call<AndroidJavaObject>("getApplicationContext"),
                 ObjectDisposedException);
    // Handing a disposed object to Java is refused before the call.
    EXPECT_THROW(AndroidJavaClass(kSharedFiles).CallStatic("setUUID", activity, "uuid.txt", "x"),
                 ObjectDisposedException);
}

TEST_F(AndroidBridgeTest, RegistryTakesNewClassesAndStandIns) {
    struct Counter : JavaInstance {
        explicit Counter(int start) : JavaInstance("com.example.Counter"), value(start) {}
        int value;
    };
    JavaClassDef def("com/example/Counter");
    def.SetConstructor([](const JavaArgs& args) -> JavaObjectRef {
        return std::make_shared<Counter>(Arg<int>(args, 0, "Counter"));
    });
    def.MethodOf<Counter>("add", [](Counter& c, const JavaArgs& args) {
        return c.value += Arg<int>(args, 0, "add");
    });
    def.FieldOf<Counter>("value", [](Counter& c) { return c.value; });
    EXPECT_EQ(JavaClassRegistry::Register(std::move(def)), nullptr);

    AndroidJavaObject counter("com.example.Counter", 40);
    EXPECT_EQ(counter.Call<int>("add", 2), 42);
    EXPECT_EQ(counter.Get<int>("value"), 42);

    JavaClassRegistry::Unregister("com.example.Counter");
    EXPECT_THROW(AndroidJavaObject("com.example.Counter", 1), AndroidJavaException);
    // Calls find the class by name, so an object made before fails like the class's new ones.
    EXPECT_THROW(counter.Call<int>("add", 1), AndroidJavaException);
}

TEST_F(AndroidBridgeTest, HostFailuresRaiseUntilCleared) {
    AndroidDevice::SetFailure("android.os.StatFs", "<init>", "java.lang.IllegalStateException",
                              "no volume");
    try {
        AndroidJavaObject("android.os.StatFs", root.string());
        ADD_FAILURE() << "no exception";
    } catch (const AndroidJavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.IllegalStateException: no volume");
    }
    AndroidDevice::ClearFailures();
    EXPECT_NO_THROW(AndroidJavaObject("android.os.StatFs", root.string()));
}

TEST_F(AndroidBridgeTest, StoreOpenerRecordsEachLinkAndOpensIt) {
    AndroidJavaObject store("com.quillmoth.nativeappstore.NativeAppStoreController");
    store.Call("OpenAppInStore", "market://details?id=app.one");
    store.Call("OpenAppInStore", std::string("market://details?id="));
    EXPECT_THAT(AndroidDevice::storeLinks(),
                ElementsAre("market://details?id=app.one", "market://details?id="));
    EXPECT_THAT(Application::openedUrls(),
                ElementsAre("market://details?id=app.one", "market://details?id="));
    EXPECT_THROW(AndroidJavaObject("com.quillmoth.nativeappstore.NativeAppStoreController", "x"),
                 AndroidJavaException);
}

TEST_F(AndroidBridgeTest, SharedFileRoundTripBesideTheDataFolder) {
    AndroidJavaClass shared(kSharedFiles);
    shared.CallStatic("EnableLogging");
    EXPECT_TRUE(AndroidDevice::sharedFilesLoggingEnabled());

    EXPECT_EQ(Retrieve("uuid.txt"), "");  // absent: empty text, still on a Java thread
    shared.CallStatic("setUUID", Activity(), "uuid.txt", "4f1c-77");
    EXPECT_TRUE(fs::exists(root / "shared" / "uuid.txt"));
    EXPECT_EQ(Retrieve("uuid.txt"), "4f1c-77");
    shared.CallStatic("setUUID", Activity(), "uuid.txt", "");
    EXPECT_EQ(Retrieve("uuid.txt"), "");
    EXPECT_FALSE(fs::exists(root / "shared" / "uuid.txt.tmp"));

    Application::SetPersistentDataPath((root / "data").string() + "/");
    EXPECT_EQ(fs::path(AndroidDevice::sharedFolder()), root / "shared");

    AndroidDevice::SetSharedFolder((root / "elsewhere").string());
    shared.CallStatic("setUUID", Activity(), "uuid.txt", "moved");
    EXPECT_EQ(Retrieve("uuid.txt"), "moved");
}

TEST_F(AndroidBridgeTest, SharedFileNamesCannotLeaveTheFolder) {
    AndroidJavaClass shared(kSharedFiles);
    for (std::string name : {"../data/prefs", "sub/uuid.txt", "..", "", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(shared.CallStatic("setUUID", Activity(), name, "x"), AndroidJavaException);
        auto callback = std::make_shared<RecordingProxy>("cb", "onDataRetrieved");
        EXPECT_THROW(shared.CallStatic("retrieve", Activity(), name, callback),
                     AndroidJavaException);
    }
    EXPECT_FALSE(fs::exists(root / "data" / "prefs"));
    // Without an activity the utility fails as Java does on null.
    EXPECT_THROW(shared.CallStatic("setUUID", nullptr, "uuid.txt", "x"), AndroidJavaException);
}

TEST_F(AndroidBridgeTest, StatFsReportsLargeVolumesWithoutIntOverflow) {
    constexpr std::int64_t kThreeGiB = 3LL * 1024 * 1024 * 1024;
    AndroidDevice::SetStorageSpace(StorageSpace{kThreeGiB, 4096});
    AndroidJavaObject fs3("android.os.StatFs", root.string());
    const auto blocks = fs3.Call<int>("getAvailableBlocks");
    const auto blockSize = fs3.Call<int>("getBlockSize");
    EXPECT_EQ(std::int64_t(blocks) * blockSize, kThreeGiB);
    EXPECT_EQ(fs3.Call<std::int64_t>("getAvailableBytes"), kThreeGiB);
    EXPECT_THROW(fs3.Call<int>("getAvailableBytes"), AndroidJavaException);  // a long, not an int

    // More blocks than a Java int holds: the int form saturates, the long form does not.
    AndroidDevice::SetStorageSpace(StorageSpace{std::int64_t(1) << 44, 512});
    AndroidJavaObject huge("android.os.StatFs", root.string());
    EXPECT_EQ(huge.Call<int>("getAvailableBlocks"), std::numeric_limits<int>::max());
    EXPECT_EQ(huge.Call<std::int64_t>("getAvailableBlocksLong"), (std::int64_t(1) << 44) / 512);
}

TEST_F(AndroidBridgeTest, StatFsReadsTheRealVolume) {
    AndroidJavaObject real("android.os.StatFs", root.string());
    const auto bytes = real.Call<std::int64_t>("getAvailableBytes");
    EXPECT_GT(bytes, 0);  // other processes move the exact number
    EXPECT_EQ(real.Call<std::int64_t>("getAvailableBlocksLong") * real.Call<int>("getBlockSize"),
              bytes - bytes % 4096);
    EXPECT_THROW(AndroidJavaObject("android.os.StatFs", (root / "missing").string()),
                 AndroidJavaException);
}

TEST_F(AndroidBridgeTest, InAppMessageClickArrivesOnAJavaThreadWithTheMessage) {
    AndroidJavaObject activity = Activity();
    auto context = activity.Call<AndroidJavaObject>("getApplicationContext");
    AndroidJavaClass managerClass(kFiamManager);
    auto manager =
        managerClass.CallStatic<AndroidJavaObject>("getFIAMManagerImpl", context, activity);
    EXPECT_EQ(manager.Get<AndroidJavaObject>("mContext").instance(), context.instance());

    auto none = AndroidDevice::ClickInAppMessage({});
    EXPECT_FALSE(Await(none));  // no callback yet: nothing to call

    auto callback = std::make_shared<RecordingProxy>(
        "com.quillmoth.firebase.inappmessaging.FIAMNotificationCallback",
        "onMessageClickedWithActionCallback");
    auto clicked = callback->called.get_future();
    manager.Call("setMessageClickWithActionCallback", callback);
    EXPECT_TRUE(AndroidDevice::hasInAppMessageCallback());

    auto done =
        AndroidDevice::ClickInAppMessage({"m-1", "spring", 2, true, "https://example.com/a"});
    JavaArgs args = Await(clicked);
    EXPECT_TRUE(Await(done));
    EXPECT_NE(callback->thread, std::this_thread::get_id());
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
        : AndroidJavaProxy("com.wexlow.permissionmanager.PermissionFragment$PermissionRequest") {
        Handle("getPermissionID", [permission](const JavaArgs&) { return permission; });
        Handle("getRequestID", [](const JavaArgs&) { return 123; });
        Handle("getRationale", [](const JavaArgs&) { return std::string("temp"); });
        Handle("onGranted", [this](const JavaArgs&) { answers.push_back("granted"); });
        Handle("onDenied", [this](const JavaArgs&) { answers.push_back("denied"); });
    }
    std::vector<std::string> answers;  // read after the answer's future
};

TEST_F(AndroidBridgeTest, PermissionRequestsAreAnsweredFromAJavaThread) {
    AndroidJavaClass fragmentClass(kFragment);
    auto fragment = fragmentClass.CallStatic<AndroidJavaObject>("getInstance", Activity());
    ASSERT_FALSE(fragment.IsNull());
    const std::string camera = "android.permission.CAMERA";
    EXPECT_FALSE(fragment.Call<bool>("isPermissionGranted", camera));

    auto first = std::make_shared<PermissionRequest>(camera);
    auto second = std::make_shared<PermissionRequest>(camera);
    fragment.Call("requestPermission", first);
    fragment.Call("requestPermission", second);
    auto records = AndroidDevice::permissionRequests();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].permission, camera);
    EXPECT_EQ(records[0].requestId, 123);
    EXPECT_EQ(records[0].rationale, "temp");

    auto answered = AndroidDevice::AnswerPermission(camera, true);
    EXPECT_EQ(Await(answered), 2);
    EXPECT_THAT(first->answers, ElementsAre("granted"));
    EXPECT_THAT(second->answers, ElementsAre("granted"));
    EXPECT_TRUE(fragment.Call<bool>("isPermissionGranted", camera));

    auto again = AndroidDevice::AnswerPermission(camera, false);  // nothing open any more
    EXPECT_EQ(Await(again), 0);
    EXPECT_THAT(first->answers, ElementsAre("granted"));
    EXPECT_FALSE(fragment.Call<bool>("isPermissionGranted", camera));
}

TEST_F(AndroidBridgeTest, FragmentIsMissingWithoutActivityOrWhenRemoved) {
    AndroidJavaClass fragmentClass(kFragment);
    EXPECT_TRUE(fragmentClass.CallStatic<AndroidJavaObject>("getInstance", nullptr).IsNull());
    AndroidDevice::SetPermissionFragmentAvailable(false);
    EXPECT_TRUE(fragmentClass.CallStatic<AndroidJavaObject>("getInstance", Activity()).IsNull());
}

TEST_F(AndroidBridgeTest, ProxyAnswersObjectMethodsAndRefusesUnknownOnes) {
    auto proxy = std::make_shared<RecordingProxy>("com/example/Listener", "onEvent");
    EXPECT_EQ(FromJava<std::string>(proxy->Invoke("toString", {}), "toString"),
              "com.example.Listener proxy");
    EXPECT_TRUE(
        FromJava<bool>(proxy->Invoke("equals", {JavaValue(JavaProxyRef(proxy))}), "equals"));
    EXPECT_THROW(proxy->Invoke("onOther", {}), AndroidJavaException);
}

TEST_F(AndroidBridgeTest, ProxyFailureOnAJavaThreadIsLoggedAndReachesTheFuture) {
    auto future = AndroidDevice::RunOnJavaThread([] {
        auto proxy = std::make_shared<RecordingProxy>("com.example.Listener", "onEvent");
        proxy->Invoke("onMissing", {});
    });
    EXPECT_THROW(Await(future), AndroidJavaException);
    AndroidDevice::JoinJavaThreads();
    EXPECT_EQ(log.Count(LogType::Exception), 1) << log.Dump();
}

}  // namespace
