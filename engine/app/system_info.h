#pragma once
// The device the game runs on, as the host describes it. The defaults are a mid-range Android
// tablet, so code that branches on the device takes its usual path in tests.
#include <string>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };
// The graphics back end the host renders with.
enum class GraphicsDeviceType {
    Null = 4,
    OpenGLES2 = 8,
    OpenGLES3 = 11,
    OpenGLCore = 17,
    Vulkan = 21,
};

class SystemInfo {
public:
    static void Reset() { state() = State(); }

    static int systemMemorySize() { return state().systemMemorySize; }  // MB
    static void SetSystemMemorySize(int mb) { state().systemMemorySize = mb; }
    static int graphicsMemorySize() { return state().graphicsMemorySize; }  // MB
    static void SetGraphicsMemorySize(int mb) { state().graphicsMemorySize = mb; }
    static int processorCount() { return state().processorCount; }
    static void SetProcessorCount(int count) { state().processorCount = count; }
    static const std::string& processorType() { return state().processorType; }
    static void SetProcessorType(std::string type) { state().processorType = std::move(type); }
    static const std::string& deviceModel() { return state().deviceModel; }
    static void SetDeviceModel(std::string model) { state().deviceModel = std::move(model); }
    static const std::string& deviceName() { return state().deviceName; }
    static void SetDeviceName(std::string name) { state().deviceName = std::move(name); }
    static DeviceType deviceType() { return state().deviceType; }
    static void SetDeviceType(DeviceType type) { state().deviceType = type; }
    static const std::string& deviceUniqueIdentifier() { return state().deviceUniqueIdentifier; }
    static void SetDeviceUniqueIdentifier(std::string id) {
        state().deviceUniqueIdentifier = std::move(id);
    }
    static const std::string& operatingSystem() { return state().operatingSystem; }
    static void SetOperatingSystem(std::string os) { state().operatingSystem = std::move(os); }
    static const std::string& graphicsDeviceName() { return state().graphicsDeviceName; }
    static void SetGraphicsDeviceName(std::string name) {
        state().graphicsDeviceName = std::move(name);
    }
    // Default OpenGLES3.
    static GraphicsDeviceType graphicsDeviceType() { return state().graphicsDeviceType; }
    static void SetGraphicsDeviceType(GraphicsDeviceType type) {
        state().graphicsDeviceType = type;
    }
    // The texture-flip rule: true on back ends other than OpenGL (ES 2, ES 3, Core), whose render
    // targets run top-down (see GL and Texture2D::ReadPixels).
    static bool graphicsUVStartsAtTop();
    static bool supportsGyroscope() { return state().supportsGyroscope; }
    static void SetSupportsGyroscope(bool supported) { state().supportsGyroscope = supported; }
    static bool supportsAccelerometer() { return state().supportsAccelerometer; }
    static void SetSupportsAccelerometer(bool supported) {
        state().supportsAccelerometer = supported;
    }
    // Whether the device draws many copies of a mesh in one call.
    static bool supportsInstancing() { return state().supportsInstancing; }
    static void SetSupportsInstancing(bool supported) { state().supportsInstancing = supported; }

private:
    struct State {
        int systemMemorySize = 4096;
        int graphicsMemorySize = 1024;
        int processorCount = 8;
        std::string processorType = "ARMv8";
        std::string deviceModel = "Headless Tablet";
        std::string deviceName = "headless";
        DeviceType deviceType = DeviceType::Handheld;
        std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
        std::string operatingSystem = "Android OS 13 / API-33";
        std::string graphicsDeviceName = "Software Rasteriser";
        GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::OpenGLES3;
        bool supportsGyroscope = true;
        bool supportsAccelerometer = true;
        bool supportsInstancing = true;
    };
    static State& state();
};

}  // namespace engine
