#pragma once
// The page hand-over the colouring screen builds for the painting manager: the starting image
// (plain white: nothing saved is loaded back), the page's line art, its reference colouring (the
// screen's magic colour; the manager does not read it) and the region map of the fill tool and
// colour inside the lines (none: those tools draw nothing).
#include <string>

#include "engine/core/object.h"
#include "engine/render/texture2d.h"

namespace QXV::Painting {

struct PaintingSceneInputData {
    std::string stickerID;
    engine::Ref<engine::Texture2D> userInputTexture;
    engine::Ref<engine::Texture2D> lineArtTexture;
    engine::Ref<engine::Texture2D> baseArtTexture;
    engine::Ref<engine::Texture2D> fillMaskTexture;
};

}  // namespace QXV::Painting
