#pragma once
// The counting pack's activity: the level's base behaviour only; its configuration carries the
// id of the camera that renders the game's canvas.
#include <string>

#include "levels/activities/activity_base.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Activities::Counting::Scripts {

class CountingActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(CountingActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return uICameraId; }
    std::string uICameraId;
};

class CountingActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(CountingActivity, Levels::Activities::ActivityBase)
};

}  // namespace Tamblin::Activities::Counting::Scripts
