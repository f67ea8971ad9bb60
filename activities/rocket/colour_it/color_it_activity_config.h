#pragma once
// Colour it's configuration: the cameras of the painting view, the palette and how many heroes
// must stand in the zone before the view opens.
#include <string>
#include <vector>

#include "coloring/painting/color_config.h"
#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Activities::Rocket::ColorIt {

class ColorItActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(ColorItActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    using ColorConfig = ::Game::Levels::Activities::Activities::Shared::Scripts::ColorConfig;

    const std::string& UICameraId() const { return _uICameraId; }
    const std::string& TransitionCameraId() const { return _transitionCameraId; }
    const std::vector<ColorConfig>& Colors() const { return _colors; }
    // Kept for the designers; the view's brush keeps the painter's own radius.
    float Radius() const { return _radius; }
    int TotalNumberOfCharactersToActivateView() const {
        return _totalNumberOfCharactersToActivateView;
    }

    std::string _uICameraId;
    std::string _transitionCameraId;
    std::vector<ColorConfig> _colors;
    float _radius = 0;
    int _totalNumberOfCharactersToActivateView = 3;
};

}  // namespace Tamblin::Activities::Rocket::ColorIt
