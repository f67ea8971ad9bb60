// The world as a whole: making and ending it, the frame loop, phase hooks, the update list and
// execution order. Scenes, lifecycle, and routines and invokes have files of their own.
#include "engine/loop/world.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/app/quality_settings.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/audio/audio_middleware.h"
#include "engine/log/log.h"
#include "engine/loop/world_callbacks.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::Guarded;

namespace {
World* g_current = nullptr;
}  // namespace

World::World(WorldSettings settings) : settings_(std::move(settings)) {
    previous_ = g_current;
    g_current = this;
    detail::g_currentClock = &clock_;
    detail::g_routineNotes = &routineNotes_;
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
    RunPhase(FramePhase::End);
    for (auto& list : hooks_) list.reset();
    // Newest first, each still reachable while older ones are destroyed: a system's destructor
    // may use another (a service the container releases may reach the update service). One
    // asked for again while it goes is made anew and destroyed in a later pass.
    while (!systemOrder_.empty()) {
        std::shared_ptr<void> doomed = std::move(systemOrder_.back());
        systemOrder_.pop_back();
        std::erase_if(systems_, [&](const auto& entry) { return entry.second == doomed; });
        doomed.reset();
    }
    PlayerPrefs::SetStore(nullptr);
    prefs_.reset();
    g_current = previous_;
    detail::g_currentClock = previous_ ? &previous_->clock_ : nullptr;
    detail::g_routineNotes = previous_ ? &previous_->routineNotes_ : &detail::NoWorldNotes();
}

World& World::Current() {
    if (!g_current) throw std::logic_error("No engine world exists");
    return *g_current;
}
World* World::TryCurrent() {
    return g_current;
}

void World::Shutdown() {
    if (shutDown_) return;
    // Nothing plays once shutdown has begun, quit callbacks and destruction included.
    AudioMiddleware::SetAppIsShuttingDown(true);
    ForEachBehaviour([](GameBehaviour* b) { Guarded(b, [&] { b->OnApplicationQuit(); }); });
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
    c.smoothDeltaTime =
        c.frameCount == 1 ? c.deltaTime : c.smoothDeltaTime * 0.8f + c.deltaTime * 0.2f;

    ProcessSceneOperations();
    RunPhase(FramePhase::Input);
    RunPendingStarts();
    RunFixedSteps();

    RunUpdateList<1>();
    RunPendingStarts();  // components made during Update start before LateUpdate
    ResumeRoutines(WaitKind::None);
    RunInvokes();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Navigation);
    RunPhase(FramePhase::Animation);
    RunPendingStarts();
    RunUpdateList<2>();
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

Subscription World::AddPhaseHook(FramePhase phase, std::function<void()> fn, int order) {
    int id = nextHookId_++;
    auto& list = hooks_[static_cast<std::size_t>(phase)];
    // Copy on write: a run in progress keeps the list it started with.
    auto next = list ? std::make_shared<std::vector<PhaseHook>>(*list)
                     : std::make_shared<std::vector<PhaseHook>>();
    auto at = std::upper_bound(next->begin(), next->end(), order,
                               [](int o, const PhaseHook& h) { return o < h.order; });
    next->insert(at, {id, order, std::move(fn)});
    list = std::move(next);
    return Subscription([this, id, life = std::weak_ptr<char>(hookLife_)] {
        if (!life.expired()) RemovePhaseHook(id);
    });
}

void World::RemovePhaseHook(int id) {
    for (auto& list : hooks_) {
        if (!list) continue;
        auto has = [id](const PhaseHook& h) { return h.id == id; };
        if (std::none_of(list->begin(), list->end(), has)) continue;
        auto next = std::make_shared<std::vector<PhaseHook>>(*list);
        std::erase_if(*next, has);
        list = std::move(next);
    }
}

void World::RunPhase(FramePhase phase) {
    // The hooks present when the phase began, whatever they add or remove meanwhile.
    std::shared_ptr<const std::vector<PhaseHook>> run = hooks_[static_cast<std::size_t>(phase)];
    if (!run) return;
    for (auto& h : *run) Guarded(nullptr, h.fn);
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
        RunUpdateList<0>();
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
        if (auto* b = updateList_.behaviour(i); b && b->awakened_) fn(b);
    iterating_--;
}

