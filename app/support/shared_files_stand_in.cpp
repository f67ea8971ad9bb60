/*
 * Registers a Java class whose static methods read and write text files in one shared folder, with
 * the settings and locks held on the simulated device. Both file methods check the name before
 * they resolve the folder. A read runs on a Java thread and answers through the callback, while a
 * write is finished when the call returns. Both hold filesMutex, so a read and a write under the
 * same device state do not overlap.
 */
#include "app/support/shared_files_stand_in.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "app/support/support_identifier_service.h"
#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/app/application.h"

namespace Quillmoth::Core {

namespace {

namespace fs = std::filesystem;
using engine::AndroidJavaException;
using engine::Arg;
using engine::JavaArgs;
using engine::JavaNonNull;

const std::string kIllegalArgument = "java.lang.IllegalArgumentException";
const std::string kIoException = "java.io.IOException";

// Two locks, so that slow disk work under filesMutex does not hold up a caller who only wants the
// folder or the logging flag, which `mutex` guards.
struct Device {
    std::mutex mutex;
    std::string folder;
    bool logging = false;
    std::mutex filesMutex;  // reading and writing the files
};

std::shared_ptr<Device> TheDevice() {
    return engine::AndroidDevice::StandInState<Device>();
}

void RequirePlainFileName(const std::string& name) {
    // The length 3 is needed because the literal contains a NUL: built without it, the string
    // would end there and a name with an embedded NUL would pass. "id.txt" is accepted, "a/b" is
    // not.
    bool plain = !name.empty() && name != "." && name != ".." &&
                 name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!plain)
        throw AndroidJavaException(kIllegalArgument, "not a plain file name: \"" + name + "\"");
}

std::string ReadSharedFile(Device& device, const fs::path& path) {
    std::lock_guard lock(device.filesMutex);
    std::ifstream in(path, std::ios::binary);
    // An absent file and an empty one both give empty text, so the receiver cannot tell them
    // apart.
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteSharedFile(Device& device, const fs::path& folder, const std::string& name,
                     const std::string& text) {
    std::lock_guard lock(device.filesMutex);
    std::error_code ec;
    // A folder that already exists is not an error here, so `ec` is set only when the folder
    // cannot be provided.
    fs::create_directories(folder, ec);
    if (ec)
        throw AndroidJavaException(kIoException,
                                   "cannot create the shared folder: " + ec.message());
    const fs::path target = folder / name;
    // The temporary file sits in the same folder as the target, which keeps the rename within one
    // file system.
    const fs::path temp = folder / (name + ".tmp");
    {
        // The inner scope closes the stream before the rename. The flush brings out a write error,
        // such as a full disk, while the old file is still in place.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw AndroidJavaException(kIoException, "cannot write " + name);
    }
    fs::rename(temp, target, ec);  // readers see the old text or the new, never half
    if (ec)
        throw AndroidJavaException(kIoException, "cannot replace " + name + ": " + ec.message());
}

engine::JavaClassDef SharedFilesClass() {
    engine::JavaClassDef def(SupportIdentifierService::kSharedFilesClass);
    def.StaticMethodOf("EnableLogging", [](const JavaArgs&) {
        auto device = TheDevice();
        std::lock_guard lock(device->mutex);
        device->logging = true;
    });
    def.StaticMethodOf("retrieve", [](const JavaArgs& args) {
        // The arguments and the name are checked on the calling thread, so a bad call throws to
        // its caller and not on the Java thread, where nobody waits for it.
        JavaNonNull(Arg<engine::JavaObjectRef>(args, 0, "retrieve"), "activity");
        std::string name = Arg<std::string>(args, 1, "retrieve");
        engine::JavaProxyRef callback =
            JavaNonNull(Arg<engine::JavaProxyRef>(args, 2, "retrieve"), "callback");
        RequirePlainFileName(name);
        std::string folder = SharedFilesStandIn::sharedFolder();
        // The lambda outlives this call, so it holds copies of the folder and name and shares
        // ownership of the device state, whose filesMutex it needs until the read ends.
        engine::AndroidDevice::RunOnJavaThread([device = TheDevice(), callback, folder, name] {
            std::string text =
                folder.empty() ? std::string() : ReadSharedFile(*device, fs::path(folder) / name);
            // Also called when there is no folder, with empty text, so the receiver still gets an
            // answer.
            callback->Invoke("onDataRetrieved", JavaArgs{engine::JavaValue(std::move(text))});
        });
    });
    def.StaticMethodOf("setUUID", [](const JavaArgs& args) {
        JavaNonNull(Arg<engine::JavaObjectRef>(args, 0, "setUUID"), "activity");
        std::string name = Arg<std::string>(args, 1, "setUUID");
        std::string text = Arg<std::string>(args, 2, "setUUID");
        RequirePlainFileName(name);
        std::string folder = SharedFilesStandIn::sharedFolder();
        // A read without a folder can answer with empty text, but a write would lose the text, so
        // it throws.
        if (folder.empty())
            throw AndroidJavaException(kIoException, "no shared folder on this device");
        WriteSharedFile(*TheDevice(), folder, name, text);
    });
    return def;
}

ENGINE_JAVA_CLASS(SharedFilesClass)

}  // namespace

std::string SharedFilesStandIn::sharedFolder() {
    {
        // The lock covers only the look at the host's folder; the default below is worked out
        // without it.
        auto device = TheDevice();
        std::lock_guard lock(device->mutex);
        if (!device->folder.empty()) return device->folder;
    }
    const std::string& data = engine::Application::persistentDataPath();
    if (data.empty()) return {};
    // Works on the text of the path alone, without touching the disk. "/app/files/" has no file
    // name, so it is first cut to "/app/files"; its parent then gives "/app/shared". Without that
    // cut the result would be "/app/files/shared", inside the data folder.
    auto folder = fs::path(data).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // "data/" names "data" too
    return (folder.parent_path() / "shared").string();
}

void SharedFilesStandIn::SetSharedFolder(std::string folder) {
    auto device = TheDevice();
    std::lock_guard lock(device->mutex);
    device->folder = std::move(folder);
}

bool SharedFilesStandIn::loggingEnabled() {
    auto device = TheDevice();
    std::lock_guard lock(device->mutex);
    return device->logging;
}

}  // namespace Quillmoth::Core
