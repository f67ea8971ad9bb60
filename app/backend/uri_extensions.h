#pragma once
// Query-string parameters of a URI as a map, by a regular expression whose first group is the
// key and second the value.
#include <string>

#include "core/util/ordered_map.h"

namespace Firebase::Quillmoth {

class UriExtensions {
public:
    using QueryMap = ::Quillmoth::Core::OrderedMap<std::string, std::string>;

    static constexpr const char* kDefaultPattern = R"([?&](\w[\w.]*)=([^?&]+))";

    // With the stored expression (the default pattern until a pattern is given), which belongs
    // to the current world.
    static QueryMap ParseQueryString(const std::string& uri);
    // Replaces the stored expression by `pattern` first (an empty pattern keeps it). A key that
    // occurs twice throws std::invalid_argument; a bad pattern throws std::regex_error.
    static QueryMap ParseQueryString(const std::string& uri, const std::string& pattern);
};

}  // namespace Firebase::Quillmoth
