#include "activities/shapes_counting/kit/extensions.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

std::vector<int>& Extensions::DummyIntArray() {
    // Scratch only: emptied before every use, never read across calls.
    static std::vector<int> scratch;
    return scratch;
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit
