/*
 * Maps each picture image kind to the fixed text used in picture file names.
 */
#include "coloring/stores/sticker_image_type.h"

namespace QXV::Data {

// Changing a text here changes the file names built from it, so pictures saved under the old name
// would no longer match. The views point at string literals and stay valid.
std::string_view StickerImageTypeName(StickerImageType type) {
    switch (type) {
        case StickerImageType::Color:
            return "Color";
        case StickerImageType::LineArt:
            return "LineArt";
        case StickerImageType::UI_512:
            return "UI_512";
        case StickerImageType::Mask_512:
            return "Mask_512";
        case StickerImageType::CustomMirrorMask_1024:
            return "CustomMirrorMask_1024";
        case StickerImageType::UserComposite:
            return "UserComposite";
        case StickerImageType::UserCompositeCustomMirrored:
            return "UserCompositeCustomMirrored";
        case StickerImageType::UserColor:
            return "UserColor";
        case StickerImageType::UserUI_512:
            return "UserUI_512";
    }
    // Reached only by a value outside the enumerators, such as a cast 9; it gives an empty view.
    return {};
}

}  // namespace QXV::Data
