#pragma once
#include <string>

#include "levels/activities/activity_config.h"

namespace Tamblin::Activities::GravityCubes::Config {

// Carries the interface camera's id; nothing of the game reads it.
class GravityCubesActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(GravityCubesActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return uICameraId; }

private:
    std::string uICameraId;
};

}  // namespace Tamblin::Activities::GravityCubes::Config
