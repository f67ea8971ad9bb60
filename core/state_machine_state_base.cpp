#include "core/state_machine_state_base.h"

namespace Core::Components::Animation {

ENGINE_REGISTER(StateMachineStateBase, engine::ScriptableObject,
                "Core.Components.Animation.StateMachineStateBase")

}  // namespace Core::Components::Animation
