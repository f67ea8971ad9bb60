#pragma once
// The colouring activity of the crayon-factory level: the base activity as it is. Its
// configuration names a user-interface camera that nothing reads.
#include <string>

#include "levels/activities/activity_base.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

class ColoringActivity : public Tamblin::Levels::Activities::ActivityBase {
    ENGINE_OBJECT(ColoringActivity, Tamblin::Levels::Activities::ActivityBase)
};

class ColoringActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(ColoringActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return uICameraId; }

    std::string uICameraId;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring
