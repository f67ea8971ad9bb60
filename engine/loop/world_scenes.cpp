// The world's scenes: the objects in each, the persistent scene, scene sources, and loads and
// unloads as pending operations.
#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace engine {

// --- the object table -----------------------------------------------------------------------

World::ObjectTable::~ObjectTable() {
    clear();
}

void World::ObjectTable::emplace(SceneObject* go, std::unique_ptr<SceneObject> owned) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
        slots_[slot] = std::move(owned);
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::move(owned));
    }
    go->tableSlot_ = slot;
}

void World::ObjectTable::erase(const SceneObject* go) {
    std::uint32_t slot = go->tableSlot_;
    if (slot >= slots_.size() || slots_[slot].get() != go) return;
    std::unique_ptr<SceneObject> doomed = std::move(slots_[slot]);
    free_.push_back(slot);
}

void World::ObjectTable::clear() {
    // Taken out first: a destructor that reaches the table finds it empty.
    auto doomed = std::move(slots_);
    slots_.clear();
    free_.clear();
    doomed.clear();
}

// --- objects in scenes ----------------------------------------------------------------------

SceneObject* World::CreateSceneObject(std::string name, Scene scene) {
    auto owned = std::make_unique<SceneObject>();
    SceneObject* go = owned.get();
    objects_.emplace(go, std::move(owned));
    go->SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    transform->sceneObject_ = go;
    // The object's own name: the transform's SetName would rename the object.
    transform->Object::SetName(go->name());
    // Room for the transform and one component, the usual object, in one allocation.
    go->components_.reserve(2);
    go->components_.push_back(std::move(transform));
    go->transform_->book().sequence = NextSequence();
    go->transform_->awakened_ = true;
    int target = scene.IsValid() ? scene.handle() : (buildTarget_ ? buildTarget_ : activeScene_);
    SceneData* sd = FindScene(target);
    if (!sd) sd = FindScene(activeScene_);
    Attach(go, *sd);
    if (constructionDepth_ > 0) constructed_.push_back(go);
    return go;
}

void World::Attach(SceneObject* go, SceneData& scene) {
    go->sceneId_ = scene.id;
    scene.rootSlots.push_back(go);
}

void World::Detach(SceneObject* go) {
    auto* sd = FindScene(go->sceneId_);
    if (!sd) return;
    if (sd->unloading) {
        // The unload takes its roots in order, so the first live slot is nearly always this one.
        auto& slots = sd->rootSlots;
        std::size_t i = sd->unloadHead;
        while (i < slots.size() && !slots[i]) ++i;
        sd->unloadHead = i;
        if (i < slots.size() && slots[i] == go) {
            slots[i] = nullptr;
            sd->holes++;
            sd->unloadHead = i + 1;
            return;
        }
    }
    std::erase(sd->Roots(), go);
}

void World::OnParentChanged(SceneObject* go, Transform* oldParent) {
    Transform* parent = go->transform()->parent();
    if (!oldParent) Detach(go);
    if (parent) {
        int sceneId = parent->sceneObject()->sceneId_;
        go->VisitSubtree(true, [sceneId](const SceneObject& g) {
            const_cast<SceneObject&>(g).sceneId_ = sceneId;
            return true;
        });
    } else {
        SceneData* sd = FindScene(go->sceneId_);
        if (!sd) sd = FindScene(activeScene_);
        Attach(go, *sd);
    }
    go->RefreshActiveInHierarchy();
    SyncLifecycle(go);
}

void World::DontDestroyOnLoad(Object* obj) {
    SceneObject* go = dynamic_cast<SceneObject*>(obj);
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->sceneObject();
    if (!IsAlive(go)) return;
    if (go->transform()->parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root SceneObjects or components on root "
            "SceneObjects.",
            go);
        return;
    }
    SceneData& p = *FindScene(persistentScene().handle());
    if (go->sceneId_ == p.id) return;
    Detach(go);
    go->VisitSubtree(true, [&](const SceneObject& g) {
        const_cast<SceneObject&>(g).sceneId_ = p.id;
        return true;
    });
    p.rootSlots.push_back(go);
}

std::vector<SceneObject*> World::AllRootObjects() const {
    std::vector<SceneObject*> out;
    for (auto& s : scenes_)
        if (!s->persistent && s->loaded) {
            auto& roots = s->Roots();
            out.insert(out.end(), roots.begin(), roots.end());
        }
    for (auto& s : scenes_)
        if (s->persistent) {
            auto& roots = s->Roots();
            out.insert(out.end(), roots.begin(), roots.end());
        }
    return out;
}

