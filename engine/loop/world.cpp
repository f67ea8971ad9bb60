#include "engine/loop/world.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/app/quality_settings.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/content/assets.h"
#include "engine/content/content_error.h"
#include "engine/log/log.h"
#include "engine/log/run_logged.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {
World* g_current = nullptr;

// Runs one lifecycle callback; an exception is logged against the component and the frame
// goes on, so one faulty component cannot stop the others.
template <class Fn>
void Guarded(const Object* context, Fn&& fn) {
    detail::RunLogged(fn, "a callback", context);
}
}  // namespace

World::World(WorldSettings settings) : settings_(std::move(settings)) {
    previous_ = g_current;
    g_current = this;
    Application::Reset();
    SystemInfo::Reset();
    Screen::Reset();
    QualitySettings::Reset();
    if (!settings_.dataDir.empty()) {
        Application::SetPersistentDataPath(settings_.dataDir.string());
        prefs_ = PrefsStore::OpenFile(settings_.dataDir / PrefsStore::kFileName);
    } else {
        prefs_ = PrefsStore::OpenInMemory();
    }
    PlayerPrefs::SetStore(prefs_.get());
    auto first = std::make_unique<SceneData>();
    first->id = nextSceneId_++;
    first->name = "Untitled";
    first->loaded = true;
    activeScene_ = first->id;
    scenes_.push_back(std::move(first));
}

World::~World() {
    Shutdown();
    AssetStore::ReleaseWorld(this);
    hooks_.clear();
    systems_.clear();
    while (!systemOrder_.empty()) systemOrder_.pop_back();
    PlayerPrefs::SetStore(nullptr);
    prefs_.reset();
    g_current = previous_;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("No engine world exists");
    return *g_current;
}
World* World::TryCurrent() { return g_current; }

void World::Shutdown() {
    if (shutDown_) return;
    ForEachBehaviour([](MonoBehaviour* b) { Guarded(b, [&] { b->OnApplicationQuit(); }); });
    detail::RunLogged([] { Application::RaiseQuitting(); }, "Application.quitting");
    if (prefs_) prefs_->Save();  // quitting saves the preferences
    for (auto& s : scenes_) UnloadSceneObjects(*s);
    routines_.clear();
    invokes_.clear();
    objects_.clear();
    shutDown_ = true;
}

// --- frame loop ------------------------------------------------------------------------------

void World::Step(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    auto& c = clock_;
    c.frameCount++;
    c.realTime += realDelta;
    float unscaled = std::min(realDelta, c.maximumDeltaTime);
    c.unscaledDeltaTime = unscaled;
    c.unscaledTime += unscaled;
    c.deltaTime = unscaled * c.timeScale;
    c.time += c.deltaTime;
    c.smoothDeltaTime = c.frameCount == 1 ? c.deltaTime : c.smoothDeltaTime * 0.8f + c.deltaTime * 0.2f;

    ProcessSceneOperations();
    RunPhase(FramePhase::Input);
    RunPendingStarts();
    RunFixedSteps();

    RunUpdateList(&MonoBehaviour::Update);
    RunPendingStarts();  // components made during Update start before LateUpdate
    ResumeRoutines(WaitKind::None);
    RunInvokes();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    RunPendingStarts();
    RunUpdateList(&MonoBehaviour::LateUpdate);
    RunPhase(FramePhase::Render);
    ResumeRoutines(WaitKind::EndOfFrame);
    ProcessDestroys();
    CleanRoutines();
}

void World::RunFrames(int frames, float realDelta) {
    for (int i = 0; i < frames; ++i) Step(realDelta);
}

void World::RunSeconds(double seconds, float realDelta) {
    double end = clock_.realTime + seconds - 1e-9;
    while (clock_.realTime < end) Step(realDelta);
}

bool World::RunUntil(const std::function<bool()>& predicate, double maxSeconds, float realDelta) {
    double end = clock_.realTime + maxSeconds;
    while (!predicate()) {
        if (clock_.realTime >= end) return false;
        Step(realDelta);
    }
    return true;
}

