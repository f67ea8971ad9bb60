// The world's lifecycle of components: Awake, OnEnable and OnDisable, Start, construction scopes,
// the frame passes over the update list, and destruction (deferred, delayed and immediate).
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/content/assets.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/loop/world_callbacks.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::Guarded;

namespace {

// Stable, lower order first, each item's order read once; a batch already in order (the usual
// case) is left as it is after one pass.
template <class T, class OrderOf>
void SortByOrder(std::vector<T>& items, OrderOf orderOf) {
    std::vector<std::pair<int, std::size_t>> keys;
    keys.reserve(items.size());
    bool inOrder = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        keys.emplace_back(orderOf(items[i]), i);
        if (i > 0 && keys[i].first < keys[i - 1].first) inOrder = false;
    }
    if (inOrder) return;
    // Pairs compare their index second, so an unstable sort keeps equal orders in list order.
    std::sort(keys.begin(), keys.end());
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& key : keys) sorted.push_back(std::move(items[key.second]));
    items = std::move(sorted);
}

}  // namespace

void World::RunPendingStarts() {
    while (!startQueue_.empty()) {
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        if (!executionOrder_.empty()) {
            // Gone ones first out: the order reads each behaviour's type.
            std::erase_if(batch, [](const PendingStart& p) { return !p.life->object; });
            SortByOrder(batch, [this](const PendingStart& p) {
                return ExecutionOrder(p.behaviour->GetType());
            });
        }
        for (auto& pending : batch) {
            if (!pending.life->object) continue;  // destroyed by an earlier Start
            auto* b = pending.behaviour;
            b->startQueued_ = false;
            if (b->started_ || !b->enableCalled_ || b->destroyRequested()) continue;
            b->started_ = true;
            RefreshMayRun(b);
            Guarded(b, [&] { b->Start(); });
        }
    }
}

void World::OnComponentAdded(Component* c, const detail::FrameCalls* calls) {
    c->book().sequence = NextSequence();
    // A behaviour is listed from the start, where its entry keeps how to call it until it runs;
    // it runs only once awake, started and enabled.
    if (auto* m = dynamic_cast<GameBehaviour*>(c)) {
        if (!calls) calls = &detail::kVirtualFrameCalls;
        for (int i = 0; i < 3; ++i)
            if (calls->overridden & (1 << i)) callbackUsers_[i]++;
        // The order read once: a sort compares keys, not types.
        m->book().updateSlot = static_cast<std::uint32_t>(updateList_.size());
        updateList_.entries.push_back({reinterpret_cast<std::uintptr_t>(m)});
        updateList_.keys.push_back({calls, m->book().sequence, ExecutionOrder(m->GetType())});
        updateListDirty_ = true;
    }
    if (constructionDepth_ > 0) return;
    if (c->sceneObject()->activeInHierarchy()) {
        Awaken(c);
        if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled_ && IsAlive(b)) Enable(b);
    }
}

void World::Awaken(Component* c) {
    if (c->awakened_) return;
    c->awakened_ = true;
    if (auto* m = dynamic_cast<GameBehaviour*>(c)) Guarded(m, [&] { m->Awake(); });
}

void World::Enable(Behaviour* b) {
    if (b->enableCalled_) return;
    b->enableCalled_ = true;
    b->OnEngineEnable();
    if (auto* m = dynamic_cast<GameBehaviour*>(b)) {
        RefreshMayRun(m);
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
    if (auto* m = dynamic_cast<GameBehaviour*>(b)) {
        RefreshMayRun(m);
        Guarded(m, [&] { m->OnDisable(); });
    }
}

void World::SyncLifecycle(SceneObject* root) {
    if (constructionDepth_ > 0 || !IsAlive(root)) return;
    // Walk a snapshot: callbacks may change the hierarchy.
    std::vector<Ref<SceneObject>> order;
    root->VisitSubtree(true, [&](const SceneObject& g) {
        order.emplace_back(const_cast<SceneObject*>(&g));
        return true;
    });
    for (auto& ref : order) {
        SceneObject* g = ref.get();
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
                if (auto* m = dynamic_cast<GameBehaviour*>(b)) StopRoutinesOf(m);
            }
        }
    }
}

void World::BeginConstruction() {
    constructionDepth_++;
}

void World::EndConstruction() {
    if (constructionDepth_ == 0) return;
    if (--constructionDepth_ > 0) return;
    auto roots = std::move(constructed_);
    constructed_.clear();
    // Awake and OnEnable per component, lower execution order first, then hierarchy order.
    std::vector<std::pair<Component*, std::shared_ptr<ObjectLife>>> list;
    for (auto& r : roots) {
        if (!r) continue;
        r->VisitSubtree(false, [&](const SceneObject& g) {
            for (auto& c : g.components_)
                if (!c->awakened_) list.emplace_back(c.get(), c->life());
            return true;
        });
    }
    if (!executionOrder_.empty())
        SortByOrder(list,
                    [this](const auto& item) { return ExecutionOrder(item.first->GetType()); });
    for (auto& [c, life] : list) {
        if (!life->object || !c->sceneObject()->activeInHierarchy()) continue;
        Awaken(c);
        if (auto* b = dynamic_cast<Behaviour*>(c);
            b && b->enabled_ && IsAlive(b) && c->sceneObject()->activeInHierarchy())
            Enable(b);
    }
}

