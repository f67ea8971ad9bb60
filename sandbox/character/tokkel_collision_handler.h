#pragma once
// Keeps toy figures from standing in one another: a figure touched by another walks or runs to a
// safe distance once it is free, then turns to the camera. Every contact queues the same flight,
// so however many physics steps a contact lasts it is queued once.
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Collision;
}  // namespace engine

namespace Tamblin::Character {

class Tokkel;

class TokkelCollisionHandler : public engine::GameBehaviour {
    ENGINE_OBJECT(TokkelCollisionHandler, engine::GameBehaviour)
public:
    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // For derived handlers to filter; every figure by default.
    virtual bool ShouldFleeOnCollision(Tokkel* other) {
        (void)other;
        return true;
    }
    bool ShouldIgnoreCollisions() const { return shouldIgnoreCollisions_; }
    void SetShouldIgnoreCollisions(bool value) { shouldIgnoreCollisions_ = value; }
    Tokkel* CrowdingTokkel() const { return crowdingTokkel_.get(); }

    engine::Event<Tokkel*> OnTokkelCollision;
    engine::Event<Tokkel*> OnFleeComplete;

    bool shouldRun = true;
    float fleeDistance = 1.5f;

private:
    void ContactStart(engine::SceneObject* other);
    void ContactEnd(engine::SceneObject* other);
    void FleeAction();
    void TurnToCamera();

    engine::Ref<Tokkel> crowdingTokkel_;
    engine::Ref<Tokkel> thisTokkel_;
    bool shouldIgnoreCollisions_ = false;
};

}  // namespace Tamblin::Character
