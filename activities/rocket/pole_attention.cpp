/*
 * Makes the rest of the party look at the hero who takes the pole, choosing for each hero between
 * a look and a look with body rotation.
 */
#include "activities/rocket/pole_attention.h"

#include <fmt/format.h>

#include <vector>

#include "core/util/g_debug.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"

namespace Tamblin::Activities::Rocket {

using Core::Util::GDebug::GDebug;
using Levels::Characters::CharacterComponent;
using Levels::Characters::Animation::CharacterAnimationComponent;

void PoleAttention::TurnOtherHeroesTowards(
    ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem* party,
    ::Game::Interaction::Actors::IActor* actor) {
    // The name must belong to the party, so a pole taken by some other actor turns no heads.
    if (!party || !actor || !party->IsCharacter(actor->Name())) return;
    engine::Transform* target = actor->Transform();
    // A copy: a look may change the roster's order through the party's handlers.
    const std::vector<CharacterComponent*> heroes = party->Characters();
    for (CharacterComponent* hero : heroes) {
        // Heroes are matched by name, which keeps the acting hero from being told to look at
        // itself.
        if (!hero || hero->Name() == actor->Name()) continue;
        if (CharacterAnimationComponent* animation = hero->Animation()) {
            auto* heroActor = hero->Actor();
            // A hero in the middle of an action gets the look without rotation. One without an
            // actor counts as idle and takes the other branch.
            if (heroActor && heroActor->IsPerformingAnyAction())
                animation->LookAtTarget(target);
            else
                animation->SetTemporaryLookingWithRotationIfNecessary(
                    target, CharacterAnimationComponent::kLookAngle);
        }
        // Stands outside the animation test, so a hero without an animation component is logged
        // too.
        GDebug::Log(fmt::format("{0} rotate and looks at {1}", hero->Name(),
                                target ? target->sceneObject()->name() : std::string("null")));
    }
}

}  // namespace Tamblin::Activities::Rocket
