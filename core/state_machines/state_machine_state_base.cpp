#include "core/state_machines/state_machine_state_base.h"

namespace Core::Components::Animation {

ENGINE_REGISTER(StateMachineStateBase, engine::StateMachineBehaviour,
                "Core.Components.Animation.StateMachineStateBase")

}  // namespace Core::Components::Animation
