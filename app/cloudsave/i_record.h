#pragma once
// A named record of the cloud store and the repository that holds them. Nothing in the app
// implements either; the colouring studio's cloud stores are written against them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "app/cloudsave/wait_for_value.h"

namespace Quillmoth::CloudSave {

class IRecord {
public:
    virtual ~IRecord() = default;
    virtual std::string Key() const = 0;
};

// The typed record (a class and a template cannot share a name).
template <class T>
class IRecordOf : public IRecord {
public:
    // The last value known locally; nothing before the first.
    virtual std::optional<RecordedValue<T>> LatestValue() const = 0;
    virtual std::shared_ptr<WaitForValue<T>> PullValue() = 0;
    virtual std::shared_ptr<WaitForValue<T>> PushValue(T value) = 0;
};

class IRecordsRepository {
public:
    virtual ~IRecordsRepository() = default;

    // True with the record when the repository has one under the key holding values of T;
    // otherwise false and `record` is null.
    template <class T>
    bool TryGetRecord(std::string_view key, std::shared_ptr<IRecordOf<T>>& record) {
        std::shared_ptr<IRecord> found;
        record = TryGetRecordOfType(key, typeid(T), found)
                     ? std::dynamic_pointer_cast<IRecordOf<T>>(found)
                     : nullptr;
        return record != nullptr;
    }

protected:
    // What a repository implements: the record under the key, which must be an IRecordOf<T> for
    // the T of `valueType`.
    virtual bool TryGetRecordOfType(std::string_view key, std::type_index valueType,
                                    std::shared_ptr<IRecord>& record) = 0;
};

}  // namespace Quillmoth::CloudSave
