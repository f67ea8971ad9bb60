#pragma once
// The maker's Java shared-file utility as a stand-in on the engine's Java bridge, registered by
// the app library: SupportIdentifierService::kSharedFilesClass. Static "EnableLogging"()
// (recorded); "retrieve"(activity, fileName, callback proxy) reads the shared file on a new Java
// thread and calls the proxy's "onDataRetrieved"(text), empty text when the file is absent or
// unreadable; "setUUID"(activity, fileName, text) writes it at once (whole, through a temporary
// file). A file name must be a plain name: separators, "." and ".." raise
// "java.lang.IllegalArgumentException", so no name reaches outside the folder. A null activity or
// callback raises "java.lang.NullPointerException".
//
// Its settings and records live on the simulated device, so AndroidDevice::Reset clears them.
#include <string>

namespace Quillmoth::Core {

class SharedFilesStandIn {
public:
    // The folder of shared files: the host's, or else "shared" beside the data folder
    // (<persistentDataPath>/../shared); empty when neither is known. The data folder is read at
    // each call, so the host sets it before the run.
    static std::string sharedFolder();
    static void SetSharedFolder(std::string folder);  // empty: the default
    static bool loggingEnabled();
};

}  // namespace Quillmoth::Core
