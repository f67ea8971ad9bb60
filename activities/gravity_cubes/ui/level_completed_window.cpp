/*
 * Registers the game's window on top of the kit's under its full dotted name, listing no fields
 * here.
 */
#include "activities/gravity_cubes/ui/level_completed_window.h"

#include "engine/content/field_codec.h"

ENGINE_REGISTER(Tamblin::Activities::GravityCubes::UI::CelebrationController::LevelCompletedWindow,
                Game::Levels::MiniGames::LevelCompletedWindow,
                "Tamblin.Activities.GravityCubes.UI.CelebrationController.LevelCompletedWindow")
