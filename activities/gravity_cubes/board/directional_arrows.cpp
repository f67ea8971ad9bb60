/*
 * Shows hint arrows on a repeating timer and takes them away when a drag starts. StartTimer arms a
 * one-shot sequence whose end shows the arrows and arms the next. A drag hides the arrows and
 * stops the timer, and nothing here starts it again, so the owner has to call StartTimer for more
 * hints. Hiding and playing are skipped while the animator's object is off.
 */
#include "activities/gravity_cubes/board/directional_arrows.h"

#include "activities/gravity_cubes/game_state.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/tween/tween.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Tamblin::Activities::GravityCubes::Board {

namespace {
const int kAction = engine::Animator::StringToHash("Action");
const int kIdle = engine::Animator::StringToHash("Idle");
}  // namespace

void DirectionalArrows::Start() {
    // Without the service the timer still works, but no drag stops it.
    if (!_touchInputService) return;
    using Service = Game::Interaction::Touch::ITouchInputService;
    dragStarts_ = engine::Subscribe(
        _touchInputService, &Service::AddDragStartEvent, &Service::RemoveDragStartEvent,
        Service::TouchInfoDelegate(this, &DirectionalArrows::OnDragStarted));
}

void DirectionalArrows::OnDestroy() {
    dragStarts_.Reset();
    StopTimer();
}

void DirectionalArrows::OnDragStarted(Game::Interaction::Touch::TouchInfo& touch) {
    static_cast<void>(touch);
    HideArrows();
    StopTimer();
}

void DirectionalArrows::DisplayArrows() {
    if (targetPos) {
        // From the target to the arrows, so looking along it turns them away from the target.
        const engine::Vector3 away = transform()->position() - targetPos->position();
        // A direction of almost no length has no heading; the arrows then keep the rotation they
        // have. The limit is on the squared length, so it means 0.00001 units.
        if (away.sqrMagnitude() > 1e-10f) {
            const engine::Vector3 e = engine::Quaternion::LookRotation(away).eulerAngles();
            transform()->SetEulerAngles({0, e.y, e.z});
        }
    }
    if (Playing()) animator->SetBool(kAction, true);
}

bool DirectionalArrows::Playing() const {
    // Arrows whose object is off show nothing and take nothing.
    return animator && animator->sceneObject()->activeInHierarchy();
}

void DirectionalArrows::HideArrows() {
    if (!Playing()) return;
    // Clearing the flag keeps the animator from going back to the action, and playing idle from
    // its start cuts the arrows off at once.
    animator->SetBool(kAction, false);
    animator->Play(kIdle, -1, 0);
}

// With the default delay of 8 the arrows are shown at 8, 16 and 24 seconds, each time by a new
// sequence.
void DirectionalArrows::StartTimer() {
    // One timer at a time.
    StopTimer();
    auto sequence = engine::Tween::NewSequence();
    sequence->AppendInterval(delay);
    sequence->SetId(kGameTweenId);
    // The sequence owns its callback, so a shared pointer inside it would keep the sequence alive
    // through itself.
    std::weak_ptr<engine::Sequence> weak = sequence;
    engine::Ref<DirectionalArrows> self = this;
    sequence->OnComplete([self, weak] {
        if (!self) return;
        self->DisplayArrows();
        // Goes on only if this sequence is still the held one; when another has replaced it, that
        // one carries the repeats and this chain ends.
        if (self->timer == weak.lock()) self->StartTimer();
    });
    timer = sequence;
}

void DirectionalArrows::StopTimer() {
    // Killed before the pointer is dropped, so its callback does not show the arrows after a stop.
    if (timer && timer->IsActive()) timer->Kill();
    timer.reset();
}

bool DirectionalArrows::HasTimer() const {
    return timer && timer->IsActive();
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

ENGINE_REGISTER(gcb::DirectionalArrows, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.DirectionalArrows",
                t.Field("targetPos", &gcb::DirectionalArrows::targetPos);
                t.Field("animator", &gcb::DirectionalArrows::animator);
                t.Inject("_touchInputService", &gcb::DirectionalArrows::_touchInputService);
                t.Field("delay", &gcb::DirectionalArrows::delay))
