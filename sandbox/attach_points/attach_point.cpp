#include "sandbox/attach_points/attach_point.h"

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"

namespace Tamblin::AttachPoints {

float AttachPoint::CalculateScreenSnapDistance(float screenPercentage) {
    return static_cast<float>(engine::Screen::height()) * screenPercentage;
}

void AttachPoint::Awake() {
    screenSnapDistance = CalculateScreenSnapDistance(snapDistance);
}

ENGINE_REGISTER(AttachPoint, engine::GameBehaviour, "Tamblin.AttachPoints.AttachPoint",
                t.Field("snapDistance", &AttachPoint::snapDistance))

}  // namespace Tamblin::AttachPoints
