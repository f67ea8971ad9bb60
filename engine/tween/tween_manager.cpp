#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_set>

#include "engine/loop/world.h"

namespace engine {

namespace {
constexpr std::size_t kPrefetchAhead = 8;
}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {
    double now = world.clock().realTime;
    for (double& t : lastRealTime_) t = now;
    hooks_.push_back(world.AddPhaseHook(
        FramePhase::Tweens, [this] { Update(UpdateType::Normal, world_.clock().deltaTime, 0); }));
    hooks_.push_back(world.AddPhaseHook(
        FramePhase::Animation, [this] { Update(UpdateType::Late, world_.clock().deltaTime, 0); },
        1000));
    hooks_.push_back(world.AddPhaseHook(
        FramePhase::Physics,
        [this] {
            auto& c = world_.clock();
            Update(UpdateType::Fixed, c.fixedDeltaTime, c.fixedDeltaTime);
        },
        -1000));
}

TweenManager::~TweenManager() {
    // Handles may outlive the world: a tween keeps its position, not a slot of a gone list.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (!records_[i].step) continue;
        tweens_[i]->position_ = records_[i].position;
        tweens_[i]->recordSlot_ = Tween::kNoRecord;
    }
}

std::vector<TweenPtr> TweenManager::tweens() const {
    return tweens_;
}

template <class Keep>
std::size_t TweenManager::KeepWhere(Keep&& keep) {
    std::size_t kept = 0;
    std::size_t firstMoved = tweens_.size();
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (!keep(i)) {
            firstMoved = std::min(firstMoved, kept);
            continue;
        }
        if (kept != i) {
            tweens_[kept] = std::move(tweens_[i]);
            records_[kept] = records_[i];
        }
        ++kept;
    }
    tweens_.resize(kept);
    records_.resize(kept);
    return firstMoved;
}

void TweenManager::DropRecord(Tween& t) {
    if (t.recordSlot_ == Tween::kNoRecord) return;
    assert(t.recordSlot_ < tweens_.size() && tweens_[t.recordSlot_].get() == &t);
    TweenRecord& r = records_[t.recordSlot_];
    t.position_ = r.position;
    r.step = nullptr;
    t.recordSlot_ = Tween::kNoRecord;
}

void TweenManager::Reindex(std::size_t from) {
    for (std::size_t i = from; i < tweens_.size(); ++i)
        if (records_[i].step) tweens_[i]->recordSlot_ = static_cast<std::uint32_t>(i);
}

void TweenManager::MaybeAttach(std::size_t i, Tween& t, UpdateType type) {
    // Only a state the compact step would take again next time: playing inside a loop, with no
    // callback that fires there and the default evaluation.
    if (!t.attachRecord_ || t.recordSlot_ != Tween::kNoRecord || !t.active_ || !t.isPlaying_ ||
        !t.plainWrite_ || !t.playedOnce_ || !t.delayComplete_ || t.isComplete_ || t.onUpdate ||
        t.ease_ == Ease::INTERNAL_Custom || t.updateType_ != type || !(t.position_ < t.duration_) ||
        i >= tweens_.size() || tweens_[i].get() != &t || i >= Tween::kNoRecord)
        return;
    TweenRecord& r = records_[i];
    r.position = t.position_;
    r.duration = t.duration_;
    r.speed = t.timeScale_;
    r.ease = static_cast<std::uint8_t>(t.ease_);
    r.inverse = t.loopType_ == LoopType::Yoyo && t.completedLoops_ % 2 != 0;
    r.independent = t.isIndependentUpdate_;
    r.updateType = static_cast<std::uint8_t>(t.updateType_);
    t.attachRecord_(t, r);  // last: the step it picks reads the fields above
    t.recordSlot_ = static_cast<std::uint32_t>(i);
}

TweenManager* TweenManager::TryCurrent() {
    World* w = World::TryCurrent();
    return w ? w->TryGetSystem<TweenManager>() : nullptr;
}

