#include "app/files/persistent_data_utilities.h"

#include <filesystem>

#include "app/files/file_stream_service.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace Quillmoth::FileUtilities {
namespace {

namespace fs = std::filesystem;

// The data folder of one world and its stream service.
struct State {
    explicit State(engine::World&) {}
    std::optional<std::string> path;
    std::shared_ptr<IFileStreamService> service;
};
State& state() {
    return engine::World::Current().GetSystem<State>();
}

}  // namespace

const std::optional<std::string>& PersistantDataUtilities::PersistentDataPath() {
    return state().path;
}
void PersistantDataUtilities::SetPersistentDataPath(std::optional<std::string> path) {
    state().path = std::move(path);
}
const std::shared_ptr<IFileStreamService>&
PersistantDataUtilities::PersistentDataFileStreamService() {
    return state().service;
}
void PersistantDataUtilities::SetPersistentDataFileStreamService(
    std::shared_ptr<IFileStreamService> service) {
    state().service = std::move(service);
}

void PersistantDataUtilities::InitializePersistentDataUtilities(
    const std::string& persistentDataPath) {
    state().path = persistentDataPath;
    state().service = std::make_shared<FileStreamService>(persistentDataPath);
}

std::string PersistantDataUtilities::Join(const std::string& relativePath) {
    std::string root = state().path.value_or("");
    if (root.empty()) return relativePath;
    if (relativePath.empty()) return root;
    return root + "/" + relativePath;
}

bool PersistantDataUtilities::IsFile(const std::string& relativePath) {
    std::error_code error;
    return fs::is_regular_file(Join(relativePath), error);
}

void PersistantDataUtilities::CreateDirectory(const std::optional<std::string>& path) {
    fs::create_directories(Join(path.value_or("")));
}

void PersistantDataUtilities::Move(const std::string& source, const std::string& destination,
                                   bool overwrite) {
    const std::string from = Join(source);
    const std::string to = Join(destination);
    std::error_code error;
    if (!fs::is_regular_file(from, error)) {
        engine::Debug::LogWarning("Cannot move '" + source + "' to '" + destination +
                                  ", no file at source.");
        return;
    }
    if (fs::exists(to, error)) {
        if (!overwrite) {
            engine::Debug::LogError("Cannot move '" + source + "' to '" + destination +
                                    "', file already exists");
            return;
        }
        fs::remove(to);
    }
    fs::rename(from, to);
}

}  // namespace Quillmoth::FileUtilities
