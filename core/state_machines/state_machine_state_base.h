#pragma once
// Base of the scripts attached to animation states. The engine has no animator state-script type
// yet; such scripts are assets attached to states, so the asset type stands in as the base until
// the animator brings its own.
#include "engine/content/config_asset.h"

namespace Core::Components::Animation {

class StateMachineStateBase : public engine::ConfigAsset {
    ENGINE_OBJECT(StateMachineStateBase, engine::ConfigAsset)
};

}  // namespace Core::Components::Animation