int World::AddPhaseHook(FramePhase phase, std::function<void()> fn, int order) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, order, std::move(fn)});
    std::stable_sort(hooks_.begin(), hooks_.end(),
                     [](const PhaseHook& a, const PhaseHook& b) { return a.order < b.order; });
    return id;
}

void World::RemovePhaseHook(int id) {
    std::erase_if(hooks_, [id](const PhaseHook& h) { return h.id == id; });
}

void World::RunPhase(FramePhase phase) {
    auto snapshot = hooks_;
    for (auto& h : snapshot)
        if (h.phase == phase) Guarded(nullptr, h.fn);
}

void World::RunFixedSteps() {
    auto& c = clock_;
    if (c.timeScale <= 0) return;
    float savedDelta = c.deltaTime;
    while (c.fixedTime + c.fixedDeltaTime <= c.time + 1e-7) {
        c.fixedTime += c.fixedDeltaTime;
        c.fixedUnscaledTime += c.fixedDeltaTime / c.timeScale;
        c.fixedStepCount++;
        c.inFixedStep = true;
        c.deltaTime = c.fixedDeltaTime;
        RunUpdateList(&MonoBehaviour::FixedUpdate);
        RunPhase(FramePhase::Physics);
        RunPhase(FramePhase::Contacts);
        c.inFixedStep = false;
        c.deltaTime = savedDelta;
        ResumeRoutines(WaitKind::FixedStep);
        RunPendingStarts();
    }
}

template <class Fn>
void World::ForEachBehaviour(Fn&& fn) {
    SortUpdateList();
    iterating_++;
    for (std::size_t i = 0; i < updateList_.size(); ++i)
        if (auto* b = updateList_[i]) fn(b);
    iterating_--;
}

void World::RunUpdateList(void (MonoBehaviour::*method)()) {
    ForEachBehaviour([method](MonoBehaviour* b) {
        if (b->started_ && b->enableCalled_) Guarded(b, [&] { (b->*method)(); });
    });
    if (iterating_ == 0 && updateListDirty_) SortUpdateList();
}

void World::SortUpdateList() {
    if (iterating_ > 0 || !updateListDirty_) return;
    std::erase(updateList_, nullptr);
    std::sort(updateList_.begin(), updateList_.end(), [this](MonoBehaviour* a, MonoBehaviour* b) {
        int oa = ExecutionOrder(a->GetType()), ob = ExecutionOrder(b->GetType());
        return oa != ob ? oa < ob : a->creationSequence() < b->creationSequence();
    });
    for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = i;
    updateListDirty_ = false;
}

void World::RemoveFromUpdateList(MonoBehaviour* b) {
    if (b->updateSlot_ < updateList_.size() && updateList_[b->updateSlot_] == b) {
        updateList_[b->updateSlot_] = nullptr;
    } else {
        for (auto& p : updateList_)
            if (p == b) p = nullptr;
    }
    b->updateSlot_ = SIZE_MAX;
    updateListDirty_ = true;
}

void World::RunPendingStarts() {
    while (!startQueue_.empty()) {
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        // Gone ones first out: the sort reads each behaviour's type.
        std::erase_if(batch, [](const PendingStart& p) { return !p.life->object; });
        std::stable_sort(batch.begin(), batch.end(), [this](const PendingStart& a, const PendingStart& b) {
            return ExecutionOrder(a.behaviour->GetType()) < ExecutionOrder(b.behaviour->GetType());
        });
        for (auto& pending : batch) {
            if (!pending.life->object) continue;  // destroyed by an earlier Start
            auto* b = pending.behaviour;
            b->startQueued_ = false;
            if (b->started_ || !b->enableCalled_ || b->destroyRequested()) continue;
            b->started_ = true;
            Guarded(b, [&] { b->Start(); });
        }
    }
}

void World::SetExecutionOrder(const TypeInfo& type, int order) {
    executionOrder_[&type] = order;
    updateListDirty_ = true;
}

