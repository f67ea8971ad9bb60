#pragma once
// What the cutter is asked to cut: `rows` pieces across, `cols` pieces down (the cutter's own
// sense of the words) and the picture, whose texture is used whole.
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Tamblin::Activities::Jigsaw {

struct JigsawPuzzleSetting {
    int rows = 0;
    int cols = 0;
    engine::Ref<engine::Sprite> ImageThumbnail;
};

}  // namespace Tamblin::Activities::Jigsaw
