#pragma once
// One of the level's systems: hands every registered actor a priority from the moving or the
// stationary range, never one another actor holds. The party leader is served first: when a new
// leader takes a slot, the previous one gives its slot up and takes a new one.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "levels/contracts/i_actors_priority_system.h"
#include "levels/environment/actors_priority_config.h"

namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Game::Levels::Internal::Systems::PrioritySystem {

class ActorsPrioritySystem : public QXVCore::Harrowfen::Components::ComponentBase,
                             public IActorsPrioritySystem {
    ENGINE_OBJECT(ActorsPrioritySystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    static constexpr int DEFAULT_PRIORITY = 99;

    struct ActorState {
        std::string Name;
        int Priority = DEFAULT_PRIORITY;
        bool IsMoving = false;
        // Whether Priority is a value of a range this state holds, not the default.
        bool HoldsSlot = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void AddOnActorPrioritySetEvent(OnActorPrioritySet handler) override {
        onActorPrioritySet_.Add(std::move(handler));
    }
    void RemoveOnActorPrioritySetEvent(const OnActorPrioritySet& handler) override {
        onActorPrioritySet_.Remove(handler);
    }
    // A name registered again gives up its old slot first.
    void Register(const std::string& actorName) override;
    void Unregister(const std::string& actorName) override;
    void UpdateActorState(const std::string& actorName, bool isMoving) override;
    // After it nothing is registered and calls do nothing.
    void Dispose() override;

    // Null for a name not registered.
    const ActorState* FindActorState(const std::string& actorName) const;
    void SetConfig(ActorsPriorityConfig* config);
    void SetCharacterPartySystem(
        std::shared_ptr<
            ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>
            party) {
        _characterPartySystem = std::move(party);
    }

private:
    using Range = ActorsPriorityConfig::Range;

    const Range& RangeFor(const ActorState& state) const;
    static bool Contains(const Range& range, int value) {
        return value >= range.Start() && value <= range.End();
    }
    void SetActorPriority(ActorState& state);
    void TakeSlot(ActorState& state);
    void OnPartyLeaderChanged(const std::string& leaderName);

    std::shared_ptr<
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>
        _characterPartySystem;
    engine::Ref<ActorsPriorityConfig> _config;
    std::optional<std::map<std::string, ActorState>> _actorStateMap{std::in_place};
    std::set<int> _usedPriorityValues;
    std::optional<std::string> _partyLeader;
    Quillmoth::Core::DelegateList<const std::string&, int, bool> onActorPrioritySet_;
    engine::Subscription leaderSubscription_;
};

}  // namespace Game::Levels::Internal::Systems::PrioritySystem
