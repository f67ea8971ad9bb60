/*
 * Binds the start actor to its content field and registers the component under IActivityActors,
 * the interface ActivityBase takes by injection.
 */
#include "levels/activities/activity_actors.h"

#include "engine/content/field_codec.h"

namespace Game::Levels::Activities::Actors {

ENGINE_REGISTER(ActivityActors, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Activities.Actors.ActivityActors",
                t.Field("_startPositionActor", &ActivityActors::_startPositionActor);
                t.Interface<Interface::IActivityActors>())

}  // namespace Game::Levels::Activities::Actors
