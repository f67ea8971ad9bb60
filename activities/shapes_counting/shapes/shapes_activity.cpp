/*
 * Registers the shapes activity and its config under their full names, with uICameraId as the
 * config's one listed field; neither class adds behaviour of its own here.
 */
#include "activities/shapes_counting/shapes/shapes_activity.h"

#include "engine/content/field_codec.h"

namespace sa = Tamblin::Activities::Shapes::ShapesActivity;
ENGINE_REGISTER(sa::ShapesActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.Shapes.ShapesActivity.ShapesActivityConfig",
                t.Field("uICameraId", &sa::ShapesActivityConfig::uICameraId))
ENGINE_REGISTER(sa::ShapesActivity, Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.Shapes.ShapesActivity.ShapesActivity")
