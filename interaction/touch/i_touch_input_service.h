#pragma once
// The level touch service: taps and drags for the game scene's interaction code. The tap lock
// only keeps releases from becoming taps.
#include "core/views/lockable.h"
#include "engine/core/disposable.h"

namespace Game::Interaction::Touch {

class ITouchInputService : public Core::Interfaces::ILockable, public engine::IDisposable {
public:
    ~ITouchInputService() override = default;
};

}  // namespace Game::Interaction::Touch
