#include "levels/audio/string_to_sound_map.h"

#include "engine/random/random.h"
#include "levels/audio/sound_config.h"

namespace Tamblin::Audio {

SoundConfig* StringToSoundMap::GetNextRandom() {
    const int count = static_cast<int>(size());
    if (count == 0) return nullptr;
    _currentIndex =
        _currentIndex < 0 ? engine::Random::Range(0, count) : (_currentIndex + 1) % count;
    return (begin() + _currentIndex)->second.get();
}

}  // namespace Tamblin::Audio

namespace engine {

void FieldCodec<Tamblin::Audio::StringToSoundMap>::Read(const nlohmann::json& j,
                                                        Tamblin::Audio::StringToSoundMap& v,
                                                        ReadContext& ctx) {
    using Sound = Ref<Tamblin::Audio::SoundConfig>;
    if (!j.is_object()) ctx.Fail("expected an object, got " + detail::Describe(j));
    for (auto& [key, value] : j.items()) {
        ReadContext::FieldScope s(ctx, key);
        if (key == "keyData")
            FieldCodec<std::vector<std::string>>::Read(value, v.keyData, ctx);
        else if (key == "valueData")
            FieldCodec<std::vector<Sound>>::Read(value, v.valueData, ctx);
        else
            ctx.Fail("unknown member '" + key + "'");
    }
    v.OnAfterDeserialize();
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
