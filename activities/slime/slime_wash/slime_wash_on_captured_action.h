#pragma once
// The carried side of a wash tool: it keeps the tool in the carrying hero's right hand and tells
// the tool when a carry starts and ends. A hero standing by the tool's base spot does not pick it
// up by walking past, unless he is dragged there or has just been dropped.
#include <memory>

#include "interaction/performers/simple_on_captured_action_performer.h"

namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class CleaningTool;

class SlimeWashOnCapturedAction
    : public Game::Interaction::Performers::SimpleOnCapturedActionPerformer {
    ENGINE_OBJECT(SlimeWashOnCapturedAction,
                  Game::Interaction::Performers::SimpleOnCapturedActionPerformer)
public:
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    engine::Transform* FollowTargetTransform() const { return _followTargetTransform.get(); }

    // For scenes built in code.
    void SetTool(CleaningTool* tool) { cleaningTool = tool; }
    void SetBasePosition(engine::Transform* spot, float threshold) {
        _basePositionTransform = spot;
        _thresholdMinDistanceForIgnoring = threshold;
    }
    void SetParty(std::shared_ptr<
                  Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>
                      party) {
        _characterParty = std::move(party);
    }

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;

private:
    std::shared_ptr<Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>
        _characterParty;
    engine::Ref<CleaningTool> cleaningTool;
    engine::Ref<engine::Transform> _basePositionTransform;
    float _thresholdMinDistanceForIgnoring = 1.8f;
    engine::Ref<engine::Transform> _followTargetTransform;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
