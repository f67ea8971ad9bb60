/*
 * Both answers come from the component itself: the container is its own transform, and the start
 * actor is whichever one content or SetStartPositionActor set last.
 */
#pragma once
// An activity's actor container: this object, and the actor that marks where the activity
// starts.
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_activity_actors.h"

namespace Game::Levels::Activities::Actors {

class ActivityActors : public QXVCore::Harrowfen::Components::ComponentBase,
                       public Interface::IActivityActors {
    ENGINE_OBJECT(ActivityActors, QXVCore::Harrowfen::Components::ComponentBase)
public:
    ::Game::Interaction::Actors::IActor* StartPositionActor() const override {
        return _startPositionActor.get();
    }
    engine::Transform* ActorsContainer() const override { return transform(); }
    void SetStartPositionActor(::Game::Interaction::Actors::Actor* actor) {
        _startPositionActor = actor;
    }

private:
    // Null until content or the setter fills it, and StartPositionActor() then returns null, so
    // callers must check.
    engine::Ref<::Game::Interaction::Actors::Actor> _startPositionActor;
};

}  // namespace Game::Levels::Activities::Actors
