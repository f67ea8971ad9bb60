#pragma once
// Equality of system languages by their numbers; also usable as the hash and equality of an
// unordered container keyed by them.
#include <cstddef>

#include "engine/app/application.h"

namespace Quillmoth::Localisation::Serialization {

class SystemLanguageComparer {
public:
    static const SystemLanguageComparer Instance;

    bool Equals(engine::SystemLanguage x, engine::SystemLanguage y) const {
        return static_cast<int>(x) == static_cast<int>(y);
    }
    int GetHashCode(engine::SystemLanguage value) const { return static_cast<int>(value); }

    bool operator()(engine::SystemLanguage x, engine::SystemLanguage y) const {
        return Equals(x, y);
    }
    std::size_t operator()(engine::SystemLanguage value) const {
        return static_cast<std::size_t>(GetHashCode(value));
    }
};

inline const SystemLanguageComparer SystemLanguageComparer::Instance{};

}  // namespace Quillmoth::Localisation::Serialization
