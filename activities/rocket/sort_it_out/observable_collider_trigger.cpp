/*
 * Turns a collider's enter, stay and exit callbacks into ColliderEvent values pushed to
 * subscribers through one shared subject, ending the stream when the component is destroyed.
 */
#include "activities/rocket/sort_it_out/observable_collider_trigger.h"

#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Rocket::SortItOut {

engine::Collider* ObservableColliderTrigger::OwnCollider() {
    // Looked up on first use and cached; while no collider is found the result is null and the
    // next event looks again.
    if (!_collider) _collider = sceneObject()->GetComponent<engine::Collider>();
    return _collider.get();
}

void ObservableColliderTrigger::Publish(ColliderEvent::Phase phase, engine::Collider* other) {
    _onTriggerStateChangedSubject->OnNext(ColliderEvent{phase, OwnCollider(), other});
}

void ObservableColliderTrigger::OnTriggerEnter(engine::Collider* other) {
    Publish(ColliderEvent::Phase::Enter, other);
}

void ObservableColliderTrigger::OnTriggerStay(engine::Collider* other) {
    // Stays are filtered here and not in Publish, so enters and exits still go out when stay
    // reporting is off.
    if (IsStayReportingEnabled) Publish(ColliderEvent::Phase::Stay, other);
}

void ObservableColliderTrigger::OnTriggerExit(engine::Collider* other) {
    Publish(ColliderEvent::Phase::Exit, other);
}

void ObservableColliderTrigger::OnDestroy() {
    Super::OnDestroy();
    // By the Rx contract completion is the last signal, so subscribers receive no events after it.
    _onTriggerStateChangedSubject->OnCompleted();
}

ENGINE_REGISTER(ObservableColliderTrigger, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Rocket.SortItOut.ObservableColliderTrigger",
                t.Field("IsStayReportingEnabled",
                        &ObservableColliderTrigger::IsStayReportingEnabled))

}  // namespace Tamblin::Activities::Rocket::SortItOut
