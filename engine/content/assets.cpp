#include "engine/content/assets.h"

#include <algorithm>

#include "engine/content/config_asset.h"
#include "engine/content/object_builder.h"
#include "engine/log/log.h"
#include "engine/log/run_logged.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

template <class Fn>
void Guarded(const Object* context, Fn&& fn) {
    detail::RunLogged(fn, "an asset callback", context);
}

}  // namespace

AssetStore& AssetStore::Current() {
    return World::CurrentSystemOrProcessDefault<AssetStore>();
}

AssetStore::AssetStore(World& world) {
    hook_ = world.AddPhaseHook(FramePhase::End, [this] { ReleaseAll(); });
}

void AssetStore::ReleaseAll() {
    cache_.clear();
    paths_.clear();
    // Callbacks may make new instances; those go too.
    while (!owned_.empty()) {
        auto assets = std::move(owned_);
        owned_.clear();
        RunReleaseCallbacks(assets);
    }
}

void AssetStore::RunReleaseCallbacks(std::vector<std::unique_ptr<Object>>& assets) {
    for (auto& a : assets)
        if (auto* so = dynamic_cast<ConfigAsset*>(a.get()); so && so->enabled_) {
            so->enabled_ = false;
            Guarded(so, [&] { so->OnDisable(); });
        }
    for (auto& a : assets)
        if (auto* so = dynamic_cast<ConfigAsset*>(a.get()); so && so->awakened_)
            Guarded(so, [&] { so->OnDestroy(); });
}

Object* AssetStore::Adopt(std::unique_ptr<Object> asset) {
    owned_.push_back(std::move(asset));
    return owned_.back().get();
}

void AssetStore::Free(Object* asset) {
    if (!IsAlive(asset)) return;
    paths_.erase(asset);
    std::erase_if(cache_, [asset](auto& entry) { return entry.second.get() == asset; });
    if (auto* go = dynamic_cast<SceneObject*>(asset)) {
        ObjectBuilder::Discard(go);
        return;
    }
    auto it =
        std::find_if(owned_.begin(), owned_.end(), [asset](auto& p) { return p.get() == asset; });
    if (it == owned_.end()) return;
    std::vector<std::unique_ptr<Object>> one;
    one.push_back(std::move(*it));
    owned_.erase(it);
    RunReleaseCallbacks(one);
}

void AssetStore::Awaken(ConfigAsset& so) {
    if (!so.awakened_) {
        so.awakened_ = true;
        Guarded(&so, [&] { so.Awake(); });
    }
    if (!so.enabled_ && IsAlive(&so)) {
        so.enabled_ = true;
        Guarded(&so, [&] { so.OnEnable(); });
    }
}

Object* AssetStore::Cached(const std::string& file) const {
    auto it = cache_.find(file);
    return it == cache_.end() ? nullptr : it->second.get();
}

void AssetStore::Cache(const std::string& file, Object* asset, std::string resourcePath) {
    cache_[file] = asset;
    paths_[asset] = std::move(resourcePath);
}

void AssetStore::Uncache(const std::string& file) {
    auto it = cache_.find(file);
    if (it == cache_.end()) return;
    paths_.erase(it->second.get());
    cache_.erase(it);
}

const std::string* AssetStore::ResourcePathOf(const Object* asset) const {
    auto it = paths_.find(asset);
    return it == paths_.end() ? nullptr : &it->second;
}

namespace {
// Handles share the object's life record: the object and the cache hold one each. A template is
// also held through a handle to one of its root's components (a config's typed template field).
bool IsHeld(const Object* asset) {
    if (asset->life().use_count() > 2) return true;
    if (const auto* go = dynamic_cast<const SceneObject*>(asset))
        for (const Component* c : go->GetComponents<Component>())
            if (c->life().use_count() > 1) return true;
    return false;
}
}  // namespace

void AssetStore::UnloadUnused() {
    std::vector<Object*> unused;
    for (auto& [file, ref] : cache_) {
        Object* o = ref.get();
        if (o && !IsHeld(o)) unused.push_back(o);
    }
    std::erase_if(cache_, [](auto& entry) { return !entry.second; });
    for (Object* o : unused) Free(o);
}

SceneObject* AssetStore::TemplateHolder() {
    if (!holder_) {
        World& w = World::Current();
        SceneObject* h = w.CreateSceneObject("[Templates]", w.persistentScene());
        h->SetActive(false);
        holder_ = h;
    }
    return holder_.get();
}

}  // namespace engine
