/*
 * Turns the registry's start and end events into holds on the level interaction system. Both
 * subscriptions live from OnEnable to OnDisable, and the set of held sources records which locks
 * are still owed an unlock. A source is unlocked only once it has left that set, through the end
 * event or through disabling, whichever comes first.
 */
#include "levels/cutscenes/level_cutscenes_helper.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_cutscenes_system.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

using Interfaces::CutsceneDelegate;

void LevelCutscenesHelper::OnEnable() {
    // The start subscription stands for both: while it is set, a second enable adds no duplicate
    // handlers.
    if (!_cutscenesSystem || startSubscription_) return;
    using Interfaces::ICutscenesSystem;
    startSubscription_ =
        engine::Subscribe(_cutscenesSystem, &ICutscenesSystem::AddOnCutsceneStartEvent,
                          &ICutscenesSystem::RemoveOnCutsceneStartEvent,
                          CutsceneDelegate(this, &LevelCutscenesHelper::OnCutsceneStart));
    endSubscription_ =
        engine::Subscribe(_cutscenesSystem, &ICutscenesSystem::AddOnCutsceneEndEvent,
                          &ICutscenesSystem::RemoveOnCutsceneEndEvent,
                          CutsceneDelegate(this, &LevelCutscenesHelper::OnCutsceneEnd));
}

void LevelCutscenesHelper::OnDisable() {
    startSubscription_.Reset();
    endSubscription_.Reset();
    // The set is emptied before the first unlock, so code that Unlock runs finds no source here to
    // release twice.
    std::set<std::string> held;
    held.swap(_held);
    if (_interactionSystem)
        for (const std::string& source : held) _interactionSystem->Unlock(source);
}

void LevelCutscenesHelper::OnCutsceneStart(Interfaces::ICutsceneConfig* config) {
    if (!config || !config->LockInput() || !_interactionSystem) return;
    const std::string source = HoldSource(config->Id());
    _held.insert(source);
    _interactionSystem->Lock(source);
}

void LevelCutscenesHelper::OnCutsceneEnd(Interfaces::ICutsceneConfig* config) {
    if (!config || !config->LockInput() || !_interactionSystem) return;
    const std::string source = HoldSource(config->Id());
    // A cutscene that began while this was disabled has no hold: for the id "a",
    // "LevelCutscenesHelper:a" is not in the set, erase returns 0 and nothing is unlocked.
    if (_held.erase(source) == 0) return;
    _interactionSystem->Unlock(source);
}

ENGINE_REGISTER(LevelCutscenesHelper, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cutscenes.LevelCutscenesHelper",
                t.Inject("_interactionSystem", &LevelCutscenesHelper::_interactionSystem);
                t.Inject("_cutscenesSystem", &LevelCutscenesHelper::_cutscenesSystem))

}  // namespace Game::Levels::Internal::Systems::Cutscenes
