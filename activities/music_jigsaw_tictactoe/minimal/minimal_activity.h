#pragma once
// Activities whose play lives in the area's content. MinimalActivity makes the heroes let go of
// a capture when the child walks away: leaving cancels the capture and the captured reaction on
// every hero before the base deactivation. BasketballActivity adds nothing to the base.
#include <memory>

#include "levels/activities/activity_base.h"

namespace Game::Interaction::Actors::Actions {
class ActionConfig;
}

namespace Tamblin::Activities::Minimal {

class MinimalActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(MinimalActivity, Levels::Activities::ActivityBase)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;

    void Activate() override;
    void Deactivate() override;
    void CancelCharacterActions();

    void SetActions(ActionConfig* capture, ActionConfig* onCapture) {
        _captureAction = capture;
        _onCaptureAction = onCapture;
    }

private:
    engine::Ref<ActionConfig> _captureAction;
    engine::Ref<ActionConfig> _onCaptureAction;
};

class BasketballActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(BasketballActivity, Levels::Activities::ActivityBase)
public:
    void Activate() override { ActivityBase::Activate(); }
    void Deactivate() override { ActivityBase::Deactivate(); }
};

}  // namespace Tamblin::Activities::Minimal
