#pragma once
// The size of a pinecone, a basket and its grabber, and a pinecone's states. Arrays indexed by
// size use these values.
#include <cstdint>

namespace Tamblin::Activities::Forest::PlentifulPinecones {

enum class SortableSize : std::int32_t { Small = 0, Medium = 1, Large = 2 };

// A pinecone's own operations set only PickableByActors and GrabbedByBasket.
enum class SortableBasketObjectStates : std::int32_t {
    None = 0,
    DropByTree = 2,
    PickableByActors = 3,
    GrabbedByBasket = 5,
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
