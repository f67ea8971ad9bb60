/*
 * Extends the slot-capture add-on with one switch: an animation add-on on the hero is on from
 * Activate to Deactivate. Each override runs the base version before its own part, and both
 * directions go through SetPullAnimationActive.
 */
#include "activities/rocket/character_on_captured_by_pull_slot_addon.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/endowments/actor_animation_addons.h"
#include "interaction/endowments/endowment_rows.h"
#include "interaction/performers/performer_roles.h"

namespace Tamblin::Activities::Rocket {

void CharacterOnCapturedByPullSlotAddon::Init(
    ::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) {
    Levels::Characters::Addons::CharacterOnCapturedBySlotAddon::Init(config);
    auto* own = dynamic_cast<CharacterOnCapturedByPullSlotAddonEndowment*>(config);
    // The base Init has already run by now, so a config of another type loses only the animation:
    // with no config stored, SetPullAnimationActive returns at once.
    if (!CheckEndowment(config, own != nullptr, "CharacterOnCapturedByPullSlotAddonEndowment"))
        return;
    _pullRocketAnimationAddonConfig = own->PullRocketAnimationAddonConfig;
}

void CharacterOnCapturedByPullSlotAddon::Activate(const ActionInfoPtr& actionInfo) {
    // This class reads the flag but never sets it, so the check has to come before the base call.
    if (_isActive) return;
    Levels::Characters::Addons::CharacterOnCapturedBySlotAddon::Activate(actionInfo);
    SetPullAnimationActive(true);
}

void CharacterOnCapturedByPullSlotAddon::Deactivate() {
    // Without this check, a Deactivate with no Activate before it would switch off an animation
    // add-on that this one had not switched on.
    if (!_isActive) return;
    Levels::Characters::Addons::CharacterOnCapturedBySlotAddon::Deactivate();
    SetPullAnimationActive(false);
}

void CharacterOnCapturedByPullSlotAddon::SetPullAnimationActive(bool active) {
    // The config and the animation component are both optional, and without either the capture
    // goes on with no pull animation.
    if (!_pullRocketAnimationAddonConfig || !_actorAnimation) return;
    auto* addons = _actorAnimation->Addons();
    const std::string id = _pullRocketAnimationAddonConfig->Id();
    // The add-on is found by the id of its config. A hero that has no add-on with that id is
    // passed over without an error.
    if (addons && addons->Contains(id)) addons->SetActiveState(id, active);
}

ENGINE_REGISTER(
    CharacterOnCapturedByPullSlotAddonEndowment,
    Levels::Characters::Addons::CharacterOnCapturedBySlotAddonEndowment,
    "Tamblin.Activities.Rocket.CharacterOnCapturedByPullSlotAddonEndowment",
    t.Field("PullRocketAnimationAddonConfig",
            &CharacterOnCapturedByPullSlotAddonEndowment::PullRocketAnimationAddonConfig))

ENGINE_REGISTER(CharacterOnCapturedByPullSlotAddon,
                Levels::Characters::Addons::CharacterOnCapturedBySlotAddon,
                "Tamblin.Activities.Rocket.CharacterOnCapturedByPullSlotAddon",
                t.Field("_pullRocketAnimationAddonConfig",
                        &CharacterOnCapturedByPullSlotAddon::_pullRocketAnimationAddonConfig);
                t.InjectOptional("_actorAnimation",
                                 &CharacterOnCapturedByPullSlotAddon::_actorAnimation))

ENDOWMENT_PERFORMER_ADDON_ROW(CharacterOnCapturedByPullSlotAddonEndowment,
                              ::Game::Interaction::Performers::ICapturable,
                              CharacterOnCapturedByPullSlotAddon)
}  // namespace Tamblin::Activities::Rocket
