#pragma once
// The kind of a shapes-puzzle piece and of a slot; a piece fits slots of its own kind. The values
// are stored in content.
#include <cstdint>

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

enum class PieceEnum : std::int32_t {
    Square = 1,
    Square2 = 22,
    VerticalRectangle = 20,
    VerticalRectangle2 = 25,
    HorizontalRectangle = 21,
    HorizontalRectangle2 = 23,
    HorizontalRectangle3 = 24,
    HorizontalRectangle4 = 26,
    Triangle = 0,
    Triangle2 = 30,
    Triangle3 = 31,
    Triangle4 = 32,
    Triangle5 = 33,
    TriangleLeft = 5,
    TriangleLeft2 = 7,
    TriangleLeft3 = 9,
    TriangleLeft4 = 3,
    TriangleRight = 6,
    TriangleRight2 = 8,
    TriangleRight3 = 2,
    TriangleRight4 = 50,
    Trapezoid = 10,
    Trapezoid2 = 11,
    Trapezoid3 = 13,
    Trapezoid4 = 14,
    Trapezoid5 = 15,
    Trapezoid6 = 16,
    Trapezoid7 = 17,
    Trapezoid8 = 18,
    InvertedTrapezoid = 40,
    InvertedTrapezoid2 = 41,
    InvertedTrapezoid3 = 42,
};

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
