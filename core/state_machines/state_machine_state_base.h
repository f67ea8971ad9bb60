#pragma once
// Base of the game's scripts attached to animator states.
#include "engine/animation/state_machine_behaviour.h"

namespace Core::Components::Animation {

class StateMachineStateBase : public engine::StateMachineBehaviour {
    ENGINE_OBJECT(StateMachineStateBase, engine::StateMachineBehaviour)
};

}  // namespace Core::Components::Animation
