#pragma once
// The hero who voices a counting minigame.
#include <utility>
#include <vector>

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Counting::Scripts {

enum class eVorbo { Zinni = 0, Bunjo = 1, Pibbo = 2 };

}  // namespace Tamblin::Activities::Counting::Scripts

namespace engine {
template <>
struct EnumNames<Tamblin::Activities::Counting::Scripts::eVorbo> {
    static const std::vector<
        std::pair<Tamblin::Activities::Counting::Scripts::eVorbo, const char*>>&
    Get();
};
}  // namespace engine
