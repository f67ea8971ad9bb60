/*
 * Turns the plane in an endless routine and spawns its clouds along the way. PlaneLoop keeps its
 * own clock, which runs faster after a puff, and both the angle and the puff times follow that
 * clock.
 */
#include "ui/loading/plane_animation.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

void PlaneAnimation::Start() {
    transform()->SetRotation(engine::Quaternion::identity());
    StartCoroutine(PlaneLoop());
}

void PlaneAnimation::PuffCloud(int index) {
    if (index < 0 || index >= static_cast<int>(cloudSprites.size())) return;
    if (auto& cloud = cloudSprites[static_cast<std::size_t>(index)]) cloud->Spawn();
}

engine::Routine PlaneAnimation::PlaneLoop() {
    for (;;) {
        int count = 0;
        float t = 0;
        // Puffs fall due at 0.8, 2.1 and 3.4; the next, at 4.7, lies past the turn's end. With
        // three clouds the bursts shorten a turn to about 3.4 real seconds.
        float nextPuff = kFirstPuff;
        float speed = 1;
        while (t < kTurnDuration) {
            float dt = engine::Time::deltaTime();
            speed = speed > 1 ? speed - dt : 1;
            t += dt * speed;
            // The angles are blended before the conversion: as rotations, 0 and 360 degrees are
            // the same, and the plane would not turn.
            engine::Vector3 euler = engine::Vector3::Slerp(
                startRotation, targetRotation, engine::Mathf::Clamp01(t / kTurnDuration));
            transform()->SetRotation(engine::Quaternion::Euler(euler));
            if (t > nextPuff && count < static_cast<int>(cloudSprites.size())) {
                PuffCloud(count);
                speed = kPuffSpeed;
                ++count;
                nextPuff += kPuffInterval;
            }
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::PlaneAnimation, engine::GameBehaviour, "Tamblin.UI.PlaneAnimation",
                t.Field("cloudSprites", &Tamblin::UI::PlaneAnimation::cloudSprites);
                t.Field("startRotation", &Tamblin::UI::PlaneAnimation::startRotation);
                t.Field("targetRotation", &Tamblin::UI::PlaneAnimation::targetRotation))
