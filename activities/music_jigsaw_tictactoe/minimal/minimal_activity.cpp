/*
 * Gathers the actors of the party's heroes and cancels up to two configured actions on them by id,
 * as a step ahead of the base deactivation.
 */
#include "activities/music_jigsaw_tictactoe/minimal/minimal_activity.h"

#include <vector>

#include "engine/content/field_codec.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/character_component.h"

namespace Tamblin::Activities::Minimal {

void MinimalActivity::Activate() {
    ActivityBase::Activate();
}

void MinimalActivity::Deactivate() {
    // The inherited flag is read before the base call can change it; deactivating an activity that
    // is not active cancels nothing.
    if (_isActive) CancelCharacterActions();
    ActivityBase::Deactivate();
}

// Does nothing without a party. Empty hero slots are skipped, and either action may be unset
// without affecting the other.
void MinimalActivity::CancelCharacterActions() {
    if (!_characterParty) return;
    std::vector<IActor*> heroes;
    for (auto* hero : _characterParty->Characters())
        if (hero) heroes.push_back(hero->Actor());
    if (_captureAction) CancelActionOnCharacters(heroes, _captureAction->Id());
    if (_onCaptureAction) CancelActionOnCharacters(heroes, _onCaptureAction->Id());
}

}  // namespace Tamblin::Activities::Minimal

namespace mini = Tamblin::Activities::Minimal;
// Both actions come from content here or from SetActions.
ENGINE_REGISTER(mini::MinimalActivity, Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.Minimal.MinimalActivity",
                t.Field("_captureAction", &mini::MinimalActivity::_captureAction);
                t.Field("_onCaptureAction", &mini::MinimalActivity::_onCaptureAction))
ENGINE_REGISTER(mini::BasketballActivity, Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.Minimal.BasketballActivity")
