#pragma once
// Keeps the heroes on screen: at intervals (unless locked) and after every activity switch
// (locked or not) it checks whether the heroes other than the reference hero (the leader, else
// the party's rotating pick) stand inside the main camera's view, and sends one that does not
// to a point beside the reference hero that is in view. The level locks it while the heroes
// are hidden.
#include <memory>

#include "core/views/component_base.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_character_visibility_system.h"

namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Game::Levels::Internal::Systems::ActivitySwitch::Interfaces {
class IActivitySwitchSystem;
}

namespace Game::Levels::Internal::Systems::Characters {

class CharacterVisibilitySystem : public QXVCore::Harrowfen::Components::ComponentBase,
                                  public Interfaces::ICharacterVisibilitySystem {
    ENGINE_OBJECT(CharacterVisibilitySystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using CharacterComponent = Interfaces::ICharacterPartySystem::CharacterComponent;
    // The floor layer the target point is found on.
    static constexpr int kFloorLayerMask = 1024;
    static constexpr float kRayLength = 250.0f;
    static constexpr float kSpeedFactor = 1.2f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Dispose() override {}
    bool IsLocked() const override { return isLocked_; }
    void Lock() override { isLocked_ = true; }
    void Unlock() override { isLocked_ = false; }

    // Skipped without a reference hero.
    void CheckCharactersVisibility();

    // Designer values, for scenes built in code; ranges are (min, max).
    struct Settings {
        float checkDelay = 0.0f;
        engine::Vector2 bigRange;
        engine::Vector2 smallRange;
        engine::Vector2 yRange;
        float minViewPortY = 0.0f;
    };
    void Configure(const Settings& settings);
    void SetParts(std::shared_ptr<Interfaces::ICharacterPartySystem> party,
                  std::shared_ptr<Cameras::Interfaces::ICameraSystem> cameras,
                  std::shared_ptr<ActivitySwitch::Interfaces::IActivitySwitchSystem> switcher);

private:
    void OnActivitySwitched();
    void SendActorToPosition(CharacterComponent& hero, CharacterComponent& reference,
                             const engine::Vector3& referenceViewport);

    float _checkDelay = 0.0f;
    engine::Vector2 _characterXViewPortTargetBigRange;
    engine::Vector2 _characterXViewPortTargetSmallRange;
    engine::Vector2 _characterYViewPortTargetRange;
    float _minViewPortY = 0.0f;
    std::shared_ptr<Interfaces::ICharacterPartySystem> _characterPartySystem;
    std::shared_ptr<Cameras::Interfaces::ICameraSystem> _cameraSystem;
    std::shared_ptr<ActivitySwitch::Interfaces::IActivitySwitchSystem> activitySwitchSystem;
    float _checkTimer = 0.0f;
    bool isLocked_ = false;
    engine::Subscription switchSubscription_;
};

}  // namespace Game::Levels::Internal::Systems::Characters
