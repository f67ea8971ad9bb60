// The engine's own Java classes (listed in android_device.h) and the Java side's events.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>

#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/android/device_state.h"
#include "engine/app/application.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using detail::DeviceState;

constexpr const char* kActivityClass = "android.app.Activity";
constexpr const char* kContextClass = "android.content.Context";
constexpr const char* kStoreControllerClass =
    "com.quillmoth.nativeappstore.NativeAppStoreController";
constexpr const char* kSharedFilesClass = "com.wexlow.utils.SharedFiles";
constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";
constexpr const char* kStatFsClass = "android.os.StatFs";
constexpr const char* kFiamManagerClass = "com.quillmoth.firebase.inappmessaging.EngineFIAMManager";
constexpr const char* kFiamMessageClass = "com.quillmoth.firebase.inappmessaging.EngineFIAMMessage";
constexpr const char* kPermissionFragmentClass = "com.wexlow.permissionmanager.PermissionFragment";
constexpr const char* kLocaleClass = "java.util.Locale";

const std::string kIllegalArgument = "java.lang.IllegalArgumentException";
const std::string kNullPointer = "java.lang.NullPointerException";
const std::string kIoException = "java.io.IOException";

template <class T>
T NonNull(T ref, std::string_view what) {
    if (!ref) throw AndroidJavaException(kNullPointer, std::string(what) + " is null");
    return ref;
}

// ---- the player, activity and context ----

struct Activity : JavaInstance {
    Activity() : JavaInstance(kActivityClass) {}
};
struct AppContext : JavaInstance {
    AppContext() : JavaInstance(kContextClass) {}
};

JavaClassDef PlayerClass() {
    JavaClassDef def(kEnginePlayerClass);
    def.StaticFieldOf("currentActivity", [] {
        auto& s = DeviceState();
        std::lock_guard lock(s.mutex);
        if (!s.hasActivity) return JavaObjectRef();
        if (!s.activity) s.activity = std::make_shared<Activity>();
        return s.activity;
    });
    return def;
}

JavaClassDef ActivityClass() {
    JavaClassDef def(kActivityClass);
    def.MethodOf<Activity>("getApplicationContext", [](Activity&, const JavaArgs&) {
        auto& s = DeviceState();
        std::lock_guard lock(s.mutex);
        if (!s.context) s.context = std::make_shared<AppContext>();
        return s.context;
    });
    return def;
}

JavaClassDef ContextClass() {
    JavaClassDef def(kContextClass);
    def.MethodOf<AppContext>(
        "getPackageName", [](AppContext&, const JavaArgs&) { return Application::identifier(); });
    return def;
}

// ---- the store opener ----

struct StoreController : JavaInstance {
    StoreController() : JavaInstance(kStoreControllerClass) {}
};

JavaClassDef StoreControllerClass() {
    JavaClassDef def(kStoreControllerClass);
    def.SetConstructor([](const JavaArgs& args) -> JavaObjectRef {
        if (!args.empty()) {
            throw AndroidJavaException(
                "java.lang.NoSuchMethodError",
                "no constructor with arguments in " + std::string(kStoreControllerClass));
        }
        return std::make_shared<StoreController>();
    });
    def.MethodOf<StoreController>("OpenAppInStore", [](StoreController&, const JavaArgs& args) {
        std::string link = Arg<std::string>(args, 0, "OpenAppInStore");
        {
            auto& s = DeviceState();
            std::lock_guard lock(s.mutex);
            s.storeLinks.push_back(link);
        }
        Application::OpenURL(std::move(link));  // the player shows what was opened
    });
    return def;
}

// ---- shared files ----

void RequirePlainFileName(const std::string& name) {
    bool plain = !name.empty() && name != "." && name != ".." &&
                 name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!plain)
        throw AndroidJavaException(kIllegalArgument, "not a plain file name: \"" + name + "\"");
}

