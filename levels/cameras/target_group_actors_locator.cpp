/*
 * Resolves the listed names once, in list order, through the injected level and passes the
 * transforms of the actors found to the rig group. Nothing is looked up again later, so an actor
 * has to be known to the level by the time this component starts.
 */
#include "levels/cameras/target_group_actors_locator.h"

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/i_actor.h"
#include "interaction/levels/i_level.h"

namespace Tamblin::Levels::Systems::Cutscenes::Component::TargetGroup {

void TargetGroupActorsLocator::Start() {
    for (const auto& name : _actorNames) {
        Game::Interaction::Actors::IActor* actor = nullptr;
        // Without a level every name takes the error branch, giving one log entry per name.
        if (_level && _level->TryGetActor(name, actor) && actor) {
            // A null group adds nothing and logs nothing, since the actor itself was found.
            if (auto* group = _targetGroup.get()) group->AddMember(actor->Transform(), 1.0f, 0.0f);
        } else {
            Core::Util::GDebug::GDebug::LogError(
                "TargetGroupActorsLocator was unable to find: IActor: " + name, this);
        }
    }
}

ENGINE_REGISTER(TargetGroupActorsLocator, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Systems.Cutscenes.Component.TargetGroup.TargetGroupActorsLocator",
                t.Field("_targetGroup", &TargetGroupActorsLocator::_targetGroup);
                t.Field("_actorNames", &TargetGroupActorsLocator::_actorNames);
                t.Inject("_level", &TargetGroupActorsLocator::_level))

}  // namespace Tamblin::Levels::Systems::Cutscenes::Component::TargetGroup
