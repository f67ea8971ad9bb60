#include "core/services/service_container.h"

#include <fmt/format.h>

#include <unordered_map>
#include <vector>

#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace Quillmoth::Core {

// The map of one world. The scene-scoped entries end at the unload of any scene of that world;
// the subscription is made at the first scene-scoped registration.
struct ServiceContainer::Storage {
    explicit Storage(engine::World& world) : world_(world) {}
    ~Storage() {
        if (handle_) world_.sceneUnloaded.Remove(handle_);
    }
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    void TrackScenes() {
        if (!handle_)
            handle_ = world_.sceneUnloaded.Add([this](engine::Scene) { OnSceneUnloaded(); });
    }

    std::unordered_map<std::type_index, Entry> collection;
    std::vector<std::type_index> activeSceneCollection;  // registration order, repeats kept

private:
    void OnSceneUnloaded() {
        // The scene itself does not matter: any unload ends every scene-scoped entry.
        for (auto type : std::vector<std::type_index>(activeSceneCollection))
            ServiceContainer::RemoveService(type);
        activeSceneCollection.clear();
    }

    engine::World& world_;
    engine::EventHandle handle_ = 0;
};

ServiceContainer::Storage& ServiceContainer::storage() {
    return engine::World::Current().GetSystem<Storage>();
}

void ServiceContainer::Store(std::type_index type, Entry entry) {
    storage().collection.insert_or_assign(type, std::move(entry));
}

const ServiceContainer::Entry* ServiceContainer::Find(std::type_index type,
                                                      const std::string& name) {
    const Entry* entry = FindQuietly(type);
    if (!entry) engine::Debug::LogWarning(fmt::format("No service exists for type {0}", name));
    return entry;
}

const ServiceContainer::Entry* ServiceContainer::FindQuietly(std::type_index type) {
    auto& c = storage().collection;
    auto it = c.find(type);
    return it == c.end() ? nullptr : &it->second;
}

void ServiceContainer::RemoveService(std::type_index type) {
    RemoveService(type, TypeNameOf(type));
}

void ServiceContainer::RemoveService(std::type_index type, const std::string& name) {
    if (storage().collection.erase(type) == 0)
        engine::Debug::LogWarning(fmt::format("No service of type {0} to remove", name));
}

void ServiceContainer::EnsureSceneTracker() {
    storage().TrackScenes();
}

void ServiceContainer::TrackForActiveScene(std::type_index type) {
    storage().activeSceneCollection.push_back(type);
}

}  // namespace Quillmoth::Core
