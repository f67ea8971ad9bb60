#include "engine/audio/sound_groups.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "engine/audio/audio_state.h"
#include "engine/content/content_library.h"
#include "engine/core/json_input.h"

namespace engine {

namespace {

[[noreturn]] void Malformed(std::string_view key, std::string_view why) {
    throw std::invalid_argument(fmt::format("sound group {}: {}", detail::AudioQuoted(key), why));
}

bool ReadFlag(const nlohmann::json& group, const char* name, std::string_view key) {
    auto it = group.find(name);
    if (it == group.end()) return false;
    if (!it->is_boolean()) Malformed(key, fmt::format("\"{}\" is not true or false", name));
    return it->get<bool>();
}

SoundVariation ReadVariation(const nlohmann::json& v, std::string_view key) {
    if (!v.is_object()) Malformed(key, "a variation is not an object");
    for (const auto& [member, value] : v.items())
        if (member != "name" && member != "length")
            Malformed(key, "unknown variation member " + detail::AudioQuoted(member));
    auto name = v.find("name");
    auto length = v.find("length");
    if (name == v.end() || !name->is_string() || name->get<std::string>().empty())
        Malformed(key, "a variation has no name");
    if (length == v.end() || !length->is_number())
        Malformed(key,
                  "variation " + detail::AudioQuoted(name->get<std::string>()) + " has no length");
    const double seconds = length->get<double>();
    if (!(seconds >= 0) || seconds > std::numeric_limits<float>::max())
        Malformed(key, "variation " + detail::AudioQuoted(name->get<std::string>()) +
                           " has a length below 0 or too large");
    return {name->get<std::string>(), static_cast<float>(seconds)};
}

// Start-up validation reads the groups as the middleware does.
[[maybe_unused]] const bool kSoundGroupsChecked = Content::AddTextCheck(
    std::string(kSoundGroupsResource), [](std::string_view text) { ParseSoundGroups(text); });

}  // namespace

SoundGroups ParseSoundGroups(std::string_view json) {
    const nlohmann::json doc = ParseJsonInput(json);
    if (!doc.is_object()) throw std::invalid_argument("sound groups: not an object");
    for (const auto& [member, value] : doc.items())
        if (member != "groups")
            throw std::invalid_argument("sound groups: unknown member " +
                                        detail::AudioQuoted(member));
    SoundGroups out;
    auto groups = doc.find("groups");
    if (groups == doc.end()) return out;
    if (!groups->is_object())
        throw std::invalid_argument("sound groups: \"groups\" is not an object");
    for (const auto& [key, g] : groups->items()) {
        if (!g.is_object()) Malformed(key, "not an object");
        for (const auto& [member, value] : g.items())
            if (member != "3d" && member != "loop" && member != "variations")
                Malformed(key, "unknown member " + detail::AudioQuoted(member));
        SoundGroup group{key, ReadFlag(g, "3d", key), ReadFlag(g, "loop", key), {}};
        auto variations = g.find("variations");
        if (variations == g.end() || !variations->is_array() || variations->empty())
            Malformed(key, "no variations");
        for (const auto& v : *variations) group.variations.push_back(ReadVariation(v, key));
        out.emplace(key, std::move(group));
    }
    return out;
}

}  // namespace engine
