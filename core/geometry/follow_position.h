#pragma once
// Keeps this object at an offset from another transform after every frame's updates, or only
// during the first second after it starts (to catch the target's own start-up moves).
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tamblin::Util {

class FollowPosition : public engine::GameBehaviour {
    ENGINE_OBJECT(FollowPosition, engine::GameBehaviour)
public:
    // The editor's settings, for objects set up in code.
    void SetToFollow(engine::Transform* toFollow) { _toFollow = toFollow; }
    void SetOffset(const engine::Vector3& offset) { _offset = offset; }
    void SetMatchOnlyOnStart(bool value) { _matchOnlyOnStart = value; }
    void SetMatchRotation(bool value, const engine::Vector3& eulerOffset = {}) {
        _matchRotation = value;
        _eulerOffset = eulerOffset;
    }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine CloseWindowLater();
    void UpdatePosition();

    bool _matchOnlyOnStart = false;
    engine::Ref<engine::Transform> _toFollow;
    engine::Vector3 _offset;
    bool _matchRotation = false;
    engine::Vector3 _eulerOffset;
    bool _temporaryUpdateForACoupleUpdate = false;
};

}  // namespace Tamblin::Util