TweenManager& TweenManager::Current() {
    return World::Current().GetSystem<TweenManager>();
}

void TweenManager::Add(const TweenPtr& t) {
    t->manager_ = this;
    t->order_ = ++nextOrder_;
    NoteUpdateType(t->updateType_);
    tweens_.push_back(t);
    records_.emplace_back();
}

void TweenManager::Remove(const TweenPtr& t) {
    DropRecord(*t);
    t->despawnMarked_ = false;
    Reindex(KeepWhere([&](std::size_t i) { return tweens_[i] != t; }));
    // A running pass may now miss a tween as the list shifts: count every type as present.
    maybeTypes_ = notedTypes_ = ~0u;
}

float TweenManager::RealDelta(UpdateType type) {
    auto i = static_cast<std::size_t>(type);
    double now = world_.clock().realTime;
    float d = static_cast<float>(now - lastRealTime_[i]);
    lastRealTime_[i] = now;
    return d;
}

// Moves the timeline and writes the value as MoveTimeline and ApplyTween would for a step inside
// one loop that fires nothing. Inline in the pass: it runs for most tweens of most frames.
[[gnu::always_inline]] inline bool TweenManager::StepPlain(Tween& t, float toPosition) {
    t.position_ = toPosition;
    int loops = t.completedLoops_;
    // Inside a loop (0 < position < duration): a yoyo runs backwards on odd loops.
    bool inverse = t.loopType_ == LoopType::Yoyo && loops % 2 != 0;
    float f = t.EaseAt(inverse ? t.duration_ - toPosition : toPosition, t.duration_);
    if (!safeMode) {
        t.plainWrite_(t, f, loops);
        return false;
    }
    try {
        t.plainWrite_(t, f, loops);
    } catch (const std::exception& e) {
        t.ReportSafeModeError("writing the value", &e);
        return true;
    }
    return false;
}

