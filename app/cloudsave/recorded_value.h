#pragma once
// One stored version of a cloud record's value; immutable.
#include <fmt/format.h>

#include <chrono>
#include <string>
#include <type_traits>
#include <utility>

#include "core/util/type_name.h"

namespace Quillmoth::CloudSave {

// UTC, as the system clock keeps it.
using DateTimeUtc = std::chrono::system_clock::time_point;

template <class T>
class RecordedValue {
public:
    RecordedValue(DateTimeUtc creationDateUTC, DateTimeUtc lastModificationDateUTC, T value,
                  bool inTheCloud)
        : creation_(creationDateUTC),
          lastModification_(lastModificationDateUTC),
          value_(std::move(value)),
          inTheCloud_(inTheCloud) {}

    DateTimeUtc CreationDateUTC() const { return creation_; }
    DateTimeUtc LastModificationDateUTC() const { return lastModification_; }
    const T& Value() const { return value_; }
    bool IsInTheCloud() const { return inTheCloud_; }

    // "RecordedValue<{type}>[IsInTheCloud:{True|False} Value:{value}]". The value's text is its
    // fmt form, else its ToString(), else its type name.
    std::string ToString() const {
        return fmt::format("RecordedValue<{0}>[IsInTheCloud:{1} Value:{2}]", Core::TypeName<T>(),
                           inTheCloud_ ? "True" : "False", ValueText());
    }

private:
    std::string ValueText() const {
        if constexpr (std::is_same_v<T, bool>)
            return value_ ? "True" : "False";
        else if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", value_);
        else if constexpr (requires {
                               { value_.ToString() } -> std::convertible_to<std::string>;
                           })
            return value_.ToString();
        else
            return Core::TypeName<T>();
    }

    DateTimeUtc creation_;
    DateTimeUtc lastModification_;
    T value_;
    bool inTheCloud_;
};

}  // namespace Quillmoth::CloudSave
