#pragma once
// The middleware's sound groups by key: content, the resource "Audio/SoundGroups"
// (Resources/Audio/SoundGroups.json), read once per world on first use:
//   {"groups": {
//     "SFX_Tap": {"variations": [{"name": "tap_01", "length": 0.4},
//                                {"name": "tap_02", "length": 0.35}]},
//     "SFX_Hum": {"3d": true, "loop": true, "variations": [{"name": "hum", "length": 2}]}}}
// A group has one variation or more; a variation's length is its clip's length in seconds (0 or
// more), after which a voice that does not loop ends. "3d" (default false) makes the group's
// voices positional when played at a point or following a transform; "loop" (default false)
// keeps them playing until stopped. Any other member, or a value of another type, is malformed.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SoundVariation {
    std::string name;
    float length = 0;
};

struct SoundGroup {
    std::string key;
    bool is3D = false;
    bool loop = false;
    std::vector<SoundVariation> variations;
};

using SoundGroups = std::map<std::string, SoundGroup, std::less<>>;

inline constexpr std::string_view kSoundGroupsResource = "Audio/SoundGroups";

// The groups of `json` (the format above). Throws JsonInputError for bad JSON and
// std::invalid_argument, naming the group, for a wrong shape.
SoundGroups ParseSoundGroups(std::string_view json);

}  // namespace engine
