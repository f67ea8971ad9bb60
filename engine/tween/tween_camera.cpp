/*
 * Reads and writes a camera's orthographic size through one handle shared by both closures, with
 * the camera as the tween's target.
 */
#include "engine/tween/tween_camera.h"

#include "engine/camera/camera.h"

namespace engine {

TweenerPtr<float> TweenOrthoSize(Camera* camera, float end, float duration) {
    Ref<Camera> ref(camera);
    auto t = Tween::To<float>([ref] { return ref->orthographicSize(); },
                              [ref](float v) { ref->SetOrthographicSize(v); }, end, duration);
    t->SetTarget(camera);
    return t;
}

}  // namespace engine
