#pragma once
// A trigger volume as a stream: every collider that enters or leaves it, and (when stays are
// reported) every physics step a collider stays in it.
#include <memory>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/rx/subject.h"

namespace engine {
class Collider;
}

namespace Tamblin::Activities::Rocket::SortItOut {

struct ColliderEvent {
    enum class Phase { Enter = 0, Stay = 1, Exit = 2 };
    Phase State = Phase::Enter;
    engine::Collider* Source = nullptr;  // the observed trigger's collider
    engine::Collider* Other = nullptr;
};

class ObservableColliderTrigger : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(ObservableColliderTrigger, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDestroy() override;

    std::shared_ptr<engine::rx::IObservable<ColliderEvent>> OnTriggerAsObservable() const {
        return _onTriggerStateChangedSubject;
    }

    bool IsStayReportingEnabled = false;

private:
    void Publish(ColliderEvent::Phase phase, engine::Collider* other);
    engine::Collider* OwnCollider();

    std::shared_ptr<engine::rx::Subject<ColliderEvent>> _onTriggerStateChangedSubject =
        std::make_shared<engine::rx::Subject<ColliderEvent>>();
    engine::Ref<engine::Collider> _collider;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
