/*
 * Stands in for the level's interaction system: it records actor actions, virtual taps and
 * overlaps, and lock calls, and answers from what the test set. Locking has two separate sources,
 * a plain flag and a set of named holds, and both go through ChangeLock, which decides whether
 * listeners are told.
 */
#include "tests/kit/levels/interaction_lock.h"

#include "core/util/g_debug.h"

namespace testkit::levels {

void FakeLevelInteraction::PerformActorAction(IActor* actor, const std::string& actionId,
                                              const ActionInfoPtr& actionInfo) {
    // In record-only mode the call is noted without asking the actor. Otherwise a refused action
    // returns early and leaves no entry, so an entry means the action went ahead.
    if (!performActions) {
        calls.push_back("perform " + actor->Name() + " " + actionId);
        return;
    }
    if (!actor->CanPerformAction(actionId, actionInfo)) return;
    calls.push_back("perform " + actor->Name() + " " + actionId);
    actor->PerformAction(actionId, actionInfo);
}

int FakeLevelInteraction::Record(const std::string& trigger, IActor* target,
                                 std::vector<IActor*> candidates) {
    virtuals.push_back({trigger, target, std::move(candidates)});
    auto it = counts.find(target);
    // A target the test gave no count resolves to 0.
    return it == counts.end() ? 0 : it->second;
}
void FakeLevelInteraction::PerformVirtualTap(IActor* target, int& resolvedCount) {
    resolvedCount = Record("tap", target, {});
}
void FakeLevelInteraction::PerformVirtualTap(IActor* target,
                                             const std::vector<IActor*>& availableActors,
                                             int& resolvedCount) {
    resolvedCount = Record("tap", target, availableActors);
}
void FakeLevelInteraction::PerformVirtualOverlap(IActor* target, int& resolvedCount) {
    resolvedCount = Record("overlap", target, {});
}
void FakeLevelInteraction::PerformVirtualOverlap(IActor* target,
                                                 const std::vector<IActor*>& availableActors,
                                                 int& resolvedCount) {
    resolvedCount = Record("overlap", target, availableActors);
}

template <class F>
void FakeLevelInteraction::ChangeLock(F&& change) {
    // Compares the overall state around the change, so a change that leaves IsLocked() as it was
    // raises no event.
    const bool before = IsLocked();
    change();
    if (IsLocked() != before) onLockChanged_.Invoke(IsLocked());
}

void FakeLevelInteraction::Lock() {
    calls.push_back("lock");
    // A repeated plain lock is still recorded in `calls`, but only logs the refusal and changes
    // nothing.
    if (flag_) {
        Core::Util::GDebug::GDebug::Log(kLockRefusal);
        return;
    }
    ChangeLock([this] { flag_ = true; });
}
void FakeLevelInteraction::Unlock() {
    calls.push_back("unlock");
    if (!flag_) {
        Core::Util::GDebug::GDebug::Log(kUnlockRefusal);
        return;
    }
    ChangeLock([this] { flag_ = false; });
}
void FakeLevelInteraction::Lock(const std::string& sourceId) {
    calls.push_back("lock " + sourceId);
    ChangeLock([&] { holds_.insert(sourceId); });
}
void FakeLevelInteraction::Unlock(const std::string& sourceId) {
    calls.push_back("unlock " + sourceId);
    // One unlock clears the source however often it was locked, and an unknown source is no error.
    ChangeLock([&] { holds_.erase(sourceId); });
}

}  // namespace testkit::levels
