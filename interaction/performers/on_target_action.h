#pragma once
// A go-to target: reached at once, or busy for a cooldown after it is reached.
#include <memory>

#include "core/services/update_service.h"
#include "interaction/performers/target_action_performer_base.h"

namespace Game::Interaction::Performers {

class OnTargetAction : public TargetActionPerformerBase {
    ENGINE_OBJECT(OnTargetAction, TargetActionPerformerBase)
public:
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    // Finished follows after `seconds` of scaled time, through the update service.
    void ScheduleFinish(float seconds);
    void ClearScheduledFinish();

    void SetCooldown(bool addCooldown, float seconds) {
        _addCooldown = addCooldown;
        _cooldownTime = seconds;
    }

protected:
    void OnFinishedAction() override;

private:
    bool _addCooldown = false;
    float _cooldownTime = 0.0f;
    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> _updateService;
    engine::DisposablePtr _scheduledFinish;
};

}  // namespace Game::Interaction::Performers
