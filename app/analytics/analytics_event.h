#pragma once
// One analytics event: a name and string parameters, in the order they were added.
#include <string>

#include "core/util/ordered_map.h"

namespace Quillmoth::Analytics {

class AnalyticsEvent {
public:
    using ValueMap = ::Quillmoth::Core::OrderedMap<std::string, std::string>;

    explicit AnalyticsEvent(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    ValueMap& Values() { return values_; }
    const ValueMap& Values() const { return values_; }

private:
    std::string name_;
    ValueMap values_;
};

}  // namespace Quillmoth::Analytics
