#pragma once
// A map content can store: content keeps lists, not maps, so the entries are mirrored into the
// two lists `keys` and `values` before saving and rebuilt from them after loading. Unlike
// EngineSerializedDictionary, loading is strict: lists of different lengths and repeated keys
// are errors. The map enumerates in insertion order.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/ordered_map.h"
#include "engine/content/field_codec.h"

namespace Game::Interaction::Affordances {

template <class TKey, class TValue>
class SerializableDictionary : public Quillmoth::Core::OrderedMap<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Throws std::invalid_argument and leaves the map empty when the lists differ in length; a
    // repeated key throws std::invalid_argument with the pairs before it kept.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size())
            throw std::invalid_argument(
                "Make sure that both key and value types are serializable.");
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (!this->try_emplace(keys[i], values[i]))
                throw std::invalid_argument("An item with the same key has already been added.");
    }
};

}  // namespace Game::Interaction::Affordances

namespace engine {

// {"keys": [...], "values": [...]}: the two lists only; the owner rebuilds the map.
template <class K, class V>
struct FieldCodec<Game::Interaction::Affordances::SerializableDictionary<K, V>> {
    using Dictionary = Game::Interaction::Affordances::SerializableDictionary<K, V>;
    static void Read(const nlohmann::json& j, Dictionary& v, ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + detail::Describe(j));
        for (auto& [key, value] : j.items()) {
            ReadContext::FieldScope s(ctx, key);
            if (key == "keys")
                FieldCodec<std::vector<K>>::Read(value, v.keys, ctx);
            else if (key == "values")
                FieldCodec<std::vector<V>>::Read(value, v.values, ctx);
            else
                ctx.Fail("unknown member '" + key + "'");
        }
    }
    static nlohmann::json Write(const Dictionary& v, WriteContext& ctx) {
        return {{"keys", FieldCodec<std::vector<K>>::Write(v.keys, ctx)},
                {"values", FieldCodec<std::vector<V>>::Write(v.values, ctx)}};
    }
    static std::string TypeName() {
        return "SerializableDictionary<" + FieldCodec<K>::TypeName() + "," +
               FieldCodec<V>::TypeName() + ">";
    }
};

}  // namespace engine
