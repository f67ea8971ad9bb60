#pragma once
// The raw touch tracker of the input services package.
#include <vector>

#include "core/services/updatable.h"
#include "interaction/inputs/touch_info.h"

namespace Quillmoth::Inputs {

class IInputService : public IUpdatable {
public:
    // Every tracked record that is not retired, in the order the fingers were first seen.
    virtual std::vector<TouchInfoPtr> ActiveTouches() = 0;
    // Throws std::out_of_range when the finger id has no record.
    virtual TouchInfoPtr GetTouch(int fingerId) = 0;
    // Starts a touch for the id at the position, as for a new finger, and returns its record.
    virtual TouchInfoPtr CreateTouch(int pointerId, const engine::Vector2& position) = 0;
    virtual void ClearTouches() = 0;
};

}  // namespace Quillmoth::Inputs
