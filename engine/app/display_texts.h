#pragma once
// The device's and the engine's details as developer displays show them: enumeration members by
// name, a resolution as "1920 x 1080 @ 60Hz", the engine's version.
#include <string>
#include <string_view>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"

namespace engine::DisplayTexts {

std::string_view NetworkReachabilityName(NetworkReachability reachability);
std::string_view GraphicsDeviceTypeName(GraphicsDeviceType type);
std::string ResolutionText(const Resolution& resolution);
std::string_view EngineVersion();

}  // namespace engine::DisplayTexts
