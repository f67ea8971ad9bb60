/*
 * Runs a scale animation as a routine started on each enable, with animateInID telling a run
 * whether a newer one has replaced it.
 */
#include "ui/widgets/animate_in.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

void AnimateIn::OnEnable() {
    StartCoroutine(Run());
}

engine::Routine AnimateIn::Run() {
    const int id = ++animateInID;
    const float affector = localScaleAffector ? localScaleAffector->localScale().x : 1.0f;
    // An affector scaled to 0 cannot be cancelled out; it counts as 1.
    const float divisor = affector != 0 ? affector : 1.0f;
    // Dividing both ends by the affector's scale cancels it: with a scale of 2 and animateFrom
    // 0.67, the local scale runs from 0.335 to 0.5.
    const float target = 1 / divisor;
    const float start = animateFrom / divisor;
    float time = 0;
    while (time < duration && id == animateInID) {
        // k goes from -1 to 0, which takes e from 0 to 1.
        const float k = time / duration - 1;
        const float e = 1 + k * k * ((overshoot + 1) * k + overshoot);
        const float s = start + (target - start) * e;
        transform()->SetLocalScale({s, s, s});
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (id != animateInID) co_return;
    // Lands exactly on the target, also when duration is 0 and the loop never ran.
    transform()->SetLocalScale({target, target, target});
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::AnimateIn, engine::GameBehaviour, "Tamblin.UI.AnimateIn",
                t.Field("animateFrom", &Tamblin::UI::AnimateIn::animateFrom);
                t.Field("duration", &Tamblin::UI::AnimateIn::duration);
                t.Field("overshoot", &Tamblin::UI::AnimateIn::overshoot);
                t.Field("localScaleAffector", &Tamblin::UI::AnimateIn::localScaleAffector))
