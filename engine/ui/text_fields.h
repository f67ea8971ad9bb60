#pragma once
// The content names of TextAnchor, for every source that registers a field of it (texts, layout
// groups). Include this header (it brings field_codec.h) there.
#include "engine/content/field_codec.h"
#include "engine/ui/text.h"

namespace engine {

template <>
struct EnumNames<TextAnchor> {
    static const std::vector<std::pair<TextAnchor, const char*>>& Get();
};

}  // namespace engine
