#pragma once
// Layers by name. The engine's own layers are 0 "Default", 1 "TransparentFX", 2 "Ignore
// Raycast", 4 "Water" and 5 "UI"; the project's (6..31) come from the content resource
// "Settings/Layers", read at the first look-up of a name the engine does not know:
//   {"layers": {"<name>": <layer>, ..}}
// A malformed table is an error in the log, once per world, and leaves only the engine's names.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr std::string_view kContentResource = "Settings/Layers";

    // The layer of that name; -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The name of the layer; empty for a layer without one.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    // The project's table as the resource gives it: each name with its layer, 6..31, names and
    // layers used once. Throws std::invalid_argument for anything else.
    static void ParseTable(std::string_view json);
};

}  // namespace engine
