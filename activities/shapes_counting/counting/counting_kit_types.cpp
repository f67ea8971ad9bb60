// The kit's classes registered under the counting game's names.
#include "activities/shapes_counting/counting/game_flow.h"
#include "activities/shapes_counting/kit/kit_types.h"

namespace {
[[maybe_unused]] const bool registered =
    (Tamblin::Activities::ShapesCounting::Kit::RegisterKitTypes<
         Tamblin::Activities::Counting::Scripts::CountingGame>(),
     true);
}  // namespace
