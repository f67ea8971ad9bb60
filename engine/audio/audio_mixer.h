#pragma once
// A mixer asset with exposed float parameters (attenuations in dB, send levels...), loaded like
// a configuration asset: `{"type": "Engine.AudioMixer", "fields": {"exposedParameters":
// {"Music": 0, "Catchphrases": 0}}}`. The values given are the mixer's own; a set value
// overrides one until it is cleared. Nothing is heard; every change is recorded for tests.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/config_asset.h"

namespace engine {

class AudioMixer : public ConfigAsset {
    ENGINE_OBJECT(AudioMixer, ConfigAsset)
public:
    struct Change {
        std::string name;
        std::optional<float> value;  // nothing for a clear
        bool operator==(const Change&) const = default;
    };

    // Adds (or resets) an exposed parameter with the mixer's own value.
    void ExposeParameter(const std::string& name, float value);

    // False, with nothing changed or recorded, for a name that is not exposed.
    bool SetFloat(std::string_view name, float value);
    // The set value, else the mixer's own; false (out untouched) for a name that is not exposed.
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the mixer's own value.
    bool ClearFloat(std::string_view name);

    const std::vector<Change>& changes() const { return changes_; }

private:
    std::map<std::string, float, std::less<>> exposedParameters_;
    std::map<std::string, float, std::less<>> overrides_;
    std::vector<Change> changes_;
};

}  // namespace engine