// --- scenes ----------------------------------------------------------------------------------

World::SceneData* World::FindScene(int id) const {
    for (auto& s : scenes_)
        if (s->id == id) return s.get();
    return nullptr;
}

Scene World::persistentScene() {
    if (!persistentScene_) {
        auto p = std::make_unique<SceneData>();
        p->id = nextSceneId_++;
        p->name = "DontDestroyOnLoad";
        p->loaded = true;
        p->persistent = true;
        persistentScene_ = p->id;
        scenes_.push_back(std::move(p));
    }
    return Scene(persistentScene_);
}

void World::AddSceneSource(std::shared_ptr<SceneSource> source) {
    sources_.push_back(std::move(source));
}

void World::RegisterScene(const std::string& name, std::function<void(Scene)> build) {
    codeScenes_[name] = std::move(build);
}

void World::SetBuildScenes(std::vector<std::string> names) {
    buildScenes_ = std::move(names);
}

bool World::HasScene(const std::string& name) const {
    if (codeScenes_.count(name)) return true;
    for (auto& s : sources_)
        if (s->HasScene(name)) return true;
    return false;
}

void World::ReportContentError(const std::string& message) {
    contentErrors_.push_back(message);
    Debug::LogError(message);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode,
                                                      bool forced) {
    if (!HasScene(name)) {
        Debug::LogError(fmt::format(
            "Scene '{}' couldn't be loaded because it has not been added to the build settings or "
            "the AssetBundle has not been loaded.",
            name));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::Load;
    op->sceneName_ = name;
    op->mode_ = mode;
    op->forced_ = forced;
    operations_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(Scene scene) {
    SceneData* sd = FindScene(scene.handle());
    if (!sd || !sd->loaded || sd->persistent) {
        Debug::LogError("Scene to unload is invalid");
        return nullptr;
    }
    if (sceneCount() <= 1) {
        Debug::LogError(
            "Unloading the last loaded scene " + sd->name +
            ", is not supported. Please use "
            "SceneManager.LoadScene()/EditorSceneManager.OpenScene() to switch to another scene.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::Unload;
    op->sceneName_ = sd->name;
    op->scene_ = scene;
    operations_.push_back(op);
    return op;
}

void World::ProcessSceneOperations() {
    // A forced (synchronous) load finishes every operation queued before it.
    std::size_t forcedUpTo = 0;
    for (std::size_t i = 0; i < operations_.size(); ++i)
        if (operations_[i]->forced_) forcedUpTo = i + 1;
    bool performedNormal = false;
    while (!operations_.empty()) {
        auto op = operations_.front();
        bool forced = forcedUpTo > 0;
        if (!forced) {
            if (performedNormal) break;
            if (op->kind_ == AsyncOperation::Kind::Load && !op->allowSceneActivation_) {
                op->progress_ = 0.9f;
                break;
            }
        }
        operations_.pop_front();
        if (forcedUpTo > 0) forcedUpTo--;
        if (op->kind_ == AsyncOperation::Kind::Load)
            PerformLoad(*op);
        else
            PerformUnload(*op);
        if (!forced) performedNormal = true;
    }
}

void World::PerformLoad(AsyncOperation& op) {
    auto sd = std::make_unique<SceneData>();
    sd->id = nextSceneId_++;
    sd->name = op.sceneName_;
    sd->path = "Scenes/" + op.sceneName_ + ".json";
    for (std::size_t i = 0; i < buildScenes_.size(); ++i)
        if (buildScenes_[i] == op.sceneName_) sd->buildIndex = static_cast<int>(i);
    SceneData* scene = sd.get();
    scenes_.push_back(std::move(sd));
    Scene handle(scene->id);

    // Build first, with lifecycle held back, so a malformed scene leaves the old ones in place.
    int savedTarget = buildTarget_;
    buildTarget_ = scene->id;
    BeginConstruction();
    bool ok = true;
    try {
        auto code = codeScenes_.find(op.sceneName_);
        if (code != codeScenes_.end()) {
            code->second(handle);
        } else {
            for (auto& s : sources_)
                if (s->HasScene(op.sceneName_)) {
                    s->BuildScene(op.sceneName_, handle);
                    break;
                }
        }
    } catch (const std::exception& e) {
        ok = false;
        ReportContentError(fmt::format("Scene '{}' failed to load: {}", op.sceneName_, e.what()));
    }
    buildTarget_ = savedTarget;
    if (!ok) {
        auto roots = std::move(constructed_);
        constructed_.clear();
        constructionDepth_--;
        // Whole subtrees go: a child left behind would point at its freed parent.
        for (auto& r : roots)
            if (r && !r->transform()->parent() && r->scene() == handle)
                DestroySceneObjectNow(r.get());
        std::erase_if(scenes_, [id = scene->id](auto& s) { return s->id == id; });
        op.Complete(false);
        return;
    }

    Scene oldActive = activeScene();
    if (op.mode_ == LoadSceneMode::Single) {
        std::vector<int> old;
        for (auto& s : scenes_)
            if (s->id != scene->id && !s->persistent && s->loaded) old.push_back(s->id);
        for (int id : old) {
            SceneData* o = FindScene(id);
            UnloadSceneObjects(*o);
            o->loaded = false;
            Scene gone(id);
            sceneUnloaded.Invoke(gone);
            std::erase_if(scenes_, [id](auto& s) { return s->id == id; });
        }
        activeScene_ = scene->id;
    }
    scene->loaded = true;
    EndConstruction();
    op.progress_ = 1;
    op.scene_ = handle;
    if (op.mode_ == LoadSceneMode::Single) {
        clock_.levelLoadTime = clock_.time;
        activeSceneChanged.Invoke(oldActive, handle);
    }
    sceneLoaded.Invoke(handle, op.mode_);
    op.Complete(true);
}

void World::UnloadSceneObjects(SceneData& scene) {
    // Each root with its life: a callback may destroy a later root before its turn.
    std::vector<std::pair<SceneObject*, std::shared_ptr<ObjectLife>>> roots;
    roots.reserve(scene.Roots().size());
    for (auto* r : scene.rootSlots) roots.emplace_back(r, r->life());
    bool wasUnloading = std::exchange(scene.unloading, true);
    scene.unloadHead = 0;
    for (auto& [r, life] : roots)
        if (life->object) DestroySceneObjectNow(r);
    scene.unloading = wasUnloading;
    scene.rootSlots.clear();
    scene.holes = 0;
    scene.unloadHead = 0;
}

void World::PerformUnload(AsyncOperation& op) {
    SceneData* sd = FindScene(op.scene_.handle());
    if (!sd || !sd->loaded) {
        op.Complete(false);
        return;
    }
    int id = sd->id;
    UnloadSceneObjects(*sd);
    sd->loaded = false;
    if (activeScene_ == id) {
        for (auto& s : scenes_)
            if (s->id != id && s->loaded && !s->persistent) {
                activeScene_ = s->id;
                break;
            }
    }
    sceneUnloaded.Invoke(op.scene_);
    std::erase_if(scenes_, [id](auto& s) { return s->id == id; });
    op.progress_ = 1;
    op.Complete(true);
}

bool World::SetActiveScene(Scene scene) {
    SceneData* sd = FindScene(scene.handle());
    if (!sd || !sd->loaded || sd->persistent) return false;
    Scene old = activeScene();
    if (old == scene) return true;
    activeScene_ = sd->id;
    activeSceneChanged.Invoke(old, scene);
    return true;
}

Scene World::CreateScene(const std::string& name) {
    auto sd = std::make_unique<SceneData>();
    sd->id = nextSceneId_++;
    sd->name = name;
    sd->loaded = true;
    Scene s(sd->id);
    scenes_.push_back(std::move(sd));
    return s;
}

int World::sceneCount() const {
    int n = 0;
    for (auto& s : scenes_)
        if (s->loaded && !s->persistent) n++;
    return n;
}

Scene World::GetSceneAt(int index) const {
    int n = 0;
    for (auto& s : scenes_)
        if (s->loaded && !s->persistent && n++ == index) return Scene(s->id);
    return Scene();
}

Scene World::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->loaded && s->name == name) return Scene(s->id);
    return Scene();
}

void World::MoveSceneObjectToScene(SceneObject* go, Scene scene) {
    SceneData* sd = FindScene(scene.handle());
    if (!IsAlive(go) || !sd || go->transform()->parent()) return;
    Detach(go);
    go->VisitSubtree(true, [&](const SceneObject& g) {
        const_cast<SceneObject&>(g).sceneId_ = sd->id;
        return true;
    });
    sd->rootSlots.push_back(go);
}

}  // namespace engine
