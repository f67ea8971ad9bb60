/*
 * Traces mutes, activations and deactivations; the line is written before a requested throw, so a
 * failed call is still recorded and leaves `active` unchanged.
 */
#include "tests/kit/levels/activities.h"

#include <fmt/format.h>

#include <stdexcept>

namespace testkit::levels {

void FakeBounds::DeactivateForTime(float seconds) {
    trace_.push_back(fmt::format("mute {} {}", owner_, seconds));
}

void FakeActivity::Activate() {
    trace_.push_back(id + " activate");
    if (throwOnActivate) throw std::runtime_error("boom");
    active = true;
}
void FakeActivity::Deactivate() {
    trace_.push_back(id + " deactivate");
    if (throwOnDeactivate) throw std::runtime_error("bust");
    active = false;
}

}  // namespace testkit::levels
