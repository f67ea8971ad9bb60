/*
 * Turns trigger and collision callbacks into one flow: contact with another figure records it as
 * crowding and queues a flight for when this figure is idle. FleeAction reads that record when it
 * runs, not when it was queued, so a contact that ended in the meantime causes no flight. A
 * finished flight queues a turn to the camera, and the finished turn raises OnFleeComplete.
 */
#include "sandbox/character/tokkel_collision_handler.h"

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/character/tokkel.h"

namespace Tamblin::Character {

void TokkelCollisionHandler::Awake() {
    thisTokkel_ = GetComponent<Tokkel>();
}

void TokkelCollisionHandler::OnTriggerEnter(engine::Collider* other) {
    ContactStart(other ? other->sceneObject() : nullptr);
}
void TokkelCollisionHandler::OnTriggerStay(engine::Collider* other) {
    ContactStart(other ? other->sceneObject() : nullptr);
}
void TokkelCollisionHandler::OnTriggerExit(engine::Collider* other) {
    ContactEnd(other ? other->sceneObject() : nullptr);
}
void TokkelCollisionHandler::OnCollisionEnter(const engine::Collision& collision) {
    ContactStart(collision.sceneObject());
}
void TokkelCollisionHandler::OnCollisionStay(const engine::Collision& collision) {
    ContactStart(collision.sceneObject());
}
void TokkelCollisionHandler::OnCollisionExit(const engine::Collision& collision) {
    ContactEnd(collision.sceneObject());
}

void TokkelCollisionHandler::ContactStart(engine::SceneObject* other) {
    auto* figure = other ? other->GetComponent<Tokkel>() : nullptr;
    if (shouldIgnoreCollisions_ || !figure || !thisTokkel_) return;
    // The latest contact wins: touched by A and then B, the figure flees from B.
    crowdingTokkel_ = figure;
    thisTokkel_->WhenIdle(Tokkel::IdleAction(this, &TokkelCollisionHandler::FleeAction));
}

void TokkelCollisionHandler::ContactEnd(engine::SceneObject* other) {
    auto* figure = other ? other->GetComponent<Tokkel>() : nullptr;
    // The end of a contact with a figure other than the recorded one changes nothing. If B was
    // recorded and leaves while A still touches, the record is empty until A's next stay callback
    // fills it.
    if (figure && figure == crowdingTokkel_.get()) crowdingTokkel_ = nullptr;
}

void TokkelCollisionHandler::FleeAction() {
    auto* crowding = crowdingTokkel_.get();
    if (!crowding || !thisTokkel_ || !ShouldFleeOnCollision(crowding)) return;
    // Refused on a figure without an agent or one that cannot move; the event goes out anyway.
    engine::Ref<TokkelCollisionHandler> self = this;
    thisTokkel_->Flee(crowding->transform(), fleeDistance, shouldRun, [self] {
        if (self) self->TurnToCamera();
    });
    OnTokkelCollision.Invoke(crowding);
}

void TokkelCollisionHandler::TurnToCamera() {
    if (!thisTokkel_) return;
    engine::Ref<TokkelCollisionHandler> self = this;
    // Queued, not called directly, because this runs while the flee state is being left and the
    // figure is not idle yet.
    thisTokkel_->WhenIdle(Tokkel::IdleAction([self] {
        if (!self || !self->thisTokkel_) return;
        auto* camera = engine::Camera::main();
        // An interrupted or refused turn raises no OnFleeComplete.
        self->thisTokkel_->TurnTo(camera ? camera->transform() : nullptr, [self] {
            if (self && self->thisTokkel_) self->OnFleeComplete.Invoke(self->thisTokkel_.get());
        });
    }));
}

ENGINE_REGISTER(TokkelCollisionHandler, engine::GameBehaviour,
                "Tamblin.Character.TokkelCollisionHandler",
                t.Field("shouldRun", &TokkelCollisionHandler::shouldRun);
                t.Field("fleeDistance", &TokkelCollisionHandler::fleeDistance))

}  // namespace Tamblin::Character
