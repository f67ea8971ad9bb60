/*
 * Pairs two parallel lists into a name-to-transform map in Awake and leaves that map as it is
 * until Awake runs again. SetReferences replaces the lists alone, so its data reaches the map only
 * if it is called before Awake.
 */
#include "levels/cutscenes/main_characters_cutscene_references.h"

#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

// Clearing first makes a repeated call rebuild the map, not merge into it. With three names and
// two positions, indices 0 and 1 are paired and index 2 is logged; positions past the last name
// are ignored without a message.
void MainCharactersCutsceneReferences::Awake() {
    _actorFinalPositionsMap.clear();
    for (std::size_t i = 0; i < _actorNames.size(); ++i) {
        if (i >= _actorFinalPositions.size()) {
            engine::Debug::LogError("[MainCharactersCutsceneReferences] No final position for: " +
                                        _actorNames[i] + ". It is left out",
                                    this);
            continue;
        }
        // A name listed twice ends up with the position of its later index.
        _actorFinalPositionsMap[_actorNames[i]] = _actorFinalPositions[i];
    }
}

void MainCharactersCutsceneReferences::SetReferences(std::vector<std::string> names,
                                                     std::vector<engine::Transform*> positions) {
    _actorNames = std::move(names);
    _actorFinalPositions.assign(positions.begin(), positions.end());
}

ENGINE_REGISTER(MainCharactersCutsceneReferences, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cutscenes.MainCharactersCutsceneReferences",
                t.Field("_actorNames", &MainCharactersCutsceneReferences::_actorNames);
                t.Field("_actorFinalPositions",
                        &MainCharactersCutsceneReferences::_actorFinalPositions))

}  // namespace Game::Levels::Internal::Systems::Cutscenes
