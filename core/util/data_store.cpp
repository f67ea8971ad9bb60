/*
 * Reads and writes one insertion-ordered map; TryGetValue can tell a missing key from one stored
 * with empty text, while Item cannot.
 */
#include "core/util/data_store.h"

namespace Quillmoth::Collections {

bool DataStore::TryGetValue(const std::string& key, std::string& value) const {
    const std::string* found = meta.find(key);
    // A miss leaves value untouched, so a default the caller put there survives.
    if (!found) return false;
    value = *found;
    return true;
}

std::string DataStore::Item(const std::string& key) const {
    const std::string* found = meta.find(key);
    return found ? *found : std::string();
}

void DataStore::SetItem(const std::string& key, std::string value) {
    meta.insert_or_assign(key, std::move(value));
}

}  // namespace Quillmoth::Collections
