#pragma once
// The colours of the sort-it-out toys and rockets; the values are stored in content.
namespace Tamblin::Activities::Rocket::SortItOut {

enum class SortableColor { Orange = 0, Green = 1, Purple = 2, Yellow = 4 };

inline const char* SortableColorName(SortableColor color) {
    switch (color) {
        case SortableColor::Orange:
            return "Orange";
        case SortableColor::Green:
            return "Green";
        case SortableColor::Purple:
            return "Purple";
        case SortableColor::Yellow:
            return "Yellow";
    }
    return "?";
}

}  // namespace Tamblin::Activities::Rocket::SortItOut
