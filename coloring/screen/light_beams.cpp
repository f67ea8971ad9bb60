/*
 * Moves each ray node up and down in a coroutine of its own. Drift keeps the state of its current
 * leg in local variables, so the nodes move independently and share just the two animation
 * settings.
 */
#include "coloring/screen/light_beams.h"

#include <algorithm>

#include "core/tweens/vimmet_easing.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"

namespace QXV::UI {

void LightBeams::Start() {
    // Without a positive speed a leg would last no time and the next would start forever.
    if (animSpeed <= 0) return;
    for (const auto& node : rayNodes)
        if (node) StartCoroutine(Drift(node));
}

engine::Routine LightBeams::Drift(engine::Ref<engine::Transform> node) {
    float duration = engine::Random::Range(0.6f, 1.3f) * animSpeed;
    // The first leg begins part-way through, which keeps the nodes out of step. The node therefore
    // jumps on its first frame: from 0 towards 0.4 at half the duration, it is placed at 0.2.
    float time = engine::Random::Range(0.0f, 1.0f) * duration;
    float startY = node->localPosition().y;
    float targetY = engine::Random::Range(-animAmount, animAmount) * 0.5f;
    // The Ref is tested again after each frame's wait, so the routine ends once its node is
    // destroyed.
    while (node) {
        while (time >= duration) {
            // Time past the end is dropped, and the new leg starts from the node's present height,
            // so legs join without a jump.
            time = 0;
            duration = engine::Random::Range(0.6f, 1.3f) * animSpeed;
            startY = node->localPosition().y;
            targetY = engine::Random::Range(-animAmount, animAmount) * 0.5f;
        }
        const float e = Vimmet::Easing::Quadratic::InOut(std::clamp(time / duration, 0.0f, 1.0f));
        // Read afresh each frame so that changes made elsewhere to x and z are kept.
        engine::Vector3 p = node->localPosition();
        p.y = startY + (targetY - startY) * e;
        node->SetLocalPosition(p);
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

}  // namespace QXV::UI

ENGINE_REGISTER(QXV::UI::LightBeams, engine::GameBehaviour, "QXV.UI.LightBeams",
                t.Field("rayNodes", &QXV::UI::LightBeams::rayNodes);
                t.Field("animSpeed", &QXV::UI::LightBeams::animSpeed);
                t.Field("animAmount", &QXV::UI::LightBeams::animAmount))
