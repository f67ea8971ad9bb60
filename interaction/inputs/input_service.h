#pragma once
// The raw touch tracker: each Update reads the engine's touches of the frame into one record
// per finger id. A record stays (and is reused when its finger begins again) until
// ClearTouches. An Update first retires the records that ended the frame before (3 to 4), then,
// for each touch in the engine's order: a begin starts the record (path cleared, movement and
// distance zero, start and current position, start time now, phase 0, the start in the path);
// an end or cancel sets the end position and time, adds it to the path, phase 3; a move or a
// still touch sets the movement and the current position, phase 1 when it moved less than
// 1e-5 px (squared below 1e-10) else 2, and adds the movement to the total distance. Ends and
// moves of finger ids with no record are ignored. "Now" is real time since start-up.
#include <utility>
#include <vector>

#include "interaction/inputs/i_input_service.h"

namespace Quillmoth::Inputs {

class InputService : public IInputService {
public:
    InputService() { activeTouches.reserve(5); }

    void Update() override { UpdateInputs(); }
    std::vector<TouchInfoPtr> ActiveTouches() override;
    TouchInfoPtr GetTouch(int fingerId) override;
    TouchInfoPtr CreateTouch(int pointerId, const engine::Vector2& position) override;
    void ClearTouches() override;

    void UpdateInputs();

private:
    TouchInfoPtr Find(int fingerId) const;
    TouchInfoPtr Begin(int fingerId, const engine::Vector2& position);

    // Finger id and record, in the order the ids were first seen.
    std::vector<std::pair<int, TouchInfoPtr>> touchesDict;
    std::vector<TouchInfoPtr> activeTouches;
};

}  // namespace Quillmoth::Inputs
