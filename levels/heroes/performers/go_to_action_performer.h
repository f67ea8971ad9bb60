#pragma once
// The walking mover ("goTo"): the hero walks over the ground to its point near the target.
#include "levels/heroes/performers/movement_action_performer_base.h"

namespace Game::Levels::Heroes::Performers {

class GoToActionPerformer : public MovementActionPerformerBase, public IGoer {
    ENGINE_OBJECT(GoToActionPerformer, MovementActionPerformerBase)
protected:
    void GoToPosition(const engine::Vector3& position) override;
};

}  // namespace Game::Levels::Heroes::Performers
