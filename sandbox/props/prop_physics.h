#pragma once
// A prop that can be thrown: kinematic while dragged or attached, and let go unattached it flies
// on with the velocity of its last moves. A prop with it never jumps back after its first drag.
#include <vector>

#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "sandbox/props/prop_kinds.h"

namespace engine {
class Collision;
class Rigidbody;
}  // namespace engine

namespace Tamblin::Props {

class BaseProp;

class Physics : public engine::GameBehaviour {
    ENGINE_OBJECT(Physics, engine::GameBehaviour)
public:
    void Awake() override;
    void OnDestroy() override { subscriptions_.clear(); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void ResetPhysics() const;
    const QMPhysics::Toss& GetToss() const { return toss; }

    engine::Event<const engine::Collision&> OnCollide;

    QMPhysics::Toss toss;

private:
    void HandleDragBegin();
    void HandleDragUpdate();
    void HandleDragEnd();

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<BaseProp> prop_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Tamblin::Props
