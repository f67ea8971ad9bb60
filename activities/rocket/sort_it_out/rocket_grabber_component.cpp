#include "activities/rocket/sort_it_out/rocket_grabber_component.h"

#include <exception>
#include <string>

#include "activities/rocket/sort_it_out/i_sortable_object.h"
#include "activities/rocket/sort_it_out/rocket_controller.h"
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

namespace Tamblin::Activities::Rocket::SortItOut {

namespace {

using ::Core::Util::GDebug::GDebug;

bool Alive(ISortableObject* toy, const std::shared_ptr<engine::ObjectLife>& life) {
    return toy && (!life || life->object);
}

}  // namespace

void RocketGrabberComponent::Awake() {
    _collider = sceneObject()->GetComponent<engine::Collider>();
}

void RocketGrabberComponent::SetAttach(engine::Transform* attach, float extraXOffset,
                                       float extraZOffset) {
    _attachTransform = attach;
    _extraAttachedXOffset = extraXOffset;
    _extraAttachedZOffset = extraZOffset;
}

void RocketGrabberComponent::SetSounds(Tamblin::Audio::SoundConfig* correct,
                                       Tamblin::Audio::SoundConfig* incorrect) {
    _rocketPlacedCorrectlySFX = correct;
    _rocketPlacedIncorrectlySFX = incorrect;
}

void RocketGrabberComponent::SetColliderEnabled(bool enabled) {
    if (auto* collider = _collider.get()) collider->SetEnabled(enabled);
}

void RocketGrabberComponent::TryStopGrabbingObject(engine::Transform* transform) {
    if (!transform) return;
    if (auto* actor = transform->sceneObject()->GetComponent<::Game::Interaction::Actors::IActor>())
        actor->Unlock();
}

void RocketGrabberComponent::PlaySoundCollection(SortableColor toyColor) {
    auto* sound =
        toyColor == Color ? _rocketPlacedCorrectlySFX.get() : _rocketPlacedIncorrectlySFX.get();
    if (sound) sound->PlaySoundAtTransformAndForget(transform());
}

engine::Vector3 RocketGrabberComponent::GetNextPositionToAttach() const {
    auto* attach = _attachTransform.get();
    if (!attach) return transform()->position();
    float sideways = 0;
    float forward = 0;
    switch (attach->childCount()) {
        case 1:
            sideways = _extraAttachedXOffset;
            forward = _extraAttachedZOffset;
            break;
        case 2:
            sideways = -_extraAttachedXOffset;
            forward = _extraAttachedZOffset;
            break;
        default:
            break;
    }
    return attach->position() + attach->right() * sideways + attach->forward() * forward;
}

void RocketGrabberComponent::OnTriggerEnter(engine::Collider* other) {
    // The engine calls a disabled component too: a locked rocket catches nothing.
    if (!enabled() || !other) return;
    auto* toy = other->sceneObject()->GetComponent<ISortableObject>();
    if (!toy || toy->IsSortedInsideTheRocket() || toy->IsFlyingToPosition()) return;
    TryGrabbingObject(toy).Forget();
}

engine::Task<> RocketGrabberComponent::TryGrabbingObject(ISortableObject* toy) {
    auto* object = dynamic_cast<engine::Object*>(toy);
    const auto life = object ? object->life() : nullptr;
    engine::Ref<CharacterComponent> thrower;
    try {
        const engine::Vector3 place = GetNextPositionToAttach();
        ISortableObject::IActor* carrier = nullptr;
        CharacterComponent* hero = nullptr;
        if (toy->TryGetActorCapturingThisObject(carrier) &&
            carrier->HasTag(::Core::Util::Tags::ActorTagsUtils::PlayerCharacter) &&
            _characterParty && _characterParty->TryGetCharacter(carrier->Name(), hero) && hero) {
            thrower = hero;
            if (auto* actor = hero->Actor()) {
                actor->Lock();
                ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions::
                    CancelActionSilent(actor, std::string(Levels::Characters::Consts::ActionGoTo));
            }
            if (auto* movement = hero->Movement())
                co_await movement->RotateTowardPositionAsync(place, kThrowTurnSeconds, {});
            if (auto* animation = thrower ? thrower->Animation() : nullptr)
                animation->Trigger("Throw");
        }
        if (!Alive(toy, life)) throw engine::OperationCanceledException();
        toy->SetState_GrabbedByRocket(this);
        co_await engine::Task<>::Delay(kBeforeFlightSeconds, engine::DelayType::DeltaTime, {});
        if (!Alive(toy, life)) throw engine::OperationCanceledException();
        co_await toy->FlyToPosition(GetNextPositionToAttach(), kFlightSeconds, 0, false);
        PlaySoundCollection(toy->GetSortableColor());
        const engine::Vector3 attachedAt = GetNextPositionToAttach();
        auto* t = toy->Transform();
        if (auto* attach = _attachTransform.get()) t->SetParent(attach, true);
        t->SetPosition(attachedAt);
        t->SetLocalRotation(engine::Quaternion::identity());
        OnGrabbedObject.Invoke(_rocket.get(), toy, thrower.get());
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("[RocketGrabberComponent::TryGrabbingObject] ") + e.what(),
                         this);
    }
    // A catch cut short lets its thrower go too.
    if (auto* h = thrower.get(); h && h->Actor()) h->Actor()->Unlock();
}

ENGINE_REGISTER(RocketGrabberComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Rocket.SortItOut.RocketGrabberComponent",
                t.Inject("_characterParty", &RocketGrabberComponent::_characterParty);
                t.Field("_attachTransform", &RocketGrabberComponent::_attachTransform);
                t.Field("_extraAttachedXOffset", &RocketGrabberComponent::_extraAttachedXOffset);
                t.Field("_extraAttachedZOffset", &RocketGrabberComponent::_extraAttachedZOffset);
                t.Field("_rocketPlacedCorrectlySFX",
                        &RocketGrabberComponent::_rocketPlacedCorrectlySFX);
                t.Field("_rocketPlacedIncorrectlySFX",
                        &RocketGrabberComponent::_rocketPlacedIncorrectlySFX))

}  // namespace Tamblin::Activities::Rocket::SortItOut
