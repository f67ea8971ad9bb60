#pragma once
// Waiting on a tween from a frame-stepped routine.
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"

namespace engine {

// Ends when the tween completes or is killed; infinite loops never complete. An inactive tween
// gives a one-frame wait.
Routine WaitForCompletion(TweenPtr tween);
// Ends when the tween is killed.
Routine WaitForKill(TweenPtr tween);

}  // namespace engine
