#pragma once
// The content folder of a runnable build:
//   build.json              {"scenes": ["SCN_00_Bootstrap", ...],   (optional: the build list)
//                            "qualityLevels": ["Low", ...],       (optional: the quality table)
//                            "productName": "...", "companyName": "...", "identifier": "...",
//                            "version": "..."}                    (optional: the app's own data)
//   Scenes/<Name>.json      {"objects": [OBJECT, ...]}
//   Resources/...           resources by path (see resources.h)
// OBJECT:
//   {"name": "Root", "tag": "Untagged", "layer": 0, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z, w] or {"euler": [x, y, z]}, "scale": [x, y, z],
//    "components": [{"type": "Full.Type.Name", "enabled": true, "fields": {...}}, ...],
//    "children": [OBJECT, ...],
//    "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "sizeDelta": [w, h],
//             "anchoredPosition": [x, y]}}      (optional: an interface object's RectTransform)
// or a template instance, with overrides of name, tag, layer, active, position, rotation, scale:
//   {"template": "Prefabs/Path", "name": "Door", "position": [1, 0, 0]}
// Missing keys take their defaults; unknown keys are errors. Position, rotation and scale are
// local. A template file holds one OBJECT; its root is named after the file unless it has a
// name. References (see field_codec.h) name objects by path: in a scene from one of its roots
// ("Root/Child"), in a template from the template root ("." is the root, "Child/X" below it).
// Bounds: a file's arrays and objects nest at most kMaxJsonDepth (256) levels
// (engine/core/json_input.h), and template instances inside templates at most 32 levels; deeper
// content is malformed.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Content {
public:
    // Sets the content root, lets the current world load `Scenes/*.json` by name and takes the
    // build settings from build.json (build list, quality table, the application's names).
    static void Mount(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    // Builds every scene and loads every configuration asset and template once, with no
    // lifecycle callbacks on the scene objects, and reads every text resource that has a check;
    // returns the message of every error.
    static std::vector<std::string> Validate();

    // Code that reads a text resource in a format of its own registers how to check it (from a
    // static initialiser), so malformed text fails validation rather than only a fall-back
    // once the game reads it. The check throws, with what is wrong, when the text is malformed.
    // A resource that is not there is not checked.
    using TextCheck = void (*)(std::string_view text);
    static bool AddTextCheck(std::string resourcePath, TextCheck check);

    // A host's file read in place of the text resource at `resourcePath` for the current world
    // (a developer build's own configuration). The file is read and checked as that resource
    // would be, at once: an unreadable or malformed file is reported as a content error and
    // replaces nothing.
    static void OverrideText(std::string resourcePath, const std::filesystem::path& file);
};

}  // namespace engine
