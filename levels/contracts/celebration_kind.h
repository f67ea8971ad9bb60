#pragma once
// How big a cheer an activity asks for; the hub's background characters react to it.
namespace Tamblin::Levels::Activities {

enum class CelebrationKind { Medium = 0, Large = 1 };

}  // namespace Tamblin::Levels::Activities
