#pragma once
// A distance that squares itself once, on first demand, for repeated squared comparisons.
#include <cstddef>
#include <functional>
#include <limits>

#include "engine/math/mathf.h"

namespace Core::Util::Math {

class Distance {
public:
    static const Distance MaxValue;
    static const Distance MinValue;

    Distance() = default;
    explicit Distance(float value) : _value(value) {}

    float Value() const { return _value; }
    float ValueSqr() const {
        if (!_hasCalculatedSqr) {
            _valueSqr = _value * _value;
            _hasCalculatedSqr = true;
        }
        return _valueSqr;
    }

    // The value alone decides; NaN equals NaN.
    friend bool operator==(const Distance& a, const Distance& b) {
        return engine::detail::FloatEquals(a._value, b._value);
    }

private:
    float _value = 0.0f;
    mutable bool _hasCalculatedSqr = false;
    mutable float _valueSqr = 0.0f;
};

inline const Distance Distance::MaxValue{std::numeric_limits<float>::max()};
inline const Distance Distance::MinValue{-std::numeric_limits<float>::max()};

}  // namespace Core::Util::Math

template <>
struct std::hash<Core::Util::Math::Distance> {
    std::size_t operator()(const Core::Util::Math::Distance& d) const noexcept {
        float v = d.Value();
        if (v == 0.0f) v = 0.0f;  // -0 equals 0, so it hashes alike
        return std::hash<float>{}(v);
    }
};