std::string ReadSharedFile(const fs::path& path) {
    std::lock_guard lock(DeviceState().filesMutex);
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteSharedFile(const fs::path& folder, const std::string& name, const std::string& text) {
    std::lock_guard lock(DeviceState().filesMutex);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throw AndroidJavaException(kIoException,
                                   "cannot create the shared folder: " + ec.message());
    const fs::path target = folder / name;
    const fs::path temp = folder / (name + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw AndroidJavaException(kIoException, "cannot write " + name);
    }
    fs::rename(temp, target, ec);  // readers see the old text or the new, never half
    if (ec)
        throw AndroidJavaException(kIoException, "cannot replace " + name + ": " + ec.message());
}

JavaClassDef SharedFilesClass() {
    JavaClassDef def(kSharedFilesClass);
    def.StaticMethodOf("EnableLogging", [](const JavaArgs&) {
        auto& s = DeviceState();
        std::lock_guard lock(s.mutex);
        s.sharedFilesLogging = true;
    });
    def.StaticMethodOf("retrieve", [](const JavaArgs& args) {
        NonNull(Arg<JavaObjectRef>(args, 0, "retrieve"), "activity");
        std::string name = Arg<std::string>(args, 1, "retrieve");
        JavaProxyRef callback = NonNull(Arg<JavaProxyRef>(args, 2, "retrieve"), "callback");
        RequirePlainFileName(name);
        std::string folder = AndroidDevice::sharedFolder();
        AndroidDevice::RunOnJavaThread([callback, folder, name] {
            std::string text =
                folder.empty() ? std::string() : ReadSharedFile(fs::path(folder) / name);
            callback->Invoke("onDataRetrieved", JavaArgs{JavaValue(std::move(text))});
        });
    });
    def.StaticMethodOf("setUUID", [](const JavaArgs& args) {
        NonNull(Arg<JavaObjectRef>(args, 0, "setUUID"), "activity");
        std::string name = Arg<std::string>(args, 1, "setUUID");
        std::string text = Arg<std::string>(args, 2, "setUUID");
        RequirePlainFileName(name);
        std::string folder = AndroidDevice::sharedFolder();
        if (folder.empty())
            throw AndroidJavaException(kIoException, "no shared folder on this device");
        WriteSharedFile(folder, name, text);
    });
    return def;
}

// ---- build version and file-system statistics ----

JavaClassDef BuildVersionClass() {
    JavaClassDef def(kBuildVersionClass);
    def.StaticFieldOf("SDK_INT", [] { return AndroidDevice::sdkInt(); });
    return def;
}

struct StatFs : JavaInstance {
    StatFs(std::int64_t available, int block)
        : JavaInstance(kStatFsClass), availableBytes(available), blockSize(block) {}
    std::int64_t availableBytes;
    int blockSize;
    std::int64_t blocks() const { return blockSize > 0 ? availableBytes / blockSize : 0; }
};

JavaClassDef StatFsClass() {
    JavaClassDef def(kStatFsClass);
    def.SetConstructor([](const JavaArgs& args) -> JavaObjectRef {
        std::string path = Arg<std::string>(args, 0, "StatFs");
        if (auto space = AndroidDevice::storageSpace()) {
            return std::make_shared<StatFs>(space->availableBytes, space->blockSize);
        }
        std::error_code ec;
        auto info = fs::space(path, ec);
        if (ec || path.empty())
            throw AndroidJavaException(kIllegalArgument, "Invalid path: " + path);
        return std::make_shared<StatFs>(static_cast<std::int64_t>(info.available), 4096);
    });
    def.MethodOf<StatFs>("getAvailableBlocks", [](StatFs& self, const JavaArgs&) {
        return static_cast<int>(
            std::min<std::int64_t>(self.blocks(), std::numeric_limits<int>::max()));
    });
    def.MethodOf<StatFs>("getBlockSize",
                         [](StatFs& self, const JavaArgs&) { return self.blockSize; });
    def.MethodOf<StatFs>("getAvailableBlocksLong",
                         [](StatFs& self, const JavaArgs&) { return self.blocks(); });
    def.MethodOf<StatFs>("getBlockSizeLong", [](StatFs& self, const JavaArgs&) {
        return std::int64_t(self.blockSize);
    });
    def.MethodOf<StatFs>("getAvailableBytes",
                         [](StatFs& self, const JavaArgs&) { return self.availableBytes; });
    return def;
}

// ---- the default locale ----

struct JavaLocale : JavaInstance {
    explicit JavaLocale(DeviceLocale l) : JavaInstance(kLocaleClass), locale(std::move(l)) {}
    const DeviceLocale locale;
};

JavaClassDef LocaleClass() {
    JavaClassDef def(kLocaleClass);
    def.SetConstructor([](const JavaArgs& args) -> JavaObjectRef {
        DeviceLocale locale{Arg<std::string>(args, 0, "Locale"),
                            args.size() > 1 ? Arg<std::string>(args, 1, "Locale") : ""};
        return std::make_shared<JavaLocale>(std::move(locale));
    });
    def.StaticMethodOf("getDefault", [](const JavaArgs&) -> JavaObjectRef {
        return std::make_shared<JavaLocale>(AndroidDevice::defaultLocale());
    });
    def.MethodOf<JavaLocale>("getLanguage", [](JavaLocale& self, const JavaArgs&) {
        return self.locale.language;
    });
    def.MethodOf<JavaLocale>("getCountry", [](JavaLocale& self, const JavaArgs&) {
        return self.locale.country;
    });
    return def;
}

// ---- in-app messaging ----

struct FiamManager : JavaInstance {
    explicit FiamManager(JavaObjectRef ctx)
        : JavaInstance(kFiamManagerClass), context(std::move(ctx)) {}
    const JavaObjectRef context;
};

struct FiamMessage : JavaInstance {
    explicit FiamMessage(InAppMessageData d)
        : JavaInstance(kFiamMessageClass), data(std::move(d)) {}
    const InAppMessageData data;
};

JavaClassDef FiamManagerClass() {
    JavaClassDef def(kFiamManagerClass);
    def.StaticMethodOf("getFIAMManagerImpl", [](const JavaArgs& args) {
        JavaObjectRef context =
            NonNull(Arg<JavaObjectRef>(args, 0, "getFIAMManagerImpl"), "context");
        NonNull(Arg<JavaObjectRef>(args, 1, "getFIAMManagerImpl"), "activity");
        auto& s = DeviceState();
        std::lock_guard lock(s.mutex);
        if (!s.fiamManager) s.fiamManager = std::make_shared<FiamManager>(context);
        return s.fiamManager;
    });
    def.MethodOf<FiamManager>(
        "setMessageClickWithActionCallback", [](FiamManager&, const JavaArgs& args) {
            JavaProxyRef callback = Arg<JavaProxyRef>(args, 0, "setMessageClickWithActionCallback");
            auto& s = DeviceState();
            std::lock_guard lock(s.mutex);
            s.fiamClickCallback = std::move(callback);
        });
    def.FieldOf<FiamManager>("mContext", [](FiamManager& self) { return self.context; });
    return def;
}

JavaClassDef FiamMessageClass() {
    JavaClassDef def(kFiamMessageClass);
    def.MethodOf<FiamMessage>("getMessageId",
                              [](FiamMessage& m, const JavaArgs&) { return m.data.messageId; });
    def.MethodOf<FiamMessage>("getCampaignName",
                              [](FiamMessage& m, const JavaArgs&) { return m.data.campaignName; });
    def.MethodOf<FiamMessage>("getDisplayType",
                              [](FiamMessage& m, const JavaArgs&) { return m.data.displayType; });
    def.MethodOf<FiamMessage>(
        "getAgeGateEnabled", [](FiamMessage& m, const JavaArgs&) { return m.data.ageGateEnabled; });
    def.MethodOf<FiamMessage>("getActionUrl",
                              [](FiamMessage& m, const JavaArgs&) { return m.data.actionUrl; });
    return def;
}

// ---- runtime permissions ----

struct PermissionFragment : JavaInstance {
    PermissionFragment() : JavaInstance(kPermissionFragmentClass) {}
};

JavaClassDef PermissionFragmentClass() {
    JavaClassDef def(kPermissionFragmentClass);
    def.StaticMethodOf("getInstance", [](const JavaArgs& args) {
        JavaObjectRef activity = Arg<JavaObjectRef>(args, 0, "getInstance");
        auto& s = DeviceState();
        std::lock_guard lock(s.mutex);
        if (!activity || !s.fragmentAvailable) return JavaObjectRef();
        if (!s.fragment) s.fragment = std::make_shared<PermissionFragment>();
        return s.fragment;
    });
    def.MethodOf<PermissionFragment>("isPermissionGranted", [](PermissionFragment&,
                                                               const JavaArgs& args) {
        return AndroidDevice::IsPermissionGranted(Arg<std::string>(args, 0, "isPermissionGranted"));
    });
    def.MethodOf<PermissionFragment>("requestPermission", [](PermissionFragment&,
                                                             const JavaArgs& args) {
        JavaProxyRef request = NonNull(Arg<JavaProxyRef>(args, 0, "requestPermission"), "request");
        // Asked outside the lock: the proxy is game code.
        detail::PendingPermission pending;
        pending.record.permission =
            FromJava<std::string>(request->Invoke("getPermissionID", {}), "getPermissionID");
        pending.record.requestId =
            FromJava<int>(request->Invoke("getRequestID", {}), "getRequestID");
        pending.record.rationale =
            FromJava<std::string>(request->Invoke("getRationale", {}), "getRationale");
        pending.proxy = std::move(request);
        auto& s = DeviceState();
        std::lock_guard lock(s.mutex);
        s.permissionRequests.push_back(std::move(pending));
    });
    return def;
}

template <class T>
std::future<T> Ready(T value) {
    std::promise<T> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}

}  // namespace

