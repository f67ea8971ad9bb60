/*
 * Turns a shadow renderer on and off from the state of a ground probe. OnEnable subscribes to the
 * probe and applies its present state, later changes arrive through OnGroundedChanged, and
 * OnDisable unsubscribes and hides the shadow. Without a probe, both only log a warning and leave
 * the renderer as it is.
 */
#include "levels/heroes/movement/blob_shadow_controller.h"

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/render/renderer.h"
#include "levels/heroes/movement/ground_check_component.h"

namespace Tamblin::Levels::Characters::Movement {

using Core::Util::GDebug::GDebug;

void BlobShadowController::SetParts(GroundCheckComponent* groundCheck, engine::Renderer* shadow) {
    _groundCheck = groundCheck;
    BlobShadowRender = shadow;
}

void BlobShadowController::OnEnable() {
    auto* groundCheck = _groundCheck.get();
    if (!groundCheck) {
        GDebug::LogWarning(kMissingGroundCheck, this);
        return;
    }
    groundedSubscription_ = engine::Subscribe(
        groundCheck, &GroundCheckComponent::AddOnGroundedChangedEvent,
        &GroundCheckComponent::RemoveOnGroundedChangedEvent,
        GroundCheckComponent::OnGroundedChanged(this, &BlobShadowController::OnGroundedChanged));
    // Applies the state the probe already has, so a hero enabled while standing gets its shadow
    // without waiting for the next event.
    OnGroundedChanged(groundCheck->IsGrounded());
}

void BlobShadowController::OnDisable() {
    auto* groundCheck = _groundCheck.get();
    if (!groundCheck) {
        GDebug::LogWarning(kMissingGroundCheck, this);
        return;
    }
    // Ended before the shadow is hidden, so no later probe event can turn it back on while
    // disabled.
    groundedSubscription_.Reset();
    OnGroundedChanged(false);
}

void BlobShadowController::OnGroundedChanged(bool isGrounded) {
    if (auto* shadow = BlobShadowRender.get()) shadow->SetEnabled(isGrounded);
}

ENGINE_REGISTER(BlobShadowController, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.Movement.BlobShadowController",
                t.InjectOptional("_groundCheck", &BlobShadowController::_groundCheck);
                t.Field("BlobShadowRender", &BlobShadowController::BlobShadowRender))

}  // namespace Tamblin::Levels::Characters::Movement
