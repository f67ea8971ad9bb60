#pragma once
// The level interaction system as activities and performers see it: its lock kept exactly as
// the level's system keeps it (one bare flag, which logs a repeated lock or unlock with the
// system's own refusal texts, and named holds counted once per source; OnLockChanged on every
// change of IsLocked), unlocked from the start; actor actions performed when the actor can,
// and virtual taps and overlaps recorded with a resolved count per target.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "interaction/levels/i_level_interaction_system.h"

namespace testkit::levels {

class FakeLevelInteraction
    : public Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem {
public:
    using ILockable::Lock;
    using ILockable::Unlock;
    using ILockableWithSource::Lock;
    using ILockableWithSource::Unlock;

    // The level's system logs these (as plain log lines) for a refused bare Lock or Unlock.
    static constexpr const char* kLockRefusal =
        "[LevelInteractionSystem::Lock] AAttempting to lock when not unlocked";
    static constexpr const char* kUnlockRefusal =
        "[LevelInteractionSystem::Unlock] Attempting to unlock when not locked";

    struct Virtual {
        std::string trigger;  // "tap" or "overlap"
        IActor* target;
        std::vector<IActor*> candidates;  // empty for the forms without a list
    };
    std::vector<Virtual> virtuals;
    std::map<const IActor*, int> counts;  // resolved count per target; 0 when absent
    // In call order: "lock", "unlock", "lock <source>", "unlock <source>", refused ones too,
    // and "perform <actor> <action>" for each action performed.
    std::vector<std::string> calls;
    // When false, PerformActorAction only records.
    bool performActions = true;

    // The virtual triggers of one kind ("tap" or "overlap"), in call order.
    std::vector<Virtual> VirtualsOf(const std::string& trigger) const {
        std::vector<Virtual> found;
        for (const auto& v : virtuals)
            if (v.trigger == trigger) found.push_back(v);
        return found;
    }
    // The flag's state and the sources that hold now, in name order.
    bool IsFlagLocked() const { return flag_; }
    const std::set<std::string>& Holds() const { return holds_; }

    void PerformActorAction(IActor* actor, const std::string& actionId,
                            const ActionInfoPtr& actionInfo) override;
    void PerformVirtualTap(IActor* target, int& resolvedCount) override;
    void PerformVirtualTap(IActor* target, const std::vector<IActor*>& availableActors,
                           int& resolvedCount) override;
    void PerformVirtualOverlap(IActor* target, int& resolvedCount) override;
    void PerformVirtualOverlap(IActor* target, const std::vector<IActor*>& availableActors,
                               int& resolvedCount) override;
    void AddOnLockChanged(LevelInteractionLockChangeDelegate handler) override {
        onLockChanged_.Add(std::move(handler));
    }
    void RemoveOnLockChanged(const LevelInteractionLockChangeDelegate& handler) override {
        onLockChanged_.Remove(handler);
    }
    bool IsLocked() const override { return flag_ || !holds_.empty(); }
    void Lock() override;
    void Unlock() override;
    void Lock(const std::string& sourceId) override;
    void Unlock(const std::string& sourceId) override;
    void Dispose() override {}

private:
    int Record(const std::string& trigger, IActor* target, std::vector<IActor*> candidates);
    template <class F>
    void ChangeLock(F&& change);

    bool flag_ = false;
    std::set<std::string> holds_;
    Quillmoth::Core::DelegateList<bool> onLockChanged_;
};

}  // namespace testkit::levels
