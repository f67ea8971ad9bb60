#pragma once
// The active tweens of one world and the order they are stepped in. Internal to the tween
// library: game code uses the static entry points of Tween.
#include <functional>
#include <memory>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/tween/tween.h"

namespace engine {

class World;

class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();

    // The current world's manager, made (with its frame hooks) on first use.
    static TweenManager& Current();
    static TweenManager* TryCurrent();

    void Add(const TweenPtr& t);
    // Takes a tween off the active list without killing it (it joined a sequence).
    void Remove(const TweenPtr& t);
    // Steps the playing tweens of `type`; tweens made during the step wait for the next one.
    void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);
    // Kills now, or marks and leaves the despawn to the running step.
    void Kill(Tween& t);
    // Calls `fn` on each top-level active tween that matches; returns the count.
    template <class Pred, class Fn>
    int ForEachMatching(Pred&& pred, Fn&& fn) {
        std::vector<TweenPtr> snapshot = tweens();
        int n = 0;
        for (auto& t : snapshot)
            if (t->active_ && pred(*t)) {
                fn(*t);
                ++n;
            }
        return n;
    }
    // Kills every top-level active tween that matches (null: all) in list order, as Kill one by
    // one would; returns the count. Tweens with nothing to call as they go leave the list
    // together, so killing many stays linear.
    int KillMatching(const std::function<bool(const Tween&)>& pred, bool complete);
    int KillAll(bool complete) { return KillMatching(nullptr, complete); }
    // The active list in order, copied.
    std::vector<TweenPtr> tweens() const;
    template <class Fn>
    void ForEachListed(Fn&& fn) const {
        for (const auto& t : tweens_) fn(*t);
    }
    // The record of a tween that has one.
    const TweenRecord& RecordOf(const Tween& t) const { return records_[t.recordSlot_]; }
    // Takes a tween off its record, its position back in the tween.
    void DropRecord(Tween& t);
    // A tween of this manager is now stepped by `type`.
    void NoteUpdateType(UpdateType type) {
        maybeTypes_ |= TypeBit(type);
        notedTypes_ |= TypeBit(type);
    }
    bool updating() const { return updating_ > 0; }

    bool initialized = false;
    bool safeMode = true;
    LogBehaviour logBehaviour = LogBehaviour::ErrorsOnly;
    float timeScale = 1;
    float unscaledTimeScale = 1;
    TweenDefaults defaults;

private:
    // The compact step of a plain tweener moving inside a loop; true when it must be killed.
    bool StepPlain(Tween& t, float toPosition);
    void Despawn(Tween& t);
    void DespawnMarked();
    // Off the list already: inactive, OnKill, then the same for its children.
    void Retire(Tween& t);
    void Purge();
    float RealDelta(UpdateType type);
    static unsigned TypeBit(UpdateType type) { return 1u << static_cast<unsigned>(type); }

    // Gives the tween at `i` a record when its next steps can use one.
    void MaybeAttach(std::size_t i, Tween& t, UpdateType type);
    // Points the tweens with a record at their entries again, from `from` on.
    void Reindex(std::size_t from);

    // Keeps the tweens (with their records) for which keep(i) holds, in order; returns the
    // first slot that moved.
    template <class Keep>
    std::size_t KeepWhere(Keep&& keep);

    World& world_;
    // One slot per active top-level tween, in stepping order: the tween, and its record while it
    // has one. A plain tweener inside a loop is stepped from its record alone, so the pass over
    // many walks the records and the values they write.
    std::vector<TweenPtr> tweens_;
    std::vector<TweenRecord> records_;
    int updating_ = 0;
    std::uint64_t nextOrder_ = 0;
    double lastRealTime_[4] = {0, 0, 0, 0};
    // The update types some tween may have: late and fixed passes with none are skipped. Each
    // normal pass counts the types again.
    unsigned maybeTypes_ = 0;
    unsigned notedTypes_ = 0;          // noted since the normal pass began
    std::vector<Subscription> hooks_;  // end with the system
};

}  // namespace engine
