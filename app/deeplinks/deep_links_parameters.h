#pragma once
// What a parsed deep link carries: its query pairs in link order, and the pieces of the link.
#include <optional>
#include <string>

#include "core/util/ordered_map.h"

namespace Quillmoth::Linking {

class DeepLinksParameters : public Quillmoth::Core::OrderedMap<std::string, std::string> {
public:
    std::string URL;      // the whole link as received
    std::string Command;  // the first path segment
    // The second path segment without its query; none when the link has no second segment.
    std::optional<std::string> Base;
};

}  // namespace Quillmoth::Linking
