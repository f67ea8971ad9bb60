/*
 * Filters the colliders that enter a rocket down to catchable toys, and supplies the base
 * grabber's Catch with what is special to rockets: the grabbed state, the colour test and the
 * report.
 */
#include "activities/rocket/sort_it_out/rocket_grabber_component.h"

#include "activities/rocket/sort_it_out/i_sortable_object.h"
#include "activities/rocket/sort_it_out/rocket_controller.h"
#include "activities/rocket/sort_it_out/sortable_object.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::SortItOut {

using SoundRef = engine::Ref<Tamblin::Audio::SoundConfig>;

void RocketGrabberComponent::OnColliderEntered(engine::Collider* other) {
    auto* toy = other->sceneObject()->GetComponent<SortableObject>();
    // Toys already inside or in flight are ignored; otherwise a wrong toy being thrown out could
    // be caught again on its way.
    if (!toy || toy->IsSortedInsideTheRocket() || toy->IsFlyingToPosition()) return;
    engine::Ref<RocketGrabberComponent> self(this);
    Catch(
        toy, [this, toy] { toy->SetState_GrabbedByRocket(this); },
        [this, toy] { return toy->GetSortableColor() == Color; },
        [this, toy](CharacterComponent* hero) { OnGrabbedObject.Invoke(_rocket.get(), toy, hero); })
        .Forget();
}

// The sounds live in the base class, so their member pointers have the base's type; the casts give
// them this class's type for registration.
ENGINE_REGISTER(RocketGrabberComponent, ::Game::Levels::MiniGames::SortingGrabber,
                "Tamblin.Activities.Rocket.SortItOut.RocketGrabberComponent",
                t.Field("_rocketPlacedCorrectlySFX",
                        static_cast<SoundRef RocketGrabberComponent::*>(
                            &RocketGrabberComponent::_placedCorrectlySFX));
                t.Field("_rocketPlacedIncorrectlySFX",
                        static_cast<SoundRef RocketGrabberComponent::*>(
                            &RocketGrabberComponent::_placedIncorrectlySFX)))

}  // namespace Tamblin::Activities::Rocket::SortItOut
