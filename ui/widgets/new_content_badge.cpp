/*
 * Enabling subscribes to a repeating timer whose ticks call Turn, and disabling drops the
 * subscription and kills the running tween.
 */
#include "ui/widgets/new_content_badge.h"

#include "engine/content/field_codec.h"
#include "engine/random/random.h"
#include "engine/rx/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::UI {

void NewContentBadge::StopStar() {
    if (rotatingStar) engine::TweenKill(rotatingStar.get());
}

void NewContentBadge::OnEnable() {
    StopStar();
    // StopStar does not restore the angle, so a turn cut short earlier could leave the star
    // tilted.
    if (rotatingStar) rotatingStar->SetRotation(engine::Quaternion::identity());
    engine::Ref<NewContentBadge> self(this);
    contentNotificationSub =
        engine::rx::Observable::Timer(engine::Random::Range(0.0f, 1.0f), timeoutPeriod)
            ->Subscribe([self](std::int64_t) {
                if (self) self->Turn();
            });
}

void NewContentBadge::OnDisable() {
    // The timer goes before the tween, so that no later tick starts a new turn.
    if (contentNotificationSub) contentNotificationSub->Dispose();
    contentNotificationSub = nullptr;
    StopStar();
}

void NewContentBadge::Turn() {
    if (!rotatingStar) return;
    // With a period of 3 the turn lasts about 2 s, leaving 1 s of rest. FastBeyond360 keeps -360
    // as a full turn, although it ends at the starting angle.
    engine::TweenRotate(rotatingStar.get(), {0, 0, -360}, timeoutPeriod * kTurnShare,
                        engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::InOutBack);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::NewContentBadge, engine::GameBehaviour, "Tamblin.UI.NewContentBadge",
                t.Field("rotatingStar", &Tamblin::UI::NewContentBadge::rotatingStar);
                t.Field("timeoutPeriod", &Tamblin::UI::NewContentBadge::timeoutPeriod))
