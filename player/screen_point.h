#pragma once
// Where the input commands touch the screen: a TARGET's point is where it is drawn, the centre of
// its rectangle for interface objects, else the centre of its renderer's (or collider's) bounds
// as the main camera sees it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {
class SceneObject;
}

namespace player {

struct ScreenTarget;

struct ScreenPoint {
    engine::Vector2 point;
    std::string error;                      // why there is no point; the point is then meaningless
    engine::SceneObject* object = nullptr;  // the target's object, none for a point
    bool ok() const { return error.empty(); }
};

// A name or path ends a part with "#N" to pick the N-th active object of that name, from 1.
inline constexpr char kIndexMark = '#';

// Why a target's text cannot name an object ("#0", "#" with no number), else empty.
std::string CheckTargetText(std::string_view target);

// The object by path or name, as SceneObject::Find takes it, a part ending in "#N" picking the
// N-th active object of that name (depth first through the loaded scenes for a name, among the
// children of the part before it, or the roots, for a part of a path). Null when none is.
engine::SceneObject* FindTarget(std::string_view target);

// A missing or inactive object, one with nothing drawn, and one whose point is off screen (or
// behind the camera) fail, naming it.
ScreenPoint ScreenPointOf(std::string_view target);
// A point as given, or the target's point.
ScreenPoint ScreenPointOf(const ScreenTarget& target);

// Why a press at the point would not reach the target: the interface's topmost hit there is
// neither the target, inside it, nor above it. Empty when it would, or when nothing is hit.
std::string CoverOf(const ScreenPoint& at, std::string_view target);

// An object a session can tap, named so that FindTarget finds it again, and its point.
struct TappableObject {
    std::string target;
    engine::Vector2 point;
};

// Every active object at or below `under` (every loaded scene when empty) that takes a tap (an
// interface pointer handler, or a collider) and has a point on screen, depth first. An `under`
// that names no active object fails with `error`.
std::vector<TappableObject> TappableObjects(std::string_view under, std::string& error);

}  // namespace player
