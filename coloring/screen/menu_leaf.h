#pragma once
// A leaf hanging beside a scrolling list: a spring lags behind the list's content, and the lag
// (at most pixelsPerUnit either way) tilts the leaf towards its pulled-up or pulled-down pose.
// The spring's position moves by its velocity each frame, not scaled by the frame time.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/ui/scroll_rect.h"

namespace QXV::UI {

class MenuLeaf : public engine::GameBehaviour {
    ENGINE_OBJECT(MenuLeaf, engine::GameBehaviour)
public:
    // Kicks the spring; for events bound in content.
    void PunchLeaf() { velocity += 500; }

    void Start() override;
    void Update() override;

    float elasticPosition() const { return elasticPos; }
    void SetScrollRect(engine::ScrollRect* scroll) { scrollRect = scroll; }
    void SetPoses(const engine::Vector3& downAngles, const engine::Vector3& upAngles) {
        pulledDownAngles = downAngles;
        pulledUpAngles = upAngles;
    }

private:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vector3 pulledDownAngles;
    engine::Vector3 pulledUpAngles;
    float springForce = 1;
    float friction = 1;
    float pixelsPerUnit = 100;

    engine::Quaternion neutralRotation;
    engine::Quaternion pulledDownRotation;
    engine::Quaternion pulledUpRotation;
    float elasticPos = 0;
    float velocity = 0;
};

}  // namespace QXV::UI
