#pragma once
// A dictionary content can store: the serializer cannot keep a hash map, so the entries are
// mirrored into two parallel lists before saving and rebuilt from them after loading. Abstract:
// concrete subclasses fix the key and value types (and declare the two lists in their field
// table).
#include <vector>

#include "core/util/ordered_map.h"

template <class TKey, class TValue>
class EngineSerializedDictionary : public Quillmoth::Core::OrderedMap<TKey, TValue> {
public:
    // The persistent form; the map is the working form.
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    // Entries into the lists, in the map's order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // Lists into the map by assignment: a repeated key keeps its last value, and pairs past the
    // shorter list are dropped.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            this->insert_or_assign(keyData[i], valueData[i]);
    }

protected:
    EngineSerializedDictionary() = default;
};
