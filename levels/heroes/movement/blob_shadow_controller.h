/*
 * Declares the component that ties a probe's grounded event to one renderer, with a subscription
 * that is taken on enable and ended on disable.
 */
#pragma once
// Shows the round shadow under a hero exactly while its ground probe reports it grounded.
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"

namespace engine {
class Renderer;
}

namespace Tamblin::Levels::Characters::Movement {

class GroundCheckComponent;

class BlobShadowController : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(BlobShadowController, QXVCore::Harrowfen::Components::ComponentBase)
public:
    static constexpr const char* kMissingGroundCheck =
        "GroundCheckComponent missing. Will not be able to show blob shadow (RUNNING TEST SCENE?)";

    void OnEnable() override;
    void OnDisable() override;

    // Only stores the two references. Call it before the component is enabled, because the
    // subscription is made in OnEnable from the probe set at that time.
    void SetParts(GroundCheckComponent* groundCheck, engine::Renderer* shadow);

private:
    void OnGroundedChanged(bool isGrounded);

    engine::Ref<GroundCheckComponent> _groundCheck;
    engine::Ref<engine::Renderer> BlobShadowRender;
    engine::Subscription groundedSubscription_;  // while enabled
};

}  // namespace Tamblin::Levels::Characters::Movement
