#pragma once
// The cloud strip of a brick-building area. It stops handing out bricks while the area holds more
// than its limit (the anchored and the loose list added up) and shows its elements faded down
// meanwhile; each brick it hands out is prepared for the area before the child gets it. Outside
// its sub-scene the count is not looked at. Without a scene check it acts as in view.
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "sandbox/ui/cloud_dispenser.h"

namespace Tamblin::AI::SteeringBehaviors {
class AgentBounds;
}

namespace Tamblin::BrickBuilding {

class BrickBuildingController;
class IBrickBuildingAudioPlayer;

class BrickBuildingDispenserController : public UI::CloudDispenserController {
    ENGINE_OBJECT(BrickBuildingDispenserController, UI::CloudDispenserController)
public:
    static constexpr float kDisabledAlpha = 0.55f;
    static constexpr float kFadeSeconds = 0.3f;

    void Awake() override;
    void Update() override;

    void HandleTimeout() override;
    void HandleTransition(engine::Vector2 start, engine::Vector2 target, float duration,
                          std::function<void()> callback = {}) override;

    int MaxBricks() const { return maxBricks; }
    // The anchored and the loose bricks of the area added up (a brick in both counts twice).
    int BrickCount() const;
    bool IsWithinLimit() const { return BrickCount() <= maxBricks; }
    bool IsUIEnabled() const { return isUIEnabled; }

    int maxBricks = 300;
    engine::Ref<BrickBuildingController> brickBuildingController;
    engine::Ref<engine::Component> brickBuildingAudio;

private:
    void EnableUI();
    void DisableUI();
    void FadeTo(float alpha);

    IBrickBuildingAudioPlayer* audioPlayer = nullptr;
    bool isUIEnabled = false;
    engine::Coroutine fade_;
};

class BrickBuildingUIElement : public UI::CloudDispenserUIElement {
    ENGINE_OBJECT(BrickBuildingUIElement, UI::CloudDispenserUIElement)
public:
    void SetBrickBuildingController(BrickBuildingController* controller,
                                    BrickBuildingDispenserController* dispenser);
    // Ties the new object to the area and gives it the pose and bounds it starts with.
    void InitializeBrick(engine::Transform* brick);
    // The current template at `position`, prepared; no pointer is handed on.
    engine::Transform* SpawnBrick(const engine::Vector3& position);

    void DragOut(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void TransferClick(engine::PointerEventData& data, engine::Transform* item) override;
    void TransferDrag(engine::PointerEventData& data, engine::Transform* item) override;

    engine::Event<> OnInitializeBrick;
    engine::Ref<AI::SteeringBehaviors::AgentBounds> bounds;

private:
    bool MayHandOut() const;

    engine::Ref<BrickBuildingController> brickBuildingController;
    engine::Ref<BrickBuildingDispenserController> brickBuildingDispenserController;
};

}  // namespace Tamblin::BrickBuilding
