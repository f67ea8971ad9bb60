/*
 * Copies a followed transform's position, and optionally its rotation, onto this object in the
 * late update. In start-only mode a flag raised at start allows this until a one-second routine
 * clears it.
 */
#include "core/geometry/follow_position.h"

#include "engine/content/field_codec.h"
#include "engine/math/quaternion.h"

namespace Tamblin::Util {

void FollowPosition::Start() {
    // The mode is read once here; switching it on later opens no new window and ends the
    // following.
    if (_matchOnlyOnStart) _temporaryUpdateForACoupleUpdate = true;
    StartCoroutine(CloseWindowLater());
}

engine::Routine FollowPosition::CloseWindowLater() {
    co_await engine::WaitForSeconds(1.0f);
    _temporaryUpdateForACoupleUpdate = false;
}

void FollowPosition::LateUpdate() {
    if (!_matchOnlyOnStart || _temporaryUpdateForACoupleUpdate) UpdatePosition();
}

void FollowPosition::UpdatePosition() {
    auto* followed = _toFollow.get();
    if (!followed) return;
    // The offset is added along world axes, so it does not turn with the target.
    transform()->SetPosition(followed->position() + _offset);
    // Multiplying on the right applies the extra turn in the target's own axes.
    if (_matchRotation)
        transform()->SetRotation(followed->rotation() * engine::Quaternion::Euler(_eulerOffset));
}

ENGINE_REGISTER(FollowPosition, engine::GameBehaviour, "Tamblin.Util.FollowPosition",
                t.Field("_matchOnlyOnStart", &FollowPosition::_matchOnlyOnStart);
                t.Field("_toFollow", &FollowPosition::_toFollow);
                t.Field("_offset", &FollowPosition::_offset);
                t.Field("_matchRotation", &FollowPosition::_matchRotation);
                t.Field("_eulerOffset", &FollowPosition::_eulerOffset))

}  // namespace Tamblin::Util
