/*
 * Turns device enumerations, a resolution and the engine version into text without keeping any
 * state. The name functions return views of string literals, which stay valid for the whole run.
 */
#include "engine/app/display_texts.h"

#include <fmt/format.h>

namespace engine::DisplayTexts {

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the enumeration, which gives an empty view.
    return {};
}

std::string_view GraphicsDeviceTypeName(GraphicsDeviceType type) {
    switch (type) {
        case GraphicsDeviceType::Null:
            return "Null";
        case GraphicsDeviceType::OpenGLES2:
            return "OpenGLES2";
        case GraphicsDeviceType::OpenGLES3:
            return "OpenGLES3";
        case GraphicsDeviceType::OpenGLCore:
            return "OpenGLCore";
        case GraphicsDeviceType::Vulkan:
            return "Vulkan";
    }
    return {};
}

std::string ResolutionText(const Resolution& resolution) {
    // The rate is a quotient: 60/1 prints as 60, 60000/1001 as a fraction near 59.94, and a zero
    // denominator as 0.
    return fmt::format("{} x {} @ {}Hz", resolution.width, resolution.height,
                       resolution.refreshRateRatio.value());
}

std::string_view EngineVersion() {
    return "1.0.0 headless";
}

}  // namespace engine::DisplayTexts
