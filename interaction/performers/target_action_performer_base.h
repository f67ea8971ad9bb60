/*
 * Answers a target's two questions from stored flags and accepts every action, leaving the running
 * of it to ActionPerformerBase.
 */
#pragma once
// What the go-to targets share: the target role with its two designer flags.
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Performers {

class TargetActionPerformerBase : public ActionPerformerBase, public ITargetable {
    ENGINE_OBJECT(TargetActionPerformerBase, ActionPerformerBase)
public:
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanTrackPositionChanges() const override { return _canTrackPositionChanges; }
    bool CanCreatePartyFormation() const override { return _canCreatePartyFormation; }
    // Accepts even a null context or a call while already performing; a derived target that needs
    // a limit must override this.
    bool CanPerform(const ActionInfoPtr&) override { return true; }
    // Replaces both flags, so to change one, pass the other's current value.
    void SetTargetFlags(bool canTrackPositionChanges, bool canCreatePartyFormation) {
        _canTrackPositionChanges = canTrackPositionChanges;
        _canCreatePartyFormation = canCreatePartyFormation;
    }

private:
    bool _canTrackPositionChanges = true;
    bool _canCreatePartyFormation = true;
};

}  // namespace Game::Interaction::Performers
