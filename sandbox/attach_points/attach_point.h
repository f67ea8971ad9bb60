#pragma once
// A marked place in a sandbox scene where one item can be parked. Dragged items snap to the
// nearest point within its reach on the screen; designers set that reach as a fraction of the
// screen height so it feels the same on every device.
#include "engine/scene/component.h"

namespace Tamblin::AttachPoints {

class AttachPoint : public engine::GameBehaviour {
    ENGINE_OBJECT(AttachPoint, engine::GameBehaviour)
public:
    // The reach in pixels. Setting takes a fraction of the screen height.
    float SnapDistance() const { return screenSnapDistance; }
    void SetSnapDistance(float value) {
        snapDistance = value;
        screenSnapDistance = CalculateScreenSnapDistance(value);
    }

    static float CalculateScreenSnapDistance(float screenPercentage);

    void Awake() override;

private:
    float snapDistance = 0.085f;
    float screenSnapDistance = 0.0f;
};

}  // namespace Tamblin::AttachPoints
