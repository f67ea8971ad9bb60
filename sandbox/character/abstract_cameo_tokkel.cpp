/*
 * Runs a visit as a chain of steps queued for idle moments: entering shows the figure and walks it
 * in, arriving opens it to touch and starts the timeout, and exiting stops the timeout, walks it
 * out and hides it. The entering, ready and exiting flags track the stage, and each finished step
 * here leaves at most one of them set.
 */
#include "sandbox/character/abstract_cameo_tokkel.h"

#include "core/extensions/misc_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/character/states/basic_states.h"

namespace Tamblin::Character {

bool AbstractCameoTokkel::CanEnterState(const States::ITokkelState& state) const {
    // A hidden cameo neither moves nor reacts.
    if (!sceneObject()->activeInHierarchy()) return false;
    return Tokkel::CanEnterState(state);
}

void AbstractCameoTokkel::EnterScene(engine::Transform* entrance) {
    isExiting_ = false;
    isReadyToInteract_ = false;
    isEntering_ = true;
    SetIsTouchable(false);
    // Has to come before the walk: CanEnterState refuses every state while the object is inactive.
    sceneObject()->SetActive(true);
    engine::Ref<AbstractCameoTokkel> self = this;
    engine::Ref<engine::Transform> target = entrance;
    auto* point =
        entrance ? entrance->sceneObject()->GetComponent<AttachPoints::AttachPoint>() : nullptr;
    engine::Ref<AttachPoints::AttachPoint> seat = point;
    auto arrived = [self] {
        if (self) self->Arrived();
    };
    WhenIdle(IdleAction([self, target, seat, arrived] {
        if (!self) return;
        // Chosen when the walk starts: an entrance that carries an attach point is approached as a
        // seat, a plain one as a position.
        if (seat)
            self->SeekAttachPoint(seat.get(), 0.0f, false, arrived);
        else
            self->Seek(target.get(), 0.0f, false, arrived);
    }));
}

// Waits for idle once more, so the figure opens to touch only after whatever state the arrival put
// it in has ended.
void AbstractCameoTokkel::Arrived() {
    engine::Ref<AbstractCameoTokkel> self = this;
    WhenIdle(IdleAction([self] {
        if (!self) return;
        self->isReadyToInteract_ = true;
        self->isExiting_ = false;
        self->isEntering_ = false;
        self->SetIsTouchable(true);
        self->ResetTimeout();
        // Called last, so a derived figure finds the flags settled and the timeout already
        // running, and may change either.
        self->WhenReadyToInteract();
    }));
}

void AbstractCameoTokkel::ExitScene(engine::Transform* exit, bool run, bool immediate) {
    if (!sceneObject()->activeInHierarchy() || isExiting_) return;
    // Otherwise the timeout could still report during the walk out.
    MiscExtensions::Stop(timeout_, this);
    isExiting_ = true;
    isReadyToInteract_ = false;
    isEntering_ = false;
    SetIsTouchable(false);
    // Tries to cut the current state short, so that the queued walk need not wait for it to end.
    if (immediate) TrySetState(std::make_shared<States::IdleState>());
    engine::Ref<AbstractCameoTokkel> self = this;
    engine::Ref<engine::Transform> target = exit;
    WhenIdle(IdleAction([self, target, run] {
        if (!self) return;
        self->Seek(target.get(), 0.0f, run, [self] {
            if (self) self->ResetCameo();
        });
    }));
}

void AbstractCameoTokkel::ResetCameo() {
    isExiting_ = false;
    isReadyToInteract_ = false;
    isEntering_ = false;
    SetIsTouchable(false);
    sceneObject()->SetActive(false);
}

// Starts the full wait over: with a period of 8, a reset after 6 seconds moves the report to
// second 14. The old wait is stopped first, so two never run side by side.
void AbstractCameoTokkel::ResetTimeout() {
    MiscExtensions::Stop(timeout_, this);
    if (isActiveAndEnabled()) timeout_ = StartCoroutine(Timeout());
}

// Reports once per start; another report needs another ResetTimeout.
engine::Routine AbstractCameoTokkel::Timeout() {
    co_await engine::WaitForSeconds{timeoutPeriod};
    if (OnTimeout) OnTimeout(this);
}

ENGINE_REGISTER(AbstractCameoTokkel, Tokkel, "Tamblin.Character.AbstractCameoTokkel",
                t.Field("timeoutPeriod", &AbstractCameoTokkel::timeoutPeriod))

}  // namespace Tamblin::Character
