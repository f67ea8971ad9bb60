/*
 * Readies a pooled record for a new touch by overwriting every field it holds.
 */
#include "interaction/touch/touch_info.h"

namespace Game::Interaction::Touch {

void TouchInfo::Init(int touchId, const engine::Vector2& startPos) {
    _touchId = touchId;
    _startPos = startPos;
    _currentPos = startPos;
    _duration = 0;
    _isDragging = false;
}

}  // namespace Game::Interaction::Touch