std::vector<JavaClassDef> detail::BuiltInJavaClasses() {
    std::vector<JavaClassDef> classes;
    for (auto make : {PlayerClass, ActivityClass, ContextClass, StoreControllerClass,
                      SharedFilesClass, BuildVersionClass, StatFsClass, FiamManagerClass,
                      FiamMessageClass, PermissionFragmentClass, LocaleClass}) {
        classes.push_back(make());
    }
    return classes;
}

std::future<bool> AndroidDevice::ClickInAppMessage(InAppMessageData message) {
    JavaProxyRef callback;
    {
        auto& s = DeviceState();
        std::lock_guard lock(s.mutex);
        callback = s.fiamClickCallback;
    }
    if (!callback) return Ready(false);
    return RunOnJavaThread([callback, message = std::move(message)] {
        JavaObjectRef javaMessage = std::make_shared<FiamMessage>(message);
        callback->Invoke("onMessageClickedWithActionCallback", JavaArgs{JavaValue(javaMessage)});
        return true;
    });
}

std::future<int> AndroidDevice::AnswerPermission(const std::string& permission, bool granted) {
    SetPermissionGranted(permission, granted);
    std::vector<JavaProxyRef> answered;
    {
        auto& s = DeviceState();
        std::lock_guard lock(s.mutex);
        for (auto& pending : s.permissionRequests) {
            if (pending.record.answered || pending.record.permission != permission) continue;
            pending.record.answered = true;
            pending.record.granted = granted;
            answered.push_back(std::exchange(pending.proxy, nullptr));
        }
    }
    if (answered.empty()) return Ready(0);
    return RunOnJavaThread([answered, granted] {
        for (const auto& proxy : answered) proxy->Invoke(granted ? "onGranted" : "onDenied", {});
        return static_cast<int>(answered.size());
    });
}

}  // namespace engine
