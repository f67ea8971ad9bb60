/*
 * Ties the two activities, their configuration types and the start/destroy reporter to the
 * engine's type registry. An entry gives a class its base and a full string name, and t.Field
 * pairs a content key with a member. The four asset references are listed once, on
 * CodingActivityBase; Selection and Coding name it as their base and add no fields.
 */
#include "activities/coding/flow/activities.h"

#include "activities/coding/progress/configs.h"
#include "engine/content/field_codec.h"

namespace vc = Game::Levels::Activities::VorboCoding;

// The name string leaves out the inner `Activities` namespace, so it is no copy of the C++ path
// and must be kept by hand when a class moves.
ENGINE_REGISTER(vc::Activities::SelectionConfig, Game::Levels::Activities::Config::ActivityConfig,
                "Game.Levels.Activities.VorboCoding.SelectionConfig",
                t.Field("UICameraID", &vc::Activities::SelectionConfig::UICameraID))
ENGINE_REGISTER(vc::Activities::CodingConfig, Game::Levels::Activities::Config::ActivityConfig,
                "Game.Levels.Activities.VorboCoding.CodingConfig",
                t.Field("UICameraID", &vc::Activities::CodingConfig::UICameraID))
ENGINE_REGISTER(vc::Activities::CodingActivityBase, Tamblin::Levels::Activities::ActivityBase,
                "Game.Levels.Activities.VorboCoding.CodingActivityBase",
                t.Field("levelsOrder", &vc::Activities::CodingActivityBase::levelsOrder);
                t.Field("boardElements", &vc::Activities::CodingActivityBase::boardElements);
                t.Field("uiWindows", &vc::Activities::CodingActivityBase::uiWindows);
                t.Field("gameSettings", &vc::Activities::CodingActivityBase::gameSettings))
ENGINE_REGISTER(vc::Activities::Selection, vc::Activities::CodingActivityBase,
                "Game.Levels.Activities.VorboCoding.Selection")
ENGINE_REGISTER(vc::Activities::Coding, vc::Activities::CodingActivityBase,
                "Game.Levels.Activities.VorboCoding.Coding")
ENGINE_REGISTER(vc::CoroutineProvider, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.CoroutineProvider")