int World::ExecutionOrder(const TypeInfo& type) const {
    for (const TypeInfo* t = &type; t; t = t->base) {
        auto it = executionOrder_.find(t);
        if (it != executionOrder_.end()) return it->second;
    }
    return 0;
}

// --- lifecycle -------------------------------------------------------------------------------

void World::OnComponentAdded(Component* c) {
    c->sequence_ = NextSequence();
    if (constructionDepth_ > 0) return;
    if (c->gameObject()->activeInHierarchy()) {
        Awaken(c);
        if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled_ && IsAlive(b)) Enable(b);
    }
}

void World::Awaken(Component* c) {
    if (c->awakened_) return;
    c->awakened_ = true;
    if (auto* m = dynamic_cast<MonoBehaviour*>(c)) {
        m->updateSlot_ = updateList_.size();
        updateList_.push_back(m);
        updateListDirty_ = true;
        Guarded(m, [&] { m->Awake(); });
    }
}

void World::Enable(Behaviour* b) {
    if (b->enableCalled_) return;
    b->enableCalled_ = true;
    if (auto* m = dynamic_cast<MonoBehaviour*>(b)) {
        Guarded(m, [&] { m->OnEnable(); });
        if (!m->started_ && !m->startQueued_ && IsAlive(m)) {
            m->startQueued_ = true;
            startQueue_.push_back({m, m->life()});
        }
    }
}

void World::Disable(Behaviour* b) {
    if (!b->enableCalled_) return;
    b->enableCalled_ = false;
    if (auto* m = dynamic_cast<MonoBehaviour*>(b)) Guarded(m, [&] { m->OnDisable(); });
}

void World::SyncLifecycle(GameObject* root) {
    if (constructionDepth_ > 0 || !IsAlive(root)) return;
    // Walk a snapshot: callbacks may change the hierarchy.
    std::vector<Ref<GameObject>> order;
    root->VisitSubtree(true, [&](const GameObject& g) {
        order.emplace_back(const_cast<GameObject*>(&g));
        return true;
    });
    for (auto& ref : order) {
        GameObject* g = ref.get();
        if (!g) continue;
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (!IsAlive(c) || c->destroyRequested()) continue;
            bool active = g->activeInHierarchy();
            auto* b = dynamic_cast<Behaviour*>(c);
            if (active) {
                Awaken(c);
                if (b && b->enabled_ && g->activeInHierarchy())
                    Enable(b);
                else if (b && !b->enabled_ && b->enableCalled_)
                    Disable(b);
            } else if (b) {
                if (b->enableCalled_) Disable(b);
                // Routines end with the object's activity, enabled or not.
                if (auto* m = dynamic_cast<MonoBehaviour*>(b)) StopRoutinesOf(m);
            }
        }
    }
}

void World::BeginConstruction() { constructionDepth_++; }

void World::EndConstruction() {
    if (constructionDepth_ == 0) return;
    if (--constructionDepth_ > 0) return;
    auto roots = std::move(constructed_);
    constructed_.clear();
    // Awake and OnEnable per component, lower execution order first, then hierarchy order.
    std::vector<std::pair<Component*, std::shared_ptr<ObjectLife>>> list;
    for (GameObject* r : roots) {
        if (!IsAlive(r)) continue;
        r->VisitSubtree(false, [&](const GameObject& g) {
            for (auto& c : g.components_)
                if (!c->awakened_) list.emplace_back(c.get(), c->life());
            return true;
        });
    }
    std::stable_sort(list.begin(), list.end(), [this](auto& a, auto& b) {
        return ExecutionOrder(a.first->GetType()) < ExecutionOrder(b.first->GetType());
    });
    for (auto& [c, life] : list) {
        if (!life->object || !c->gameObject()->activeInHierarchy()) continue;
        Awaken(c);
        if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled_ && IsAlive(b) &&
                                                   c->gameObject()->activeInHierarchy())
            Enable(b);
    }
}

