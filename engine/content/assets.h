#pragma once
// The asset store of one world, a world system: it owns configuration and text assets, caches
// what was loaded by resource path and keeps the inactive holder that templates live under.
// Assets last as long as their world: as it ends (FramePhase::End), every configuration asset
// gets OnDisable, then OnDestroy, and every asset is freed.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/events/subscription.h"

namespace engine {

class SceneObject;
class ConfigAsset;
class World;

class AssetStore {
public:
    // The store outside any world, which keeps its assets for the whole process.
    AssetStore() = default;
    explicit AssetStore(World& world);

    // The store of the current world (a separate one serves code running outside any world).
    static AssetStore& Current();

    Object* Adopt(std::unique_ptr<Object> asset);
    // Frees one asset now (a template is destroyed with its objects).
    void Free(Object* asset);
    static void Awaken(ConfigAsset& asset);  // Awake, then OnEnable

    // Loaded assets by file, and the resource path each was loaded from.
    Object* Cached(const std::string& file) const;
    void Cache(const std::string& file, Object* asset, std::string resourcePath);
    void Uncache(const std::string& file);
    const std::string* ResourcePathOf(const Object* asset) const;
    // Frees every loaded asset that no handle refers to any more.
    void UnloadUnused();

    // Inactive, in the persistent scene: templates under it get no callbacks and are not found.
    SceneObject* TemplateHolder();
    std::set<std::string>& templatesLoading() { return templatesLoading_; }
    bool sceneSourceAdded = false;
    // Text resources the host replaced with files of its own (Content::OverrideText).
    std::map<std::string, std::filesystem::path, std::less<>> textOverrides;

private:
    // OnDisable, then OnDestroy of every configuration asset, then frees every asset.
    void ReleaseAll();
    void RunReleaseCallbacks(std::vector<std::unique_ptr<Object>>& assets);

    std::vector<std::unique_ptr<Object>> owned_;
    std::map<std::string, Ref<Object>> cache_;
    std::unordered_map<const Object*, std::string> paths_;
    Ref<SceneObject> holder_;
    std::set<std::string> templatesLoading_;
    Subscription hook_;  // ends with the system
};

}  // namespace engine
