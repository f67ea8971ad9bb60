#pragma once
// A string-to-string store behind read-only and read-write interfaces (the local configuration
// keeps its entries in one). Keys compare exactly; entries enumerate in insertion order.
#include <string>

#include "core/util/ordered_map.h"

namespace Quillmoth::Collections {

using DataStoreItems = Quillmoth::Core::OrderedMap<std::string, std::string>;

class IReadOnlyDataStore {
public:
    virtual ~IReadOnlyDataStore() = default;
    // The store's own entries: a live view, not a copy.
    virtual const DataStoreItems& Items() const = 0;
    virtual bool TryGetValue(const std::string& key, std::string& value) const = 0;
};

class IDataStore : public IReadOnlyDataStore {
public:
    // Item and operator[]: reading an absent key gives "", never nothing.
    virtual std::string Item(const std::string& key) const = 0;
    virtual void SetItem(const std::string& key, std::string value) = 0;

    std::string operator[](const std::string& key) const { return Item(key); }
};

class DataStore : public IDataStore {
public:
    const DataStoreItems& Items() const override { return meta; }
    bool TryGetValue(const std::string& key, std::string& value) const override;
    std::string Item(const std::string& key) const override;
    void SetItem(const std::string& key, std::string value) override;
    void Clear() { meta.clear(); }

private:
    DataStoreItems meta;
};

}  // namespace Quillmoth::Collections
