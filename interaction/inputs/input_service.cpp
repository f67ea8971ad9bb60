/*
 * Keeps a shared record for every finger id seen and moves it through its phases from the engine's
 * touch list. UpdateInputs and CreateTouch both start a touch through Begin, so one made by hand
 * is set up like one from the engine. ActiveTouches leaves retired records out, while GetTouch
 * still returns them.
 */
#include "interaction/inputs/input_service.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/loop/time.h"

namespace Quillmoth::Inputs {

TouchInfoPtr InputService::Find(int fingerId) const {
    for (const auto& [id, record] : touchesDict)
        if (id == fingerId) return record;
    return nullptr;
}

TouchInfoPtr InputService::Begin(int fingerId, const engine::Vector2& position) {
    TouchInfoPtr record = Find(fingerId);
    if (!record) {
        record = std::make_shared<TouchInfo>();
        touchesDict.emplace_back(fingerId, record);
    } else {
        // Holders of an earlier pointer see the new touch, since the object is the same.
        // endPosition and endTime keep the previous touch's values until this one ends.
        record->pathPositions.clear();
        record->deltaPosition = engine::Vector2::zero();
        record->totalDistance = 0;
    }
    record->currentPosition = record->startPosition = position;
    record->startTime = engine::Time::realtimeSinceStartup();
    record->phase = TouchInfo::kBegan;
    record->index = fingerId;
    record->pathPositions.push_back(position);
    return record;
}

void InputService::UpdateInputs() {
    // Runs before the touches are read, so a phase 3 set in one call stays readable until the
    // next; after the loop it would be wiped at once.
    for (const auto& [id, record] : touchesDict)
        if (record->phase == TouchInfo::kEnded) record->phase = TouchInfo::kRetired;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            Begin(touch.fingerId, touch.position);
            continue;
        }
        TouchInfoPtr record = Find(touch.fingerId);
        if (!record) continue;
        if (touch.phase == engine::TouchPhase::Ended ||
            touch.phase == engine::TouchPhase::Canceled) {
            record->endPosition = touch.position;
            record->endTime = engine::Time::realtimeSinceStartup();
            record->pathPositions.push_back(touch.position);
            record->phase = TouchInfo::kEnded;
        } else {
            // The movement needs the old current position, so it comes first: from (10, 10) to
            // (13, 14) it is (3, 4), which adds 5 to the total.
            record->deltaPosition = touch.position - record->currentPosition;
            record->currentPosition = touch.position;
            record->phase = record->deltaPosition.sqrMagnitude() < 1e-10f ? TouchInfo::kStill
                                                                          : TouchInfo::kMoved;
            record->totalDistance += record->deltaPosition.magnitude();
        }
    }
}

std::vector<TouchInfoPtr> InputService::ActiveTouches() {
    activeTouches.clear();
    for (const auto& [id, record] : touchesDict)
        if (record->phase != TouchInfo::kRetired) activeTouches.push_back(record);
    return activeTouches;
}

TouchInfoPtr InputService::GetTouch(int fingerId) {
    if (TouchInfoPtr record = Find(fingerId)) return record;
    throw std::out_of_range(
        fmt::format("The given key '{0}' was not present in the dictionary.", fingerId));
}

TouchInfoPtr InputService::CreateTouch(int pointerId, const engine::Vector2& position) {
    return Begin(pointerId, position);
}

void InputService::ClearTouches() {
    // Pointers held elsewhere stay valid but are no longer updated, and a finger still down is
    // ignored until it begins again.
    touchesDict.clear();
    activeTouches.clear();
}

}  // namespace Quillmoth::Inputs
