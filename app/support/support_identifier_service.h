#pragma once
// The support identifier: one id that all the maker's apps on a device share, so a parent writing
// to support quotes one number. It lives in a shared file that the maker's Java utility reads and
// writes; the service loads it on its first frame and keeps it in memory. Main thread only: the
// Java side's answer is brought back to the main thread before it is stored.
#include <memory>
#include <optional>
#include <string>

#include "core/services/singleton.h"
#include "engine/android/android_java.h"

namespace engine {
class MainThreadQueue;
}

namespace Quillmoth::Core {

class SupportIdentifierService : public Singleton<SupportIdentifierService> {
    ENGINE_OBJECT(SupportIdentifierService, Singleton<SupportIdentifierService>)
public:
    static constexpr const char* KEY_NAME = "uuid";
    static constexpr const char* GROUP_NAME = "group.com.quillmoth.uuid.apps.shared";
    static constexpr const char* SERVICE_NAME = "com.quillmoth.subs.KeychainServices";
    static constexpr const char* kFileName = "uuid.txt";
    static constexpr const char* kSharedFilesClass = "com.wexlow.utils.SharedFiles";

    // Answers the utility's "retrieve" on a Java thread by queueing the text for the main thread;
    // empty text queues nothing.
    class DataRetrievedCallback : public engine::AndroidJavaProxy {
    public:
        static constexpr const char* kInterfaceName =
            "com.wexlow.utils.SharedFiles$DataRetrievedCallback";

        explicit DataRetrievedCallback(std::shared_ptr<engine::MainThreadQueue> mainThread);
        void onDataRetrieved(const std::string& data);

    private:
        std::shared_ptr<engine::MainThreadQueue> mainThread_;
    };

    // Empty text until loaded (in each world).
    static const std::string& GetUUID();
    // Stores the id here and in the controller, then writes it to the shared file. Java errors
    // reach the caller.
    static void SetUUID(const std::string& uuid);
    // Deletes the keychain entry and stores empty text.
    static void ClearUUID();

    // The id for a URL: only a well-formed GUID (8-4-4-4-12 hex digits) qualifies, percent-encoded;
    // anything else (empty, or a file another app tampered with) gives nothing.
    static std::optional<std::string> GetUUIDForUrl();

protected:
    void Start() override;
};

}  // namespace Quillmoth::Core
