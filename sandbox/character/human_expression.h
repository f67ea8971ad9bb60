/*
 * Builds face positions at compile time from a column and a row. The named constants and Cell
 * share one function, so a cell asked for by number equals the named one. The names run row by
 * row, four to a row, and fill all 32 cells without using one twice.
 */
#pragma once
// The face atlas's expressions: x and y of a vector pick a cell of the 4 by 8 grid (z is 0),
// x = -0.0025 x column, y = 0.0075 - 0.00125 x row.
#include "engine/math/vector3.h"

namespace Tamblin {

namespace detail {
constexpr engine::Vector3 ExpressionCell(int column, int row) {
    return {-0.0025f * static_cast<float>(column), 0.0075f - 0.00125f * static_cast<float>(row),
            0.0f};
}
}  // namespace detail

struct HumanExpression {
    // Only forwards. The constants below can't call it, because a constexpr member function is not
    // usable in its own class's static initializers until the class is complete; hence the free
    // function.
    static constexpr engine::Vector3 Cell(int column, int row) {
        return detail::ExpressionCell(column, row);
    }
    static constexpr engine::Vector3 Smiling = detail::ExpressionCell(0, 0);
    static constexpr engine::Vector3 Brave = detail::ExpressionCell(1, 0);
    static constexpr engine::Vector3 Cool = detail::ExpressionCell(2, 0);
    static constexpr engine::Vector3 Heroic = detail::ExpressionCell(3, 0);
    static constexpr engine::Vector3 Confident = detail::ExpressionCell(0, 1);
    static constexpr engine::Vector3 Cheeky = detail::ExpressionCell(1, 1);
    static constexpr engine::Vector3 Excited = detail::ExpressionCell(2, 1);
    static constexpr engine::Vector3 Mischievous = detail::ExpressionCell(3, 1);
    // Row 2 lowers y by 2 x 0.00125, from 0.0075 to 0.005.
    static constexpr engine::Vector3 Happy = detail::ExpressionCell(0, 2);
    static constexpr engine::Vector3 Shy = detail::ExpressionCell(1, 2);
    static constexpr engine::Vector3 Embarrassed = detail::ExpressionCell(2, 2);
    static constexpr engine::Vector3 Grumpy = detail::ExpressionCell(3, 2);
    static constexpr engine::Vector3 Laughing = detail::ExpressionCell(0, 3);
    static constexpr engine::Vector3 Screaming = detail::ExpressionCell(1, 3);
    static constexpr engine::Vector3 EmbarrassedRed = detail::ExpressionCell(2, 3);
    static constexpr engine::Vector3 Angry = detail::ExpressionCell(3, 3);
    static constexpr engine::Vector3 ScaredNervous = detail::ExpressionCell(0, 4);
    static constexpr engine::Vector3 Hungry = detail::ExpressionCell(1, 4);
    static constexpr engine::Vector3 Sleeping = detail::ExpressionCell(2, 4);
    static constexpr engine::Vector3 Pleased = detail::ExpressionCell(3, 4);
    static constexpr engine::Vector3 InLove = detail::ExpressionCell(0, 5);
    static constexpr engine::Vector3 Silly = detail::ExpressionCell(1, 5);
    static constexpr engine::Vector3 Winking = detail::ExpressionCell(2, 5);
    // A cell of its own, at x = -0.0075 and y = 0.00125, not an alias of Laughing in row 3.
    static constexpr engine::Vector3 Laughing2 = detail::ExpressionCell(3, 5);
    static constexpr engine::Vector3 Singing = detail::ExpressionCell(0, 6);
    static constexpr engine::Vector3 Sad = detail::ExpressionCell(1, 6);
    static constexpr engine::Vector3 Tearful = detail::ExpressionCell(2, 6);
    static constexpr engine::Vector3 SickWithThermometer = detail::ExpressionCell(3, 6);
    // The last row is the one where y drops below zero, to -0.00125.
    static constexpr engine::Vector3 Thoughtful = detail::ExpressionCell(0, 7);
    static constexpr engine::Vector3 Surprised = detail::ExpressionCell(1, 7);
    static constexpr engine::Vector3 Yawning = detail::ExpressionCell(2, 7);
    static constexpr engine::Vector3 Sick = detail::ExpressionCell(3, 7);
};

}  // namespace Tamblin
