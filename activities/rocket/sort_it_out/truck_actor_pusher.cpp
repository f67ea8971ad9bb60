/*
 * Sends player characters away from an observed trigger volume. While enabled, it holds one
 * subscription whose events, exits excepted, go to OnCollision, which filters out everything but
 * heroes that can move. OnDisable ends the subscription.
 */
#include "activities/rocket/sort_it_out/truck_actor_pusher.h"

#include "core/hierarchy/actor_tags_utils.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/i_actor.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::Rocket::SortItOut {

void TruckActorPusher::OnEnable() {
    // Ending any earlier subscription first keeps a repeated OnEnable from handling each event
    // twice.
    if (_onDisableDisposable) _onDisableDisposable->Dispose();
    _onDisableDisposable = nullptr;
    auto* trigger = _observableColliderTrigger.get();
    if (!trigger) return;
    // The callback holds a Ref and checks it at each event, so an event that comes after the
    // pusher is gone does nothing.
    engine::Ref<TruckActorPusher> self(this);
    _onDisableDisposable =
        trigger->OnTriggerAsObservable()
            ->Where([](const ColliderEvent& e) { return e.State != ColliderEvent::Phase::Exit; })
            ->Subscribe([self](const ColliderEvent& e) {
                if (auto* pusher = self.get()) pusher->OnCollision(e);
            });
}

void TruckActorPusher::OnDisable() {
    if (_onDisableDisposable) _onDisableDisposable->Dispose();
    _onDisableDisposable = nullptr;
}

void TruckActorPusher::OnCollision(const ColliderEvent& event) {
    if (!event.Other || !event.Source) return;
    auto* object = event.Other->sceneObject();
    auto* actor = object->GetComponent<::Game::Interaction::Actors::IActor>();
    if (!actor || !actor->HasTag(::Core::Util::Tags::ActorTagsUtils::PlayerCharacter)) return;
    auto* hero = object->GetComponent<::Tamblin::Levels::Characters::CharacterComponent>();
    auto* movement = hero ? hero->Movement() : nullptr;
    if (!movement) return;
    const engine::Vector3 position = hero->transform()->position();
    // The distance is counted from the hero, not from the centre: with the source at x = 2 and the
    // hero at x = 3, level otherwise, the target is x = 4.5.
    const engine::Vector3 direction =
        (position - event.Source->transform()->position()).normalized();
    movement->GoToPosition(position + direction * kPushDistance, 1);
}

ENGINE_REGISTER(TruckActorPusher, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Rocket.SortItOut.TruckActorPusher",
                t.Field("_observableColliderTrigger",
                        &TruckActorPusher::_observableColliderTrigger))

}  // namespace Tamblin::Activities::Rocket::SortItOut
