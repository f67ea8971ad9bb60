#pragma once
// The kinds of picture image; the picture store writes the member's name into its file names.
#include <string_view>

namespace QXV::Data {

enum class StickerImageType {
    Color = 0,
    LineArt = 1,
    UI_512 = 2,
    Mask_512 = 3,
    CustomMirrorMask_1024 = 4,
    UserComposite = 5,
    UserCompositeCustomMirrored = 6,
    UserColor = 7,
    UserUI_512 = 8,
};

// The member's name ("UserColor"), as the picture files are named.
std::string_view StickerImageTypeName(StickerImageType type);

enum class StickerType { Sticker = 0, Prop = 1 };
enum class StickerFacing { Left = 0, Right = 1, Invalid = 2 };

}  // namespace QXV::Data