// --- objects ---------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Scene scene) {
    auto owned = std::make_unique<GameObject>();
    GameObject* go = owned.get();
    objects_.emplace(go, std::move(owned));
    go->SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    transform->SetName(go->name());
    go->components_.push_back(std::move(transform));
    go->transform_->sequence_ = NextSequence();
    go->transform_->awakened_ = true;
    int target = scene.IsValid() ? scene.handle() : (buildTarget_ ? buildTarget_ : activeScene_);
    SceneData* sd = FindScene(target);
    if (!sd) sd = FindScene(activeScene_);
    Attach(go, *sd);
    if (constructionDepth_ > 0) constructed_.push_back(go);
    return go;
}

void World::Attach(GameObject* go, SceneData& scene) {
    go->sceneId_ = scene.id;
    scene.roots.push_back(go);
}

void World::Detach(GameObject* go) {
    if (auto* sd = FindScene(go->sceneId_)) std::erase(sd->roots, go);
}

void World::OnParentChanged(GameObject* go, Transform* oldParent) {
    Transform* parent = go->transform()->parent();
    if (!oldParent) Detach(go);
    if (parent) {
        int sceneId = parent->gameObject()->sceneId_;
        go->VisitSubtree(true, [sceneId](const GameObject& g) {
            const_cast<GameObject&>(g).sceneId_ = sceneId;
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

void World::Destroy(Object* obj, float delay) {
    if (!IsAlive(obj)) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError(
            "Destroying the transform component is not permitted. Destroy the GameObject instead.",
            obj);
        return;
    }
    if (delay > 0) {
        delayedDestroys_.push_back({obj->life(), obj, clock_.time + delay});
        return;
    }
    obj->life()->destroyRequested = true;
    destroyQueue_.emplace_back(obj->life(), obj);
}

void World::DestroyImmediate(Object* obj) {
    if (!IsAlive(obj)) return;
    obj->life()->destroyRequested = true;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError(
                "Destroying the transform component is not permitted. Destroy the GameObject instead.",
                obj);
            obj->life()->destroyRequested = false;
            return;
        }
        DestroyComponentNow(c);
    } else {
        AssetStore::Current().Free(obj);
    }
}

void World::ProcessDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->life->object) {
            it = delayedDestroys_.erase(it);
        } else if (clock_.time >= it->due) {
            it->life->destroyRequested = true;
            destroyQueue_.emplace_back(it->life, it->obj);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [life, obj] : queue) {
            if (!life->object) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj))
                DestroyGameObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(obj))
                DestroyComponentNow(c);
            else
                AssetStore::Current().Free(obj);
        }
    }
}

void World::DestroyGameObjectNow(GameObject* go) {
    // All OnDisable (children first), then all OnDestroy (parents first).
    std::vector<GameObject*> pre;
    go->VisitSubtree(true, [&](const GameObject& g) {
        pre.push_back(const_cast<GameObject*>(&g));
        const_cast<GameObject&>(g).life()->destroyRequested = true;
        return true;
    });
    std::vector<std::shared_ptr<ObjectLife>> lives;
    for (auto* g : pre) lives.push_back(g->life());
    for (std::size_t i = pre.size(); i-- > 0;) {
        if (!lives[i]->object) continue;
        for (auto& c : pre[i]->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enableCalled_) Disable(b);
    }
    for (std::size_t i = 0; i < pre.size(); ++i) {
        if (!lives[i]->object) continue;
        for (auto& c : pre[i]->components_) {
            if (auto* m = dynamic_cast<MonoBehaviour*>(c.get())) {
                c->life()->destroyRequested = true;
                if (m->awakened_) Guarded(m, [&] { m->OnDestroy(); });
            }
        }
    }
    if (!IsAlive(go)) return;
    if (auto* parent = go->transform()->parent()) {
        std::erase(parent->children_, go->transform());
        go->transform()->parent_ = nullptr;
    } else {
        Detach(go);
    }
    for (std::size_t i = pre.size(); i-- > 0;) {
        if (!lives[i]->object) continue;
        GameObject* g = pre[i];
        for (auto& c : g->components_)
            if (auto* m = dynamic_cast<MonoBehaviour*>(c.get())) {
                RemoveFromUpdateList(m);
                StopRoutinesOf(m);
            }
        objects_.erase(g);  // deletes the object, its components and (already empty) children
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enableCalled_) Disable(b);
    if (auto* m = dynamic_cast<MonoBehaviour*>(c)) {
        if (m->awakened_ && IsAlive(m)) Guarded(m, [&] { m->OnDestroy(); });
        if (!IsAlive(m)) return;
        RemoveFromUpdateList(m);
        StopRoutinesOf(m);
    }
    if (!IsAlive(c)) return;
    std::erase_if(go->components_, [c](auto& p) { return p.get() == c; });
}

