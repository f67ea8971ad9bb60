#pragma once
// Where the input commands touch the screen: a TARGET's point is where it is drawn, the centre of
// its rectangle for interface objects, else the centre of its renderer's (or collider's) bounds
// as the main camera sees it.
#include <string>
#include <string_view>

#include "engine/math/vector2.h"

namespace player {

struct ScreenTarget;

struct ScreenPoint {
    engine::Vector2 point;
    std::string error;  // why there is no point; the point is then meaningless
    bool ok() const { return error.empty(); }
};

// The object by path or name, as SceneObject::Find takes it; a missing or inactive one, one with
// nothing drawn, and one whose point is off screen (or behind the camera) fail, naming it.
ScreenPoint ScreenPointOf(std::string_view target);
// A point as given, or the target's point.
ScreenPoint ScreenPointOf(const ScreenTarget& target);

}  // namespace player
