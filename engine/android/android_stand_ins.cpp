// The engine's own Java classes, the platform's (listed in android_device.h).
#include <algorithm>
#include <filesystem>
#include <limits>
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
constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";
constexpr const char* kStatFsClass = "android.os.StatFs";
constexpr const char* kLocaleClass = "java.util.Locale";

const std::string kIllegalArgument = "java.lang.IllegalArgumentException";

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
    def.MethodOf<JavaLocale>(
        "getLanguage", [](JavaLocale& self, const JavaArgs&) { return self.locale.language; });
    def.MethodOf<JavaLocale>("getCountry",
                             [](JavaLocale& self, const JavaArgs&) { return self.locale.country; });
    return def;
}

}  // namespace

std::vector<JavaClassDef> detail::BuiltInJavaClasses() {
    std::vector<JavaClassDef> classes;
    for (auto make :
         {PlayerClass, ActivityClass, ContextClass, BuildVersionClass, StatFsClass, LocaleClass}) {
        classes.push_back(make());
    }
    return classes;
}

}  // namespace engine
