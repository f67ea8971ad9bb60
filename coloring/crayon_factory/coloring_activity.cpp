/*
 * Registers the activity and its configuration under their full type names, each with its base
 * class; the activity adds no field of its own, the configuration adds the one camera id.
 */
#include "coloring/crayon_factory/coloring_activity.h"

#include "engine/content/field_codec.h"

using Tamblin::Activities::VorboCrayonFactory::Coloring::ColoringActivity;
using Tamblin::Activities::VorboCrayonFactory::Coloring::ColoringActivityConfig;

ENGINE_REGISTER(ColoringActivity, Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.VorboCrayonFactory.Coloring.ColoringActivity")
ENGINE_REGISTER(ColoringActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.VorboCrayonFactory.Coloring.ColoringActivityConfig",
                t.Field("uICameraId", &ColoringActivityConfig::uICameraId))
