#pragma once
// The shapes game's activity: the base activation alone; the game runs in the canvas objects
// below it.
#include <string>

#include "levels/activities/activity_base.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Activities::Shapes::ShapesActivity {

class ShapesActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(ShapesActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return uICameraId; }

    std::string uICameraId;
};

class ShapesActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(ShapesActivity, Levels::Activities::ActivityBase)
};

}  // namespace Tamblin::Activities::Shapes::ShapesActivity
