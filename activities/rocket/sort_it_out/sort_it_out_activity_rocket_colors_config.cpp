/*
 * Ties the content keys of the colour table to its C++ members, so that the config's Colors list
 * is filled with per-colour entries by the engine's field codec.
 */
#include "activities/rocket/sort_it_out/sort_it_out_activity_rocket_colors_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Rocket::SortItOut {

// The quoted keys are separate from the member names, as "SortableColor" and sortableColor show,
// so renaming a member leaves the key as it is.
ENGINE_REGISTER(SortItOutRocketColorConfig, void,
                "Tamblin.Activities.Rocket.SortItOut.SortItOutRocketColorConfig",
                t.Field("SortableColor", &SortItOutRocketColorConfig::sortableColor);
                t.Field("ColorA", &SortItOutRocketColorConfig::ColorA);
                t.Field("ColorB", &SortItOutRocketColorConfig::ColorB);
                t.Field("ColorC", &SortItOutRocketColorConfig::ColorC))

ENGINE_REGISTER(SortItOutActivityRocketColorsConfig, ::Core::Config::ConfigBase,
                "Tamblin.Activities.Rocket.SortItOut.SortItOutActivityRocketColorsConfig",
                t.Field("Colors", &SortItOutActivityRocketColorsConfig::Colors))

}  // namespace Tamblin::Activities::Rocket::SortItOut