void World::SortUpdateList() {
    if (iterating_ > 0 || !updateListDirty_) return;
    // Entries past the last sort were added since; the ones before it are still in order once
    // the removed ones are gone. A list that only grew in order is checked, not sorted.
    auto& list = updateList_;
    std::size_t sorted = 0;
    std::size_t firstMoved = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list.behaviour(i)) {
            firstMoved = std::min(firstMoved, kept);
            continue;
        }
        if (i < updateListSorted_) ++sorted;
        if (kept != i) {
            list.entries[kept] = list.entries[i];
            list.keys[kept] = list.keys[i];
        }
        ++kept;
    }
    list.entries.resize(kept);
    list.keys.resize(kept);
    const auto mid = list.keys.begin() + static_cast<std::ptrdiff_t>(sorted);
    if (!std::is_sorted(mid, list.keys.end()) ||
        (sorted > 0 && sorted < kept && *mid < *(mid - 1))) {
        // Out of order: sorted and merged with each key's entry beside it.
        using Both = std::pair<detail::UpdateKey, UpdateEntry>;
        std::vector<Both> both;
        both.reserve(kept);
        for (std::size_t i = 0; i < kept; ++i) both.emplace_back(list.keys[i], list.entries[i]);
        auto before = [](const Both& x, const Both& y) { return x.first < y.first; };
        auto begin = both.begin();
        auto bothMid = begin + static_cast<std::ptrdiff_t>(sorted);
        if (!std::is_sorted(bothMid, both.end(), before)) {
            std::sort(bothMid, both.end(), before);
            firstMoved = std::min(firstMoved, sorted);
        }
        if (bothMid != begin && bothMid != both.end() && before(*bothMid, *(bothMid - 1))) {
            firstMoved = std::min(firstMoved,
                                  static_cast<std::size_t>(
                                      std::upper_bound(begin, bothMid, *bothMid, before) - begin));
            std::inplace_merge(begin, bothMid, both.end(), before);
        }
        for (std::size_t i = 0; i < kept; ++i) {
            list.keys[i] = both[i].first;
            list.entries[i] = both[i].second;
        }
    }
    for (std::size_t i = firstMoved; i < list.size(); ++i)
        list.behaviour(i)->book().updateSlot = static_cast<std::uint32_t>(i);
    list.CutRuns(firstMoved);
    list.ExtendRuns();
    updateListSorted_ = list.size();
    updateListDirty_ = false;
}

void World::RemoveFromUpdateList(GameBehaviour* b) {
    // The entry's calls stay until the next sort, so the runs still hold.
    auto drop = [this](std::size_t i) {
        for (int k = 0; k < 3; ++k)
            if (updateList_.callbacks(i) & (1 << k)) callbackUsers_[k]--;
        updateList_.entries[i] = UpdateEntry{};
    };
    ComponentLife& book = b->book();
    if (book.updateSlot < updateList_.size() && updateList_.behaviour(book.updateSlot) == b) {
        drop(book.updateSlot);
    } else {
        for (std::size_t i = 0; i < updateList_.size(); ++i)
            if (updateList_.behaviour(i) == b) drop(i);
    }
    book.updateSlot = ComponentLife::kNoUpdateSlot;
    updateListDirty_ = true;
}

void World::SetExecutionOrder(const TypeInfo& type, int order) {
    executionOrder_[&type] = order;
    // Every listed behaviour reads its order again, and the whole list is sorted at the next pass.
    for (std::size_t i = 0; i < updateList_.size(); ++i)
        if (auto* b = updateList_.behaviour(i))
            updateList_.keys[i].order = ExecutionOrder(b->GetType());
    updateListSorted_ = 0;
    updateListDirty_ = true;
}

int World::ExecutionOrder(const TypeInfo& type) const {
    if (executionOrder_.empty()) return 0;
    for (const TypeInfo* t = &type; t; t = t->base) {
        auto it = executionOrder_.find(t);
        if (it != executionOrder_.end()) return it->second;
    }
    return 0;
}

}  // namespace engine
