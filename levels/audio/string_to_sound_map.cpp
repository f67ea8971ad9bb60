/*
 * Steps through a map of sounds in entry order and converts that map to and from two parallel JSON
 * lists. Reading creates the entries with null sounds first, and a callback fills each one when
 * its reference resolves. Writing builds both lists from the live map and ignores the stored
 * keyData and valueData.
 */
#include "levels/audio/string_to_sound_map.h"

#include <algorithm>

#include "engine/random/random.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Audio {

SoundConfig* StringToSoundMap::GetNextRandom() {
    const int count = static_cast<int>(size());
    if (count == 0) return nullptr;
    // The index starts at -1, so only the first call draws at random. With 3 entries and a first
    // draw of 2, the calls give 2, 0, 1, 2.
    _currentIndex =
        _currentIndex < 0 ? engine::Random::Range(0, count) : (_currentIndex + 1) % count;
    return (begin() + _currentIndex)->second.get();
}

}  // namespace Tamblin::Audio

namespace engine {

// References resolve after the whole build is read, so the map gets its keys in order now and
// each sound once its reference resolves; of a repeated key, only the last entry's sound counts.
void FieldCodec<Tamblin::Audio::StringToSoundMap>::Read(const nlohmann::json& j,
                                                        Tamblin::Audio::StringToSoundMap& v,
                                                        ReadContext& ctx) {
    using Tamblin::Audio::SoundConfig;
    if (!j.is_object()) ctx.Fail("expected an object, got " + detail::Describe(j));
    for (auto& [key, value] : j.items())
        if (key != "keyData" && key != "valueData") ctx.Fail("unknown member '" + key + "'");
    v.clear();
    v.keyData.clear();
    v.valueData.clear();
    if (auto keys = j.find("keyData"); keys != j.end()) {
        ReadContext::FieldScope s(ctx, "keyData");
        FieldCodec<std::vector<std::string>>::Read(*keys, v.keyData, ctx);
    }
    auto values = j.find("valueData");
    if (values == j.end()) return;
    ReadContext::FieldScope s(ctx, "valueData");
    if (!values->is_array()) ctx.Fail("expected an array, got " + detail::Describe(*values));
    // An entry needs both a key and a value: 3 keys and 2 values give 2 entries, and the third key
    // stays in keyData alone.
    const std::size_t pairs = std::min(v.keyData.size(), values->size());
    v.valueData.resize(values->size());
    for (std::size_t i = 0; i < pairs; ++i) v.insert_or_assign(v.keyData[i], nullptr);
    for (std::size_t i = 0; i < values->size(); ++i) {
        ReadContext::FieldScope item(ctx, i);
        // True for the final occurrence of a key among the pairs: keys a, b, a give false, true,
        // true. Index 0 then fills only valueData, so the outcome does not depend on the order in
        // which references resolve.
        bool last = i < pairs;
        for (std::size_t k = i + 1; last && k < pairs; ++k) last = v.keyData[k] != v.keyData[i];
        // The callback holds v by reference and writes by index and key, so the map must stay in
        // place, with its keys and valueData size unchanged, until references resolve. A null
        // object is stored as null; one of another type is refused.
        ctx.ReadReference((*values)[i], TypeOf<SoundConfig>(), [&v, i, last](Object* o) {
            auto* sound = dynamic_cast<SoundConfig*>(o);
            if (o && !sound) return false;
            v.valueData[i] = sound;
            if (last) *v.find(v.keyData[i]) = sound;
            return true;
        });
    }
}

nlohmann::json FieldCodec<Tamblin::Audio::StringToSoundMap>::Write(
    const Tamblin::Audio::StringToSoundMap& v, WriteContext& ctx) {
    using Sound = Ref<Tamblin::Audio::SoundConfig>;
    std::vector<std::string> keys;
    std::vector<Sound> values;
    for (const auto& [key, value] : v) {
        keys.push_back(key);
        values.push_back(value);
    }
    return {{"keyData", FieldCodec<std::vector<std::string>>::Write(keys, ctx)},
            {"valueData", FieldCodec<std::vector<Sound>>::Write(values, ctx)}};
}

}  // namespace engine
