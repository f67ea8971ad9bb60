// The kit's classes registered under the counting game's names.
#include "activities/shapes_counting/counting/game_flow.h"
#include "activities/shapes_counting/kit/kit_types.h"

namespace {
namespace Kit = Tamblin::Activities::ShapesCounting::Kit;
using Tamblin::Activities::Counting::Scripts::CountingGame;
[[maybe_unused]] const bool registered = (Kit::RegisterKitTypes<CountingGame>(), true);
}  // namespace
