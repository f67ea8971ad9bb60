/*
 * Parses text to bool and holds the random generator and cyclic positions that the header's
 * templates use. Both accessors fetch the same State from the current world, so switching worlds
 * switches both together.
 */
#include "core/extensions/core_extensions.h"

#include <chrono>
#include <cstdint>

#include "engine/core/ascii.h"
#include "engine/loop/world.h"

bool CoreExtensions::ToBoolean(std::string_view value) {
    return engine::Ascii::EqualsIgnoreCase(value, "true");
}

struct CoreExtensions::State {
    explicit State(engine::World&) {}
    // Seeded from the low 32 bits of the clock in 100-nanosecond ticks.
    engine::SystemRandom random{[] {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        auto ticks = std::chrono::duration_cast<
            std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(now);
        return static_cast<int>(static_cast<std::uint32_t>(ticks.count()));
    }()};
    // Keyed by the array object's address, so two arrays with equal contents advance separately.
    std::unordered_map<const void*, Position> indexes;
};

// Returned by reference, so every draw advances the shared sequence.
engine::SystemRandom& CoreExtensions::Random() {
    return engine::World::Current().GetSystem<State>().random;
}

std::unordered_map<const void*, CoreExtensions::Position>& CoreExtensions::Indexes() {
    return engine::World::Current().GetSystem<State>().indexes;
}
