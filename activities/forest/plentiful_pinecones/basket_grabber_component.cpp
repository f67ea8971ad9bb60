/*
 * Turns a pinecone's contact with the basket's trigger into a catch, with the base class's Catch
 * doing the shared work. Three callbacks supply what is particular to pinecones: the state change,
 * the size test and the report to listeners. The size and the basket they use come from
 * SetBasketThatOwnsGrabber, so that call belongs before the first contact.
 */
#include "activities/forest/plentiful_pinecones/basket_grabber_component.h"

#include "activities/forest/plentiful_pinecones/basket_controller.h"
#include "activities/forest/plentiful_pinecones/sortable_basket_object.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

using SoundRef = engine::Ref<Tamblin::Audio::SoundConfig>;

// Copies the size once, so a later change to the basket's size needs SetSize or another call here.
// A null basket clears the owner but keeps the old size.
void BasketGrabberComponent::SetBasketThatOwnsGrabber(BasketController* basket) {
    _basket = basket;
    if (basket) _size = basket->GetSortableSize();
}

void BasketGrabberComponent::OnColliderEntered(engine::Collider* other) {
    auto* pinecone = other->sceneObject()->GetComponent<SortableBasketObject>();
    // Colliders without a pinecone, cones already in a basket and cones still in flight are
    // ignored, so one cone does not start a second catch.
    if (!pinecone || pinecone->IsSortedInsideTheBasket() || pinecone->IsFlyingToPosition()) return;
    Catch(
        pinecone, [this, pinecone] { pinecone->SetState_GrabbedByBasket(this); },
        [this, pinecone] { return pinecone->GetSortableSize() == _size; },
        [this, pinecone](CharacterComponent* hero) {
            OnGrabbedBasketObject.Invoke(_basket.get(), pinecone, hero);
        })
        .Forget();
}

ENGINE_REGISTER(BasketGrabberComponent, ::Game::Levels::MiniGames::SortingGrabber,
                "Tamblin.Activities.Forest.PlentifulPinecones.BasketGrabberComponent",
                t.Field("_basketPlacedCorrectlySFX",
                        static_cast<SoundRef BasketGrabberComponent::*>(
                            &BasketGrabberComponent::_placedCorrectlySFX));
                t.Field("_basketPlacedIncorrectlySFX",
                        static_cast<SoundRef BasketGrabberComponent::*>(
                            &BasketGrabberComponent::_placedIncorrectlySFX)))

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
