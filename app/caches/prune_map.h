#pragma once
// Trimming of the in-memory layers' maps (kept apart from cache_extensions.h, which builds on
// the layers that use it).
#include <cstddef>
#include <cstdint>

namespace Quillmoth::Caches::detail {

// Removes entries in the map's iteration order (the order keys were first added, for the
// in-memory layers) until at most `maximumNumberOfElements` remain.
template <class Map>
void PruneMap(Map& dict, std::int32_t maximumNumberOfElements) {
    const auto keep =
        maximumNumberOfElements < 0 ? 0 : static_cast<std::size_t>(maximumNumberOfElements);
    while (dict.size() > keep) {
        auto key = dict.begin()->first;
        dict.erase(key);
    }
}

}  // namespace Quillmoth::Caches::detail
