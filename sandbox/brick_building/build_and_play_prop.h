#pragma once
// The prop of the build-and-play area: picked up it gets a kinematic rigid body, let go it falls
// under gravity or, after a quick move, is thrown; parked on an attach point it has no body at
// all. Bricks are such props.
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "sandbox/props/base_prop.h"
#include "sandbox/props/prop_kinds.h"

namespace engine {
class Rigidbody;
}

namespace Tamblin::BrickBuilding {

class BuildAndPlayProp : public Props::BaseProp, public QMPhysics::ITossable {
    ENGINE_OBJECT(BuildAndPlayProp, Props::BaseProp)
public:
    static constexpr float kSnapSmoothTime = 0.055f;
    static constexpr float kStopSqrSpeed = 0.1f;

    bool IsTossed() const override { return isTossed_; }
    engine::Rigidbody* Body() const { return rBody.get(); }

    // Hands the prop to the nearest free point in reach on screen, else lets it drop.
    virtual void TransferAttach();
    virtual void AddRigidbody();
    virtual void RemoveRigidBody();
    virtual void DropInternal();
    virtual void PickUp();
    void Drop() { DropInternal(); }

    void HandleDragBegin(engine::PointerEventData* data) override;
    void HandleDragUpdate(engine::PointerEventData* data) override;
    void HandleDragEnd(engine::PointerEventData* data) override;

    QMPhysics::Toss toss;

protected:
    void OnCreated() override;

private:
    engine::Routine Throw(engine::Vector3 velocity);

    engine::Ref<engine::Rigidbody> rBody;
    bool isTossed_ = false;
};

}  // namespace Tamblin::BrickBuilding
