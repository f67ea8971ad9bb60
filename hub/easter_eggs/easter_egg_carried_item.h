#pragma once
// What the crayon and the cookie share: the party leader fetches the item at a tap; a hero who
// is not its owner carries it to the owner and tosses it down in front of them; the owner's own
// pick-up plays the owner's gesture and finishes the item.
#include <memory>

#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "hub/easter_eggs/easter_egg_controller_base.h"

namespace engine {
class Transform;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Tamblin::Hub {

class EasterEggCarriedItem : public EasterEggControllerBase {
    ENGINE_OBJECT(EasterEggCarriedItem, EasterEggControllerBase)
public:
    using Party = Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using CameraSystem = Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
    using CharacterComponent = Levels::Characters::CharacterComponent;
    static constexpr const char* kCaptureAction = "capture";
    static constexpr float kCarrierLockSeconds = 1.0f;

    void Initialize() override;
    void OnDestroy() override;

    void Tapped();
    void CaptureStarted();
    void CaptureEnded();
    // The carrier reached the owner (or stopped on the way): it tosses the item down.
    void DropOnTheGround();
    void MovementChangedEvent(bool isMoving);
    bool IsCaptured() const { return _isCaptured; }

    std::shared_ptr<Party> _characterParty;
    std::shared_ptr<CameraSystem> _cameraSystem;
    // Designer data.
    int _rotationDelayInMS = 500;
    float _throwDistance = 1.5f;
    float _throwVerticalPower = 1.0f;
    float _throwDuration = 0.6f;
    engine::Vector3 _scaleModifierWhenInVorboHand{1.5f, 1.5f, 1.5f};
    float _timeUntilRescaleWhenFree = 0.5f;
    engine::Ref<engine::Transform> _visualTransform;

protected:
    virtual const char* OwnerName() const = 0;
    // How far short of the owner a carrier stops.
    virtual float StopDistance() const = 0;
    // The owner holds its item: its gesture and effect.
    virtual void PlayOwnerGesture(CharacterComponent* owner) = 0;
    virtual engine::Routine Finish(engine::Ref<CharacterComponent> owner) = 0;
    // The owner is done: the owner free again, the item gone for this visit.
    void End(CharacterComponent* owner);
    const char* MissingReference() const override;
    Party* CharacterParty() const { return _characterParty.get(); }

private:
    CharacterComponent* Carrier() const;
    void TurnToward(CharacterComponent* hero, const engine::Vector3& position);
    engine::Routine CarryToOwner(engine::Ref<CharacterComponent> carrier,
                                 engine::Ref<CharacterComponent> owner);
    engine::Routine RescaleWhenFree();

    engine::Vector3 _scaleModifierWhenFree{1.0f, 1.0f, 1.0f};
    bool _isCaptured = false;
    engine::Subscription _tapped, _captureStarted, _captureEnded;
    engine::Subscription _carrierReached, _carrierMoved;
};

}  // namespace Tamblin::Hub