void World::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!IsAlive(go)) return;
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.", go);
        return;
    }
    SceneData& p = *FindScene(persistentScene().handle());
    if (go->sceneId_ == p.id) return;
    Detach(go);
    go->VisitSubtree(true, [&](const GameObject& g) {
        const_cast<GameObject&>(g).sceneId_ = p.id;
        return true;
    });
    p.roots.push_back(go);
}

std::vector<GameObject*> World::AllRootObjects() const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_)
        if (!s->persistent && s->loaded) out.insert(out.end(), s->roots.begin(), s->roots.end());
    for (auto& s : scenes_)
        if (s->persistent) out.insert(out.end(), s->roots.begin(), s->roots.end());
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

void World::AddSceneSource(std::shared_ptr<SceneSource> source) { sources_.push_back(std::move(source)); }

void World::RegisterScene(const std::string& name, std::function<void(Scene)> build) {
    codeScenes_[name] = std::move(build);
}

void World::SetBuildScenes(std::vector<std::string> names) { buildScenes_ = std::move(names); }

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
        Debug::LogError("Unloading the last loaded scene " + sd->name +
                        ", is not supported. Please use SceneManager.LoadScene()/EditorSceneManager.OpenScene() to switch to another scene.");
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
        for (auto* r : roots)
            if (IsAlive(r) && !r->transform()->parent() && r->scene() == handle) objects_.erase(r);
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
    auto roots = scene.roots;
    for (auto* r : roots)
        if (IsAlive(r)) DestroyGameObjectNow(r);
    scene.roots.clear();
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

void World::MoveGameObjectToScene(GameObject* go, Scene scene) {
    SceneData* sd = FindScene(scene.handle());
    if (!IsAlive(go) || !sd || go->transform()->parent()) return;
    Detach(go);
    go->VisitSubtree(true, [&](const GameObject& g) {
        const_cast<GameObject&>(g).sceneId_ = sd->id;
        return true;
    });
    sd->roots.push_back(go);
}

// --- routines --------------------------------------------------------------------------------

Coroutine World::StartRoutine(MonoBehaviour* owner, Routine routine) {
    if (!routine) return {};
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError(fmt::format("Coroutine couldn't be started because the the game object '{}' is inactive!",
                                    owner->gameObject()->name()),
                        owner);
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    auto h = routine.release();
    h.promise().state = state.get();
    state->root = h;
    state->current = h;
    state->owner = owner;
    state->ownerLife = owner->life();
    state->sequence = NextSequence();
    routines_.push_back(state);
    owner->routineCount_++;
    resumeDepth_++;
    state->running = true;
    h.resume();
    state->running = false;
    resumeDepth_--;
    if (h.done()) state->done = true;
    return Coroutine(state);
}

void World::StopRoutine(const Coroutine& c) {
    if (auto s = c.state()) s->stopped = true;
}

void World::StopRoutinesOf(const MonoBehaviour* owner) {
    if (owner->routineCount_ == 0) return;  // the common case on deactivation
    for (auto& s : routines_)
        if (s->owner == owner) s->stopped = true;
}

std::size_t World::liveRoutineCount() const {
    std::size_t n = 0;
    for (auto& s : routines_)
        if (!s->done && !s->stopped) n++;
    return n;
}

