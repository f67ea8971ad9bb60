#pragma once
// The rockets' colour table: per toy colour, the three colours a rocket's meshes take.
#include <vector>

#include "activities/rocket/sort_it_out/sortable_color.h"
#include "core/util/config_base.h"
#include "engine/math/color.h"

namespace Tamblin::Activities::Rocket::SortItOut {

struct SortItOutRocketColorConfig {
    ENGINE_STRUCT(SortItOutRocketColorConfig)
public:
    SortableColor sortableColor = SortableColor::Orange;
    engine::Color ColorA{};
    engine::Color ColorB{};
    engine::Color ColorC{};
};

class SortItOutActivityRocketColorsConfig : public ::Core::Config::ConfigBase {
    ENGINE_OBJECT(SortItOutActivityRocketColorsConfig, ::Core::Config::ConfigBase)
public:
    std::vector<SortItOutRocketColorConfig> Colors;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
