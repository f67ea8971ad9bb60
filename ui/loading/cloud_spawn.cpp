/*
 * Plays a cloud's puff by scaling its own object over time. Spawn puts the object at its smallest
 * size, shows it and starts ScaleLoop, which runs the phases one after the other and hides the
 * object at the end.
 */
#include "ui/loading/cloud_spawn.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

void CloudSpawn::Start() {
    sceneObject()->SetActive(false);
}

void CloudSpawn::Spawn() {
    // Scaled before it is shown, so the size left by an earlier puff does not flash up.
    transform()->SetLocalScale(minScale);
    sceneObject()->SetActive(true);
    StartCoroutine(ScaleLoop(startScaleDirection));
}

engine::Routine CloudSpawn::ScaleLoop(bool shrink) {
    // A grown cloud goes straight on shrinking; a shrunk one hides.
    for (;; shrink = true) {
        startScale = transform()->localScale();
        engine::Vector3 target = shrink ? minScale : maxScale;
        duration = shrink ? kShrinkDuration : kGrowDuration;
        float t = 0;
        while (t < duration) {
            t += engine::Time::deltaTime();
            // The cap at 1 lands the last step exactly on the target. Growing from 0.1 to 0.26, t
            // = 0.15 of 0.3 gives 0.18.
            transform()->SetLocalScale(startScale +
                                       (target - startScale) * std::min(1.0f, t / duration));
            co_await engine::NextFrame{};
        }
        if (shrink) break;
    }
    sceneObject()->SetActive(false);
}

void CloudSpawn::OnDestroy() {
    StopAllCoroutines();
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::CloudSpawn, engine::GameBehaviour, "Tamblin.UI.CloudSpawn",
                t.Field("minScale", &Tamblin::UI::CloudSpawn::minScale);
                t.Field("maxScale", &Tamblin::UI::CloudSpawn::maxScale);
                t.Field("startScaleDirection", &Tamblin::UI::CloudSpawn::startScaleDirection);
                t.Method("Spawn", &Tamblin::UI::CloudSpawn::Spawn))
