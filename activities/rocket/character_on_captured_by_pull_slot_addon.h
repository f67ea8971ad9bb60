#pragma once
// A hero held by the rocket's pull slot: the slot behaviour of levels/heroes/addons/, and the
// hero's rope-pulling animation add-on (named by the endowment) switched on while held.
#include "engine/core/object.h"
#include "interaction/endowments/animation_addon_endowment.h"
#include "levels/heroes/addons/character_on_captured_by_slot_addon.h"
#include "levels/heroes/addons/on_captured_addon_endowments.h"

namespace Game::Interaction::Actors::Animation {
class ActorAnimationComponent;
}

namespace Tamblin::Activities::Rocket {

class CharacterOnCapturedByPullSlotAddonEndowment
    : public Levels::Characters::Addons::CharacterOnCapturedBySlotAddonEndowment {
    ENGINE_OBJECT(CharacterOnCapturedByPullSlotAddonEndowment,
                  Levels::Characters::Addons::CharacterOnCapturedBySlotAddonEndowment)
public:
    engine::Ref<::Game::Interaction::Endowments::AnimationAddonEndowment>
        PullRocketAnimationAddonConfig;
};

class CharacterOnCapturedByPullSlotAddon
    : public Levels::Characters::Addons::CharacterOnCapturedBySlotAddon {
    ENGINE_OBJECT(CharacterOnCapturedByPullSlotAddon,
                  Levels::Characters::Addons::CharacterOnCapturedBySlotAddon)
public:
    // The slot add-on's whole Init first, then this one's own check.
    void Init(::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) override;
    void Activate(const ActionInfoPtr& actionInfo) override;
    void Deactivate() override;

private:
    void SetPullAnimationActive(bool active);

    ::Game::Interaction::Actors::Animation::ActorAnimationComponent* _actorAnimation = nullptr;
    engine::Ref<::Game::Interaction::Endowments::AnimationAddonEndowment>
        _pullRocketAnimationAddonConfig;
};

}  // namespace Tamblin::Activities::Rocket
