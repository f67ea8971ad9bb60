/*
 * Allows the interaction when the hero sits in a tagged slot and holds the wheel at the same time.
 * The hero is thus asked in both roles, as the captured object and as the capturer.
 */
#include "interaction/preconditions/character_interact_whith_pole_precondition_evaluator.h"

#include "core/util/serialized_reference.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/preconditions/precondition_lookups.h"

namespace Game::Interaction::Preconditions {

bool CharacterInteractWhithPolePreconditionEvaluator::EvaluateInternal(
    const ActionInfoPtr& actionInfo) {
    Actors::IActor* hero = nullptr;
    Actors::IActor* wheel = nullptr;
    Actors::IActor* pole = nullptr;
    // Stops at the first alias that finds no actor. The pole only has to be present: it is not
    // looked at again. actionInfo must not be null here.
    if (!Lookups::FindByAlias(*actionInfo, _characterAlias, "_characterAlias", hero) ||
        !Lookups::FindByAlias(*actionInfo, _wheelAlias, "_wheelAlias", wheel) ||
        !Lookups::FindByAlias(*actionInfo, _poleAlias, "_poleAlias", pole))
        return false;
    const bool inSlot =
        Lookups::IsHeldByTagged(hero->GetPerformer<Performers::ICapturable>(), _slotTag);
    auto* capturer = hero->GetPerformer<Performers::ICapturer>();
    // The null test comes first because a hero may have no ICapturer. The wheel is matched by its
    // actor's name.
    return capturer && inSlot && capturer->IsCapturing(wheel->Name());
}

ENGINE_REGISTER(
    CharacterInteractWhithPolePreconditionEvaluator, Affordances::PreconditionEvaluatorBase,
    "Game.Interaction.Preconditions.CharacterInteractWhithPolePreconditionEvaluator",
    t.Field("_slotTag", &CharacterInteractWhithPolePreconditionEvaluator::_slotTag);
    t.Field("_characterAlias", &CharacterInteractWhithPolePreconditionEvaluator::_characterAlias);
    t.Field("_wheelAlias", &CharacterInteractWhithPolePreconditionEvaluator::_wheelAlias);
    t.Field("_poleAlias", &CharacterInteractWhithPolePreconditionEvaluator::_poleAlias);
    Core::Util::SerializedReference::Creatable(t))

}  // namespace Game::Interaction::Preconditions
