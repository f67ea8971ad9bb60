#pragma once
// One report of one touch, as the touch composite reads it from the screen's touch slot.
#include "engine/math/vector2.h"

namespace Game::Interaction::Touch {

struct TouchInput {
    // The finger touches the screen.
    bool Contact = false;
    // The screen's id of this touch (its touchId control).
    int ID = 0;
    // Screen pixels.
    engine::Vector2 Position;
};

}  // namespace Game::Interaction::Touch
