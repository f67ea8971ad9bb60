#pragma once
// The level system that decides what a trigger on an actor does: it keeps the actors registered
// with the level and turns a trigger on an owner actor into running result processors.
#include <optional>
#include <vector>

#include "core/services/system.h"
#include "engine/math/vector2.h"

namespace Game::Interaction::Actors {
class IActor;
}

namespace Game::Interaction::Affordances {

class ITrigger;

// What a context keeps of the touch that caused it: its id and current position. Callers pass
// the touch service's record itself (any record with TouchId() and CurrentPos()), or nothing for
// overlaps and virtual triggers.
class TouchSnapshot {
public:
    TouchSnapshot(int touchId, engine::Vector2 currentPos)
        : touchId_(touchId), currentPos_(currentPos) {}
    template <class TTouch>
    explicit TouchSnapshot(const TTouch& touch)
        : touchId_(touch.TouchId()), currentPos_(touch.CurrentPos()) {}

    int TouchId() const { return touchId_; }
    engine::Vector2 CurrentPos() const { return currentPos_; }

private:
    int touchId_;
    engine::Vector2 currentPos_;
};

class IAffordanceResolverSystem : public Core::Systems::Interfaces::ISystem {
public:
    using IActor = Actors::IActor;

    virtual void RegisterActors(const std::vector<IActor*>& actors) = 0;
    virtual void UnregisterActors(const std::vector<IActor*>& actors) = 0;
    // A repeated or missing actor is a warning; the set is unchanged.
    virtual void RegisterActor(IActor* actor) = 0;
    virtual void UnregisterActor(IActor* actor) = 0;
    // The registered actors are the candidates. `resolvedCount` is the number of result
    // processors the call started.
    virtual void Resolve(const TouchSnapshot* touch, const ITrigger* trigger,
                         IActor* affordanceOwner, int& resolvedCount) = 0;
    virtual void Resolve(const TouchSnapshot* touch, const ITrigger* trigger,
                         IActor* affordanceOwner, const std::vector<IActor*>& availableActors,
                         int& resolvedCount) = 0;

    // The same, from the touch service's record (null for none).
    template <class TTouch>
    void Resolve(const TTouch* touch, const ITrigger* trigger, IActor* affordanceOwner,
                 int& resolvedCount) {
        auto snapshot = Snapshot(touch);
        Resolve(snapshot ? &*snapshot : nullptr, trigger, affordanceOwner, resolvedCount);
    }
    template <class TTouch>
    void Resolve(const TTouch* touch, const ITrigger* trigger, IActor* affordanceOwner,
                 const std::vector<IActor*>& availableActors, int& resolvedCount) {
        auto snapshot = Snapshot(touch);
        Resolve(snapshot ? &*snapshot : nullptr, trigger, affordanceOwner, availableActors,
                resolvedCount);
    }

private:
    template <class TTouch>
    static std::optional<TouchSnapshot> Snapshot(const TTouch* touch) {
        if (!touch) return std::nullopt;
        return TouchSnapshot(*touch);
    }
};

}  // namespace Game::Interaction::Affordances
