#include "levels/cutscenes/level_cutscenes_helper.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_cutscenes_system.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

using Interfaces::CutsceneDelegate;

void LevelCutscenesHelper::OnEnable() {
    if (!_cutscenesSystem || _subscribed) return;
    _cutscenesSystem->AddOnCutsceneStartEvent(
        CutsceneDelegate(this, &LevelCutscenesHelper::OnCutsceneStart));
    _cutscenesSystem->AddOnCutsceneEndEvent(
        CutsceneDelegate(this, &LevelCutscenesHelper::OnCutsceneEnd));
    _subscribed = true;
}

void LevelCutscenesHelper::OnDisable() {
    if (_subscribed) {
        _cutscenesSystem->RemoveOnCutsceneStartEvent(
            CutsceneDelegate(this, &LevelCutscenesHelper::OnCutsceneStart));
        _cutscenesSystem->RemoveOnCutsceneEndEvent(
            CutsceneDelegate(this, &LevelCutscenesHelper::OnCutsceneEnd));
        _subscribed = false;
    }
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
    if (_held.erase(source) == 0) return;
    _interactionSystem->Unlock(source);
}

ENGINE_REGISTER(LevelCutscenesHelper, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cutscenes.LevelCutscenesHelper",
                t.Inject("_interactionSystem", &LevelCutscenesHelper::_interactionSystem);
                t.Inject("_cutscenesSystem", &LevelCutscenesHelper::_cutscenesSystem))

}  // namespace Game::Levels::Internal::Systems::Cutscenes