// --- the frame passes ----------------------------------------------------------------------

// On a line of its own, so how fast it runs does not hang on what the linker put before it.
template <int Callback>
[[gnu::aligned(64)]] void World::RunUpdateList() {
    if (callbackUsers_[Callback] == 0) return;
    constexpr auto bit = static_cast<std::uint8_t>(1u << Callback);
    SortUpdateList();
    updateList_.ExtendRuns();  // a pass inside a callback finds entries added since the sort
    iterating_++;
    // Entries a callback adds are not started yet, so none of them runs in this pass: it ends at
    // the size it began with. The behaviours sit in creation order (see GameBehaviour's store),
    // so the pass walks memory forwards; a run of one type is one call (see FrameCalls), and a
    // run of a type that does not override the callback is passed over whole. One guard for the
    // whole pass: after an exception, which is logged against its behaviour, the pass goes on
    // with the next entry. Runs are read by index and copied: a pass inside a callback may add
    // some.
    const std::size_t count = updateList_.size();
    std::size_t r = 0;
    std::size_t i = 0;
    for (;;) {
        try {
            for (; r < updateList_.runs.size(); ++r) {
                const detail::UpdateRun run = updateList_.runs[r];
                if (run.begin >= count) break;
                if (!(run.calls->overridden & bit)) continue;
                i = std::max<std::size_t>(i, run.begin);
                run.calls->calls[Callback](updateList_.entries, i,
                                           std::min<std::size_t>(run.end, count));
            }
            break;
        } catch (...) {
            // Null if the callback destroyed its own behaviour before throwing.
            detail::RunLogged([] { throw; }, "a callback", updateList_.behaviour(i));
            ++i;
        }
    }
    iterating_--;
    if (iterating_ == 0 && updateListDirty_) SortUpdateList();
}
template void World::RunUpdateList<0>();
template void World::RunUpdateList<1>();
template void World::RunUpdateList<2>();

void World::RefreshMayRun(GameBehaviour* b) {
    const std::uint32_t slot = b->book().updateSlot;
    if (slot < updateList_.size() && updateList_.behaviour(slot) == b)
        updateList_.SetRuns(slot, b->started_ && b->enableCalled_);
}

// --- destruction ---------------------------------------------------------------------------

void World::Destroy(Object* obj, float delay) {
    if (!IsAlive(obj)) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError(
            "Destroying the transform component is not permitted. Destroy the SceneObject instead.",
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
    if (auto* go = dynamic_cast<SceneObject*>(obj)) {
        DestroySceneObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError(
                "Destroying the transform component is not permitted. Destroy the SceneObject "
                "instead.",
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
            if (auto* go = dynamic_cast<SceneObject*>(obj))
                DestroySceneObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(obj))
                DestroyComponentNow(c);
            else
                AssetStore::Current().Free(obj);
        }
    }
}

void World::DestroySceneObjectNow(SceneObject* go) {
    // All OnDisable (children first), then all OnDestroy (parents first).
    std::vector<SceneObject*> pre;
    go->VisitSubtree(true, [&](const SceneObject& g) {
        pre.push_back(const_cast<SceneObject*>(&g));
        const_cast<SceneObject&>(g).life()->destroyRequested = true;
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
            if (auto* m = dynamic_cast<GameBehaviour*>(c.get())) {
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
    // Nothing of the game runs from here on: the tree leaves the update list and its routines
    // stop in one pass, then goes, children first.
    std::vector<const GameBehaviour*> owners;
    for (std::size_t i = pre.size(); i-- > 0;) {
        if (!lives[i]->object) continue;
        for (auto& c : pre[i]->components_)
            if (auto* m = dynamic_cast<GameBehaviour*>(c.get())) {
                RemoveFromUpdateList(m);
                if (m->book().routineCount > 0) owners.push_back(m);
            }
    }
    if (!owners.empty()) StopRoutinesOf(std::move(owners));
    for (std::size_t i = pre.size(); i-- > 0;)
        if (lives[i]->object)
            objects_.erase(pre[i]);  // deletes it, its components and (already gone) children
}

void World::DestroyComponentNow(Component* c) {
    SceneObject* go = c->sceneObject();
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enableCalled_) Disable(b);
    if (auto* m = dynamic_cast<GameBehaviour*>(c)) {
        if (m->awakened_ && IsAlive(m)) Guarded(m, [&] { m->OnDestroy(); });
        if (!IsAlive(m)) return;
        RemoveFromUpdateList(m);
        StopRoutinesOf(m);
    }
    if (!IsAlive(c)) return;
    std::erase_if(go->components_, [c](auto& p) { return p.get() == c; });
}

}  // namespace engine
