/*
 * Maps layer names to numbers and back with a table of 32 names kept per world. The table starts
 * with the engine's names; a look-up that misses reads the project's table once and then tries
 * again. Reading and the registered content check share one strict parser, so a table is judged by
 * the same rules in both.
 */
#include "engine/scene/layer_mask.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/content/content_library.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/core/json_input.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace engine {

namespace {

constexpr int kLayers = 32;
constexpr int kFirstProjectLayer = 6;

using Names = std::array<std::string, kLayers>;

Names EngineNames() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Builds a fresh table and throws at the first bad entry, so a caller never receives a half-filled
// one. Without a "layers" member the engine's names alone are returned.
Names ReadTable(std::string_view json) {
    const nlohmann::json doc = ParseJsonInput(json);
    if (!doc.is_object()) throw std::invalid_argument("layers: not an object");
    for (const auto& [member, value] : doc.items())
        if (member != "layers") throw std::invalid_argument("layers: unknown member " + member);
    Names names = EngineNames();
    auto table = doc.find("layers");
    if (table == doc.end()) return names;
    if (!table->is_object()) throw std::invalid_argument("layers: \"layers\" is not an object");
    for (const auto& [name, layer] : table->items()) {
        if (name.empty()) throw std::invalid_argument("layers: a name is empty");
        // The range is tested as long long before the narrowing to int below, so a huge number
        // cannot wrap into 6..31.
        if (!layer.is_number_integer() || layer.get<long long>() < kFirstProjectLayer ||
            layer.get<long long>() >= kLayers)
            throw std::invalid_argument(fmt::format("layers: \"{}\" is not a layer 6..31", name));
        auto& slot = names[static_cast<std::size_t>(layer.get<int>())];
        if (!slot.empty())
            throw std::invalid_argument(
                fmt::format("layers: layer {} named twice", layer.get<int>()));
        // The engine's names are in the array too, so {"UI": 9} is refused as named twice. The
        // name is stored only after this loop, or it would match itself.
        for (const auto& other : names)
            if (other == name)
                throw std::invalid_argument(fmt::format("layers: \"{}\" named twice", name));
        slot = name;
    }
    return names;
}

// The names of one world's layers; the project's read at the first name the engine lacks.
struct LayerNames {
    explicit LayerNames(World&) : names(EngineNames()) {}

    // Unnamed slots are skipped, so an empty name gives -1 and not the first free layer.
    int Find(std::string_view name) const {
        for (int i = 0; i < kLayers; ++i)
            if (!names[static_cast<std::size_t>(i)].empty() &&
                names[static_cast<std::size_t>(i)] == name)
                return i;
        return -1;
    }
    void ReadProject() {
        if (projectRead) return;
        projectRead = true;  // a missing or broken table is not read again
        auto* asset = Resources::Load<TextAsset>(LayerMask::kContentResource);
        if (!asset) return;
        try {
            // Assigned only when parsing succeeds; after a throw the engine's names remain.
            names = ReadTable(asset->text());
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("Malformed layer table: {}", e.what()));
        }
    }

    Names names;
    bool projectRead = false;
};

// The variable exists for its initializer, which registers the check during static initialization.
[[maybe_unused]] const bool kLayersChecked =
    Content::AddTextCheck(std::string(LayerMask::kContentResource),
                          [](std::string_view text) { LayerMask::ParseTable(text); });

}  // namespace

void LayerMask::ParseTable(std::string_view json) {
    (void)ReadTable(json);
}

int LayerMask::NameToLayer(std::string_view name) {
    auto& table = World::Current().GetSystem<LayerNames>();
    int layer = table.Find(name);
    if (layer >= 0) return layer;
    table.ReadProject();
    return table.Find(name);
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayers) return {};
    auto& table = World::Current().GetSystem<LayerNames>();
    // Layer 3 has no engine name and cannot get one from the project, so asking for it triggers
    // the read and still gives an empty string.
    if (table.names[static_cast<std::size_t>(layer)].empty()) table.ReadProject();
    return table.names[static_cast<std::size_t>(layer)];
}

// {"Default", "UI"} gives 1 << 0 | 1 << 5 = 33. Layer 31 uses the sign bit, so test a mask against
// zero with !=, not >.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace engine
