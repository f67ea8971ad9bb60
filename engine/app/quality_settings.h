#pragma once
// The graphics quality table and the settings of the level in force. Content may replace the
// level names. The settings are plain values: the headless renderer draws nothing that depends
// on them, and the game only sets them and reads them back.
#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };

class QualitySettings {
public:
    struct LevelChange {
        int level;  // after clamping
        bool applyExpensiveChanges;
        bool operator==(const LevelChange&) const = default;
    };

    static void Reset() { state() = State(); }

    static const std::vector<std::string>& names() { return state().names; }
    // An empty list is refused (logged); the level in force is clamped into the new table.
    static void SetNames(std::vector<std::string> names);

    static int GetQualityLevel() { return state().level; }
    // Clamped into the table. Every call is recorded, a repeat of the current level included.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const std::vector<LevelChange>& qualityLevelHistory() { return state().history; }

    static int vSyncCount() { return state().vSyncCount; }
    static void SetVSyncCount(int count) { state().vSyncCount = count; }
    static int antiAliasing() { return state().antiAliasing; }
    static void SetAntiAliasing(int samples) { state().antiAliasing = samples; }
    static float shadowDistance() { return state().shadowDistance; }
    static void SetShadowDistance(float distance) { state().shadowDistance = distance; }
    static float lodBias() { return state().lodBias; }
    static void SetLodBias(float bias) { state().lodBias = bias; }
    static int pixelLightCount() { return state().pixelLightCount; }
    static void SetPixelLightCount(int count) { state().pixelLightCount = count; }
    static int masterTextureLimit() { return state().masterTextureLimit; }
    static void SetMasterTextureLimit(int limit) { state().masterTextureLimit = limit; }
    static ShadowQuality shadows() { return state().shadows; }
    static void SetShadows(ShadowQuality quality) { state().shadows = quality; }
    static bool softParticles() { return state().softParticles; }
    static void SetSoftParticles(bool enabled) { state().softParticles = enabled; }
    static bool realtimeReflectionProbes() { return state().realtimeReflectionProbes; }
    static void SetRealtimeReflectionProbes(bool enabled) {
        state().realtimeReflectionProbes = enabled;
    }
    static bool billboardsFaceCameraPosition() { return state().billboardsFaceCameraPosition; }
    static void SetBillboardsFaceCameraPosition(bool enabled) {
        state().billboardsFaceCameraPosition = enabled;
    }
    static float resolutionScalingFixedDPIFactor() {
        return state().resolutionScalingFixedDPIFactor;
    }
    static void SetResolutionScalingFixedDPIFactor(float factor) {
        state().resolutionScalingFixedDPIFactor = factor;
    }

private:
    struct State {
        std::vector<std::string> names = {"Very Low", "Low",       "Medium",
                                          "High",     "Very High", "Ultra"};
        int level = 3;
        std::vector<LevelChange> history;
        int vSyncCount = 0;
        int antiAliasing = 0;
        float shadowDistance = 40.0f;
        float lodBias = 1.0f;
        int pixelLightCount = 1;
        int masterTextureLimit = 0;
        ShadowQuality shadows = ShadowQuality::All;
        bool softParticles = false;
        bool realtimeReflectionProbes = false;
        bool billboardsFaceCameraPosition = false;
        float resolutionScalingFixedDPIFactor = 1.0f;
    };
    static State& state();
};

}  // namespace engine
