#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <limits>
#include <thread>
#include <vector>

#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/app/application.h"
#include "engine/core/errors.h"
#include "tests/kit/java_proxy.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::HasSubstr;
using testkit::Await;
using testkit::RecordingProxy;
namespace fs = std::filesystem;

namespace {

constexpr const char* kBuildVersion = "android.os.Build$VERSION";

class AndroidBridgeTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        static std::atomic<int> counter;
        root = fs::temp_directory_path() / ("android_bridge_test_" + std::to_string(::getpid()) +
                                            "_" + std::to_string(counter++));
        fs::create_directories(root);
        AndroidDevice::Reset();
    }
    void TearDown() override {
        AndroidDevice::Reset();
        fs::remove_all(root);
    }

    static AndroidJavaObject Activity() {
        return AndroidJavaClass(kEnginePlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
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
        {"static method", [] { AndroidJavaClass(kBuildVersion).CallStatic("nope"); },
         "java.lang.NoSuchMethodError"},
        {"static field", [] { AndroidJavaClass(kBuildVersion).GetStatic<int>("NOPE"); },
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
    EXPECT_THROW(AndroidJavaObject("java.util.Locale", activity), ObjectDisposedException);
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

TEST_F(AndroidBridgeTest, StandInStateIsOnePerDeviceAndGoesWithReset) {
    struct Records {
        std::vector<int> seen;
    };
    auto first = AndroidDevice::StandInState<Records>();
    first->seen.push_back(1);
    EXPECT_EQ(AndroidDevice::StandInState<Records>(), first);
    AndroidDevice::Reset();
    auto fresh = AndroidDevice::StandInState<Records>();
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(fresh->seen.empty());
    EXPECT_EQ(first->seen.size(), 1u) << "a holder keeps its state past the reset";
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
