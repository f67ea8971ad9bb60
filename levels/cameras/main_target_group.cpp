/*
 * Keeps two records of the followed actors in step: the rig group, which receives their
 * transforms, and _targets, which maps each name to its actor so the same transform can be found
 * again on removal. Adding looks the name up in the injected level, while removing relies on the
 * map alone. Replacing the main target is a full clear followed by an add.
 */
#include "levels/cameras/main_target_group.h"

#include <stdexcept>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/i_actor.h"
#include "interaction/levels/i_level.h"

namespace Game::Levels::Internal::Systems::Cameras::Targets {

void MainTargetGroup::SetMainTarget(const std::string& actorName) {
    RemoveAllTargets();
    AddTarget(actorName);
}

void MainTargetGroup::AddTarget(const std::string& actorName) {
    Interaction::Actors::IActor* actor = nullptr;
    // The lookup finishes before either record changes, so a throw here leaves both untouched. A
    // null level ends the same way as an unknown name.
    if (!_level || !_level->TryGetActor(actorName, actor) || !actor) {
        throw std::out_of_range("Unable to find character with name " + actorName);
    }
    if (auto* group = _rigTargetGroup.get()) group->AddMember(actor->Transform(), 1.0f, 0.0f);
    _targets.insert_or_assign(actorName, actor);
}

void MainTargetGroup::RemoveTarget(const std::string& actorName) {
    auto* actor = _targets.find(actorName);
    if (!actor) {
        throw std::out_of_range("The main target group holds no target named " + actorName);
    }
    // The found pointer refers to the map's own entry, so the rig member has to go before the
    // erase.
    if (auto* group = _rigTargetGroup.get()) group->RemoveMember((*actor)->Transform());
    _targets.erase(actorName);
}

void MainTargetGroup::RemoveAllTargets() {
    std::vector<std::string> names;
    // Names are copied first because RemoveTarget erases from _targets, which must not change
    // while it is being iterated.
    for (const auto& entry : _targets) names.push_back(entry.first);
    for (const auto& name : names) RemoveTarget(name);
}

ENGINE_REGISTER(MainTargetGroup, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cameras.Targets.MainTargetGroup",
                t.Field("_rigTargetGroup", &MainTargetGroup::_rigTargetGroup);
                t.Inject("_level", &MainTargetGroup::_level))

}  // namespace Game::Levels::Internal::Systems::Cameras::Targets
