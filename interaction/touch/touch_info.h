#pragma once
// One tracked touch of the level touch service. The same record goes to every event of its
// touch and is only valid during the call: once the touch ends it returns to the pool and is
// reused, so a handler that needs the values later copies them.
#include "engine/math/vector2.h"

namespace Game::Interaction::Touch {

class TouchInfo {
public:
    void Init(int touchId, const engine::Vector2& startPos);

    int TouchId() const { return _touchId; }
    void SetTouchId(int value) { _touchId = value; }
    // Screen pixels of the first press report.
    const engine::Vector2& StartPos() const { return _startPos; }
    void SetStartPos(const engine::Vector2& value) { _startPos = value; }
    // Screen pixels of the latest press report.
    const engine::Vector2& CurrentPos() const { return _currentPos; }
    void SetCurrentPos(const engine::Vector2& value) { _currentPos = value; }
    // Seconds: the frame times of the press reports after the first, summed.
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value; }
    bool IsDragging() const { return _isDragging; }
    void SetIsDragging(bool value) { _isDragging = value; }

private:
    int _touchId = 0;
    engine::Vector2 _startPos;
    engine::Vector2 _currentPos;
    float _duration = 0;
    bool _isDragging = false;
};

}  // namespace Game::Interaction::Touch
