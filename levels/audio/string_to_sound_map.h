#pragma once
// Sounds by name, in the order the designer entered them. Content holds the two lists
// {"keyData": [...], "valueData": [...]} (a repeated key keeps its last sound). GetNextRandom
// starts at a random entry and then walks the entries in order, wrapping round, so a set of
// sounds plays through before any repeats.
#include <string>

#include "core/util/engine_serialized_dictionary.h"
#include "engine/content/field_codec.h"
#include "engine/core/object.h"

namespace Tamblin::Audio {

class SoundConfig;

class StringToSoundMap : public EngineSerializedDictionary<std::string, engine::Ref<SoundConfig>> {
public:
    // The first call picks a uniformly random index (the engine's shared random source); each
    // later one the next index, modulo the count. Null when empty.
    SoundConfig* GetNextRandom();
    int currentIndex() const { return _currentIndex; }

private:
    int _currentIndex = -1;
};

}  // namespace Tamblin::Audio

namespace engine {

template <>
struct FieldCodec<Tamblin::Audio::StringToSoundMap> {
    static void Read(const nlohmann::json& j, Tamblin::Audio::StringToSoundMap& v,
                     ReadContext& ctx);
    static nlohmann::json Write(const Tamblin::Audio::StringToSoundMap& v, WriteContext& ctx);
    static std::string TypeName() { return "StringToSoundMap"; }
};

}  // namespace engine
