/*
 * Gives each registered actor the lowest free number in the range that fits its movement state and
 * announces it through an event. Registering, a change of movement and a change of leader can all
 * lead to SetActorPriority, which claims a number, while TakeSlot puts one back. The used numbers
 * live in one set shared by both ranges, so a state must go through TakeSlot before it is erased
 * or given a new number, or the old one stays blocked.
 */
#include "levels/environment/actors_priority_system.h"

#include <fmt/format.h>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/core/errors.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "levels/contracts/i_character_party_system.h"

namespace Game::Levels::Internal::Systems::PrioritySystem {

using Core::Util::GDebug::GDebug;

using LeaderSet = Characters::Interfaces::ICharacterPartySystem::OnPartyLeaderSetDelegate;

void ActorsPrioritySystem::OnEnable() {
    using Characters::Interfaces::ICharacterPartySystem;
    if (_characterPartySystem)
        leaderSubscription_ = engine::Subscribe(
            _characterPartySystem, &ICharacterPartySystem::AddOnPartyLeaderSetEvent,
            &ICharacterPartySystem::RemoveOnPartyLeaderSetEvent,
            LeaderSet(this, &ActorsPrioritySystem::OnPartyLeaderChanged));
}

void ActorsPrioritySystem::OnDisable() {
    leaderSubscription_.Reset();
}

void ActorsPrioritySystem::Register(const std::string& actorName) {
    if (!_actorStateMap) return;
    auto found = _actorStateMap->find(actorName);
    if (found != _actorStateMap->end()) {
        TakeSlot(found->second);
        _actorStateMap->erase(found);
    }
    // A new state starts as not moving, so its first number comes from the stationary range.
    auto& state = _actorStateMap->emplace(actorName, ActorState{actorName}).first->second;
    SetActorPriority(state);
}

void ActorsPrioritySystem::Unregister(const std::string& actorName) {
    if (!_actorStateMap) return;
    auto found = _actorStateMap->find(actorName);
    if (found == _actorStateMap->end()) return;
    TakeSlot(found->second);
    if (_partyLeader == actorName) _partyLeader.reset();
    _actorStateMap->erase(found);
    // Raised after the erase, so a handler that looks the name up finds nothing; the default tells
    // listeners that the number is gone.
    onActorPrioritySet_.Invoke(actorName, DEFAULT_PRIORITY, false);
}

void ActorsPrioritySystem::UpdateActorState(const std::string& actorName, bool isMoving) {
    if (!_actorStateMap) return;
    auto found = _actorStateMap->find(actorName);
    if (found == _actorStateMap->end()) {
        GDebug::LogError(
            "Unable to find actorName:" + actorName + " in _actorStateMap. It's not registered.",
            this);
        return;
    }
    auto& state = found->second;
    state.IsMoving = isMoving;
    // Where the ranges overlap, the number is kept and no event goes out. With moving 10 to 20 and
    // stationary 15 to 25, an actor on 17 that stops keeps it, while one on 12 gives it up and
    // gets 15 if that is free.
    if (state.HoldsSlot && Contains(RangeFor(state), state.Priority)) return;
    TakeSlot(state);
    SetActorPriority(state);
}

void ActorsPrioritySystem::Dispose() {
    // An absent map, unlike an empty one, marks the system as disposed; the early returns in the
    // other methods test for it.
    _actorStateMap.reset();
    _usedPriorityValues.clear();
    _partyLeader.reset();
}

const ActorsPrioritySystem::ActorState* ActorsPrioritySystem::FindActorState(
    const std::string& actorName) const {
    if (!_actorStateMap) return nullptr;
    auto found = _actorStateMap->find(actorName);
    return found == _actorStateMap->end() ? nullptr : &found->second;
}

void ActorsPrioritySystem::SetConfig(ActorsPriorityConfig* config) {
    _config = config;
}

// _config must be set before the first Register, which already needs a range.
const ActorsPrioritySystem::Range& ActorsPrioritySystem::RangeFor(const ActorState& state) const {
    return state.IsMoving ? _config->MovingPriorityRange() : _config->StationaryPriority();
}

void ActorsPrioritySystem::SetActorPriority(ActorState& state) {
    if (_characterPartySystem && _characterPartySystem->IsPartyLeader(state.Name)) {
        if (_partyLeader && *_partyLeader != state.Name) {
            auto previous = _actorStateMap->find(*_partyLeader);
            if (previous == _actorStateMap->end()) {
                GDebug::LogError("Unable to find _partyLeader:" + *_partyLeader +
                                     " in _actorStateMap. It's not registered.",
                                 this);
            } else {
                // The previous leader is no longer the leader: it takes a slot again.
                TakeSlot(previous->second);
                // Cleared before the recursive call, so that call finds no earlier leader to move
                // and goes no deeper.
                _partyLeader.reset();
                SetActorPriority(previous->second);
            }
        }
        _partyLeader = state.Name;
    }
    const auto& range = RangeFor(state);
    // The lowest free number wins: in 1 to 4 with 1 and 3 used, the result is 2. A full range, or
    // one whose start lies above its end, falls through to the throw.
    for (int value = range.Start(); value <= range.End(); ++value) {
        if (_usedPriorityValues.contains(value)) continue;
        _usedPriorityValues.insert(value);
        state.Priority = value;
        state.HoldsSlot = true;
        // The state is filled in before the event, so a handler that calls FindActorState sees the
        // new number. The last argument is true for an actor standing still.
        onActorPrioritySet_.Invoke(state.Name, state.Priority, !state.IsMoving);
        return;
    }
    throw engine::InvalidOperationException(
        fmt::format("Unable to {0} from {1}:{2}", "SetActorPriority", "range", range.ToString()));
}

void ActorsPrioritySystem::TakeSlot(ActorState& state) {
    // The set is touched only for a held slot: the default may equal a number that another actor
    // really holds.
    if (state.HoldsSlot) _usedPriorityValues.erase(state.Priority);
    state.HoldsSlot = false;
    state.Priority = DEFAULT_PRIORITY;
}

void ActorsPrioritySystem::OnPartyLeaderChanged(const std::string& leaderName) {
    if (!_actorStateMap) return;
    auto found = _actorStateMap->find(leaderName);
    // A leader that is not registered is skipped; if it registers later, SetActorPriority asks the
    // party system itself.
    if (found == _actorStateMap->end()) return;
    auto& state = found->second;
    if (state.HoldsSlot && Contains(RangeFor(state), state.Priority)) return;
    TakeSlot(state);
    SetActorPriority(state);
}

ENGINE_REGISTER(ActorsPriorityConfig, Core::Config::ConfigBase,
                "Game.Levels.Internal.Systems.PrioritySystem.ActorsPriorityConfig",
                t.Field("MovingPriorityRange", &ActorsPriorityConfig::_movingPriorityRange);
                t.Field("StationaryPriority", &ActorsPriorityConfig::_stationaryPriority))
ENGINE_REGISTER(ActorsPrioritySystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.PrioritySystem.ActorsPrioritySystem",
                t.Field("_config", &ActorsPrioritySystem::_config);
                t.Inject("_characterPartySystem", &ActorsPrioritySystem::_characterPartySystem);
                t.Interface<IActorsPrioritySystem>())

}  // namespace Game::Levels::Internal::Systems::PrioritySystem
