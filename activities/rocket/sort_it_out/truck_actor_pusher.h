#pragma once
// Keeps the heroes out of the truck's way: every hero that enters (or stays in) the observed
// trigger volume is sent kPushDistance away from the volume's centre.
#include "activities/rocket/sort_it_out/observable_collider_trigger.h"
#include "core/views/component_base.h"
#include "engine/core/disposable.h"
#include "engine/core/object.h"

namespace Tamblin::Activities::Rocket::SortItOut {

class TruckActorPusher : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(TruckActorPusher, QXVCore::Harrowfen::Components::ComponentBase)
public:
    static constexpr float kPushDistance = 1.5f;

    void OnEnable() override;
    void OnDisable() override;

    void OnCollision(const ColliderEvent& event);

    void SetTrigger(ObservableColliderTrigger* trigger) { _observableColliderTrigger = trigger; }

private:
    engine::Ref<ObservableColliderTrigger> _observableColliderTrigger;
    engine::DisposablePtr _onDisableDisposable;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
