#pragma once
// Vimmet::Easing, the developer library's easing curves (Tamblin::Easing in core/tweens/easing.h is
// the other one). Both libraries carry the same formulas, constants and branch points, so this one
// is the Tamblin set under the developer library's name rather than a second copy to keep in step.
#include "core/tweens/easing.h"

namespace Vimmet {

using Easing = Tamblin::Easing;

}  // namespace Vimmet
