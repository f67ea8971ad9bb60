#pragma once
// Counts the balloons in a figure's hands and moves the figure between the balloon states as the
// count changes: two float it (off its seat first), one keeps it idle with a balloon or sinking
// slowly in the air, none drops it back to the plain states.
#include "engine/core/disposable.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/rx/reactive_collection.h"
#include "engine/scene/component.h"

namespace Tamblin::AttachPoints {
class IAttachable;
class PropHoldPoint;
}  // namespace Tamblin::AttachPoints
namespace Tamblin::Props {
class Balloon;
}

namespace Tamblin::Character {

class Tokkel;

class BalloonHoldingBehavior : public engine::GameBehaviour {
    ENGINE_OBJECT(BalloonHoldingBehavior, engine::GameBehaviour)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    float FloatHeight() const { return floatHeight; }
    int NumBalloonsHeld() const { return heldBalloons_.Count(); }
    void HandlePropHeld(Tokkel* figure, AttachPoints::IAttachable* prop,
                        AttachPoints::PropHoldPoint* point);
    void HandlePropReleased(Tokkel* figure, AttachPoints::IAttachable* prop,
                            AttachPoints::PropHoldPoint* point);

    engine::Event<Tokkel*> OnFloatBegin;

    float floatHeight = 1.5f;

private:
    void HandleCountChanged(int count);

    engine::Ref<Tokkel> tokkel_;
    engine::rx::ReactiveCollection<Props::Balloon*> heldBalloons_;
    int actedCount_ = 0;  // the count the figure last acted on, two at most
    engine::Subscription held_, released_;
    engine::DisposablePtr countChanged_;
};

}  // namespace Tamblin::Character
