/*
 * Declares a component that keeps its three parts and one tap subscription, with no other state
 * between taps. The parts come from injection and content, or from SetParts for a character built
 * in code.
 */
#pragma once
// A background character that waves at the camera and speaks its gendered line when tapped.
#include <memory>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}
namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Forest::WoodlandMaze {

class NPCTapHelper : public engine::GameBehaviour {
    ENGINE_OBJECT(NPCTapHelper, engine::GameBehaviour)
public:
    using ICameraSystem = ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;

    void Start() override;
    void OnDestroy() override;
    void HandleTap();

    // Sets all three parts, so a null argument clears that one.
    void SetParts(std::shared_ptr<ICameraSystem> cameras, engine::Animator* animator,
                  Tamblin::Audio::SoundConfig* sfx);

private:
    std::shared_ptr<ICameraSystem> _cameraSystem;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Tamblin::Audio::SoundConfig> SFX;
    // The handler is bound to this object, so the subscription must not outlive it.
    engine::Subscription tap_;
};

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
