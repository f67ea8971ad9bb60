/*
 * Registers two forest activities and their configs with the engine, each under its full dotted
 * type name and with its base class. Each config adds one field of its own, uICameraId, while the
 * activities add none, so no behaviour is defined here.
 */
#include "activities/forest/shells/forest_shells.h"

#include "engine/content/field_codec.h"
#include "engine/ui/canvas.h"

namespace pit = Game::Levels::Activities::Activities::IntoTheWoods::PieceItTogether;
namespace intro = Game::Levels::Activities::Activities::IntoTheWoods::IntroActivity;

// The quoted names are plain strings, separate from the C++ identifiers: renaming a class or
// member leaves them as they are, and they have to go on matching the content that uses them.
ENGINE_REGISTER(
    pit::PieceItTogetherActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
    "Game.Levels.Activities.Activities.IntoTheWoods.PieceItTogether.PieceItTogetherActivityConfig",
    t.Field("uICameraId", &pit::PieceItTogetherActivityConfig::uICameraId))
ENGINE_REGISTER(intro::IntroActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Game.Levels.Activities.Activities.IntoTheWoods.IntroActivity.IntroActivityConfig",
                t.Field("uICameraId", &intro::IntroActivityConfig::uICameraId))
ENGINE_REGISTER(Tamblin::Activities::IntoTheWoods::Piece_It_Together::PieceItTogetherActivity,
                ::Tamblin::Levels::Activities::UIActivityBase,
                "Tamblin.Activities.IntoTheWoods.Piece_It_Together.PieceItTogetherActivity")
ENGINE_REGISTER(Tamblin::Activities::IntoTheWoods::IntroActivity::IntroActivity,
                ::Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.IntoTheWoods.IntroActivity.IntroActivity")
