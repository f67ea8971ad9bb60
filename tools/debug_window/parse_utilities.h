#pragma once
// Text parsing and display names for the debug window's inputs.
#include <any>
#include <string>
#include <string_view>

#include "engine/core/value_type.h"

namespace Quillmoth::DebugWindow {

class ParseUtilities {
public:
    struct ParseResult {
        bool WasSuccess = false;
        std::any Value;
    };

    // "targetFrameRate" -> "Target Frame Rate"; "UIFactory" -> "UI Factory".
    static std::string PretifyCamelCase(std::string_view name);

    // Only text, bool, int, 64-bit int, float and double parse; any other target gives false and
    // no value. A failed number gives 0, a failed bool false.
    static bool TryParseType(std::string_view text, const engine::ValueType& target,
                             std::any& value);

    // Floats, doubles and integers as a float; anything else false and NaN.
    static bool TryParseNumericAsFloat(const std::any& value, float& result);

    // A float as float, double (widened) or integer (toward zero; beyond the integer's range it
    // clamps, NaN gives 0); any other target false and no value.
    static bool TryParseFloatAsNumeric(float value, const engine::ValueType& target,
                                       std::any& result);

    // A value as the window shows it: none is "null".
    static std::string ToDisplayText(const std::any& value);
};

}  // namespace Quillmoth::DebugWindow
