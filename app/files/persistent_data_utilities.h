#pragma once
// Static file operations relative to the app's persistent data folder. Paths are joined as
// folder + "/" + relative path (an empty part left out); an absolute relative part is not
// treated specially, so it lands below the data folder. The folder and its stream service belong
// to the current world.
#include <memory>
#include <optional>
#include <string>

#include "app/files/i_file_stream_service.h"

namespace Quillmoth::FileUtilities {

class PersistantDataUtilities {
public:
    // Both unset until initialised in the current world.
    static const std::optional<std::string>& PersistentDataPath();
    static void SetPersistentDataPath(std::optional<std::string> path);
    static const std::shared_ptr<IFileStreamService>& PersistentDataFileStreamService();
    static void SetPersistentDataFileStreamService(std::shared_ptr<IFileStreamService> service);

    // Sets the path and a new FileStreamService rooted there.
    static void InitializePersistentDataUtilities(const std::string& persistentDataPath);

    static bool IsFile(const std::string& relativePath);
    // Creates the folder with its missing parents; no path means the data folder itself.
    static void CreateDirectory(const std::optional<std::string>& path = std::nullopt);
    // Moves a file within the data folder; a missing source only warns, an existing destination
    // without overwrite is an error and changes nothing.
    static void Move(const std::string& source, const std::string& destination, bool overwrite);

    static std::string Join(const std::string& relativePath);
};

}  // namespace Quillmoth::FileUtilities
