#pragma once
// The display as the host describes it. The defaults are a landscape 1920 x 1080 tablet at
// 320 dpi with no notch, which the game's layouts were made for.
#include <cstdint>
#include <optional>

#include "engine/math/rect.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// Screen::sleepTimeout values besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;
    double value() const { return denominator ? double(numerator) / double(denominator) : 0.0; }
    bool operator==(const RefreshRate&) const = default;
};

struct Resolution {
    int width = 0;
    int height = 0;
    RefreshRate refreshRateRatio;
    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    static void Reset() { state() = State(); }

    static int width() { return state().width; }
    static int height() { return state().height; }
    static float dpi() { return state().dpi; }
    static void SetDpi(float dpi) { state().dpi = dpi; }
    static bool fullScreen() { return state().fullScreen; }
    static void SetFullScreen(bool fullScreen) { state().fullScreen = fullScreen; }
    static void SetResolution(int width, int height, bool fullScreen);
    // A mobile app always fills the display, so the display's mode is the screen's size.
    static Resolution currentResolution() {
        return {state().width, state().height, state().refreshRate};
    }
    static void SetRefreshRate(RefreshRate rate) { state().refreshRate = rate; }

    // The whole screen unless the host set a safe area (notch, rounded corners, system bars).
    static Rect safeArea();
    static void SetSafeArea(std::optional<Rect> area) { state().safeArea = area; }

    static ScreenOrientation orientation() { return state().orientation; }
    static void SetOrientation(ScreenOrientation value) { state().orientation = value; }
    // Seconds, or a SleepTimeout value.
    static int sleepTimeout() { return state().sleepTimeout; }
    static void SetSleepTimeout(int timeout) { state().sleepTimeout = timeout; }

private:
    struct State {
        int width = 1920;
        int height = 1080;
        float dpi = 320.0f;
        bool fullScreen = true;
        RefreshRate refreshRate;
        std::optional<Rect> safeArea;
        ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
        int sleepTimeout = SleepTimeout::SystemSetting;
    };
    static State& state();
};

}  // namespace engine
