#pragma once
// The toy figure of the build-and-play area: it has a rigid body, is thrown when let go with a
// quick move, and celebrates once idle when it was put down on an attach point. Held or parked
// its body is kinematic; free it is simulated.
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "sandbox/character/tokkel.h"
#include "sandbox/props/prop_kinds.h"

namespace engine {
class Rigidbody;
}

namespace Tamblin::BrickBuilding {

class BuildAndPlayTokkel : public Character::Tokkel, public QMPhysics::ITossable {
    ENGINE_OBJECT(BuildAndPlayTokkel, Character::Tokkel)
public:
    bool IsTossed() const override { return isTossed_; }
    engine::Rigidbody* Body() const { return rBody.get(); }

    void HandleAttachedToPoint(Point* point) override;
    void HandleDetachedFromPoint(Point* point) override;

    QMPhysics::Toss toss;

protected:
    void OnCreated() override;
    void SetInitialState() override;
    void HandleDragBegin(engine::PointerEventData* data) override;
    void HandleDragUpdate(engine::PointerEventData* data) override;
    void HandleDragEnd(engine::PointerEventData* data) override;
    void HandleTap() override;

private:
    engine::Routine Throw(engine::Vector3 velocity);

    engine::Ref<engine::Rigidbody> rBody;
    bool isTossed_ = false;
    engine::Coroutine throw_;
};

}  // namespace Tamblin::BrickBuilding
