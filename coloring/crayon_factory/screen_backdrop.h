#pragma once
// Pieces both selection screens use: the backdrop, a picture of a fixed width-to-height ratio
// that covers the canvas (as wide as the canvas when that is wider, else as tall, centred), and
// the image a tile's button shows.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

// Either rectangle unset: nothing.
void FitBackdrop(engine::RectTransform* backdrop, const engine::RectTransform* canvasRect,
                 float ratio);

// The button's target graphic when it is an image, else the image on the button's object.
engine::Image* ButtonImage(const engine::Button* button);

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