// On a line of its own, so how fast it runs does not hang on what the linker put before it.
[[gnu::aligned(64)]] void TweenManager::Update(UpdateType type, float deltaTime,
                                               float unscaledDeltaTime) {
    // Real time since this update type last ran; manual updates bring their own.
    if (type == UpdateType::Normal || type == UpdateType::Late) unscaledDeltaTime = RealDelta(type);
    if (type == UpdateType::Fixed && world_.clock().timeScale <= 0) return;
    bool ownPass = type == UpdateType::Late || type == UpdateType::Fixed;
    if (ownPass && !(maybeTypes_ & TypeBit(type))) return;
    // The normal pass sees every tween, so it counts the types again; tweens added or changed
    // meanwhile note their own.
    unsigned seen = 0;
    if (type == UpdateType::Normal) notedTypes_ = 0;
    ++updating_;
    // Only the outermost pass despawns what it finished; a nested one leaves them to a later pass.
    bool outermost = updating_ == 1;
    bool anyFinished = false;
    auto finish = [&](Tween* t) {
        if (!outermost) return;
        t->despawnMarked_ = true;
        anyFinished = true;
    };
    {
        // A callback that throws outside safe mode leaves the pass: the count still comes down,
        // or every later Kill would wait for the end of a pass that never comes.
        struct Leave {
            int& n;
            ~Leave() { --n; }
        } leave{updating_};
        std::size_t count = tweens_.size();
        const float scaledStep = deltaTime * timeScale;
        const float unscaledStep = unscaledDeltaTime * unscaledTimeScale;
        TweenRecordPass pass{scaledStep, unscaledStep, type, 0, &tweens_};
        for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
            // A record is the whole step of most tweens in most frames, read from this entry:
            // a run of records of one setter type is stepped in one call.
            if (const TweenRecord& r = records_[i]; r.step) {
                const std::size_t from = i;
                try {
                    r.step(records_, i, count, pass);
                } catch (const std::exception& e) {
                    if (!safeMode) throw;
                    Tween* failed = tweens_[i].get();
                    DropRecord(*failed);
                    failed->ReportSafeModeError("writing the value", &e);
                    failed->active_ = false;
                    finish(failed);
                    continue;
                }
                if (i != from) {
                    --i;  // the loop's step brings it to the first the run did not take
                    continue;
                }
                // The first of its run leaves its loop: the tween's own step from here.
                DropRecord(*tweens_[i]);
            } else if (i + kPrefetchAhead < count && i + kPrefetchAhead < tweens_.size() &&
                       !records_[i + kPrefetchAhead].step) {
                // A tween stepped by itself sits elsewhere in memory: ask for the lines a step
                // reads of one a few ahead (the timeline's fields and callback slots first, a
                // tweener's setter and values after the base).
                const char* ahead =
                    reinterpret_cast<const char*>(tweens_[i + kPrefetchAhead].get());
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
                __builtin_prefetch(ahead + sizeof(Tween));
            }
            // Held by the list: despawns wait for the pass to end.
            Tween* t = tweens_[i].get();
            seen |= TypeBit(t->updateType_);
            if (!t->active_) {
                finish(t);
                continue;
            }
            if (t->updateType_ != type || !t->isPlaying_) continue;
            t->creationLocked_ = true;
            float dt = (t->isIndependentUpdate_ ? unscaledDeltaTime * unscaledTimeScale
                                                : deltaTime * timeScale) *
                       t->timeScale_;
            if (std::fabs(dt) < 1e-6f) continue;
            // Most steps of a plain tweener stay inside one loop with no callback due (after its
            // first step, OnStart and OnPlay are behind it; only OnUpdate fires inside a loop):
            // the compact step. Resting exactly on a loop's end (shown as D) is the next loop's 0.
            if (t->plainWrite_ && t->playedOnce_ && t->delayComplete_ && !t->isComplete_ &&
                !t->onUpdate) {
                float to = (t->position_ >= t->duration_ ? 0 : t->position_) + dt;
                if (to > 0 && to < t->duration_) {
                    if (StepPlain(*t, to)) {
                        t->active_ = false;
                        finish(t);
                        continue;
                    }
                    MaybeAttach(i, *t, type);
                    continue;
                }
            }
            if (!t->delayComplete_) {
                t->elapsedDelay_ += dt;
                if (t->elapsedDelay_ <= t->delay_) continue;
                dt = t->elapsedDelay_ - t->delay_;
                t->elapsedDelay_ = t->delay_;
                t->delayComplete_ = true;
                if (t->playedOnce_) t->Fire(t->onPlay);
            }
            if (!t->startupDone_ && !t->Startup()) {
                t->active_ = false;
                finish(t);
                continue;
            }
            // Resting exactly on a loop's end (shown as D) is the next loop's 0.
            float toPosition = !t->isComplete_ && t->position_ >= t->duration_ ? 0 : t->position_;
            int toLoops = t->completedLoops_;
            if (t->duration_ <= 0) {
                toPosition = 0;
                toLoops = t->loops_ == -1 ? toLoops + 1 : t->loops_;
            } else {
                toPosition += dt;
                while (toPosition >= t->duration_ && (t->loops_ == -1 || toLoops < t->loops_)) {
                    toPosition -= t->duration_;
                    ++toLoops;
                }
                if (t->loops_ != -1 && toLoops >= t->loops_) toPosition = t->duration_;
            }
            if (t->MoveTimeline(toPosition, toLoops, UpdateMode::Update)) {
                t->active_ = false;
                finish(t);
                continue;
            }
            MaybeAttach(i, *t, type);
        }
        seen |= pass.seen;
    }
    if (type == UpdateType::Normal) maybeTypes_ = seen | notedTypes_;
    if (outermost && anyFinished) DespawnMarked();
}

