#include "activities/forest/plentiful_pinecones/basket_grabber_component.h"

#include <exception>
#include <string>

#include "activities/forest/plentiful_pinecones/basket_controller.h"
#include "activities/forest/plentiful_pinecones/i_sortable_basket_object.h"
#include "core/hierarchy/actor_tags_utils.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

namespace {

using ::Core::Util::GDebug::GDebug;

// The pinecone while its object lives.
class LivePinecone {
public:
    explicit LivePinecone(ISortableBasketObject* pinecone) : pinecone_(pinecone) {
        if (auto* object = dynamic_cast<engine::Object*>(pinecone)) life_ = object->life();
    }
    ISortableBasketObject* Get() const { return !life_ || life_->object ? pinecone_ : nullptr; }

private:
    ISortableBasketObject* pinecone_;
    std::shared_ptr<engine::ObjectLife> life_;
};

}  // namespace

void BasketGrabberComponent::Awake() {
    _collider = sceneObject()->GetComponent<engine::Collider>();
}

void BasketGrabberComponent::SetAttach(engine::Transform* attach, float extraXOffset,
                                       float extraZOffset) {
    _attachTransform = attach;
    _extraAttachedXOffset = extraXOffset;
    _extraAttachedZOffset = extraZOffset;
}

void BasketGrabberComponent::SetSounds(Tamblin::Audio::SoundConfig* correct,
                                       Tamblin::Audio::SoundConfig* incorrect) {
    _basketPlacedCorrectlySFX = correct;
    _basketPlacedIncorrectlySFX = incorrect;
}

void BasketGrabberComponent::SetBasketThatOwnsGrabber(BasketController* basket) {
    _basket = basket;
    if (basket) _size = basket->GetSortableSize();
}

void BasketGrabberComponent::SetColliderEnabled(bool enabled) {
    if (auto* collider = _collider.get()) collider->SetEnabled(enabled);
}

void BasketGrabberComponent::TryStopGrabbingObject(engine::Transform* transform) {
    if (!transform) return;
    if (auto* actor = transform->sceneObject()->GetComponent<::Game::Interaction::Actors::IActor>())
        actor->Unlock();
}

engine::Vector3 BasketGrabberComponent::AttachPlace() const {
    auto* attach = _attachTransform.get();
    if (!attach) return transform()->position();
    const engine::Vector3 origin = attach->position();
    const engine::Vector3 forward = attach->forward() * _extraAttachedZOffset;
    const engine::Vector3 right = attach->right() * _extraAttachedXOffset;
    switch (attach->childCount()) {
        case 1:
            return origin + right + forward;
        case 2:
            return origin - right + forward;
        default:
            return origin;
    }
}

void BasketGrabberComponent::OnTriggerEnter(engine::Collider* other) {
    // The engine calls a disabled component too: a locked basket catches nothing.
    if (!enabled() || !other) return;
    auto* pinecone = other->sceneObject()->GetComponent<ISortableBasketObject>();
    if (!pinecone || pinecone->IsSortedInsideTheBasket() || pinecone->IsFlyingToPosition()) return;
    Catch(pinecone).Forget();
}

engine::Task<> BasketGrabberComponent::Catch(ISortableBasketObject* caught) {
    LivePinecone live(caught);
    CharacterComponent* hero = nullptr;
    engine::Ref<CharacterComponent> thrower;
    try {
        engine::Vector3 place = AttachPlace();
        ISortableBasketObject::IActor* carrier = nullptr;
        if (caught->TryGetActorCapturingThisObject(carrier) &&
            carrier->HasTag(::Core::Util::Tags::ActorTagsUtils::PlayerCharacter) &&
            _characterParty && _characterParty->TryGetCharacter(carrier->Name(), hero) && hero) {
            thrower = hero;
            if (auto* actor = hero->Actor()) {
                actor->Lock();
                ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions::
                    CancelActionSilent(actor, std::string(Levels::Characters::Consts::ActionGoTo));
            }
            if (auto* movement = hero->Movement()) {
                movement->CancelDestination();
                co_await movement->RotateTowardPositionAsync(place, kThrowTurnSeconds,
                                                             OnDestroyCancelToken());
            }
            if (auto* animation = thrower ? thrower->Animation() : nullptr)
                animation->Trigger("Throw");
        }
        if (!live.Get()) throw engine::OperationCanceledException();
        caught->SetState_GrabbedByBasket(this);
        co_await engine::Task<>::Delay(kBeforeFlightSeconds, engine::DelayType::DeltaTime,
                                       OnDestroyCancelToken());
        if (!live.Get()) throw engine::OperationCanceledException();
        co_await caught->FlyToPosition(AttachPlace(), kFlightSeconds, 0, false);
        auto* sound = caught->GetSortableSize() == _size ? _basketPlacedCorrectlySFX.get()
                                                         : _basketPlacedIncorrectlySFX.get();
        if (sound) sound->PlaySoundAtTransformAndForget(transform());
        place = AttachPlace();
        auto* t = caught->Transform();
        if (auto* attach = _attachTransform.get()) t->SetParent(attach, true);
        t->SetPosition(place);
        t->SetLocalRotation(engine::Quaternion::identity());
        OnGrabbedBasketObject.Invoke(_basket.get(), caught, thrower.get());
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("[BasketGrabberComponent::Catch] ") + e.what(), this);
    }
    // A catch cut short unlocks its thrower too.
    if (auto* h = thrower.get(); h && h->Actor()) h->Actor()->Unlock();
}

ENGINE_REGISTER(BasketGrabberComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Forest.PlentifulPinecones.BasketGrabberComponent",
                t.Inject("_characterParty", &BasketGrabberComponent::_characterParty);
                t.Field("_attachTransform", &BasketGrabberComponent::_attachTransform);
                t.Field("_extraAttachedXOffset", &BasketGrabberComponent::_extraAttachedXOffset);
                t.Field("_extraAttachedZOffset", &BasketGrabberComponent::_extraAttachedZOffset);
                t.Field("_basketPlacedCorrectlySFX",
                        &BasketGrabberComponent::_basketPlacedCorrectlySFX);
                t.Field("_basketPlacedIncorrectlySFX",
                        &BasketGrabberComponent::_basketPlacedIncorrectlySFX))

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
