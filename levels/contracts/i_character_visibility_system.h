#pragma once
// Keeps the heroes in the camera's view; locked while the level hides them.
#include "core/services/system.h"
#include "core/views/lockable.h"

namespace Game::Levels::Internal::Systems::Characters::Interfaces {

class ICharacterVisibilitySystem : public Core::Systems::Interfaces::ISystem,
                                   public Core::Interfaces::ILockable {};

}  // namespace Game::Levels::Internal::Systems::Characters::Interfaces
