/*
 * Implements checked component access and text formatting for the two integer vectors.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "engine/math/vector2int.h"
#include "engine/math/vector3int.h"

namespace engine {

int& Vector2Int::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Invalid Vector2Int index!");
    }
}

// Returns a reference, so v[1] = 5 writes y. The const overload calls this one too, which keeps
// the range check in a single place.
int& Vector3Int::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3Int index!");
    }
}

std::string Vector2Int::ToString() const {
    return fmt::format("({}, {})", x, y);
}
std::string Vector3Int::ToString() const {
    return fmt::format("({}, {}, {})", x, y, z);
}

}  // namespace engine