void World::ResumeRoutines(WaitKind kind) {
    // kind None: the deferred pass after Update (next frame, seconds, predicates).
    const auto& c = clock_;
    std::size_t n = routines_.size();
    resumeDepth_++;
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto s = routines_[i];
        if (s->done || s->stopped || s->running) continue;
        if (!s->ownerLife || !s->ownerLife->object) {
            s->stopped = true;
            continue;
        }
        const Wait& w = s->wait;
        bool ready = false;
        switch (kind) {
            case WaitKind::EndOfFrame:
                ready = w.kind == WaitKind::EndOfFrame;
                break;
            case WaitKind::FixedStep:
                ready = w.kind == WaitKind::FixedStep && c.fixedStepCount > w.fixedStep;
                break;
            default:
                if (w.frame >= c.frameCount) break;
                switch (w.kind) {
                    case WaitKind::NextFrame: ready = true; break;
                    case WaitKind::Seconds: ready = c.time + 1e-6 >= w.deadline; break;
                    case WaitKind::Realtime: ready = c.realTime + 1e-6 >= w.deadline; break;
                    case WaitKind::Predicate: {
                        Guarded(s->owner, [&] { ready = w.ready(); });
                        break;
                    }
                    default: break;
                }
        }
        if (!ready) continue;
        s->wait = Wait{};
        s->running = true;
        s->current.resume();
        s->running = false;
        if (s->root.done()) s->done = true;
    }
    resumeDepth_--;
}

void World::CleanRoutines() {
    if (resumeDepth_ > 0) return;
    std::erase_if(routines_, [](auto& s) {
        if (!(s->done || s->stopped) || s->running) return false;
        if (s->ownerLife && s->ownerLife->object) s->owner->routineCount_--;
        return true;
    });
}

// --- invokes ---------------------------------------------------------------------------------

void World::AddInvoke(MonoBehaviour* owner, std::string method, float delay, float rate,
                      bool repeating) {
    if (!owner->GetType().FindMethod(method)) {
        Debug::LogError(fmt::format("Trying to Invoke method: {}.{} couldn't be called.",
                                    owner->GetType().name, method),
                        owner);
        return;
    }
    if (repeating && rate <= 0) {
        Debug::LogError("InvokeRepeating: repeat rate must be greater than zero", owner);
        return;
    }
    invokes_.push_back({owner->life(), owner, std::move(method), clock_.time + std::max(0.0f, delay),
                        rate, repeating, NextSequence()});
}

void World::CancelInvokes(const MonoBehaviour* owner, std::string_view method, bool all) {
    auto matches = [&](const InvokeEntry& e) { return e.owner == owner && (all || e.method == method); };
    std::erase_if(invokes_, matches);
    // Calls still due in this pass are cancelled too.
    for (std::size_t i = firingIndex_; i < firing_.size(); ++i)
        if (matches(firing_[i])) firing_[i].ownerLife.reset();
}

bool World::HasInvoke(const MonoBehaviour* owner, std::string_view method, bool any) const {
    for (auto& e : invokes_)
        if (e.owner == owner && e.ownerLife->object && (any || e.method == method)) return true;
    return false;
}

void World::RunInvokes() {
    std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.ownerLife->object; });
    std::vector<InvokeEntry> due;
    for (auto& e : invokes_)
        if (clock_.time + 1e-6 >= e.due) due.push_back(e);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Reschedule or drop before calling, so a call may cancel or add invokes freely.
    for (auto& d : due) {
        for (auto it = invokes_.begin(); it != invokes_.end(); ++it) {
            if (it->sequence != d.sequence) continue;
            if (it->repeating) {
                while (it->due <= clock_.time + 1e-6) it->due += it->rate;
            } else {
                invokes_.erase(it);
            }
            break;
        }
    }
    firing_ = std::move(due);
    for (firingIndex_ = 0; firingIndex_ < firing_.size(); ++firingIndex_) {
        auto d = firing_[firingIndex_];
        if (!d.ownerLife || !d.ownerLife->object) continue;
        if (auto* m = d.owner->GetType().FindMethod(d.method))
            Guarded(d.owner, [&] { m->invoke(*d.owner, std::any{}); });
    }
    firing_.clear();
    firingIndex_ = 0;
}

}  // namespace engine
