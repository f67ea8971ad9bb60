/*
 * Holds the one process-wide device record and derives the texture-flip rule from its back end.
 */
#include "engine/app/system_info.h"

namespace engine {

SystemInfo::State& SystemInfo::state() {
    static State s;
    return s;
}

bool SystemInfo::graphicsUVStartsAtTop() {
    switch (graphicsDeviceType()) {
        case GraphicsDeviceType::OpenGLES2:
        case GraphicsDeviceType::OpenGLES3:
        case GraphicsDeviceType::OpenGLCore:
            return false;
        case GraphicsDeviceType::Null:
        case GraphicsDeviceType::Vulkan:
            // Null is grouped with Vulkan and so reports true.
            break;
    }
    return true;
}

}  // namespace engine
