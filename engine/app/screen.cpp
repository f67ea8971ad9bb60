/*
 * Holds the one process-wide display record and derives the safe area from it.
 */
#include "engine/app/screen.h"

namespace engine {

Screen::State& Screen::state() {
    static State s;
    return s;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    state().width = width;
    state().height = height;
    state().fullScreen = fullScreen;
}

Rect Screen::safeArea() {
    if (state().safeArea) return *state().safeArea;
    // Computed on each call, so it follows later SetResolution calls.
    return Rect(0.0f, 0.0f, static_cast<float>(state().width), static_cast<float>(state().height));
}

}  // namespace engine
