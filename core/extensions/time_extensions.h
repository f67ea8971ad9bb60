#pragma once
// Seconds as a time span of whole milliseconds (fractions round to the nearest one).
#include <chrono>
#include <cmath>

namespace Tamblin {

class TimeExtensions {
public:
    using TimeSpan = std::chrono::milliseconds;
    static TimeSpan ToSeconds(int seconds) { return std::chrono::seconds(seconds); }
    static TimeSpan ToSeconds(float seconds) {
        return TimeSpan(std::llround(static_cast<double>(seconds) * 1000.0));
    }
};

}  // namespace Tamblin
