#pragma once
// The hint drone's 3D side: flies the visual from the hero Zinni up to a screen corner and from
// there down to the screen centre, pins it to the corner between flights, and registers it for
// idle signalling while it waits there. Every position comes from screen-space anchors of the
// interface (anchor 0 the corner, 1 and 2 the curve's inner points, 3 the centre), converted to
// world points just in front of the main camera at every use, so the pinned drone follows the
// camera. Flights and the pin step on physics steps: they halt while the time scale is 0.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "levels/drone/modeler_visual_component.h"

namespace engine {
class Transform;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}

namespace Tamblin::Levels::Drone {

class ModelerController : public engine::GameBehaviour {
    ENGINE_OBJECT(ModelerController, engine::GameBehaviour)
public:
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using ICameraSystem = ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;

    static constexpr const char* ZinniActorName = "actor_character_zinni";
    static constexpr float SignalingPeriod = 8;

    void Start() override;

    // At the corner at once (burst, corner callback), then the visual shown.
    void ShowModeler();
    // Stops any flight or pin and hides the visual.
    void HideModeler();
    // The corner flight of no duration: within the call, the burst and the corner callback.
    void SetModelerToCorner();
    // From beside Zinni up to the corner in DurationToCorner seconds.
    void StartZinniToHUDAnimation();
    // From the corner down to the centre along the anchors' curve.
    void StartHUDToPopUpPositionAnimation();
    void CancelCurrentPositioningCoroutine();
    void StartSignaling();
    void StopSignaling();

    const std::function<void()>& OnAnimateToCornerFinished() const {
        return _onAnimateToCornerFinished;
    }
    void SetOnAnimateToCornerFinished(std::function<void()> callback) {
        _onAnimateToCornerFinished = std::move(callback);
    }
    const std::function<void()>& OnAnimateToCenterFinished() const {
        return _onAnimateToCenterFinished;
    }
    void SetOnAnimateToCenterFinished(std::function<void()> callback) {
        _onAnimateToCenterFinished = std::move(callback);
    }
    float DurationToCorner() const { return _durationToCorner; }
    engine::Transform* ModelerTransform() const;
    ModelerVisualComponent* ModelerVisual() const { return _modelerVisual.get(); }
    // Pinned to the corner between flights.
    bool IsPinned() const { return _shouldModelerKeepTarget; }
    bool IsPositioning() const { return _currentPositioningCoroutine.running(); }

    void SetModelerVisual(ModelerVisualComponent* visual) { _modelerVisual = visual; }
    void SetAnchors(std::vector<engine::Ref<engine::Transform>> anchors) {
        _animateFromHudPoints = std::move(anchors);
    }
    void SetDurationToCorner(float seconds) { _durationToCorner = seconds; }
    void SetLookAtCamera(bool value) { _lookAtCamera = value; }

private:
    // Anchor `index` as a world point in front of the main camera; zero without a camera or
    // anchor.
    engine::Vector3 AnchorToWorld(std::size_t index) const;
    void LookAtCamera() const;
    engine::Routine ToCorner(engine::Vector3 start, float duration);
    engine::Routine ToCenter();
    void OnSignal(engine::Object* target);

    std::shared_ptr<ICharacterPartySystem> _characterParty;
    std::shared_ptr<ICameraSystem> _camera;
    std::shared_ptr<ISignalingSystem> _signaling;
    engine::Ref<ModelerVisualComponent> _modelerVisual;
    float _durationToCorner = 1.5f;
    std::vector<engine::Ref<engine::Transform>> _animateFromHudPoints;
    float _objectDepth = 4;
    bool _lookAtCamera = false;
    bool _shouldModelerKeepTarget = false;
    engine::Coroutine _currentPositioningCoroutine;
    std::function<void()> _onAnimateToCornerFinished;
    std::function<void()> _onAnimateToCenterFinished;
};

}  // namespace Tamblin::Levels::Drone
