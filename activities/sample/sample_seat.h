#pragma once
// The sample level's seat: a slot that holds a hero for a while and then lets it go, saying each
// time whether the hero may walk, be dragged and move, for scripted checks. The holding itself
// is the seat's capture; what locks the hero is the slot add-on its activity endows.
#include <string>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/live_actor.h"

namespace Game::Interaction::Performers {
class SingleCaptureActionPerformer;
}

namespace Tamblin::Activities::Sample {

class SampleSeat : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(SampleSeat, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // A new hero is reported one frame after it sits, when its captured action has started.
    void Update() override;

private:
    void Report(Game::Interaction::Actors::IActor* hero, const char* what) const;

    engine::Ref<Game::Interaction::Performers::SingleCaptureActionPerformer> _capture;
    engine::Ref<Game::Interaction::Actors::Actions::ActionConfig> _goToAction;
    engine::Ref<Game::Interaction::Actors::Actions::ActionConfig> _onDraggedAction;
    float _holdSeconds = 3.0f;

    Game::Interaction::Actors::LiveActor _seated{nullptr};
    float _releaseAt = 0.0f;
};

}  // namespace Tamblin::Activities::Sample