void TweenManager::DespawnMarked() {
    // Off the list in one sweep, then retired in list order (the order the pass finished them):
    // many ending in one frame stays linear.
    std::vector<TweenPtr> doomed;
    Reindex(KeepWhere([&](std::size_t i) {
        // A tween with a record was not finished: its mark is never set.
        if (records_[i].step || !tweens_[i]->despawnMarked_) return true;
        tweens_[i]->despawnMarked_ = false;
        doomed.push_back(std::move(tweens_[i]));
        return false;
    }));
    std::size_t next = 0;
    try {
        for (; next < doomed.size(); ++next) Retire(*doomed[next]);
    } catch (...) {
        // A callback threw outside safe mode: the rest wait for the next pass, as if never swept.
        auto back = doomed.begin() + static_cast<std::ptrdiff_t>(next) + 1;
        records_.insert(records_.begin(), static_cast<std::size_t>(doomed.end() - back),
                        TweenRecord());
        tweens_.insert(tweens_.begin(), std::make_move_iterator(back),
                       std::make_move_iterator(doomed.end()));
        Reindex(0);
        throw;
    }
}

int TweenManager::KillMatching(const std::function<bool(const Tween&)>& pred, bool complete) {
    std::vector<TweenPtr> snapshot = tweens();
    // Killed with nothing called on the way: taken off the list in one sweep before any code
    // runs that could see the list, so every callback sees it as one-by-one kills leave it.
    std::unordered_set<const Tween*> silent;
    auto sweep = [&] {
        if (silent.empty()) return;
        Reindex(KeepWhere([&](std::size_t i) { return !silent.count(tweens_[i].get()); }));
        silent.clear();
    };
    // True when retiring the tween calls no code: no OnKill on it or on any tween inside it.
    std::function<bool(Tween&)> retiresSilently = [&](Tween& x) {
        if (x.onKill) return false;
        bool quiet = true;
        x.ForEachChild([&](Tween& child) { quiet = quiet && retiresSilently(child); });
        return quiet;
    };
    int n = 0;
    for (auto& t : snapshot) {
        if (!t->active_ || (pred && !pred(*t))) continue;
        ++n;
        // A kill inside a pass only marks the tween (the pass despawns it); completing one runs
        // its setter and callbacks.
        bool quiet = !updating() && t->manager_ == this && !t->sequenceParent_ &&
                     (!complete || t->loops_ == -1) && retiresSilently(*t);
        if (!quiet) {
            sweep();
            t->Kill(complete);
            continue;
        }
        DropRecord(*t);
        std::function<void(Tween&)> retire = [&](Tween& x) {
            x.active_ = false;
            x.isPlaying_ = false;
            x.ForEachChild(retire);
        };
        retire(*t);
        silent.insert(t.get());
    }
    sweep();
    return n;
}

void TweenManager::Kill(Tween& t) {
    if (t.sequenceParent_) return;
    DropRecord(t);
    bool wasActive = t.active_;
    t.active_ = false;
    if (!wasActive && !updating()) return;
    if (!updating()) Despawn(t);
}

void TweenManager::Despawn(Tween& t) {
    DropRecord(t);
    auto it = std::find_if(tweens_.begin(), tweens_.end(),
                           [&](const TweenPtr& e) { return e.get() == &t; });
    if (it == tweens_.end()) return;
    TweenPtr keep = std::move(*it);
    auto at = it - tweens_.begin();
    tweens_.erase(it);
    records_.erase(records_.begin() + at);
    Reindex(static_cast<std::size_t>(at));
    Retire(*keep);
}

void TweenManager::Retire(Tween& t) {
    t.active_ = false;
    t.isPlaying_ = false;
    t.Fire(t.onKill);
    std::function<void(Tween&)> killChildren = [&](Tween& parent) {
        parent.ForEachChild([&](Tween& child) {
            child.active_ = false;
            child.isPlaying_ = false;
            child.Fire(child.onKill);
            killChildren(child);
        });
    };
    killChildren(t);
}

}  // namespace engine
