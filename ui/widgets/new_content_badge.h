#pragma once
// The spinning star of a new-content badge: while enabled, after a random delay of up to a
// second and then every timeoutPeriod seconds, the star makes one full turn (a short wind-up
// and overshoot) over two thirds of the period and rests for the rest. Badges on one screen
// start at different moments and keep that offset.
#include "engine/core/disposable.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

class NewContentBadge : public engine::GameBehaviour {
    ENGINE_OBJECT(NewContentBadge, engine::GameBehaviour)
public:
    static constexpr float kTurnShare = 1 - 0.33333f;

    engine::Ref<engine::Transform> rotatingStar;
    float timeoutPeriod = 3;
    engine::DisposablePtr contentNotificationSub;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Turn();
    void StopStar();
};

}  // namespace Tamblin::UI
