#include "core/service_container.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace Quillmoth::Core {

// Ends the scene-scoped entries at the unload of any scene. Subscribed to the world that was
// current when it was made; a registration in a later world subscribes it there.
class ServiceContainer::SceneTracker {
public:
    std::vector<std::type_index> activeSceneCollection;  // registration order, repeats kept

    SceneTracker() { Subscribe(); }

    void FollowCurrentWorld() {
        if (engine::World::TryCurrent() != world_) Subscribe();
    }

    void Unsubscribe() {
        if (world_ && world_ == engine::World::TryCurrent()) world_->sceneUnloaded.Remove(handle_);
        world_ = nullptr;
    }

private:
    void Subscribe() {
        world_ = engine::World::TryCurrent();
        if (world_) handle_ = world_->sceneUnloaded.Add([this](engine::Scene) { OnSceneUnloaded(); });
    }

    void OnSceneUnloaded() {
        // The scene itself does not matter: any unload ends every scene-scoped entry.
        for (auto type : std::vector<std::type_index>(activeSceneCollection))
            ServiceContainer::RemoveService(type);
        activeSceneCollection.clear();
    }

    engine::World* world_ = nullptr;
    engine::EventHandle handle_ = 0;
};

struct ServiceContainer::Storage {
    std::unordered_map<std::type_index, Entry> collection;
    // Absent until the first scene-scoped registration, then kept for the run.
    std::optional<SceneTracker> sceneTracker;
};

ServiceContainer::Storage& ServiceContainer::storage() {
    static Storage s;
    return s;
}

void ServiceContainer::Store(std::type_index type, Entry entry) {
    storage().collection.insert_or_assign(type, std::move(entry));
}

const ServiceContainer::Entry* ServiceContainer::Find(std::type_index type, const std::string& name) {
    auto& c = storage().collection;
    auto it = c.find(type);
    if (it == c.end()) {
        engine::Debug::LogWarning(fmt::format("No service exists for type {0}", name));
        return nullptr;
    }
    return &it->second;
}

void ServiceContainer::RemoveService(std::type_index type) {
    RemoveService(type, TypeNameOf(type));
}

void ServiceContainer::RemoveService(std::type_index type, const std::string& name) {
    if (storage().collection.erase(type) == 0)
        engine::Debug::LogWarning(fmt::format("No service of type {0} to remove", name));
}

void ServiceContainer::EnsureSceneTracker() {
    auto& s = storage();
    if (!s.sceneTracker) s.sceneTracker.emplace();
    else s.sceneTracker->FollowCurrentWorld();
}

void ServiceContainer::TrackForActiveScene(std::type_index type) {
    storage().sceneTracker->activeSceneCollection.push_back(type);
}

void ServiceContainer::Reset() {
    auto& s = storage();
    if (s.sceneTracker) s.sceneTracker->Unsubscribe();
    s.sceneTracker.reset();
    s.collection.clear();
}

}  // namespace Quillmoth::Core
